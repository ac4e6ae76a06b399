/*
 * Gives the residual gap per mating face for a face text, and checks the real quantities of a
 * calculation for NaN or infinity.
 */
#include "tools/inductance_factor/al_core_data.h"

#include <cmath>
#include <initializer_list>

namespace kelmora::inductance_factor {

double ParasiticGapPerFace(const std::string& matingFace) {
    return matingFace == "polished" ? kParasiticGapPolished : kParasiticGapGround;
}

bool ALCoreData::allFinite() const {
    // The counts, the gapped flag and the gap position text are not part of this check.
    for (double v : {le, Ae, Amin, Ve, G,    parGap, mui,   lg,  F,     mue,
                     C1, AL, N,    L,  Vrms, freq,   Bpeak, Idc, Hbias, Bbias}) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

} // namespace kelmora::inductance_factor
