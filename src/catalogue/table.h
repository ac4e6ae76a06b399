#pragma once
// A catalogue table held in memory: its columns and its rows in stored
// (rowid) order. The catalogue owns the tables; record sets share them, so
// every record set sees the last HK41 rewrite.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/value.h"

namespace kelmora::catalogue {

struct Table {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::int64_t> rowids;     ///< one per row, ascending
    std::vector<std::vector<Value>> rows; ///< rows[i][column]

    /// Position of a column, names compared without regard to case; -1 when absent.
    int columnIndex(std::string_view column) const;
};

/// ASCII case-insensitive comparison of two names.
bool sameName(std::string_view a, std::string_view b);

} // namespace kelmora::catalogue
