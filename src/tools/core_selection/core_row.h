#pragma once
// One core size as the core selection reads it, from a two-part size table or
// from the ring-core table, and the winding window each layout gives.

#include <string>
#include <string_view>

namespace kelmora::coresel {

/// The family code of ring-core rows.
inline constexpr const char* kRingShapeCode = "TOROID";

struct CoreRow {
    std::string shapeCode; ///< family code; "TOROID" marks the ring layout
    std::string size;
    double leMm = 0;
    double aeMm2 = 0;
    double aminMm2 = 0;
    double veffMm3 = 0;
    // Two-part cores
    double bcfMm = 0;
    double hwMm = 0;
    double lavMm = 0;
    // Ring cores
    double outerDiameterMm = 0;
    double innerDiameterMm = 0;
    double heightMm = 0;
    std::string gradeList;
    std::string datasheetFile;

    // As views: the lengths are compared first, so most rows need no compare of bytes.
    bool isRing() const { return std::string_view(shapeCode) == std::string_view(kRingShapeCode); }
};

/// Winding area in m²: (Bcf − creepage)·hw, or three quarters of a ring's hole
/// (a ring's area ignores the creepage distance).
double WindingAreaM2(const CoreRow& core, double creepageMm);
/// Mean turn length in mm: lav, or OD + 2·height for a ring.
double MeanTurnLengthMm(const CoreRow& core);
/// Winding breadth G in mm: Bcf, or three quarters of a ring's inner circumference.
double WindingBreadthMm(const CoreRow& core);

} // namespace kelmora::coresel
