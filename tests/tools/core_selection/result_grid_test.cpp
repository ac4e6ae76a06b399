// Guards the result grid's rows (trailing empty row), its 6/8 columns and
// cell texts, and the step rounding of the displayed values.
#include "tools/core_selection/result_grid.h"

#include <gtest/gtest.h>

namespace kelmora::coresel {
namespace {

// The step grows with the value. For example, 2049 gives 2000 but 2050 gives 2100, a step of 100
// with halves rounding up. Near 1000 the step is at most 50, since 1049 gives 1050.
TEST(RoundToStep, StepsOfEachBand) {
    const std::pair<double, std::int64_t> cases[] = {
        {0.3, 0},
        {3.3, 4},
        {2.3, 2},
        {5.4, 5},
        {17.4, 18},
        {1009, 1000},
        {1049, 1050},
        {2049, 2000},
        {2050, 2100},
        {5.0, 5},
        {16.5, 16},
        {40.9, 40},
        {202, 200},
        {399, 400},
        {405, 400},
        {123456, 123500},
        {999999.9, 1000000},
        {5e9, 5000000000}, // far beyond 32 bits: no overflow
    };
    // The results are compared as std::int64_t, which is why 5e9 can be returned without wrapping.
    for (const auto& [v, expected] : cases)
        EXPECT_EQ(RoundToStep(v), expected) << v;
}

TEST(ResultGrid, FreshGridIsEmptyCells) {
    ResultGrid grid;
    // One header row plus the trailing empty row. Before any reset the header cells are still
    // empty text.
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.columnCount(), 6);
    EXPECT_EQ(grid.cell(0, 0), "");
    EXPECT_FALSE(grid.isResultRow(1));
}

TEST(ResultGrid, ForwardRowsAndTrailingEmptyRow) {
    ResultGrid grid;
    // Reset fills the Forward header but adds no result rows, so the count stays at 2.
    grid.reset(ConverterType::Forward);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(0, 5), "Bmax (mT)");
    EXPECT_EQ(grid.widthTwips(), 5470);
    // Nr is passed empty, and the grid numbers the rows itself. Bmax is given in tesla and the
    // power is rounded by RoundToStep (1049 gives 1050).
    grid.append({"", "ETD", "ETD34", "HK41", 1049.0, 0.2174, 0, 0}, ConverterType::Forward);
    EXPECT_EQ(grid.rowCount(), 3);
    EXPECT_EQ(grid.cell(1, ColNr), "1");
    EXPECT_EQ(grid.cell(1, ColShape), "ETD");
    EXPECT_EQ(grid.cell(1, ColCore), "ETD34");
    EXPECT_EQ(grid.cell(1, ColFerrite), "HK41");
    EXPECT_EQ(grid.cell(1, ColPthr), "1050");
    EXPECT_EQ(grid.cell(1, ColBmax), "220"); // 217.4 mT in steps of 10
    // After each append the empty row moves down, so it is always the last row and never a result
    // row.
    EXPECT_EQ(grid.cell(2, ColShape), "");
    EXPECT_TRUE(grid.isResultRow(1));
    EXPECT_FALSE(grid.isResultRow(2));
    grid.append({"", "E", "E20", "P1", 3.3, 0.0023, 0, 0}, ConverterType::Forward);
    EXPECT_EQ(grid.cell(2, ColNr), "2");
    EXPECT_EQ(grid.cell(2, ColPthr), "4");
    // 0.0023 T is 2.3 mT, which rounds to 2.
    EXPECT_EQ(grid.cell(2, ColBmax), "2");
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.cell(0, 0), "Nr.");
}

TEST(ResultGrid, FlybackHasGapColumns) {
    ResultGrid grid;
    grid.reset(ConverterType::Flyback);
    EXPECT_EQ(grid.columnCount(), 8);
    EXPECT_EQ(grid.widthTwips(), 7052);
    EXPECT_EQ(grid.cell(0, ColGap), "G(\u00B5m)");
    EXPECT_EQ(grid.cell(0, ColGmax), "Gmax(\u00B5m)");
    EXPECT_EQ(grid.columnWidthsTwips(),
              (std::vector<int>{400, 1000, 1000, 900, 1050, 700, 750, 950}));
    // The gap field is in millimetres (0.12 gives 120 µm), while Gmax is in metres (0.00012345
    // gives 123.45 µm, shown as 120).
    grid.append({"", "E", "E1", "P1", 100, 0.1, 0.12, 0.00012345}, ConverterType::Flyback);
    EXPECT_EQ(grid.cell(1, ColGap), "120");
    EXPECT_EQ(grid.cell(1, ColGmax), "120"); // 0.12345 mm in 10 µm steps
    // Resetting to another type drops the two gap columns, blanks their header cells and removes
    // every result row.
    grid.reset(ConverterType::PushPull);
    EXPECT_EQ(grid.columnCount(), 6);
    EXPECT_EQ(grid.cell(0, ColGap), "");
    EXPECT_EQ(grid.resultCount(), 0);
}

} // namespace
} // namespace kelmora::coresel
