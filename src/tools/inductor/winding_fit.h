#pragma once
// How a winding fits on one core size: the largest wire that still fits, the
// wire chosen from the wire table, the length of one winding and the
// resistance, copper loss and temperature it reaches.

#include "tools/inductor/choke_design.h"

#include <span>
#include <string>

namespace kelmora::inductor {

/// Copper resistivity at 20 °C, Ω·m, and its temperature coefficient, 1/K.
inline constexpr double kCopperRho20 = 1.75e-8;
inline constexpr double kCopperAlpha = 0.00393;
/// 1 − 20·0.00393: the copper factor's value at 0 °C, as the equilibrium uses it.
inline constexpr double kCopperAt0 = 0.9214;
/// Thermal resistance of a wound core of 1 cm³, K/W.
inline constexpr double kThermalResAt1Cm3 = 53;

/// A wire of the wire table, m.
struct Wire {
    double dout = 0; ///< over the insulation
    double dcu = 0;  ///< copper
};

/// Single layer on the inner circumference of a ring:
/// (π·ID − (c+1)·s) / ((c+1)·N + π), 0 when negative.
double ToroidSingleLayerDiam(const ChokeDesign& d, double id);

/// Three quarters of the hole shared by the windings, less the spacing strip:
/// a = ID²·(9.4247781/16)/(c+1) − s·hw (0 when negative), √(a·f/N·4/π).
double ToroidFullWoundDiam(const ChokeDesign& d, double windHeight, double fill, double id);

/// Coil former: one section stacks the windings in the height, two sections
/// put them side by side; √(b·f/N·4/π), 0 when the spacing leaves no room.
double CoilFormerWireDiam(const ChokeDesign& d, double fill, double bcf);

/// The outcome of the walk down the wire table.
enum class WireWalk {
    Found,       ///< a wire thicker than dmin that fits
    NoneFits,    ///< the walk reached a wire at or below dmin: none for this size
    TooThickAll, ///< even the smallest wire is too thick (a message, the design stops)
};

struct WireChoice {
    WireWalk walk = WireWalk::NoneFits;
    Wire wire; ///< the wire the walk stopped on
};

/// Walks `wires` (ascending copper diameter) down from the largest while the
/// wire is thicker than dmax over its insulation and thicker than dmin in
/// copper. An empty table has no wire for any size.
WireChoice SelectWire(std::span<const Wire> wires, double dmax, double dmin);

/// "wire diameter smaller than 0.050 mm not available !" for the smallest wire.
std::string WireTooThickMessage(const Wire& smallest);

/// Length of one winding, m, into d.wireLength. The full-wound ring returns
/// -1 (and leaves the length) when its build equation has no positive root:
/// that size has no winding that fits. The others always return 0. A length
/// or an intermediate that is not a finite number throws NumericError.
int WindingLengthToroidSingle(ChokeDesign& d, double od, double id, double h);
int WindingLengthToroidFull(ChokeDesign& d, double fill, double od, double id, double h);
int WindingLengthCoilFormer(ChokeDesign& d, double fill, double a, double b, double r, double bcf);

/// Rth = 53 / exp(0.54·ln(Ve in cm³)), K/W.
double WindingThermalRes(double veM3);

/// The operating point of T = Tamb + Rth·P(T) with P(T) = P20·(1 + 0.00393·(T − 20)):
/// runaway when 1 − P20·0.00393·Rth ≤ 0 (dissipation, Rdc and temperature
/// keep their values), otherwise the dissipation of all windings, the
/// resistance of one and the temperature. A resistance, loss or result that
/// is not a finite number throws NumericError.
void CalcWindingTemp(ChokeDesign& d);

} // namespace kelmora::inductor
