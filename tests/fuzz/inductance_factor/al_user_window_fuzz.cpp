// The user-defined-core window driven by a fuzzed sequence of typed texts and
// actions; see al_window_fuzz.h.
#include "al_window_fuzz.h"
#include "tools/inductance_factor/al_entry_records.h"
#include "tools/inductance_factor/held_back_messages.h"
#include "tools/inductance_factor/user_core_design.h"
#include "tools/inductance_factor/user_core_window.h"

#include <optional>

using namespace kelmora;
using namespace kelmora::inductance_factor;

namespace {

// Every box the user types into shows what the calculation holds.
void checkWindow(UserCoreWindow& w) {
    // The core's and the rod coil's quantities must both be finite first, because readsBack
    // refuses any non-finite value.
    const ALCoreData& d = w.core();
    const RodCoilData& rod = w.rod();
    fuzz::check(d.allFinite() && rod.allFinite(), "a quantity is not finite");
    fuzz::checkShows(w, "txtMui", d.mui);
    fuzz::checkShows(w, "txtN", d.N);
    fuzz::checkShows(w, "txtvrms", d.Vrms);
    fuzz::checkShows(w, "txtFreq", d.freq);
    fuzz::checkShows(w, "txtIdc", d.Idc);
    fuzz::checkShows(w, "txtAL", d.AL);
    // The box shows L divided by 1000: a held d.L of 2500 must read back as 2.5, within half a
    // unit of the last digit shown.
    fuzz::checkShows(w, "txtL", d.L / 1000);
    fuzz::checkShows(w, "txtBpeak", d.Bpeak, kSaturationBpeakMt);
    fuzz::checkShows(w, "txtHbias", d.Hbias);
    // Bbias is compared in thousandths, so its value and its saturation limit are both scaled by
    // 1000 before "Satur." is judged.
    fuzz::checkShows(w, "txtBbias", 1000 * d.Bbias, 1000 * kSaturationBbiasT);
    fuzz::checkShows(w, "txtGapTot", 1000 * d.lg, INFINITY, true);
    fuzz::checkShows(w, "txtWinHeightIn", d.G);
    const ALUserDefRecord r = w.record();
    // leIn and AeIn are read back from the window's record, not from the core quantities.
    fuzz::checkShows(w, "txtleIn", r.leIn);
    fuzz::checkShows(w, "txtAeIn", r.AeIn);
    fuzz::checkShows(w, "txtlcoil", rod.lcoil);
    fuzz::checkShows(w, "txtLRod", rod.L);
    fuzz::checkShows(w, "txtNRod", rod.N);
    // The boxes of the dimensions a shape does not use stay empty.
    for (int i = 0; i < 6; ++i) {
        // Boxes txtDimensions_0 to txtDimensions_5 are matched with dimensions()[0] to [5], and an
        // empty box passes.
        const QByteArray name = "txtDimensions_" + QByteArray::number(i);
        fuzz::checkShows(w, name.constData(), w.dimensions()[i], INFINITY, true);
    }
}

// Dry run of Open: it gives nothing when decoding or opening throws or the design is not finite
// for its shape, else the quantities an accepted Open must leave.
std::optional<UserCoreQuantities> predict(const UserCoreWindow& w, const QByteArray& bytes) {
    try {
        UserCoreShape shape;
        UserCoreQuantities q = w.openedQuantities(decodeALUserDef(bytes), &shape);
        if (!UserCoreDesignIsFinite(q, shape))
            return std::nullopt;
        // Results are calculated only for complete inputs, with a HeldBackMessages object alive
        // during the call; failed is not read afterwards.
        if (!InputsIncomplete(q, shape)) {
            const HeldBackMessages quiet;
            int failed = -1;
            CalcUserCoreResults(q, shape.code, failed);
        }
        return q;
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
    // This passes the user window's record length, check and dry run; the last callable gives the
    // quantities compared with the prediction.
    return fuzz::FuzzAlWindow<UserCoreWindow>(
        data, size, kALUserDefRecordLength, checkWindow, predict,
        [](const UserCoreWindow& w) { return w.quantities(); });
}
