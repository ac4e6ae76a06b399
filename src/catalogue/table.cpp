/*
 * Matches column names by ASCII case-folding so that lookups by name ignore letter case.
 */
#include "catalogue/table.h"

namespace kelmora::catalogue {

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        // Only A to Z are folded; all other bytes, UTF-8 ones included, must match exactly.
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

int Table::columnIndex(std::string_view column) const {
    // Linear scan; when two columns differ only in case, the first one wins.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (sameName(columns[i], column))
            return static_cast<int>(i);
    return -1;
}

} // namespace kelmora::catalogue
