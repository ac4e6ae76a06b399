#pragma once
// Places the items of print statements in character columns, the rules of the
// printer object's Print: Tab(n), 14-column zones, ";" and line ends. Shared by
// Report::toLines() and the renderer, so that the text of the model and of the
// page agree by construction.

#include "common/report/report.h"

#include <functional>
#include <string>

namespace kelmora::report {

/// Width of a print zone in character columns.
inline constexpr int kZoneWidth = 14;

/// The first column of the print zone after `column` (1, 15, 29, ...).
int nextZoneColumn(int column);
/// Characters in a UTF-8 text (code points).
int columnWidth(const std::string& utf8);

class ColumnCursor {
public:
    /// Called for each text with the column it starts at.
    using TextSink = std::function<void(int column, const std::string& text)>;
    /// Called at each line break.
    using BreakSink = std::function<void()>;

    /// Lays out one print statement from the current column.
    void print(const PrintOp& op, const TextSink& onText, const BreakSink& onBreak);
    int column() const { return column_; }

private:
    void text(const std::string& utf8, const TextSink& onText, const BreakSink& onBreak);
    int column_ = 1;
};

} // namespace kelmora::report
