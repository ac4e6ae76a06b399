/*
 * Implements the logarithm, the quadratic solver and the gap laws. CalcFringeFactor gives F for a
 * gap, and CalcMuEff turns mui, the gap, F and le into mue. CalcGapLength inverts them by Newton
 * steps, calling both at each new lg and at a point 1e-9 beyond it. Each routine checks its inputs
 * and intermediates for finiteness before writing an output.
 */
#include "gapped_core.h"

#include "numeric_error.h"

#include <cmath>
#include <initializer_list>

namespace kelmora {

namespace {

bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The absolute step in lg for the slope, and the absolute tolerance on mue.
constexpr double kSlopeStep = 1e-9;
constexpr double kMuTolerance = 0.001;

} // namespace

double Ln(double x) {
    if (!(x > 0) || !std::isfinite(x))
        throw NumericError("Invalid procedure call");
    // log(e) rounds to exactly 1 in doubles, so log(x) / log(e) is log(x).
    return std::log(x);
}

int SolveQuadratic(double a, double b, double c, double& D, double& x1, double& x2) {
    if (!allFinite({a, b, c}))
        return -1;
    const double d = b * b - 4 * a * c;
    if (!std::isfinite(d))
        return -1;
    // D is written before the sign and a = 0 checks, so callers see the discriminant even when no
    // roots come back. Example: a=1, b=-3, c=2 gives D=1, x1=1, x2=2.
    D = d;
    if (d < 0 || a == 0)
        return -1;
    const double r1 = (-b - std::sqrt(d)) / (2 * a);
    const double r2 = (-b + std::sqrt(d)) / (2 * a);
    if (!allFinite({r1, r2}))
        return -1;
    x1 = r1;
    x2 = r2;
    return 0;
}

int CalcFringeFactor(double lg, double Ae, double G, const std::string& position, int nGaps,
                     int nFaces, double& F) {
    if (!allFinite({lg, Ae, G}))
        return -1;
    if (lg == 0 || nFaces == 0 || nGaps == 0) {
        F = 1;
        return 0;
    }
    double l = lg / nGaps;
    double g = G;
    // With l capped at g and both doubled together, 2g/l is at least 2, so Ln gets a value of 2 or
    // more and F exceeds 1.
    if (l > g)
        l = g;
    if (position == "end") {
        l = 2 * l;
        g = 2 * g;
    }
    if (g <= 0 || l <= 0 || Ae <= 0)
        return -1;
    const double ratio = 2 * g / l; // overflows for a vanishing gap in a huge window
    if (!std::isfinite(ratio))
        return -1;
    const double f = 1 + (l / std::sqrt(Ae)) * Ln(ratio);
    if (!std::isfinite(f))
        return -1;
    F = f;
    return 0;
}

int CalcMuEff(double mui, double lg, double F, double le, double& mue) {
    if (!allFinite({mui, lg, F, le}) || le == 0 || F == 0)
        return -1;
    // lg = 0 makes the denominator 1 and mue = mui; mui=2000, F=1, lg=1, le=100 gives 1 +
    // 1999*0.01 = 20.99 and mue ≈ 95.3.
    const double denominator = 1 + (mui / F - 1) * lg / le;
    if (denominator == 0 || !std::isfinite(denominator))
        return -1;
    const double m = mui / denominator;
    if (!std::isfinite(m))
        return -1;
    mue = m;
    return 0;
}

int CalcGapLength(double targetMue, double mui, double le, double Ae, double G,
                  const std::string& position, int nGaps, int nFaces, double& lg, double& F) {
    if (!allFinite({targetMue, mui, le, Ae, G}))
        return -1;
    if (targetMue >= mui) {
        lg = 0;
        F = 1;
        return 0;
    }
    if (targetMue <= 1) {
        lg = le;
        F = 1;
        return 0;
    }
    lg = 0;
    double mu = 0;
    if (const int status = CalcFringeFactor(lg, Ae, G, position, nGaps, nFaces, F))
        return status;
    if (const int status = CalcMuEff(mui, lg, F, le, mu))
        return status;
    for (int step = 0; std::fabs(mu - targetMue) > kMuTolerance; ++step) {
        if (step == kMaxGapSteps)
            return -1;
        const double y = lg + kSlopeStep;
        // F is overwritten with the step point's value here and recomputed for lg by the call
        // after the update.
        if (const int status = CalcFringeFactor(y, Ae, G, position, nGaps, nFaces, F))
            return status;
        double muY = 0;
        if (CalcMuEff(mui, y, F, le, muY) != 0)
            return -1;
        // A forward difference; mue falls as lg grows, so the slope is negative, about
        // -2000*1999/100 = -39980 per unit length near lg = 0 with mui=2000, le=100 and F near 1.
        const double slope = (muY - mu) / kSlopeStep;
        if (slope == 0 || !std::isfinite(slope))
            return -1;
        const double next = lg + (targetMue - mu) / slope;
        if (!std::isfinite(next))
            return -1;
        // lg is assigned before F and mue are recomputed, so a failure in either leaves lg at this
        // new value.
        lg = next;
        if (const int status = CalcFringeFactor(lg, Ae, G, position, nGaps, nFaces, F))
            return status;
        if (const int status = CalcMuEff(mui, lg, F, le, mu))
            return status;
    }
    return 0;
}

} // namespace kelmora
