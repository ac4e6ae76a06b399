// Guards the text grid's cells when rows and columns change: a row that comes
// back after the grid was cut is empty (the grid keeps the room of dropped
// rows, not their texts), texts stay in the columns that remain, and two
// grids compare by what they show, not by the room they keep.
#include "common/grid/text_grid.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kelmora::grid {
namespace {

TextGrid filled(int rows, int columns) {
    TextGrid g(rows, columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            g.setText(r, c, std::to_string(r) + "," + std::to_string(c));
    return g;
}

TEST(TextGrid, RowsThatComeBackAreEmpty) {
    TextGrid g = filled(4, 3);
    g.setRows(1);
    g.setRows(3);
    EXPECT_EQ(g.text(0, 2), "0,2");
    for (int r = 1; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g.text(r, c), "") << r << "," << c;
    EXPECT_EQ(g.text(3, 0), ""); // outside the grid
    EXPECT_THROW(g.setText(3, 0, "x"), std::out_of_range);
}

TEST(TextGrid, ColumnsKeepTheirTexts) {
    TextGrid g = filled(2, 3);
    g.setColumns(2);
    EXPECT_EQ(g.text(1, 1), "1,1");
    EXPECT_EQ(g.text(1, 2), "");
    g.setColumns(4);
    EXPECT_EQ(g.text(1, 0), "1,0");
    EXPECT_EQ(g.text(1, 1), "1,1");
    EXPECT_EQ(g.text(1, 2), "");
    EXPECT_EQ(g.text(1, 3), "");
}

TEST(TextGrid, EqualByWhatItShows) {
    TextGrid cut = filled(5, 2);
    cut.setRows(2);
    TextGrid fresh = filled(2, 2);
    EXPECT_EQ(cut, fresh);
    fresh.setText(1, 1, "other");
    EXPECT_NE(cut, fresh);
}

} // namespace
} // namespace kelmora::grid
