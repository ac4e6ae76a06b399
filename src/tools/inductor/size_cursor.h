#pragma once
// The size table of the chosen core type, in ascending Veff (ties in stored
// order), with a current row. The current row is part of the tool's
// behaviour: choosing a type walks every row and leaves the table past its
// end, a search moves it from size to size, choosing a size in the size list
// puts it on that size, and the fixed-size design reads whatever row it is on.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora::inductor {

/// One size row in SI units (the catalogue's mm, mm², mm³ divided by 10³,
/// 10⁶, 10⁹). Ring rows fill od, id and h; the others a, b, r, bcf and hw.
struct SizeRow {
    std::string name; ///< trimmed
    double le = 0, ae = 0, amin = 0, ve = 0;
    double leg = 0; ///< field 6: bl of two-part cores, the outer diameter of rings
    double od = 0, id = 0, h = 0;
    double a = 0, b = 0, r = 0, bcf = 0, hw = 0;
    std::string gradeList;
    std::string datasheetFile;
};

class SizeCursor {
public:
    SizeCursor() = default;
    /// Rows already in table order; the cursor starts on the first row.
    explicit SizeCursor(std::vector<SizeRow> rows);

    int count() const { return static_cast<int>(rows_->size()); }
    /// Past the last row (also for an empty table).
    bool eof() const { return position_ >= count(); }
    int position() const { return position_; }
    void moveFirst() { position_ = 0; }
    /// At the end already: stays there.
    void moveNext();
    void moveToEnd() { position_ = count(); }
    /// Makes the first row named `name` current; none: past the end, false.
    bool findFirst(std::string_view name);
    /// The current row; the caller has checked eof().
    const SizeRow& current() const;
    const std::vector<SizeRow>& rows() const { return *rows_; }
    /// The first row named `name`, or nullptr (the position does not move).
    const SizeRow* find(std::string_view name) const;

private:
    std::shared_ptr<const std::vector<SizeRow>> rows_ =
        std::make_shared<const std::vector<SizeRow>>();
    int position_ = 0;
};

} // namespace kelmora::inductor
