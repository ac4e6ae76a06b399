// Guards the column rules of print statements: Tab(n) from column 1, the
// 14-column zones, ";" joins, a passed column moves to the next line, and which
// statements end their line.

#include "common/report/column_cursor.h"
#include "common/report/report.h"

#include <gtest/gtest.h>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace report_model_test {

using namespace kelmora::report;

namespace {

// One table row: the items of a single print statement and the text lines they must give, with a
// name to tell the row apart.
struct Case {
    const char* name;
    std::vector<PrintItem> items;
    std::vector<std::string> lines;
};

// googletest calls this to show a parameter, so a failing row is reported by its name rather than
// as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class PrintStatement : public testing::TestWithParam<Case> {};

// Each row gets a fresh Report, so every rule is checked from column 1 of an empty report.
TEST_P(PrintStatement, PlacesItemsInColumns) {
    Report r;
    r.print(GetParam().items);
    EXPECT_EQ(r.toLines(), GetParam().lines);
}

// Zones start at columns 1, 15, 29, 43 and so on. Example "zone after label": "Material:" fills
// columns 3 to 11, so the next zone after column 12 is 15, and "N87" follows 14 characters of
// padding.
INSTANTIATE_TEST_SUITE_P(
    Rules, PrintStatement,
    testing::Values(
        Case{"tab counts from one", {Tab(3), "ab"}, {"  ab"}},
        Case{"tab to column one", {Tab(1), "ab"}, {"ab"}},
        Case{"tab below one is one", {Tab(0), "ab"}, {"ab"}},
        Case{"zone after label", {Tab(3), "Material:", Zone(), "N87"}, {"  Material:   N87"}},
        // 24 characters from column 3 end at column 26: the next zone is 29.
        Case{"long label skips to zone 29",
             {Tab(3), "Initial permeability µi:", Zone(), "2000"},
             {"  Initial permeability µi:  2000"}},
        // A text of 14 characters from column 1 ends at 15, which is a zone
        // start already passed by the comma: the value goes to 29.
        Case{"zone is strictly after",
             {"12345678901234", Zone(), "x"},
             {"12345678901234" + std::string(14, ' ') + "x"}},
        Case{"leading comma skips a zone", {Zone(), "x"}, {std::string(14, ' ') + "x"}},
        Case{"join prints directly", {"a", Join(), "b"}, {"ab"}},
        Case{"tab to passed column breaks the line",
             {Tab(2), "Voltage:", Tab(5), "12"},
             {" Voltage:", "    12"}},
        Case{"tab to the current column stays", {"ab", Tab(3), "c"}, {"abc"}},
        Case{"tab character is a zone",
             {"N\tdeltaB\tdCumax"},
             {"N             deltaB        dCumax"}},
        Case{"empty statement is an empty line", {}, {""}},
        Case{"columns count characters not bytes", {"µ°", Tab(4), "x"}, {"µ° x"}}));

// Zone() or Join() at the end of a statement leaves its line open. Here "a" ends at column 4, and
// "b" goes to zone 15 on the same line. "c" joins it and closes the line, so "d" starts a new one.
TEST(Report, TrailingZoneOrJoinKeepsTheLineOpen) {
    Report r;
    r.print({Tab(3), "a", Zone()}).print({"b", Join()}).print({"c"}).print({"d"});
    EXPECT_EQ(r.toLines(), (std::vector<std::string>{"  a           bc", "d"}));
    EXPECT_EQ(r.toText(), "  a           bc\nd\n");
}

// setY and gap change only positions and leave no text. The two newLine calls after the closed
// first line give two empty lines.
TEST(Report, EmptyLinesAndGapsInOrder) {
    Report r;
    r.setY(300).print({Tab(3), "CAPTION", Zone(), "Mar 4 2010", Zone(), "02:05:06 PM"});
    r.newLine().newLine().print({Tab(3), "OUTPUT:"}).gap(250).print({Tab(2), "x"});
    EXPECT_EQ(r.toText(), "  CAPTION     Mar 4 2010    02:05:06 PM\n"
                          "\n"
                          "\n"
                          "  OUTPUT:\n"
                          " x\n");
}

// "Nr." ends at column 5 and Tab(10) pads to "Size", giving 13 characters, so the rule is 13
// dashes. In the second report no line has been finished, yet a single dash still shows. It comes
// before the line that is still open. The rule's argument is part of the data, so rule(50) makes
// the reports differ although nothing in the text changes.
TEST(Report, RuleShowsAsALineOfItsOwnAsLongAsTheLongestBefore) {
    Report r;
    r.print({Tab(3), "Nr.", Tab(10), "Size"}).rule().print({"1"});
    EXPECT_EQ(r.toText(), "  Nr.    Size\n"
                          "-------------\n"
                          "1\n");
    Report open;
    open.print({"a", Zone()}).rule(0, 500, 0).print({"b"});
    EXPECT_EQ(open.toLines(), (std::vector<std::string>{"-", "a             b"}));
    Report other;
    other.print({Tab(3), "Nr.", Tab(10), "Size"}).rule(50).print({"1"});
    EXPECT_NE(r, other);
}

// Each chained call records one op in call order: setY, print, picture, gap, lineWidth, fontSize,
// line, newPage, eight in all. So the picture is ops[2] and the gap is ops[3].
TEST(Report, IsPlainDataComparedWhole) {
    const auto build = [](const char* value) {
        Report r;
        r.setY(300).print({Tab(3), "Vin:", Zone(), value}).picture("a.png", 500, -50, 1695, 1695);
        r.gap(1695 + 1500).lineWidth(2).fontSize(9).line(0, 0, 10, 10).newPage();
        return r;
    };
    EXPECT_EQ(build("5 V"), build("5 V"));
    EXPECT_NE(build("5 V"), build("6 V"));
    const Report report = build("5 V");
    const auto& ops = report.ops();
    ASSERT_EQ(ops.size(), 8u);
    EXPECT_EQ(std::get<PictureOp>(ops[2]), (PictureOp{"a.png", 500, -50, 1695, 1695}));
    EXPECT_EQ(std::get<GapOp>(ops[3]).dy, 3195);
}

// The result is the first zone start strictly after the column given, so 15 gives 29, not 15.
TEST(ColumnCursor, ZoneStarts) {
    const std::vector<std::pair<int, int>> cases{{1, 15},  {2, 15},  {14, 15}, {15, 29},
                                                 {28, 29}, {29, 43}, {43, 57}};
    for (auto [from, to] : cases)
        EXPECT_EQ(nextZoneColumn(from), to) << from;
}

} // namespace
} // namespace report_model_test
