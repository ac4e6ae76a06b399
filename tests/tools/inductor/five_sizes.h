#pragma once
// The small catalogue of the inductor's search tests: an E-type family of
// five sizes S1..S5 (two mating faces, one centre gap), grade G1 (Bsat 500 mT
// at 25 °C, 400 mT at 100 °C, Curie 220 °C, µi 2000, polished), and a wire
// table whose diameter over the enamel is 1.1·dcu + 0.01 mm.
//
// What the sizes do (worked out from the laws):
// - Ungapped, L 8.2 µH, 2 A, Tamb 100 °C: S1 holds the flux at 100 °C
//   (477 of 480 mm³) and warms to 100.95 °C, where it needs 485 mm³, so the
//   second pass takes S2, which stays at 100.92 °C: two passes.
// - Ungapped, the same at Tamb 60 °C: S1 in both passes.
// - Gapped, L 4 mH, 1 A, Tamb 60 °C: S1 to S3 allow µe of 19.6, 28.6 and 49.1
//   only; S4 (µe 102) has no wire between dmin and dmax; S5 is designed.

#include "tools/inductor/size_cursor.h"
#include "tools/inductor/winding_fit.h"

#include <QString>

#include <vector>

namespace kelmora::inductor::test {

struct FixtureSize {
    const char* name;
    double le, ae, ve, bl, a, b, r, bcf, hw; ///< mm, mm², mm³
};

inline const FixtureSize kFiveSizes[] = {
    {"S1", 30, 16, 480, 10, 4, 4, 0.5, 8, 2},   {"S2", 35, 20, 700, 12, 5, 5, 0.5, 9, 2.5},
    {"S3", 40, 30, 1200, 14, 6, 6, 0.6, 10, 3}, {"S4", 50, 50, 2500, 16, 7, 7, 0.7, 12, 4},
    {"S5", 60, 80, 4800, 18, 8, 8, 0.8, 14, 5},
};

/// Copper diameters of the wire table, mm.
inline const double kWireCopperMm[] = {0.05, 0.08, 0.1, 0.12, 0.15, 0.18, 0.2, 0.25,
                                       0.3,  0.35, 0.4, 0.45, 0.5,  0.6,  0.7, 0.8};

inline double wireOuterMm(double dcuMm) {
    return 1.1 * dcuMm + 0.01;
}

/// The sizes as the design reads them (SI units).
std::vector<SizeRow> FiveSizeRows();
/// The wires as the design reads them (m).
std::vector<Wire> FixtureWires();
/// SQL for a catalogue with the E family "E cores" (stored out of Veff
/// order), its Shapes row, grade G1 and the wires.
QString FiveSizesSql();

} // namespace kelmora::inductor::test
