/*
 * Runs the user-defined-core calculation on a plain quantities struct, so the window and a dry run
 * on a copy share one path. InputsIncomplete checks the inputs first. CalcUserCoreResults then
 * derives the geometry from the dimensions, unless direct input is on, and runs either the rod
 * path or the AL steps. RequireUserCoreShowable throws when a result cannot be shown.
 * UserCoreDesignIsFinite chains all three with messages held back and turns any exception into
 * false.
 */
#include "tools/inductance_factor/user_core_design.h"

#include "common/numbers/format_significant.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/numeric_error.h"
#include "tools/inductance_factor/al_chain.h"
#include "tools/inductance_factor/al_display.h"
#include "tools/inductance_factor/held_back_messages.h"

#include <exception>

namespace kelmora::inductance_factor {

bool InputsIncomplete(const UserCoreQuantities& q, const UserCoreShape& shape) {
    if (!q.directInput) {
        for (int i = 0; i < shape.dimCount; ++i)
            if (Val(InBox(FormatSignificant(q.dims[i], 3))) == 0)
                return true;
        return false;
    }
    return q.d.le == 0 || q.d.Ae == 0 || (q.d.gapped && q.windowHeightIn == 0);
}

int CalcUserCoreResults(UserCoreQuantities& q, const std::string& shapeCode, int& failedDimension) {
    // failedDimension stays -1 unless the geometry marks a dimension.
    failedDimension = -1;
    if (!q.directInput) {
        CoreGeometry g;
        // A non-zero geometry status is returned as it stands, before any field of q is written.
        if (const int s = CalcCoreGeometry(shapeCode, q.dims, g, failedDimension); s != 0)
            return s;
        if (g.rod) {
            q.rodMode = true;
            q.rod.lrod = g.lrod;
            q.rod.Arod = g.Arod;
            q.rod.Nd = g.Nd;
        } else {
            q.d.le = g.le;
            q.d.Ae = g.Ae;
            q.d.Amin = g.Amin;
            q.d.G = g.G;
        }
    }
    // The rod path runs only in dimension input; in direct input the AL steps run even when
    // rodMode is still set.
    if (q.rodMode && !q.directInput) {
        CalcRodPermeability(q.rod, q.d.mui);
        const int s = CalcRodLFromN(q.rod);
        if (!q.rod.allFinite())
            throw NumericError("a quantity of the rod is not finite");
        return s;
    }
    return RunALSteps(q.d, Variant::UserDefined);
}

void RequireUserCoreShowable(const UserCoreQuantities& q, const UserCoreShape& shape) {
    if (!q.d.allFinite() || !q.rod.allFinite())
        throw NumericError("a quantity is not finite");
    // ChainTexts and InBox are called only so they throw; their texts are discarded.
    ChainTexts(q.d, kUserGapMask);
    for (int i = 0; i < shape.dimCount; ++i)
        InBox(Significant3(q.dims[i]));
    for (double v : {q.d.G, q.leIn, q.AeIn, q.rod.lcoil, q.rod.L, q.rod.murod, q.rod.Arod})
        InBox(Significant3(v));
    InBox(TurnsText(q.rod.N));
}

bool UserCoreDesignIsFinite(UserCoreQuantities q, const UserCoreShape& shape) {
    const HeldBackMessages quiet;
    try {
        // Incomplete inputs skip the calculation, but the showable check still runs on the
        // quantities as given.
        if (!InputsIncomplete(q, shape)) {
            int failed = -1;
            CalcUserCoreResults(q, shape.code, failed);
        }
        RequireUserCoreShowable(q, shape);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace kelmora::inductance_factor
