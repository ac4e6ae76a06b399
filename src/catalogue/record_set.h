#pragma once
// A record set over a catalogue table: the table's rows in stored order or in
// the order of a sort, with a current row, the moves, a first-match search,
// field reads by position or name, the absolute position and the row count.
//
// A record set shares its rows with the catalogue, so a rewrite made through
// the catalogue is seen by every record set open on the table.
//
// Reading a field when there is no current row, or a field the table does not
// have, is a catalogue error: it shows a message and ends the program.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "catalogue/table.h"
#include "catalogue/value.h"

namespace kelmora::catalogue {

class RecordSet {
public:
    /// A record set over the rows of `table` in the given order (indices into
    /// table->rows). The current row is the first one, if any.
    RecordSet(std::shared_ptr<const Table> table, std::vector<int> order);

    /// Name of the table as the catalogue stores it.
    const std::string& tableName() const { return table_->name; }
    const std::vector<std::string>& fieldNames() const { return table_->columns; }
    int fieldCount() const { return static_cast<int>(table_->columns.size()); }
    /// Position of a field, name without regard to case; -1 when absent.
    int fieldIndex(std::string_view name) const { return table_->columnIndex(name); }

    /// Past the last row (also true for an empty record set).
    bool eof() const;
    /// Before the first row (also true for an empty record set).
    bool bof() const;
    bool hasCurrent() const { return !eof() && !bof(); }

    void moveFirst();
    void moveLast();
    /// At the end already: stays at the end.
    void moveNext();
    /// Before the start already: stays there.
    void movePrevious();

    /// Makes the first row, from the start, whose field equals `value` exactly
    /// (case-sensitive, whole value) current and returns true. When no row
    /// matches: noMatch() is true, there is no current row (eof() is true) and
    /// the result is false. An unknown field is a catalogue error.
    bool findFirst(std::string_view field, std::string_view value);
    /// The same with a criterion written as the tools write it: a field name,
    /// "=", blanks allowed around it, and the value in single quotes with every
    /// quote inside doubled ("matname = 'HK41'", "Size= 'E42/21/15'"). The
    /// value is compared as data, never run as SQL. A malformed criterion is a
    /// catalogue error.
    bool findFirst(const QString& criterion);
    /// Whether the last findFirst found no row.
    bool noMatch() const { return noMatch_; }

    /// Field of the current row by 0-based position.
    const Value& field(int position) const;
    /// Field of the current row by name (without regard to case).
    const Value& field(std::string_view name) const;
    const Value& field(const char* name) const { return field(std::string_view(name)); }

    /// 0-based position of the current row; -1 when there is none.
    int absolutePosition() const;
    /// Makes the row at `position` current; a position outside 0..recordCount()-1
    /// leaves no current row (eof() true).
    void setAbsolutePosition(int position);
    int recordCount() const { return static_cast<int>(order_.size()); }

    /// Rowid of the current row in the file (for the catalogue's rewrite).
    std::int64_t currentRowid() const;

private:
    /// The current row; without one a catalogue error naming `what` was to be read.
    const std::vector<Value>& currentRow(const std::string& what) const;

    std::shared_ptr<const Table> table_;
    std::vector<int> order_;
    int position_ = 0; ///< -1 before the start, order_.size() at the end
    bool noMatch_ = false;
};

/// Splits a criterion "field = 'value'" into field and value (quotes undoubled).
/// Returns false for a text of another form.
bool parseCriterion(const QString& criterion, std::string& field, std::string& value);

} // namespace kelmora::catalogue
