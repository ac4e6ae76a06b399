#pragma once
// Typed catalogue records: one struct per record type, read from the current
// row of a record set by field position. Text fields the tools trim are
// trimmed here; counts are 16-bit integers; everything else is a 64-bit real.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/record_set.h"

namespace kelmora::catalogue {

/// One band of a grade's loss fit Pv = Cm·f^x·B^y·(ct2·T² − ct1·T + ct0),
/// valid from `start` (Hz) to the next band's start (or `FreqMax`).
struct LossBand {
    double start = 0; ///< lower frequency bound, Hz
    double cm = 0;
    double x = 0;
    double y = 0;
    double ct2 = 0;
    double ct1 = 0;
    double ct0 = 0;
};

/// A `Materials` row (30 fields).
struct MaterialRecord {
    std::string matname;    ///< 0, key
    std::string matType;    ///< 1, "power" for the power ferrites
    std::string matingFace; ///< 2, trimmed; "polished" or another text
    double muInitial = 0;   ///< 3
    double bsat25 = 0;      ///< 4, mT
    double bsat100 = 0;     ///< 5, mT
    double curieTemp = 0;   ///< 6, °C
    /// Fields 7..27: band k (0-based) starts at position 7·(k+1).
    std::array<LossBand, 3> bands{};
    double freqMax = 0;   ///< 28, Hz
    double bsatLimit = 0; ///< 29, T

    double freqMin() const { return bands[0].start; } ///< 7, Hz
    bool isPower() const { return matType == "power"; }
    bool isPolished() const { return matingFace == "polished"; }
};

/// A `Shapes` row.
struct ShapeRecord {
    std::string shape; ///< trimmed; also the name of the type's size table
    std::int16_t faceCount = 0;
    std::int16_t gapCount = 0;
    std::string gapPosition; ///< trimmed: "middle" or "end"
};

/// A `UdShapes` row.
struct UserShapeRecord {
    std::string shape;       ///< as stored (the list text)
    std::string shapeCode;   ///< trimmed: "TORREC", ..., "BAR"
    std::string pictureFile; ///< trimmed: drawing in the program folder
    std::int16_t dimCount = 0;
    std::int16_t faceCount = 0;
    std::int16_t gapCount = 0;
    std::string gapPosition; ///< trimmed
};

/// A row of a size table other than "Ring cores" (15 fields); lengths in mm,
/// areas in mm², volumes in mm³.
struct CoreSizeRecord {
    std::string shapeCode;
    std::string size; ///< trimmed
    double le = 0;
    double ae = 0;
    double amin = 0;
    double veff = 0;
    double bl = 0;
    double turnSideA = 0;
    double turnSideB = 0;
    double turnRadius = 0;
    double bcf = 0;
    double hw = 0;
    double lav = 0;
    std::string gradeList;
    std::string datasheetFile;
};

/// A "Ring cores" row (12 fields).
struct RingSizeRecord {
    std::string shapeCode; ///< "TOROID"
    std::string size;      ///< trimmed
    double le = 0;
    double ae = 0;
    double amin = 0;
    double veff = 0;
    double outerDiameter = 0;
    double innerDiameter = 0;
    double height = 0;
    double capDistance = 0;
    std::string gradeList;
    std::string datasheetFile;
};

/// A `Wires` row.
struct WireRecord {
    double dout = 0; ///< mm over the insulation
    double dcu = 0;  ///< mm copper
};

/// A `BHmath` row.
struct BHCurveRecord {
    std::string material; ///< "025_", "100_" or "140_" + grade
    double muInitial = 0;
    std::array<double, 17> c{}; ///< c4 .. c20 (fields 3 .. 19)

    /// c(k), k = 4 .. 20.
    double coefficient(int k) const { return c[static_cast<std::size_t>(k - 4)]; }
};

MaterialRecord readMaterial(const RecordSet& rows);
ShapeRecord readShape(const RecordSet& rows);
UserShapeRecord readUserShape(const RecordSet& rows);
CoreSizeRecord readCoreSize(const RecordSet& rows);
RingSizeRecord readRingSize(const RecordSet& rows);
WireRecord readWire(const RecordSet& rows);
BHCurveRecord readBHCurve(const RecordSet& rows);

/// The grade names of a `GradeList`, split at every ",", each item trimmed
/// when `trimItems` is true. "" gives one empty item; a trailing comma gives
/// an empty last item.
std::vector<std::string> splitGradeList(const std::string& list, bool trimItems);

} // namespace kelmora::catalogue
