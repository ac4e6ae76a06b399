/*
 * Turns a shape code and up to six dimensions into a core's effective geometry. CalcCoreGeometry
 * uppercases the code and rejects unknown shapes. It throws NumericError on non-finite dimensions,
 * then runs checkDimensions, which reports the index of the first dimension that fails a
 * CheckRange rule. Rod shapes then go to computeRod and closed cores to computeCore. Both work on
 * a copy, so the caller's geometry changes only when the whole calculation succeeds. Closed cores
 * derive le and Ae from path-length sums over cross-sections, or from toroid integrals.
 */
#include "tools/inductance_factor/core_geometry.h"

#include "common/numbers/check_range.h"
#include "common/numbers/gapped_core.h"
#include "common/numbers/numeric_error.h"
#include "tools/inductance_factor/al_chain.h"
#include "tools/inductance_factor/rod_coil.h"

#include <cctype>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kelmora::inductance_factor {
namespace {

// Indexed by dimension position 0 to 5, so position 3 names "Dimension D".
const char kLetters[] = "ABCDEF";

std::string dimensionName(int i) {
    return std::string("Dimension ") + kLetters[i];
}

// One range rule on dimension `index`: CheckRange(name, mode, value, low, high).
struct Rule {
    // The mode is handed to CheckRange unchanged. A nonzero result from CheckRange counts as a
    // failure.
    int index;
    int mode;
    double low;
    double high;
};

// Runs the rules in order; at the first failure returns its dimension index.
int firstFailing(const CoreDimensions& d, std::initializer_list<Rule> rules) {
    for (const Rule& r : rules) {
        if (CheckRange(dimensionName(r.index), r.mode, d[r.index], r.low, r.high))
            return r.index;
    }
    return -1;
}

// Every dimension a shape reads must be a positive length; a negative height
// or depth would pass the shape's own upper-bound checks.
int firstNotPositive(const CoreDimensions& d, int count) {
    // Only the first `count` dimensions are checked; an unknown code has a count of 0 and passes.
    for (int i = 0; i < count; ++i) {
        if (CheckRange(dimensionName(i), 0, d[i], 0))
            return i;
    }
    return -1;
}

struct Section {
    double l;
    double S;
};

// s1 is the sum of l/S and s2 the sum of l/S². For a single section with l = 10 and S = 2: s1 = 5,
// s2 = 2.5, Ae = s1/s2 = 2, and le = s1·Ae = 10.
std::pair<double, double> sums(const std::vector<Section>& sections) {
    double s1 = 0, s2 = 0;
    for (const Section& s : sections) {
        s1 = s1 + s.l / s.S;
        s2 = s2 + s.l / (s.S * s.S);
    }
    return {s1, s2};
}

// le = I1/I2 and Ae = I1²/I2. Amin equals Ae, and G is set from the value passed as Di, times
// kPi/4.
void ring(CoreGeometry& g, double I1, double I2, double B) {
    g.le = I1 / I2;
    g.Ae = I1 * (I1 / I2);
    g.Amin = g.Ae;
    g.G = B * kPi / 4;
}

bool finite(const CoreGeometry& g) {
    // All seven fields are checked. Fields a branch does not set keep the values copied from the
    // caller's geometry, so those values must be finite too.
    for (double v : {g.le, g.Ae, g.Amin, g.G, g.lrod, g.Arod, g.Nd}) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// Expects an already uppercased code. Returning 0 is how CalcCoreGeometry recognises an unknown
// shape.
int shapeDimensionCount(const std::string& code) {
    if (code == "TORREC" || code == "TUB" || code == "BAR" || code == "RODFLAT")
        return 3;
    if (code == "TORCURV" || code == "MULTI")
        return 4;
    if (code == "TORCHAM" || code == "U")
        return 5;
    if (code == "E")
        return 6;
    if (code == "ROD")
        return 2;
    return 0;
}

// The branch's own range checks, then the checks that keep the formulas away
// from roots, logarithms and divisions of non-positive values.
int checkDimensions(const std::string& c, const CoreDimensions& d) {
    const double A = d[0], B = d[1], C = d[2];
    int bad = -1;
    if (c == "TORREC" || c == "TORCHAM" || c == "TUB" || c == "RODFLAT")
        bad = firstFailing(d, {{1, 2, 0, A}});
    else if (c == "TORCURV" || c == "U")
        bad = firstFailing(d, {{1, 2, 0, A}, {3, 2, 0, C}});
    else if (c == "MULTI")
        bad = firstFailing(d, {{2, 2, 0, A / 2}});
    else if (c == "E")
        bad = firstFailing(d, {{1, 2, 0, A / 2}, {3, 2, 0, C}, {4, 2, 0, A - 2 * B}});
    if (bad >= 0)
        return bad;
    if ((bad = firstNotPositive(d, shapeDimensionCount(c))) >= 0)
        return bad;
    if (c == "TORCHAM") {
        // The two chamfer bands must fit side by side in the ring's radial
        // width, and the top and bottom chamfers in its height.
        return firstFailing(d, {{3, 3, 0, (A - B) / 4}, {4, 3, 0, C / 2}});
    }
    if (c == "MULTI") {
        // The web between the holes (B − C) and the outer walls (A − B − C)
        // must have material.
        return firstFailing(d, {{1, 0, C, 0}, {0, 0, B + C, 0}});
    }
    return -1;
}

void computeCore(const std::string& c, const CoreDimensions& d, CoreGeometry& g) {
    const double A = d[0], B = d[1], C = d[2], D = d[3], E = d[4], F = d[5];
    if (c == "TORREC") {
        const ToroidIntegrals t = CalcToroidIntegrals(A, B, 0, 0, C);
        ring(g, t.I1, t.I2, B);
    } else if (c == "TORCHAM") {
        // The rectangular ring's integrals, minus twice those of an inner and an outer chamfer
        // band, each band given a linear profile through alpha = 0, beta = ±E/wc.
        const double wc = D; // radial width of a chamfer band
        ToroidIntegrals t = CalcToroidIntegrals(A, B, 0, 0, C);
        const ToroidIntegrals in =
            CalcToroidIntegrals(B + 2 * wc, B, 0, -E / wc, (1 + B / (2 * wc)) * E);
        t.I1 -= 2 * in.I1;
        t.I2 -= 2 * in.I2;
        const ToroidIntegrals out =
            CalcToroidIntegrals(A, A - 2 * wc, 0, E / wc, (1 - A / (2 * wc)) * E);
        t.I1 -= 2 * out.I1;
        t.I2 -= 2 * out.I2;
        ring(g, t.I1, t.I2, B);
    } else if (c == "TORCURV") {
        // alpha, beta and gamma form a curved profile from the diameters A and B and the heights C
        // and D, handed to CalcToroidIntegrals.
        const double w = A - B;
        const double alpha = (C - D) * (-16) / (w * w);
        const double beta = -alpha * (A + B) / 2;
        const double gamma = C - (A + B) * beta / 8;
        const ToroidIntegrals t = CalcToroidIntegrals(A, B, alpha, beta, gamma);
        ring(g, t.I1, t.I2, B);
    } else if (c == "U") {
        // Three sections: length 2B at area S1, length 2D at area S2, and the curved path at the
        // mean of S1 and S2. Amin is the smaller of S1 and S2.
        const double S1 = (C - D) * E / 2, S2 = (A - B) * E / 2;
        const auto [s1, s2] =
            sums({{2 * B, S1}, {2 * D, S2}, {((C - D) + (A - B)) * kPi / 4, (S1 + S2) / 2}});
        g.Ae = s1 / s2;
        g.le = s1 * g.Ae;
        g.Amin = S1 < S2 ? S1 : S2;
        g.G = D;
    } else if (c == "MULTI") {
        const double r1 = (B + C) / 4, r2 = (A - B + C) / 4;
        const double a1 = (B - C) * D / 2, a2 = (A - B - C) * D / 2;
        const auto [s1, s2] = sums({{kPi * r1, a1}, {kPi * (r2 + r1) / 2, (a2 + a1) / 2}});
        // Here le = s1·Ae/2 = s1²/s2 as in "U", while Ae and Amin carry a factor of 2.
        g.Ae = 2 * s1 / s2;
        g.le = s1 * g.Ae / 2;
        g.Amin = 2 * (a1 < (a2 + a1) / 2 ? a1 : (a2 + a1) / 2);
        g.G = C;
    } else if (c == "E") {
        const double S1 = F * E / 2, S2 = ((A - E) / 2 - B) * F, S3 = (C - D) * F / 2;
        const auto [s1, s2] = sums({{D, S1},
                                    {D, S2},
                                    {2 * B, S3},
                                    {((C - D) + E) * kPi / 8, (S3 + S1) / 2},
                                    {(((A - E) - 2 * B) + (C - D)) * kPi / 8, (S3 + S2) / 2}});
        g.Ae = 2 * s1 / s2;
        g.le = s1 * g.Ae / 2;
        double m = S3;
        if (S1 < m)
            m = S1;
        if (S2 < m)
            m = S2;
        // Amin is twice the smallest of S1, S2 and S3.
        g.Amin = 2 * m;
        g.G = D;
    }
}

void computeRod(const std::string& c, const CoreDimensions& d, CoreGeometry& g) {
    const double A = d[0], B = d[1], C = d[2];
    // Diameter stays A for ROD and TUB. BAR and RODFLAT use the diameter of a circle with the same
    // area: for BAR, A = 4 and B = kPi give sqrt(16) = 4.
    double diameter = A;
    if (c == "ROD") {
        g.lrod = B;
        g.Arod = A * kPi * A / 4;
    } else if (c == "TUB") {
        g.lrod = C;
        g.Arod = (A * A - B * B) * kPi / 4;
    } else if (c == "BAR") {
        g.lrod = C;
        g.Arod = B * A;
        diameter = std::sqrt(A * 4 * B / kPi);
    } else { // RODFLAT
        g.lrod = C;
        const double s = std::sqrt(A * A - B * B);
        const double phi = std::atan(s / B);
        g.Arod = (kPi - 2 * phi) * A * A / 4 + s * B / 2;
        diameter = std::sqrt(4 * g.Arod / kPi);
    }
    g.Nd = CalcDemagFactor(g.lrod, diameter);
    // Marks a rod result, which exempts it from the positive le and Ae check in CalcCoreGeometry.
    g.rod = true;
}

} // namespace

std::string UpperShapeCode(const std::string& shapeCode) {
    std::string up = shapeCode;
    for (char& ch : up)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return up;
}

bool IsRodShapeCode(const std::string& shapeCode) {
    const std::string c = UpperShapeCode(shapeCode);
    return c == "ROD" || c == "RODFLAT" || c == "TUB" || c == "BAR";
}

ToroidIntegrals CalcToroidIntegrals(double Do, double Di, double alpha, double beta, double gamma) {
    const double ratio = Do / Di;
    // The same Ln of Do/Di feeds both integrals; alpha, beta and gamma weight their polynomial and
    // logarithmic terms.
    const double ln = Ln(ratio);
    ToroidIntegrals t;
    t.I1 = (((Do + Di) * alpha / 4 + beta) * (Do - Di) / 2 + ln * gamma) / k2Pi;
    t.I2 = ((Do - Di) * alpha / 2 + ln * beta + (1 / Di - 1 / Do) * 2 * gamma) / k2PiSquared;
    return t;
}

int CalcCoreGeometry(const std::string& shapeCode, const CoreDimensions& dims, CoreGeometry& out,
                     int& failedDimension) {
    // Returns -1 with failedDimension still -1 for an unknown shape, -1 with the index for a
    // refused dimension, and 0 on success.
    failedDimension = -1;
    const std::string c = UpperShapeCode(shapeCode);
    if (shapeDimensionCount(c) == 0)
        return -1;
    for (int i = 0; i < shapeDimensionCount(c); ++i) {
        if (!std::isfinite(dims[i]))
            throw NumericError("a dimension is not finite");
    }
    if ((failedDimension = checkDimensions(c, dims)) >= 0)
        return -1;
    CoreGeometry g = out;
    if (IsRodShapeCode(c))
        computeRod(c, dims, g);
    else
        computeCore(c, dims, g);
    // The le > 0 and Ae > 0 test also rejects NaN, because every comparison with NaN is false.
    if (!finite(g) || (!g.rod && !(g.le > 0 && g.Ae > 0)))
        throw NumericError("the geometry is not finite");
    out = g;
    return 0;
}

} // namespace kelmora::inductance_factor
