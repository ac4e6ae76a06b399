/*
 * Returns a trimmed copy taken by value, leaving the caller's entries as typed; with outputs
 * unticked, all three voltages clear and the index resets.
 */
#include "tools/forward/fwd_entries.h"

namespace kelmora::forward {

FwdEntries AsStored(FwdEntries e) {
    if (!e.supply)
        e.supplyVoltage.clear(), e.supplyLayers.clear();
    if (!e.outputs) {
        e.outputsIndex = 0;
        e.outputLayers.clear();
    }
    for (int i = 0; i < 3; ++i)
        if (!e.outputs || i > e.outputsIndex)
            e.outputVoltages[static_cast<std::size_t>(i)].clear();
    return e;
}

} // namespace kelmora::forward
