#pragma once
// The catalogue's layout: its tables in creation order and the columns of each
// record type in stored order. Tools read fields by these positions; the
// layout check at open makes sure the file has them.

#include <string>
#include <vector>

namespace kelmora::catalogue {

/// Canonical table names.
inline constexpr const char* kMaterials = "Materials";
inline constexpr const char* kShapes = "Shapes";
inline constexpr const char* kUserShapes = "UdShapes";
inline constexpr const char* kWires = "Wires";
inline constexpr const char* kBHmath = "BHmath";
inline constexpr const char* kRingCores = "Ring cores";
/// The `Shapes` row that selects the ring layout when written exactly so.
inline constexpr const char* kRingShapeName = "RING cores";
/// The grade whose fit exponents are rewritten before every loss calculation.
inline constexpr const char* kRewrittenGrade = "HK41";

/// A core family: its size table and the family code its rows carry.
struct Family {
    std::string table;     ///< e.g. "ETD cores"
    std::string shapeCode; ///< e.g. "ETD"
};

/// The 23 core families in the catalogue's creation order ("E cores" first,
/// "Ring cores" last).
const std::vector<Family>& families();

/// Column names in stored order, one list per record type.
const std::vector<std::string>& materialColumns();  ///< 30 columns
const std::vector<std::string>& shapeColumns();     ///< 4 columns
const std::vector<std::string>& userShapeColumns(); ///< 7 columns
const std::vector<std::string>& coreSizeColumns();  ///< 15 columns
const std::vector<std::string>& ringSizeColumns();  ///< 12 columns
const std::vector<std::string>& wireColumns();      ///< 2 columns
const std::vector<std::string>& bhColumns();        ///< 20 columns

/// A table the program needs and the columns it must start with (compared by
/// position, names without regard to case; further columns are allowed).
struct TableLayout {
    std::string name;
    std::vector<std::string> columns;
};

/// What the program needs of the catalogue: every table above in creation
/// order (Materials, Shapes, UdShapes, the 23 size tables, Wires, BHmath).
std::vector<TableLayout> programLayout();

/// Positions of the fit exponents x and y in the three loss bands of a
/// `Materials` row (x at 9, 16, 23; y at 10, 17, 24).
inline constexpr int kFitXPositions[3] = {9, 16, 23};
inline constexpr int kFitYPositions[3] = {10, 17, 24};

} // namespace kelmora::catalogue
