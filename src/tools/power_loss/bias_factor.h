#pragma once
// The increase of the loss density caused by a DC flux density: a fixed table
// of percentages over the DC level and the AC peak flux density, the same for
// every grade, interpolated linearly along the AC axis.

#include <array>
#include <cstdint>

namespace kelmora::power_loss {

/// AC peak flux densities of the table's columns, mT.
inline constexpr std::array<int, 6> kBiasAcColumns = {0, 20, 50, 80, 100, 150};
/// Rows for DC 10, 20, ..., 250 mT; percent increase per column. The 150 mT
/// column holds smaller values than the 100 mT one in most rows; they are
/// used as measured.
extern const std::array<std::array<std::int16_t, 6>, 25> kBiasLossTable;

/// 1 + c/100, c interpolated in the row of DC level dcMT (by magnitude, rows
/// 1..25 for Int((|d| + 5)/10)) at the AC peak acMT; above 150 mT the 150 mT
/// column holds.
double CalcBiasFactor(double acMT, double dcMT);

/// The bias factor of a custom wave with mean flux density meanMT and the
/// flux densities of its points. The wave is taken as seen from the side of
/// its mean, so a wave and its mirror image get the same factor: the DC level
/// is |mean| and the AC peak the distance from it to the farthest point on
/// that side (at least 0 mT).
double CustomBiasFactor(double meanMT, const double* fluxMT, int count);

} // namespace kelmora::power_loss
