/*
 * Lays out the items of print ops in character columns. Tab items, zone items and tab characters
 * inside text move the column and set the anchor. Text goes through piece(), which wraps at the
 * last column when one is set. An op that ends its line breaks and returns the column to 1. Texts
 * and breaks reach the caller only through the sinks, so the caller keeps the output, as
 * Report::toLines does.
 */
#include "common/report/column_cursor.h"

#include <algorithm>

namespace kelmora::report {

int nextZoneColumn(int column) {
    // Columns at or below 1 count as 1. Examples: 1 and 14 give 15, 15 gives 29.
    return ((std::max(column, 1) - 1) / kZoneWidth + 1) * kZoneWidth + 1;
}

int columnWidth(const std::string& utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so each code point
        // counts once.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

namespace {

/// The bytes of the first `count` characters of a UTF-8 text.
std::size_t bytesOfCharacters(const std::string& utf8, int count) {
    std::size_t i = 0;
    // Stops at the lead byte of character number count + 1, or at the end of the text. For "aµb"
    // and a count of 2, it stops at byte 3, after the two bytes of µ.
    for (int n = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && n++ == count)
            break;
    }
    return i;
}

} // namespace

void ColumnCursor::piece(const std::string& utf8, const TextSink& onText,
                         const BreakSink& onBreak) {
    std::string rest = utf8;
    // Runs while the rest would end past the last column; a last column of 0 never wraps.
    while (lastColumn_ > 0 && column_ + columnWidth(rest) - 1 > lastColumn_) {
        // Example: with a last column of 80, an anchor at 30 leaves 51 columns (at least 40), so
        // the text hangs at 30; an anchor at 50 leaves 31, so it hangs at 1.
        const int hang = lastColumn_ - anchor_ + 1 >= (lastColumn_ + 1) / 2 ? anchor_ : 1;
        // A text that a line holds from there goes there whole (a time after
        // a long caption); a longer one is cut where the line ends.
        const int room = column_ == hang || columnWidth(rest) > lastColumn_ - hang + 1
                             ? lastColumn_ - column_ + 1
                             : 0;
        if (room > 0) {
            const std::size_t cut = bytesOfCharacters(rest, room);
            onText(column_, rest.substr(0, cut));
            rest.erase(0, cut);
        }
        onBreak();
        column_ = hang;
    }
    onText(column_, rest);
    column_ += columnWidth(rest);
}

void ColumnCursor::text(const std::string& utf8, const TextSink& onText, const BreakSink& onBreak) {
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = utf8.find('\t', start);
        // With npos the substring runs to the end of the text.
        const std::string part = utf8.substr(start, tab == std::string::npos ? tab : tab - start);
        if (!part.empty())
            piece(part, onText, onBreak);
        if (tab == std::string::npos)
            return;
        // A tab character jumps to the next zone and anchors wrapped text there.
        column_ = anchor_ = nextZoneColumn(column_);
        start = tab + 1;
    }
}

void ColumnCursor::print(const PrintOp& op, const TextSink& onText, const BreakSink& onBreak) {
    for (const PrintItem& item : op.items) {
        const auto& v = item.value();
        if (const auto* s = std::get_if<std::string>(&v)) {
            text(*s, onText, onBreak);
        } else if (const auto* tab = std::get_if<Tab>(&v)) {
            const int target = std::max(tab->column, 1);
            // A Tab to a column left of the current one starts a new line first.
            if (target < column_) {
                onBreak();
            }
            column_ = anchor_ = target;
        } else if (std::holds_alternative<Zone>(v)) {
            column_ = anchor_ = nextZoneColumn(column_);
        }
    }
    // A trailing Zone or Join keeps the line open for the next op.
    if (op.endsLine()) {
        onBreak();
        column_ = anchor_ = 1;
    }
}

} // namespace kelmora::report
