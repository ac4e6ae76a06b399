#pragma once
// AC resistance of a transformer winding of round wire or of copper foil, and
// its factor over the DC resistance, shared by the flyback and the forward
// designs. Each tool passes its own turns, layers, strands and conductor,
// read the way that tool reads them (whole turns, typed layers and so on).
//
// Units: lengths in mm, frequency in kHz, temperature in °C, resistance in Ω.
// The copper conductivity is 45 m/(Ω·mm²) at 96 °C, the reference of kT;
// π is 3.1416 in these laws.
//
// A result that is not a finite number (a zero diameter, thickness, strand
// count or breadth, a layer count without a layer factor above one layer)
// throws NumericError.

namespace kelmora::models {

/// π as the transformer designs write it.
inline constexpr double kWindingPi = 3.1416;

/// Copper resistance at T relative to 96 °C:
/// kT = (1 + 0.00393·(T − 20))/(1 + 0.00393·76); exactly 1 at 96 °C.
double CopperFactorKT(double tC);

/// A winding of round wire.
struct WireWinding {
    double turns = 0;    ///< N
    double sections = 1; ///< c: 1 simple, 2 split or sandwiched
    double layers = 0;   ///< layers of one section
    double strands = 1;  ///< parallel strands
    double dMm = 0;      ///< copper diameter of the chosen wire
    double fKHz = 0;     ///< operating frequency
    double tC = 0;       ///< copper temperature (ambient plus allowed rise)
    double blMm = 0;     ///< centre-pole leg length
    double bwMm = 0;     ///< winding breadth
    double lavMm = 0;    ///< average turn length
};

/// A winding of copper foil, one turn per layer.
struct FoilWinding {
    double turns = 0;    ///< N
    double sections = 1; ///< c
    double tMm = 0;      ///< foil thickness
    double fKHz = 0;
    double tC = 0;
    double blMm = 0;
    double bwMm = 0;
    double lavMm = 0;
};

struct WindingResistance {
    double racOhm = 0; ///< AC resistance, Ω
    double fr = 0;     ///< AC over DC resistance factor
    bool operator==(const WindingResistance&) const = default;
};

/// Wire winding, with kT = CopperFactorKT(T):
/// - X = √(N·strands·f/(bl·c·kT)), P = 0.35·d^1.5·X;
/// - u = OptWireDiam (unrounded, with LayerFactor(layers));
/// - layers > 1: FR = 1 + 0.5·(d/u)^6/kT²;
///   layers ≤ 1: v = layers·P, FR = 1 + 0.076·v^4 when v < 2, otherwise FR = v;
/// - Rac = 0.001·(N·lav + 1.5·bw)·kT·FR·4/(45·π·strands·d²).
WindingResistance WireWindingRac(const WireWinding& w);

/// Foil winding: t_opt = OptFoilThickness (unrounded),
/// FR = 1 + 0.333·(t/t_opt)^4/kT², Rac = 0.001·(N·lav + 1.5·bw)·kT·FR/(45·bw·t).
WindingResistance FoilWindingRac(const FoilWinding& w);

} // namespace kelmora::models
