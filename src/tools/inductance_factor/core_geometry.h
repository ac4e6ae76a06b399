#pragma once
// Effective parameters of a user-defined core from its dimensions A..F (mm):
// toroids by closed-form radial integrals, U, two-hole and E cores by the
// reluctance sums Σ1 = Σ l/S and Σ2 = Σ l/S², rods by their cross-section.

#include <array>
#include <string>

namespace kelmora::inductance_factor {

/// π and 2π as this tool writes them; (2π)² is the square of the 2π written here.
inline constexpr double kPi = 3.1415927;
inline constexpr double k2Pi = 6.2831854;
inline constexpr double k2PiSquared = 39.47841877077316;

/// The six dimensions A to F in mm (A at position 0).
struct CoreDimensions {
    std::array<double, 6> value{};
    double operator[](int i) const { return value[static_cast<std::size_t>(i)]; }
    double& operator[](int i) { return value[static_cast<std::size_t>(i)]; }
    bool operator==(const CoreDimensions&) const = default;
};

/// What the geometry yields: le, Ae, Amin and G for a core shape, or the rod
/// length, rod area and demagnetisation factor for a rod shape.
struct CoreGeometry {
    bool rod = false;
    double le = 0, Ae = 0, Amin = 0, G = 0;
    double lrod = 0, Arod = 0, Nd = 0;
};

/// True for the shape codes of the rod calculation (ROD, RODFLAT, TUB, BAR),
/// compared in upper case so that window and geometry agree on rod mode.
bool IsRodShapeCode(const std::string& shapeCode);

/// Upper-case copy of a shape code (ASCII).
std::string UpperShapeCode(const std::string& shapeCode);

struct ToroidIntegrals {
    double I1 = 0; ///< (1/2π)·∫ h(ρ)/ρ dρ
    double I2 = 0; ///< (1/(2π)²)·∫ h(ρ)/ρ² dρ
};

/// The radial integrals of a ring from diameter Di to Do whose section height
/// is h(ρ) = α·ρ² + β·ρ + γ. Needs 0 < Di; le = I1/I2, Ae = I1²/I2.
ToroidIntegrals CalcToroidIntegrals(double Do, double Di, double alpha, double beta, double gamma);

/// Computes the geometry of `shapeCode` from `dims`. Returns 0 on success, -1
/// on failure. A dimension out of its range shows the range message and sets
/// `failedDimension` to its index (0..5, the box to focus); an unknown code
/// fails silently. A dimension or a result that is not finite (or a core
/// without positive le and Ae) is a numeric error: NumericError is thrown.
/// `out` is written only on success.
///
/// The chamfer of "TORCHAM" is read along the radius: D is the radial width of
/// each chamfer band and E its height; the drawing shows it so.
int CalcCoreGeometry(const std::string& shapeCode, const CoreDimensions& dims, CoreGeometry& out,
                     int& failedDimension);

} // namespace kelmora::inductance_factor
