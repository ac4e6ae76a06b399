/*
 * Computes rod-coil quantities: the demagnetisation factor, the rod permeability, a
 * piecewise-quadratic coil factor and its inverse, and whichever of L, N or coil length is asked
 * for from the others. The solvers invert L = k·µrod·N²·Arod/(1000·lrod) with the other values
 * held fixed. CalcRodLFromN and CalcRodNFromL do nothing when lrod is 0.
 */
#include "tools/inductance_factor/rod_coil.h"

#include "common/numbers/gapped_core.h"
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"
#include "common/platform/services.h"
#include "tools/inductance_factor/al_box_rules.h"

#include <cmath>
#include <string>

namespace kelmora::inductance_factor {
namespace {

// Coefficients of c·x² + b·x + d.
struct Quadratic {
    double c, b, d;
};

// The two branches of the coil factor, as the quotients that define them.
constexpr Quadratic kShortCoil{20.0 / 3, -27.0 / 4, 83.0 / 24};
constexpr Quadratic kLongCoil{5.0 / 9, -41.0 / 18, 953.0 / 360};
// Both quadratics give about 1.825 at x = 0.4 (20/3·0.16 − 27/4·0.4 + 83/24, and 5/9·0.16 −
// 41/18·0.4 + 953/360), so the factor is continuous at the branch point.
constexpr double kBranchPoint = 0.4;
constexpr double kBranchFactor = 1.825;

void showError(const std::string& text) {
    platform::showCritical(QString::fromStdString(text), QStringLiteral("Error"));
}

} // namespace

double CalcDemagFactor(double length, double diameter) {
    const double m = length / diameter;
    if (m > 1) {
        const double r = std::sqrt(m * m - 1);
        return (m * Ln(m + r) / r - 1) / (m * m - 1);
    }
    // Exactly 1 has its own case because both formulas divide by m² − 1, which is 0 there.
    if (m == 1)
        return 1.0 / 3;
    // Oblate branch. For m = 0.5: r ≈ 0.866 and atan(1.732) ≈ 1.047, giving (1 −
    // 0.5·1.047/0.866)/0.75 ≈ 0.527.
    const double r = std::sqrt(1 - m * m);
    return (1 - m * std::atan(r / m) / r) / (1 - m * m);
}

int CalcRodPermeability(RodCoilData& r, double mui) {
    // Nd = 0 gives µrod = µi, and Nd = 1 gives µrod = 1.
    r.murod = mui / ((mui - 1) * r.Nd + 1);
    return 0;
}

double CalcRodCoilFactor(double x) {
    // k falls from 83/24 ≈ 3.458 at x = 0 to 333/360 = 0.925 at x = 1, and each branch falls over
    // its own interval.
    const Quadratic& q = x < kBranchPoint ? kShortCoil : kLongCoil;
    return q.c * x * x + q.b * x + q.d;
}

double InvRodCoilFactor(double k) {
    // Only the short branch gives k above 1.825. The minus root is the smaller x, the one on the
    // falling side. For k = 1.825 the long branch gives x = 0.4.
    const Quadratic& q = k > kBranchFactor ? kShortCoil : kLongCoil;
    return (-q.b - std::sqrt(q.b * q.b - 4 * q.c * (q.d - k))) / (2 * q.c);
}

int CalcRodLFromN(RodCoilData& r) {
    if (r.lrod != 0) {
        const double k = CalcRodCoilFactor(r.lcoil / r.lrod);
        r.L = k * r.murod * r.N * r.N * r.Arod / (1000 * r.lrod);
    }
    return 0;
}

void CalcRodNFromL(RodCoilData& r) {
    if (r.lrod == 0)
        return;
    const double k = CalcRodCoilFactor(r.lcoil / r.lrod);
    const double divisor = k * r.murod * r.Arod;
    // The negated test is also true for a NaN divisor.
    if (!(divisor > 0))
        return; // the law has no inverse
    const double square = 1000 * r.L * r.lrod / divisor;
    if (!std::isfinite(divisor) || !std::isfinite(square) || square < 0)
        throw NumericError("the turns of this inductance are not a real number");
    // The turns are the root itself; the turns box shows them rounded and L
    // stays as typed.
    const double turns = std::sqrt(square);
    if (!TurnsFitTheirBox(turns))
        throw NumericError("the inductance needs turns the turns box does not show");
    r.N = turns;
}

bool CalcCoilLengthFromL(RodCoilData& r) {
    if (r.murod == 0 || r.N == 0 || r.Arod == 0)
        return true;
    const double kreq = 1000 * r.L * r.lrod / (r.murod * r.N * r.N * r.Arod);
    // Because k falls over [0, 1], a kreq at or above k(0) would need x ≤ 0, and a kreq below k(1)
    // would need x > 1.
    if (kreq >= CalcRodCoilFactor(0)) {
        showError("Coil length <= 0 : impossible !");
    } else if (kreq < CalcRodCoilFactor(1)) {
        showError("Coil length > rod length = " + BlankLed(r.lrod) + " :" + "\r" + "impossible !");
    } else {
        r.lcoil = InvRodCoilFactor(kreq) * r.lrod;
    }
    // The result is false even after a message has been shown; only the zero-input case returns
    // true.
    return false;
}

bool RodCoilData::allFinite() const {
    for (double v : {lrod, Arod, Nd, murod, lcoil, L, N})
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace kelmora::inductance_factor
