#pragma once
// Heights that the windings of a transformer take in the winding window of
// its core, for the result sheets of the flyback and the forward designs.
// Lengths in mm. A layer of enamelled wire of copper diameter d is
// 1.09·d^0.93 high; this differs from the outer-diameter law 1.14·d^0.921
// that sets the pitch of the turns (wire_laws.h), and both stand.
//
// A result that is not a finite number throws NumericError.

#include <span>

namespace kelmora::models {

/// Height of one layer of wire of copper diameter d: 1.09·d^0.93, unrounded.
double WireLayerHeight(double dMm);

/// Height of a wire winding of L layers in c sections with an interleaving
/// layer of thickness i under each layer:
/// Int((1.09·d^0.93 + i)·L·c·100 + 0.5)/100, rounded half up to 0.01 mm.
double CalcRowHeight(double dMm, double layers, double interleaveMm, double sections);

/// Height of a foil winding of L layers of thickness t: (i + t)·L, unrounded
/// and without the section count.
double FoilRowHeight(double tMm, double layers, double interleaveMm);

/// Height of each of n outputs that share L layers of one wire equally:
/// Int(100·L·(i + 1.09·d^0.93)/n + 0.5)/100, rounded half up to 0.01 mm.
double SharedRowHeight(double dMm, double totalLayers, double interleaveMm, double outputs);

/// The height the windings use: (h0 + h1 + ... + c·(2·s + 4·i))·1.07, the
/// row heights summed in order (an absent row passes 0), s the screen
/// thickness, i the interleaving thickness, c the section count.
double UsedWindingHeight(std::span<const double> rowHeights, double sections, double screenMm,
                         double interleaveMm);

} // namespace kelmora::models
