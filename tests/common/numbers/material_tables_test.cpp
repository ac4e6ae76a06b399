// Guards the built-in material tables: values, segment bounds (a bound
// belongs to the segment it ends), the order of look-up, and the fallbacks
// for grades without data; plus the reading of the table text.
#include "common/numbers/material_table_text.h"
#include "common/numbers/material_tables.h"

#include <gtest/gtest.h>

#include <limits>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace material_tables_test {

using namespace kelmora;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(GetMuAmplitude, SegmentValues) {
    const struct {
        const char* grade;
        double bTesla;
        double mu;
    } cases[] = {
        {"HK41", 0.2, 2.31 * 200 + 1430},    // 1892
        {"HK41", 0.25, -9.33 * 250 + 4050},  // 1717.5
        {"HK41", 0.33, -30 * 330 + 10250},   // 350
        {"HK41", 0.35, 1},                   // above 341.6 mT
        {"MK25", 0.15, 8 * 150 + 3600},      // a bound belongs to its segment: 4800
        {"MK25", 0.1501, -5 * 150.1 + 5650}, // just past it: the next segment
        {"MK21", 0.4998, -20 * 499.8 + 10000},
        {"MK22", 0.25, -10 * 250 + 6200},
        {"MK23", 0.25, -10 * 250 + 6200}, // shares the entry of MK22
        {"MK24", 0.2, -6 * 200 + 6150},
        {"MK26", 0.1, 8.57 * 100 + 3600},
        {"MK28", 0.34, -26 * 340 + 12600},
        {"HK44", 0.0, 100},
        {"HK44", 0.287, -4 * 287 + 1150},
        {"HK42", 0.42, -20.8 * 420 + 8750},
        {"HK43", 0.1, 6.75 * 100 + 2950},
        {"MK27", 0.35, -10 * 350 + 8000},
        {"MK29", 0.4, -35 * 400 + 14700},
        {"MK30", 0.36, 1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GetMuAmplitude(c.grade, c.bTesla), c.mu, 1e-9) << c.grade << ' ' << c.bTesla;
}

TEST(GetMuAmplitude, GradesWithoutEntryAndOddInput) {
    EXPECT_EQ(GetMuAmplitude("SK61", 0.2), 0);
    EXPECT_EQ(GetMuAmplitude("hk41", 0.2), 0); // names compare case-sensitively
    EXPECT_EQ(GetMuAmplitude("HK41 ", 0.2), 0);
    EXPECT_EQ(GetMuAmplitude("", 0.2), 0);
    EXPECT_EQ(GetMuAmplitude("HK41", kNaN), 1);
    EXPECT_EQ(GetMuAmplitude("HK41", -std::numeric_limits<double>::infinity()), 1);
    EXPECT_EQ(GetMuAmplitude("HK41", -1e306), 1); // slope * x overflows
    EXPECT_EQ(GetMuAmplitude("SK61", kNaN), 0);   // still no data for the grade
}

TEST(GetResistivity, SegmentValues) {
    const struct {
        double fKHz, tCelsius;
        const char* grade;
        bool hot;
        double rho;
    } cases[] = {
        {100, 25, "MK25", false, -0.04 * 25 + 6},      // 5
        {300, 25, "MK25", false, -0.0133 * 25 + 2.33}, // 1.9975
        {300, 120, "MK25", true, 1},
        {100, 125, "MK25", false, -0.04 * 125 + 6},   // 1
        {2000, 25, "MK25", false, 2},                 // segment without values
        {20000, 25, "MK25", false, 1},                // above every bound
        {200, 100, "MK25", true, -0.04 * 100 + 6},    // exactly 100: the formula
        {100, 200, "MK27", false, -0.04 * 200 + 6},   // below 0, returned as it is
        {5000, 25, "HK44", false, -400 * 25 + 50000}, // 40000
        {5000, 110, "HK44", true, 10000},
        {100, 25, "HK44", false, 2},
        {5000, 25, "HK41", false, -0.009333 * 25 + 2.4333}, // "-  0.009333" reads as one number
        {500, 25, "HK41", false, -0.02666 * 25 + 4.666},
        {100, 25, "HK41", false, 2},
        {300, 25, "MK28", false, -0.034 * 25 + 6},
        {300, 150, "MK28", true, 2.5},
        {150, 25, "MK21", false, -0.01066 * 25 + 1.466},
        {300, 25, "MK24", false, 2},
        {1000, 25, "HK43", false, -0.01066 * 25 + 1.466},
        {100, 25, "MK22", false, -0.016 * 25 + 2},
        {900, 110, "HK42", true, 2},
        {900, 25, "HK42", false, -0.027 * 25 + 4.7},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GetResistivity(c.fKHz, c.tCelsius, c.grade, c.hot), c.rho, 1e-12)
            << c.grade << ' ' << c.fKHz << " kHz " << c.tCelsius << " C";
}

TEST(GetResistivity, GradesWithoutEntryAndOddInput) {
    EXPECT_EQ(GetResistivity(100, 25, "MK23", false), 2);
    EXPECT_EQ(GetResistivity(100, 25, "SK61", true), 2);
    EXPECT_EQ(GetResistivity(kNaN, 25, "MK25", false), 2);
    EXPECT_EQ(GetResistivity(100, kNaN, "MK25", false), 2);
    EXPECT_EQ(GetResistivity(5000, 1e306, "HK44", false), 2); // a * T overflows
}

TEST(MaterialTableText, ReadsEntriesAsStored) {
    const auto entries =
        numbers::ParseMaterialTable(" A & B  / 1; -  2 ;  | 3;4;5 ,C/7,trailing without comma");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].grades, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(entries[0].segments, (std::vector<std::vector<double>>{{1, -2, 0}, {3, 4, 5}}));
    EXPECT_EQ(entries[1].grades, (std::vector<std::string>{"C"}));
    EXPECT_EQ(entries[1].segments, (std::vector<std::vector<double>>{{7}}));
}

TEST(MaterialTableText, BuiltInTablesHoldAllEntries) {
    const auto mu = numbers::ParseMaterialTable(numbers::kMuAmplitudeTable);
    ASSERT_EQ(mu.size(), 12u);
    for (const auto& e : mu)
        EXPECT_EQ(e.segments.size(), 3u) << e.grades.front();
    const auto rho = numbers::ParseMaterialTable(numbers::kResistivityTable);
    ASSERT_EQ(rho.size(), 7u);
    for (const auto& e : rho)
        EXPECT_EQ(e.segments.size(), 4u) << e.grades.front();
}

} // namespace
} // namespace material_tables_test
