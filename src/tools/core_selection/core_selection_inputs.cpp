/*
 * Defines the fixed table of searchable core families, each with its check-box caption, family
 * code and size table. The position of an entry in the array is its place in every fixed order.
 */
#include "tools/core_selection/core_selection_inputs.h"

namespace kelmora::coresel {

// The codes do not follow array positions (E/I is 22, EPX is 19), so a family's index and its code
// differ. Moving an entry changes the search order and the entry-file order, not its code.
const std::array<CoreFamily, kFamilyCount> kCoreFamilies = {{
    {"E", 1, "E cores"},
    {"E/I", 22, "E/I cores"},
    {"E planar", 2, "Planar E cores"},
    {"E planar/PLT", 3, "Planar E/PLT cores"},
    {"EC", 4, "EC cores"},
    {"EFD", 5, "EFD cores"},
    {"EP", 6, "EP cores"},
    {"EPX", 19, "EPX cores"},
    {"EQ", 7, "EQ cores"},
    {"ER", 8, "ER cores"},
    {"ER planar", 21, "Planar ER cores"},
    {"ETD", 9, "ETD cores"},
    {"P", 10, "P cores"},
    {"P/I", 11, "P/I cores"},
    {"PT", 12, "PT cores"},
    {"PTS", 20, "PTS cores"},
    {"PQ", 13, "PQ cores"},
    {"RM/I", 14, "RM/I cores"},
    {"RM/ILP", 15, "RM/ILP cores"},
    {"U", 16, "U cores"},
    {"U/I", 17, "U/I cores"},
    {"Ring (toroids)", 18, "Ring cores"},
}};

} // namespace kelmora::coresel
