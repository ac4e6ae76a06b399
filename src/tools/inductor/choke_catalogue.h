#pragma once
// What the inductor window reads of the catalogue: the core types, the size
// table of a type in Veff order, its grades, a grade's row and the wires.

#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "tools/inductor/size_cursor.h"
#include "tools/inductor/winding_fit.h"

#include <optional>
#include <string>
#include <vector>

namespace kelmora::inductor {

/// The Shapes rows in stored order.
std::vector<catalogue::ShapeRecord> ReadShapes(const catalogue::Catalogue& cat);
/// The first Shapes row named `name`, or nullptr.
const catalogue::ShapeRecord* FindShape(const std::vector<catalogue::ShapeRecord>& shapes,
                                        const std::string& name);
/// The wires in ascending copper diameter, in metres.
std::vector<Wire> ReadWires(const catalogue::Catalogue& cat);
/// The size table a core type names, in ascending Veff, in SI units; empty
/// when the catalogue has no table of that name or the table has no rows.
/// "RING cores" reads the ring layout.
std::vector<SizeRow> ReadSizeTable(const catalogue::Catalogue& cat, const std::string& shapeName);
/// The grades the sizes name, each once, sorted as the grade list sorts:
/// every list trimmed and cut at each ",", empty pieces left out.
std::vector<std::string> CollectGrades(const std::vector<SizeRow>& rows);
/// The first Materials row of the grade (exact name), if any.
std::optional<catalogue::MaterialRecord> FindGrade(const catalogue::Catalogue& cat,
                                                   const std::string& name);
/// Inserts `text` into a list kept in the order of a sorted list box: without
/// regard to case, equal texts in the order they came.
void InsertSorted(std::vector<std::string>& list, const std::string& text);

} // namespace kelmora::inductor
