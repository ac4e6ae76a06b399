// Guards the text grid's cells when rows and columns change: a row that comes
// back after the grid was cut is empty (the grid keeps the room of dropped
// rows, not their texts), texts stay in the columns that remain, and two
// grids compare by what they show, not by the room they keep. The cells share
// one block of text: a cell written again, with a longer or a shorter text or
// with a piece of another cell, shows what was written last, and squeezing
// out the texts left behind moves no cell's text.
#include "common/grid/text_grid.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kelmora::grid {
namespace {

std::string first(int r, int c) {
    return std::to_string(r) + "," + std::to_string(c);
}

TextGrid filled(int rows, int columns) {
    TextGrid g(rows, columns);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            g.setText(r, c, first(r, c));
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

TEST(TextGrid, CellsWrittenAgainShowTheLastText) {
    TextGrid g = filled(3, 3);
    g.setText(1, 1, "a much longer text than before");
    g.setText(1, 2, "s");
    g.setText(2, 0, "");
    const std::vector<std::vector<std::string>> shown{
        {"0,0", "0,1", "0,2"},
        {"1,0", "a much longer text than before", "s"},
        {"", "2,1", "2,2"},
    };
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g.text(r, c), shown[r][c]) << r << "," << c;
}

TEST(TextGrid, ACellCanTakeAPieceOfAnyCell) {
    TextGrid g = filled(2, 2);
    g.setText(0, 0, "abcdef");
    g.setText(0, 1, g.text(0, 0));              // longer than 0,1: appended
    g.setText(1, 0, g.text(0, 0).substr(2, 3)); // from a piece of another cell
    g.setText(0, 0, g.text(0, 0).substr(1));    // from a piece of its own text
    EXPECT_EQ(g.text(0, 1), "abcdef");
    EXPECT_EQ(g.text(1, 0), "cde");
    EXPECT_EQ(g.text(0, 0), "bcdef");
    // Many writes that all outgrow the block keep the source intact.
    for (int i = 0; i < 200; ++i)
        g.setText(1, 1, std::string(g.text(1, 1)) + "x");
    EXPECT_EQ(g.text(1, 1), "1,1" + std::string(200, 'x'));
}

TEST(TextGrid, TextsLeftBehindGoWithoutMovingAnyCell) {
    // Cells written thousands of times with ever other texts leave most of
    // the block unused, until the rest is squeezed together; every cell must
    // still show what a plain table of strings shows.
    TextGrid g = filled(50, 4);
    std::vector<std::vector<std::string>> shown;
    for (int r = 0; r < 50; ++r)
        shown.push_back({first(r, 0), first(r, 1), first(r, 2), first(r, 3)});
    for (int i = 0; i < 5000; ++i) {
        const std::string text = "rewritten " + std::to_string(i) + std::string(i % 40, '.');
        g.setText(17, 2, text);
        shown[17][2] = text;
        if (i % 7 == 0) {
            g.clearRow(30);
            g.setText(30, i % 4, text);
            shown[30].assign(4, "");
            shown[30][i % 4] = text;
        }
    }
    for (int r = 0; r < 50; ++r)
        for (int c = 0; c < 4; ++c)
            ASSERT_EQ(g.text(r, c), shown[r][c]) << r << "," << c;
}

} // namespace
} // namespace kelmora::grid
