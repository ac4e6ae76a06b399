/*
 * Reads the catalogue tables the inductor window uses into plain vectors and converts size rows
 * from millimetre units to SI. Shapes and wires are copied row by row in the record set's order. A
 * size table is read with the ring layout or the core layout, depending on the shape name.
 * CollectGrades and InsertSorted together build a grade list with no duplicates, sorted without
 * regard to case.
 */
#include "tools/inductor/choke_catalogue.h"

#include "catalogue/layout.h"

#include <QString>

#include <algorithm>

namespace kelmora::inductor {

std::vector<catalogue::ShapeRecord> ReadShapes(const catalogue::Catalogue& cat) {
    std::vector<catalogue::ShapeRecord> shapes;
    catalogue::RecordSet rows = cat.openTable(catalogue::kShapes);
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        shapes.push_back(catalogue::readShape(rows));
    return shapes;
}

const catalogue::ShapeRecord* FindShape(const std::vector<catalogue::ShapeRecord>& shapes,
                                        const std::string& name) {
    // The returned pointer points into `shapes`, so it stays valid only while that vector is
    // unchanged.
    const auto it = std::find_if(shapes.begin(), shapes.end(),
                                 [&](const catalogue::ShapeRecord& s) { return s.shape == name; });
    return it == shapes.end() ? nullptr : &*it;
}

std::vector<Wire> ReadWires(const catalogue::Catalogue& cat) {
    std::vector<Wire> wires;
    catalogue::RecordSet rows = cat.openWiresByCopperDiameter();
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const catalogue::WireRecord w = catalogue::readWire(rows);
        // Diameters arrive in mm, so 0.5 mm becomes 0.0005 m.
        wires.push_back({w.dout / 1e3, w.dcu / 1e3});
    }
    return wires;
}

namespace {

/// The fields both size layouts share, mm to m.
template <class Record> void common(SizeRow& s, const Record& r) {
    s.name = r.size;
    // Lengths are divided by 1e3, areas by 1e6 and volumes by 1e9; an Ae of 25 mm² becomes 2.5e-5
    // m².
    s.le = r.le / 1e3;
    s.ae = r.ae / 1e6;
    s.amin = r.amin / 1e6;
    s.ve = r.veff / 1e9;
    s.gradeList = r.gradeList;
    s.datasheetFile = r.datasheetFile;
}

} // namespace

std::vector<SizeRow> ReadSizeTable(const catalogue::Catalogue& cat, const std::string& shapeName) {
    std::vector<SizeRow> sizes;
    // A missing table gives an empty vector, not an error.
    if (!cat.hasTable(shapeName))
        return sizes;
    const bool ring = shapeName == catalogue::kRingShapeName;
    catalogue::RecordSet rows = cat.openSizeList(shapeName);
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        SizeRow s;
        if (ring) {
            const catalogue::RingSizeRecord r = catalogue::readRingSize(rows);
            common(s, r);
            // For a ring, the outer diameter serves as the leg length as well as od.
            s.leg = r.outerDiameter / 1e3;
            s.od = r.outerDiameter / 1e3;
            s.id = r.innerDiameter / 1e3;
            s.h = r.height / 1e3;
        } else {
            const catalogue::CoreSizeRecord r = catalogue::readCoreSize(rows);
            common(s, r);
            s.leg = r.bl / 1e3;
            s.a = r.turnSideA / 1e3;
            s.b = r.turnSideB / 1e3;
            s.r = r.turnRadius / 1e3;
            s.bcf = r.bcf / 1e3;
            s.hw = r.hw / 1e3;
        }
        sizes.push_back(std::move(s));
    }
    return sizes;
}

std::vector<std::string> CollectGrades(const std::vector<SizeRow>& rows) {
    std::vector<std::string> collected;
    // A duplicate is dropped when first seen again, so each grade keeps its first position until
    // sorting.
    for (const SizeRow& row : rows)
        for (const std::string& piece :
             catalogue::splitGradeList(catalogue::trimBlanks(row.gradeList), false))
            if (!piece.empty() &&
                std::find(collected.begin(), collected.end(), piece) == collected.end())
                collected.push_back(piece);
    std::vector<std::string> sorted;
    for (const std::string& grade : collected)
        InsertSorted(sorted, grade);
    return sorted;
}

std::optional<catalogue::MaterialRecord> FindGrade(const catalogue::Catalogue& cat,
                                                   const std::string& name) {
    catalogue::RecordSet rows = cat.openTable(catalogue::kMaterials);
    // Matches the name exactly in the first material column; nullopt when no row has it.
    if (!rows.findFirst(catalogue::materialColumns()[0], name))
        return std::nullopt;
    return catalogue::readMaterial(rows);
}

void InsertSorted(std::vector<std::string>& list, const std::string& text) {
    const QString t = QString::fromStdString(text);
    auto at = list.end();
    // Walks back only over entries that sort strictly after `text`, so equal texts stay in arrival
    // order. Inserting "B" into {"a","C"} steps past "C", stops at "a" and gives {"a","B","C"}.
    while (at != list.begin() &&
           QString::compare(QString::fromStdString(*(at - 1)), t, Qt::CaseInsensitive) > 0)
        --at;
    list.insert(at, text);
}

} // namespace kelmora::inductor
