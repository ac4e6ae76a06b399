#pragma once
// Places the items of print statements in character columns, the rules of the
// printer object's Print: Tab(n), 14-column zones, ";" and line ends. Shared by
// Report::toLines() and the renderer, so that the text of the model and of the
// page agree by construction, but for a text too long for the page's width,
// which only the renderer knows and wraps.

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

    /// The last column a line holds (0, as at first: no end). A text that
    /// would run past it goes on on the next line, under the column its item
    /// was placed at (by Tab, zone or the line's start), or under column 1
    /// where that column leaves less than half of the line, so that a long
    /// value takes few lines: whole where a line holds it from there, else
    /// with what fits left on each line. Nothing of it is lost past the edge
    /// of the page.
    void setLastColumn(int column) { lastColumn_ = column; }

private:
    void text(const std::string& utf8, const TextSink& onText, const BreakSink& onBreak);
    /// Puts one piece of text (no tab) at the current column, wrapped at the last column.
    void piece(const std::string& utf8, const TextSink& onText, const BreakSink& onBreak);
    int column_ = 1;
    int anchor_ = 1; ///< where the item being printed was placed
    int lastColumn_ = 0;
};

} // namespace kelmora::report
