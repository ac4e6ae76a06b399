#pragma once
// The inductance factor calculation chain: each step solves some quantities of
// an ALCoreData from others and returns 0 on success, -1 on failure. The two
// windows of the tool run slightly different copies of some steps; `Variant`
// selects which.

#include "tools/inductance_factor/al_core_data.h"

namespace kelmora::inductance_factor {

enum class Variant { Standard, UserDefined };

/// C1 = le/Ae (user-defined cores also Ve = Ae·le); fails when Ae = 0.
int CalcCoreFactor(ALCoreData& d, Variant v);
/// The gap raised to the parasitic minimum, F at that gap, µe and AL.
int CalcALFromGap(ALCoreData& d, Variant v);
/// L from N (through F and µe at the raised gap).
int CalcLFromN(ALCoreData& d);
/// N from L (through F and µe at the raised gap): the root itself, which the
/// N box shows rounded. Throws NumericError when the root is not a real
/// number or shows beyond the N box's 16 bits; the gap may have been raised
/// by then.
int CalcNFromL(ALCoreData& d);
/// The gap for the typed AL of a gapped core; shows "µe > µi ..." when impossible.
int CalcGapFromAL(ALCoreData& d, Variant v);
/// The gap for the typed L at a fixed N; shows "µe > µi ..." when impossible.
int CalcGapFromLN(ALCoreData& d);
int CalcBpeak(ALCoreData& d);
int CalcVrmsFromBpeak(ALCoreData& d);
int CalcHbias(ALCoreData& d);
int CalcBiasFluxDensity(ALCoreData& d);
int CalcIdcFromHbias(ALCoreData& d);
int CalcIdcFromBbias(ALCoreData& d);

/// The six steps of a full calculation (core factor, AL from the gap, L from N,
/// Bpeak, Hbias, Bbias), without a message: the status of the first failing
/// step, whose later steps are not run. A quantity left infinite or NaN is a
/// numeric error, not a status: NumericError is thrown with `d` as it was
/// before the steps, so that the window boundary reports it once and keeps
/// the state it had before the handler.
int ALSteps(ALCoreData& d, Variant v);

/// ALSteps, showing "Calculation error" when a step fails.
int RunALSteps(ALCoreData& d, Variant v);

/// The standard-core window's full calculation: RunALSteps with its copies.
inline int CalcALResults(ALCoreData& d) {
    return RunALSteps(d, Variant::Standard);
}

/// Shows "Calculation error" (title "Error", critical icon).
void ShowCalculationError();

} // namespace kelmora::inductance_factor
