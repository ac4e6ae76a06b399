// The standard-core window driven by a fuzzed sequence of typed texts and
// actions; see al_window_fuzz.h.
#include "al_window_fuzz.h"
#include "tools/inductance_factor/al_entry_records.h"
#include "tools/inductance_factor/standard_core_window.h"

using namespace kelmora;
using namespace kelmora::inductance_factor;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::FuzzAlWindow<StandardCoreWindow>(
        data, size, kALStandardRecordLength,
        [](const StandardCoreWindow& w) { return w.core().allFinite(); });
}
