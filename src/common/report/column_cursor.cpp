#include "common/report/column_cursor.h"

#include <algorithm>

namespace kelmora::report {

int nextZoneColumn(int column) {
    return ((std::max(column, 1) - 1) / kZoneWidth + 1) * kZoneWidth + 1;
}

int columnWidth(const std::string& utf8) {
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void ColumnCursor::text(const std::string& utf8, const TextSink& onText, const BreakSink&) {
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = utf8.find('\t', start);
        const std::string piece = utf8.substr(start, tab == std::string::npos ? tab : tab - start);
        if (!piece.empty()) {
            onText(column_, piece);
            column_ += columnWidth(piece);
        }
        if (tab == std::string::npos)
            return;
        column_ = nextZoneColumn(column_);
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
            if (target < column_) {
                onBreak();
            }
            column_ = target;
        } else if (std::holds_alternative<Zone>(v)) {
            column_ = nextZoneColumn(column_);
        }
    }
    if (op.endsLine()) {
        onBreak();
        column_ = 1;
    }
}

} // namespace kelmora::report
