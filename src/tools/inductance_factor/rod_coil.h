#pragma once
// A coil on a ferrite rod, tube or bar: the open magnetic circuit is described
// by the demagnetisation factor of a spheroid of the rod's proportions, the rod
// permeability µrod = µi/((µi − 1)·Nd + 1), and an empirical coil factor k of
// the coil-to-rod length ratio, in L = k·µrod·N²·Arod/(1000·lrod) (µH, mm).

namespace kelmora::inductance_factor {

struct RodCoilData {
    double lrod = 0;  ///< rod length, mm
    double Arod = 0;  ///< rod area, mm²
    double Nd = 0;    ///< demagnetisation factor
    double murod = 0; ///< rod permeability
    double lcoil = 0; ///< coil length, mm
    double L = 0;     ///< inductance, µH
    double N = 100;   ///< turns
    /// True when every real is finite.
    bool allFinite() const;
    bool operator==(const RodCoilData&) const = default;
};

/// Demagnetisation factor of a spheroid of length/diameter m (prolate above 1,
/// oblate below, 1/3 at exactly 1). Needs positive length and diameter.
double CalcDemagFactor(double length, double diameter);
/// µrod from µi and Nd; always 0.
int CalcRodPermeability(RodCoilData& r, double mui);
/// Coil factor k(x) of x = lcoil/lrod: two quadratics that meet at x = 0.4.
double CalcRodCoilFactor(double x);
/// The x on the falling branch of the quadratic that gives k.
double InvRodCoilFactor(double k);
/// L from N and the coil length; nothing changes when lrod = 0. Always 0.
int CalcRodLFromN(RodCoilData& r);
/// N from L and the coil length: the root itself, which the turns box shows
/// rounded; L stays as it is. Nothing changes when lrod = 0 or when the law
/// cannot be inverted (µrod, k or Arod not positive). Throws
/// NumericError, changing nothing, when the root is not a real number or
/// shows beyond the turns box's 16 bits.
void CalcRodNFromL(RodCoilData& r);
/// The coil length for L at a fixed N. Returns true ("failed") when µrod, N or
/// Arod is 0; shows "Coil length <= 0 : impossible !" or "Coil length > rod
/// length = ..." when no coil length between 0 and lrod gives L.
bool CalcCoilLengthFromL(RodCoilData& r);

} // namespace kelmora::inductance_factor
