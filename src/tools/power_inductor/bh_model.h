#pragma once
// The large-signal BH loop of a ferrite grade at one temperature: a three-branch
// analytic model of the ascending branch whose coefficients stand in one
// `BHmath` row, tabulated over the core field -250..250 A/m in steps of 1 A/m.
// The descending branch is the point reflection of the ascending one through
// the origin.

#include <array>
#include <string>

namespace kelmora::catalogue {
class RecordSet;
}

namespace kelmora::power_inductor {

/// π as the model's formulas write it (that decimal value, not the full constant).
inline constexpr double kModelPi = 3.141592654;

/// Core field range of the table, A/m.
inline constexpr int kFieldMin = -250;
inline constexpr int kFieldMax = 250;
inline constexpr int kBranchPoints = kFieldMax - kFieldMin + 1; ///< 501

/// A `BHmath` row as the model reads it: c(1) the key ("025_", "100_" or "140_"
/// + grade), c(2) the initial permeability, c(3) unused, c(4)..c(20) the model
/// coefficients (H in A/m, B in T).
struct BHRow {
    std::string material;
    std::array<double, 21> c{}; ///< c[2]..c[20]; c[0] and c[1] unused

    double coefficient(int k) const { return c[static_cast<std::size_t>(k)]; }
    double& coefficient(int k) { return c[static_cast<std::size_t>(k)]; }
};

/// The row at the current position of a `BHmath` record set: its 20 fields in
/// stored order (numbers read as the catalogue reads them; a text or an empty
/// field reads as its leading number or 0).
BHRow readBHRow(const catalogue::RecordSet& rows);

/// B (T) of the ascending branch at H (A/m). Lower branch for H < c14, upper
/// branch for H > c7, the middle arctangent otherwise (H = c14 and H = c7
/// belong to the middle branch). May be NaN for a row whose power terms are
/// undefined at H; MakeBHTable refuses such a row.
double BHModel(double H, const BHRow& row);

/// The two branches of the loop of the ungapped grade at HCore(i) = i A/m.
struct BHTable {
    std::array<double, kBranchPoints> bUp{};   ///< ascending branch, T
    std::array<double, kBranchPoints> bDown{}; ///< descending branch, T
    float initialPerm = 0;                     ///< c2 as a 32-bit real

    double up(int i) const { return bUp[static_cast<std::size_t>(i - kFieldMin)]; }
    double down(int i) const { return bDown[static_cast<std::size_t>(i - kFieldMin)]; }
};

/// Tabulates the row: BUp(i) = BHModel(i), BDown(i) = -BUp(-i) for i = -250..250.
/// Throws NumericError when a value of the table, or c2, is not finite.
BHTable MakeBHTable(const BHRow& row);

} // namespace kelmora::power_inductor
