/*
 * Defines the catalogue's expected tables and column lists as function-local static vectors, built
 * once on first call and returned by reference. programLayout combines them into the list that
 * open checks: the three fixed tables, one size table per family, then Wires and BHmath.
 */
#include "catalogue/layout.h"

namespace kelmora::catalogue {

const std::vector<Family>& families() {
    // The family code of "E/I cores" is ours to choose; "E/I" follows the
    // pattern of "P/I", "RM/I" and "U/I".
    static const std::vector<Family> list = {
        {"E cores", "E"},
        {"E/I cores", "E/I"},
        {"Planar E cores", "Eplanar"},
        {"Planar E/PLT cores", "PlanarE/PLT"},
        {"EC cores", "EC"},
        {"EFD cores", "EFD"},
        {"EP cores", "EP"},
        {"EPX cores", "EPX"},
        {"EQ cores", "EQ"},
        {"ER cores", "ER"},
        {"Planar ER cores", "ER planar"},
        {"ETD cores", "ETD"},
        {"P cores", "P"},
        {"P/I cores", "P/I"},
        {"PT cores", "PT"},
        {"PTS cores", "PTS"},
        {"PQ cores", "PQ"},
        {"RM cores", "RM"},
        {"RM/I cores", "RM/I"},
        {"RM/ILP cores", "RM/ILP"},
        {"U cores", "U"},
        {"U/I cores", "U/I"},
        {"Ring cores", "TOROID"},
    };
    // programLayout appends one size table per entry, in this order.
    return list;
}

// A column's position in this list is the field index tools read: Band1X at 9, Band1Y at 10,
// Band2X at 16 and Band3Y at 24 match kFitXPositions and kFitYPositions.
const std::vector<std::string>& materialColumns() {
    static const std::vector<std::string> list = {
        "Matname",   "MatType",  "MatingFace", "MuInitial",  "Bsat25",  "Bsat100",
        "CurieTemp", "FreqMin",  "Band1Cm",    "Band1X",     "Band1Y",  "Band1Ct2",
        "Band1Ct1",  "Band1Ct0", "Band2Start", "Band2Cm",    "Band2X",  "Band2Y",
        "Band2Ct2",  "Band2Ct1", "Band2Ct0",   "Band3Start", "Band3Cm", "Band3X",
        "Band3Y",    "Band3Ct2", "Band3Ct1",   "Band3Ct0",   "FreqMax", "BsatLimit",
    };
    return list;
}

const std::vector<std::string>& shapeColumns() {
    static const std::vector<std::string> list = {"Shape", "FaceCount", "GapCount", "GapPosition"};
    return list;
}

const std::vector<std::string>& userShapeColumns() {
    static const std::vector<std::string> list = {
        "Shape", "ShapeCode", "PictureFile", "DimCount", "FaceCount", "GapCount", "GapPosition"};
    return list;
}

const std::vector<std::string>& coreSizeColumns() {
    static const std::vector<std::string> list = {
        "ShapeCode", "Size", "le",        "Ae",        "Amin",
        "Veff",      "bl",   "TurnSideA", "TurnSideB", "TurnRadius",
        "Bcf",       "hw",   "lav",       "GradeList", "DatasheetFile",
    };
    return list;
}

const std::vector<std::string>& ringSizeColumns() {
    static const std::vector<std::string> list = {
        "ShapeCode",     "Size",          "le",     "Ae",          "Amin",      "Veff",
        "OuterDiameter", "InnerDiameter", "Height", "CapDistance", "GradeList", "DatasheetFile",
    };
    return list;
}

const std::vector<std::string>& wireColumns() {
    static const std::vector<std::string> list = {"dout", "dcu"};
    return list;
}

const std::vector<std::string>& bhColumns() {
    // Position 2 holds the row's temperature in °C (25, 100 or 140); the
    // program does not read it.
    static const std::vector<std::string> list = {
        "Material", "MuInitial", "TempC", "c4",  "c5",  "c6",  "c7",  "c8",  "c9",  "c10",
        "c11",      "c12",       "c13",   "c14", "c15", "c16", "c17", "c18", "c19", "c20",
    };
    return list;
}

// Builds a fresh vector on each call with 28 entries: 3 fixed tables, 23 family size tables, then
// Wires and BHmath.
std::vector<TableLayout> programLayout() {
    std::vector<TableLayout> layout = {
        {kMaterials, materialColumns()},
        {kShapes, shapeColumns()},
        {kUserShapes, userShapeColumns()},
    };
    for (const Family& family : families())
        layout.push_back(
            {family.table, family.table == kRingCores ? ringSizeColumns() : coreSizeColumns()});
    layout.push_back({kWires, wireColumns()});
    layout.push_back({kBHmath, bhColumns()});
    return layout;
}

} // namespace kelmora::catalogue
