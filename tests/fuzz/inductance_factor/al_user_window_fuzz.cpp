// The user-defined-core window driven by a fuzzed sequence of typed texts and
// actions; see al_window_fuzz.h.
#include "al_window_fuzz.h"
#include "tools/inductance_factor/al_entry_records.h"
#include "tools/inductance_factor/user_core_window.h"

using namespace kelmora;
using namespace kelmora::inductance_factor;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::FuzzAlWindow<UserCoreWindow>(
        data, size, kALUserDefRecordLength,
        [](const UserCoreWindow& w) { return w.core().allFinite() && w.rod().allFinite(); });
}
