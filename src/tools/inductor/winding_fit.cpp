/*
 * Sizes a winding on one core: the largest wire diameter the ring or coil-former window allows,
 * the wire taken from an ascending wire table, the length of one winding and the copper
 * temperature equilibrium. The functions read turns, windings, spacing and winding type from
 * ChokeDesign. The length functions need d.wireOuter from the chosen wire. CalcWindingTemp then
 * needs d.wireLength, d.wireCopper and d.coreVe. Intermediates go through Finite, so a value that
 * is not a number stops the design with a numeric error.
 */
#include "tools/inductor/winding_fit.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/gapped_core.h"
#include "common/numbers/numeric_error.h"

#include <cmath>

namespace kelmora::inductor {

namespace {

/// Three quarters of π, as the fully-wound law writes it (3π/4 · 1/4 of ID²).
constexpr double kThreeQuarterPi = 9.4247781;

// Each of `turns` turns gets area·fill/turns, and a circle of that area has diameter √(4A/π); area
// 1e-5 m², fill 0.5 and 100 turns give about 2.52e-4 m.
double wireForArea(double area, double fill, int turns) {
    return std::sqrt(Finite(area * fill / turns * 4 / kPi));
}

} // namespace

double ToroidSingleLayerDiam(const ChokeDesign& d, double id) {
    const int n = d.windings();
    // One spacing per winding comes off the inner circumference; for id 0.01 m, one winding, no
    // spacing and 20 turns, 0.0314/(20+π) ≈ 1.36e-3 m.
    const double dmax = Finite((kPi * id - n * d.insulSpacing) / (n * d.turns + kPi));
    return dmax < 0 ? 0 : dmax;
}

double ToroidFullWoundDiam(const ChokeDesign& d, double windHeight, double fill, double id) {
    double a =
        Finite(id * id * (kThreeQuarterPi / 16) / d.windings() - d.insulSpacing * windHeight);
    if (a < 0)
        a = 0;
    return wireForArea(a, fill, d.turns);
}

double CoilFormerWireDiam(const ChokeDesign& d, double fill, double bcf) {
    const double hw = d.windHeight;
    // Total spacing width: one section takes it from the height hw, two sections from the former
    // width bcf. Another winding type, or a spacing that leaves no room, gives area 0 and diameter
    // 0.
    const double cs = d.chokeType * d.insulSpacing;
    double b = 0;
    if (d.windingType == 0 && cs < hw)
        b = (hw - cs) * bcf / d.windings();
    else if (d.windingType == 1 && cs < bcf)
        b = hw * (bcf - cs) / d.windings();
    return wireForArea(b, fill, d.turns);
}

WireChoice SelectWire(std::span<const Wire> wires, double dmax, double dmin) {
    WireChoice choice;
    if (wires.empty())
        return choice;
    // Walks down from the largest wire and never below index 0. With copper 0.1/0.2/0.3 mm, outer
    // 0.12/0.23/0.34 mm, dmax 0.25 and dmin 0.15, it passes 0.34 and stops on the 0.23 mm wire:
    // Found.
    std::size_t i = wires.size() - 1;
    auto tooThick = [&] { return wires[i].dout > dmax && wires[i].dcu > dmin; };
    while (tooThick() && i > 0)
        --i;
    choice.wire = wires[i];
    // The stop wire is still too thick only when index 0 is, that is every wire. Otherwise the
    // wire stopped either because it fits over its insulation or because its copper is at or below
    // dmin.
    if (tooThick())
        choice.walk = WireWalk::TooThickAll;
    else
        choice.walk = wires[i].dcu > dmin ? WireWalk::Found : WireWalk::NoneFits;
    return choice;
}

std::string WireTooThickMessage(const Wire& smallest) {
    // The wire holds metres; the message shows millimetres.
    return "wire diameter smaller than " + Format(1000 * smallest.dcu, "##0.000") +
           " mm not available !";
}

int WindingLengthToroidSingle(ChokeDesign& d, double od, double id, double h) {
    const int n = d.windings();
    const double x = od - id + 2 * h + kPi * d.wireOuter;
    // Pitch per turn: the mean circumference (OD+ID)·π/2 shared by the windings, less one spacing,
    // divided by the turns.
    const double pitch = Finite(((od + id) * kPi / (2 * n) - d.insulSpacing) / d.turns);
    d.wireLength = Finite(d.turns * std::sqrt(x * x + pitch * pitch));
    return 0;
}

int WindingLengthToroidFull(ChokeDesign& d, double fill, double od, double id, double h) {
    const int n = d.windings();
    const double dout = d.wireOuter;
    const double aw = kPi * dout * dout / 4;
    // The build inside the hole: the smaller root of π·h² + b·h + c0 = 0.
    const double b = Finite(n * d.insulSpacing - kPi * id);
    const double c0 = Finite(n * d.turns * aw * fill);
    // The solver writes the discriminant whenever it is a number: a build
    // equation without a real root is a winding that does not fit, one whose
    // discriminant overflowed a numeric error.
    double disc = std::nan(""), smaller = 0, larger = 0;
    if (SolveQuadratic(kPi, b, c0, disc, smaller, larger) != 0) {
        if (!(disc < 0))
            throw NumericError("Overflow");
        return -1;
    }
    // A build that is not positive means nothing fits.
    if (!(smaller > 0))
        return -1;
    double build = smaller;
    double k = d.turns * aw * fill;
    double fillUsed = fill;
    // A build thinner than one wire is raised to one wire: the fill is scaled down by the same
    // ratio (build 0.3 mm, wire 0.5 mm, fill 0.6 gives 0.36), and k is scaled up.
    if (build < dout) {
        fillUsed = fill * build / dout;
        k = Finite(k * dout / build);
        build = dout;
    }
    const double x = od - id + 2 * h + kPi * build;
    const double m = kPi * (od + id) * build / 2;
    const double rw = Finite(n * (d.insulSpacing * build + k) * fillUsed / m);
    const double pitch = Finite(dout * std::sqrt(Finite(kPi / (4 * rw))));
    d.wireLength = Finite(d.turns * std::sqrt(x * x + pitch * pitch));
    return 0;
}

int WindingLengthCoilFormer(ChokeDesign& d, double fill, double a, double b, double r, double bcf) {
    const int n = d.windings();
    const double c = d.chokeType;
    const double dout = d.wireOuter;
    const double aw = kPi * dout * dout / 4;
    const double awin = Finite(d.turns * aw / fill);
    double h = 0, total = 0;
    if (d.windingType == 0) {
        h = Finite(awin / bcf);
        total = Finite(n * h + c * d.insulSpacing);
    } else {
        const double w = (bcf - c * d.insulSpacing) / n;
        h = Finite(awin / w);
        total = h;
    }
    double fillUsed = fill;
    // As for the ring, a winding thinner than one wire becomes one wire high, and the total height
    // is recomputed for that.
    if (h < dout) {
        fillUsed = fill * h / dout;
        h = dout;
        total = d.windingType == 0 ? n * dout + c * d.insulSpacing : dout;
    }
    // Mean turn length: the straight sides a and b, plus the rounded corners at radius r out to
    // the middle of the winding height.
    const double mlt = 2 * (a + b + kPi * (r + total - h / 2));
    const double pitch = Finite(dout * std::sqrt(Finite(kPi / (4 * fillUsed))));
    d.wireLength = Finite(d.turns * std::sqrt(mlt * mlt + pitch * pitch));
    return 0;
}

double WindingThermalRes(double veM3) {
    // Rth = 53·Ve^-0.54 with Ve in cm³: 1 cm³ gives 53 K/W, and 10 cm³ about 15.3 K/W.
    return Finite(kThermalResAt1Cm3 / std::exp(0.54 * Ln(1e6 * veM3)));
}

void CalcWindingTemp(ChokeDesign& d) {
    const double acu = kPi * d.wireCopper * d.wireCopper / 4;
    const double r20 = Finite(d.wireLength * kCopperRho20 / acu);
    // Every winding carries the rated current, so windings·I²·R20 is the loss of all windings at
    // 20 °C.
    const double i2 = Finite(d.ratedCurrent * d.ratedCurrent * d.windings());
    const double p20 = Finite(i2 * r20);
    const double rth = WindingThermalRes(d.coreVe);
    // A loss that overflowed is not a runaway.
    const double q = Finite(1 - p20 * kCopperAlpha * rth);
    if (q <= 0) {
        d.runaway = true;
        return;
    }
    d.runaway = false;
    d.dissipation = Finite((1 + kCopperAlpha * (d.tamb - 20)) * p20 / q);
    // i2 already counts the windings, so this is the resistance of one winding.
    d.rdc = Finite(d.dissipation / i2);
    d.tempOper = Finite((p20 * rth * kCopperAt0 + d.tamb) / q);
}

} // namespace kelmora::inductor
