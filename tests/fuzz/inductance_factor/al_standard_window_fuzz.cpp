// The standard-core window driven by a fuzzed sequence of typed texts and
// actions; see al_window_fuzz.h.
#include "al_window_fuzz.h"
#include "tools/inductance_factor/al_chain.h"
#include "tools/inductance_factor/al_entry_records.h"
#include "tools/inductance_factor/standard_core_window.h"

#include <optional>

using namespace kelmora;
using namespace kelmora::inductance_factor;

namespace {

// Every box the user types into shows what the calculation holds.
void checkWindow(StandardCoreWindow& w) {
    const ALCoreData& d = w.core();
    fuzz::check(d.allFinite(), "a quantity is not finite");
    fuzz::checkShows(w, "txtMui", d.mui);
    fuzz::checkShows(w, "txtN", d.N);
    fuzz::checkShows(w, "txtvrms", d.Vrms);
    fuzz::checkShows(w, "txtFreq", d.freq);
    fuzz::checkShows(w, "txtIdc", d.Idc);
    fuzz::checkShows(w, "txtAL", d.AL);
    fuzz::checkShows(w, "txtL", d.L / 1000);
    fuzz::checkShows(w, "txtBpeak", d.Bpeak, kSaturationBpeakMt);
    fuzz::checkShows(w, "txtHbias", d.Hbias);
    fuzz::checkShows(w, "txtBbias", 1000 * d.Bbias, 1000 * kSaturationBbiasT);
    // A closed core empties the gap box; a click on another type shows the
    // gap again only with the next results.
    fuzz::checkShows(w, "txtGapTot", 1000 * d.lg, INFINITY, true);
}

std::optional<ALCoreData> predict(const StandardCoreWindow& w, const QByteArray& bytes) {
    try {
        ALCoreData d = w.openedCore(decodeALStandard(bytes));
        ALSteps(d, Variant::Standard);
        StandardCoreWindow::requireShowable(d);
        return d;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::FuzzAlWindow<StandardCoreWindow>(
        data, size, kALStandardRecordLength, checkWindow, predict,
        [](const StandardCoreWindow& w) { return w.core(); });
}
