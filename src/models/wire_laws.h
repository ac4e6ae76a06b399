#pragma once
// Sizing laws of round enamelled wires and copper foils in a transformer
// winding, shared by the flyback and the forward designs. Plain numbers in,
// plain numbers out: each tool passes its own turns, sections, layers,
// strands and frequency, read and rounded the way that tool reads them.
//
// Units: diameters, thicknesses, pitches and lengths in mm, frequencies in
// kHz. "Rounded to 0.001 mm" is Int(1000·x + 0.5)/1000 (halves up).
//
// Symbols of the arguments: N turns of the winding, c its sections (1 for a
// simple winding, 2 for a split or sandwiched one; N/c turns make one
// section), layers of one section (whole, or whole plus a half when split),
// strands in parallel, bl the centre-pole leg length, bw the winding breadth
// (coil-former breadth less the creepage path).
//
// Every law throws NumericError when its result is not a finite number (a
// zero breadth, strand count, frequency or turn count, a negative pitch), so
// that a NaN or an infinity never reaches a display, a file or a check.

namespace kelmora::models {

/// Outer diameter of an enamelled wire of copper diameter d: 1.14·d^0.921 mm.
double WireOuterDiameter(double dMm);

/// The largest copper diameter whose enamelled wire fits a pitch p:
/// (p/1.14)^(1/0.921), rounded to 0.001 mm.
double MaxWireDiam(double pitchMm);

/// The breadth one wire place of a layer may take in a winding of N turns in
/// c sections: layers·bw/((N/c + layers)·strands). N/c turns spread over the
/// layers with room for one more wire per layer, each place shared by the strands.
double WindingPitch(double layers, double bwMm, double turns, double sections, double strands);

/// The pitch of a small winding (supply, auxiliary output: one strand, one
/// section) of N turns in L layers: L·bw/(N + L).
double SmallWindingPitch(double layers, double bwMm, double turns);

/// Factor of the optimum wire diameter for a layer count, compared exactly
/// first: 0.5 and 1 give 1.1, 1.5 gives 1.06, 2 gives 1.03, 2.5 gives 1.02;
/// then by range: 3 up to and including 4.5 gives 1.01, above 4.5 gives 1.0;
/// any other value (1.2, 2.9, 0, negative) gives 0.
double LayerFactor(double layers);

/// Factor of the optimum foil thickness for p = N/c turns per section:
/// exactly 0.5 gives 1.69, 1 gives 1.19, 1.5 gives 1.06, 2 gives 1.03,
/// 2.5 gives 1.02; 3 up to and including 4.5 gives 1.01; above 4.5 gives 1.0;
/// any other value gives 0.
double FoilFactor(double turnsPerSection);

/// The optimum copper diameter, unrounded:
/// LayerFactor(layers)·(17.1·bl/((N/c)·strands·f))^0.333. The exponent is
/// 0.333, not one third. A layer count without a factor gives 0.
double OptWireDiam(double turns, double sections, double layers, double strands, double fKHz,
                   double blMm);

/// OptWireDiam rounded to 0.001 mm: the optimum the wizards show and store.
double CalcOptWireDiam(double turns, double sections, double layers, double strands, double fKHz,
                       double blMm);

/// The optimum foil thickness, unrounded (the resistance law uses it so):
/// FoilFactor(N/c)·√(9.74·bl/((N/c)·f·bw)). Callers that show or store it
/// round it to 0.001 mm themselves.
double OptFoilThickness(double turns, double sections, double fKHz, double blMm, double bwMm);

/// The optimum copper diameter of the small windings (supply and auxiliary
/// outputs): √(5.62/f), rounded to 0.001 mm.
double CalcAuxOptdiam(double fKHz);

/// The fraction of the breadth a winding takes when wound with its optimum
/// diameter: WireOuterDiameter(dopt)·strands·(N/c + layers)/(layers·bw).
/// Shown by the wizards as the whole percentage Int(100·fraction).
double CalcOccupation(double optDiamMm, double turns, double sections, double layers,
                      double strands, double bwMm);

} // namespace kelmora::models
