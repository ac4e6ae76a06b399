// Guards the E notation that replaces a number's text too long for its
// label: the text kept where it fits or is no number, the most significant
// digits that fit with the sign and what leads the number, the rounding that
// changes the exponent's length, the shortest text where the room is too
// small, every shown text reading back as the value, at the top of a double
// too (whose text once read as a lead of "1" and showed "18.0E+307"); the
// widest E texts a label is sized for, and the room of a column of labels.
#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_in_width.h"
#include "common/numbers/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace number_in_width_test {

using kelmora::Format;
using kelmora::NumberInWidth;
using kelmora::RoomOfColumn;
using kelmora::WidestENotation;

namespace {

struct Case {
    std::string text;
    std::size_t width;
    const char* shown;
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << '"' << c.text.substr(0, 24) << (c.text.size() > 24 ? "..." : "") << "\" in "
              << c.width;
}

std::string f4(double x) {
    return Format(x, "#0.0###");
}

class NumberInWidthTable : public ::testing::TestWithParam<Case> {};

TEST_P(NumberInWidthTable, ShowsTheValueWholeInItsRoom) {
    const Case c = GetParam();
    EXPECT_EQ(NumberInWidth(c.text, c.width), c.shown) << c;
}

// A text that fits, or holds no number, stays as its format wrote it.
INSTANTIATE_TEST_SUITE_P(
    Kept, NumberInWidthTable,
    ::testing::Values(Case{"888.8888", 8, "888.8888"}, Case{"-888.8888", 9, "-888.8888"},
                      Case{"0.0", 8, "0.0"}, Case{"", 8, ""}, Case{"1.3E+00", 8, "1.3E+00"},
                      Case{"foil", 2, "foil"}, Case{"Split sandwiched", 6, "Split sandwiched"},
                      Case{"12345678 mm", 5, "12345678 mm"}, Case{"2*888.5", 7, "2*888.5"}));

// Longer: E notation with as many digits as fit (1e300 in "#0.0###" has 303
// characters); the last shown digit rounded half away from zero.
INSTANTIATE_TEST_SUITE_P(
    ENotation, NumberInWidthTable,
    ::testing::Values(Case{f4(1e300), 8, "1.0E+300"}, Case{f4(1e300), 9, "1.00E+300"},
                      Case{f4(-4.56e302), 9, "-4.6E+302"}, Case{f4(-4.55e302), 9, "-4.6E+302"},
                      Case{f4(123456789), 8, "1.23E+08"}, Case{f4(1234567.89), 9, "1.235E+06"},
                      Case{f4(2e200), 10, "2.000E+200"}, Case{"-888.8888", 8, "-8.9E+02"},
                      Case{"8888.8888", 8, "8.89E+03"}, Case{"0.00000001234", 8, "1.23E-08"},
                      Case{f4(1e20), 6, "1E+20"}, Case{f4(1e20), 7, "1.0E+20"}));

// Two digits of 9.96e99 round to 1.0E+100, three keep E+99 and are no longer.
INSTANTIATE_TEST_SUITE_P(ExponentRounding, NumberInWidthTable,
                         ::testing::Values(Case{f4(9.96e99), 8, "9.96E+99"},
                                           Case{f4(9.996e99), 8, "1.0E+100"},
                                           Case{f4(9.996e99), 7, "1E+100"},
                                           Case{f4(9.96e99), 7, "1E+100"}));

// What leads the number stays before it: the blank of a blank-led text, the
// "2*" of a split winding's layers.
INSTANTIATE_TEST_SUITE_P(
    Lead, NumberInWidthTable,
    ::testing::Values(Case{"2*" + f4(1e20), 8, "2*1E+20"}, Case{"2*" + f4(1e300), 10, "2*1.0E+300"},
                      Case{kelmora::BlankLed(4.84214786276782e93), 8, " 4.8E+93"},
                      Case{" 2495034", 8, " 2495034"}, Case{" 24950341", 8, " 2.5E+07"}));

// The top of a double: rounding its largest values up to fewer digits than
// the 15 of their texts passes the largest double ("1.8E+308"), so those
// digits are cut.
INSTANTIATE_TEST_SUITE_P(
    TopOfADouble, NumberInWidthTable,
    ::testing::Values(Case{f4(DBL_MAX), 8, "1.7E+308"}, Case{f4(DBL_MAX), 9, "1.79E+308"},
                      Case{f4(DBL_MAX), 6, "1E+308"}, Case{f4(-DBL_MAX), 9, "-1.7E+308"},
                      Case{Format(DBL_MAX, ""), 21, "1.79769313486231E+308"},
                      Case{Format(DBL_MAX, ""), 8, "1.7E+308"}, Case{f4(1.5e308), 6, "1E+308"},
                      Case{f4(1.5e308), 8, "1.5E+308"}, Case{"2*" + f4(DBL_MAX), 10, "2*1.7E+308"},
                      Case{Format(4.9406564584124654e-324, ""), 8, "4.9E-324"}));

// Too small a room: the text with one digit, longer than the room.
INSTANTIATE_TEST_SUITE_P(TooNarrow, NumberInWidthTable,
                         ::testing::Values(Case{f4(1e300), 5, "1E+300"},
                                           Case{f4(-1e300), 6, "-1E+300"},
                                           Case{"2*" + f4(1e300), 6, "2*1E+300"}));

// Over every magnitude a double has and rooms from the shortest E text on,
// the text shown fits its room and reads back as the value to the half of
// its last digit.
TEST(NumberInWidth, EveryShownTextFitsAndReadsBackAsTheValue) {
    for (int exponent = -300; exponent <= 300; exponent += 7)
        for (const double mantissa : {1.0, -1.0, 4.5678912345, -9.99999, 9.96}) {
            const double x = mantissa * std::pow(10.0, exponent);
            const std::string text = Format(x, "0.00000000000000E+00");
            for (std::size_t width = x < 0 ? 7 : 6; width <= 14; ++width) {
                const std::string shown = NumberInWidth(text, width);
                SCOPED_TRACE(text + " in " + std::to_string(width) + ": " + shown);
                EXPECT_LE(shown.size(), width);
                const std::size_t e = shown.find('E');
                ASSERT_NE(e, std::string::npos);
                const std::size_t point = shown.find('.');
                const int decimals =
                    point == std::string::npos ? 0 : static_cast<int>(e - point - 1);
                const double unit = std::pow(
                    10.0, std::floor(std::log10(std::fabs(kelmora::Val(shown)))) - decimals);
                EXPECT_LE(std::fabs(kelmora::Val(shown) - kelmora::Val(text)),
                          0.5 * unit * 1.000001);
            }
        }
}

/// The unit of the last digit `shown` writes ("1.7E+308": 1e307, "0.0": 0.1).
long double lastDigitUnit(const std::string& shown) {
    const std::size_t e = shown.find('E');
    const std::string mantissa = shown.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const long decimals =
        point == std::string::npos ? 0 : static_cast<long>(mantissa.size() - point - 1);
    const long exponent = e == std::string::npos ? 0 : std::stol(shown.substr(e + 1));
    return std::pow(10.0L, static_cast<long double>(exponent - decimals));
}

// At the ends of a double's range and just below every power of ten, in the
// masks of the sheets, the E notation of the values and the general format,
// in every room from the shortest E text to the text's own length: what is
// shown fits, reads back as a finite double and lies within one unit of its
// last digit of the value (and of the 15 digits its format keeps).
TEST(NumberInWidth, TheEndsOfADoubleReadBackInEveryRoom) {
    std::vector<double> values = {
        DBL_MAX, 1.5e308, 1.7976931348623e308, 4.9406564584124654e-324, 2.2250738585072009e-308,
        1e-320,  DBL_MIN};
    for (int power = -307; power <= 308; ++power)
        values.push_back(std::nextafter(std::pow(10.0, power), 0.0));
    for (std::size_t i = 0, n = values.size(); i < n; ++i)
        values.push_back(-values[i]);
    for (const double x : values)
        for (const char* mask : {"#0.0###", "0.00000000000000E+00", "0.0E+00", ""}) {
            const std::string text = Format(x, mask);
            std::vector<std::size_t> widths;
            for (std::size_t width = x < 0 ? 7 : 6; width <= 24; ++width)
                widths.push_back(width);
            widths.push_back(text.size());
            for (const std::size_t width : widths) {
                const std::string shown = NumberInWidth(text, width);
                SCOPED_TRACE(text.substr(0, 24) + " (" + std::to_string(text.size()) +
                             " characters) in " + std::to_string(width) + ": " + shown);
                EXPECT_LE(shown.size(), width);
                ASSERT_TRUE(kelmora::IsNumberText(shown));
                const double back = kelmora::Val(shown);
                EXPECT_TRUE(std::isfinite(back));
                // Beside the unit of the last digit shown, the half of the
                // 15th digit a format rounds to, and the spacing of the
                // subnormals, which a text between two of them rounds to.
                const long double format = 5e-15L * std::fabs(static_cast<long double>(x));
                const long double spacing = 4.9406564584124654e-324L;
                EXPECT_LE(std::fabs(static_cast<long double>(back) - x),
                          lastDigitUnit(shown) * 1.000001L + format + spacing);
            }
        }
}

struct Widest {
    std::size_t width;
    const char* lead;
    std::vector<std::string> texts;
};

class WidestENotationTable : public ::testing::TestWithParam<Widest> {};

TEST_P(WidestENotationTable, GivesEachExponentAndSignWithItsMostDigits) {
    const Widest w = GetParam();
    EXPECT_EQ(WidestENotation(w.width, w.lead), w.texts) << w.width << " after '" << w.lead << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Widths, WidestENotationTable,
    ::testing::Values(
        Widest{8,
               "",
               {"8.88E+88", "8.8E+888", "8.88E-88", "8.8E-888", "-8.8E+88", "-8E+888", "-8.8E-88",
                "-8E-888"}},
        Widest{6, "", {"8E+88", "8E+888", "8E-88", "8E-888", "-8E+88", "-8E-88"}},
        Widest{5, "", {"8E+88", "8E-88"}}, Widest{4, "", {}},
        Widest{8, "2*", {"2*8E+88", "2*8E+888", "2*8E-88", "2*8E-888", "2*-8E+88", "2*-8E-88"}}));

struct Column {
    std::vector<std::string> widest;
    std::size_t characters;
    std::vector<std::string> held; ///< some of the texts the labels are sized for
};

class RoomOfColumnTable : public ::testing::TestWithParam<Column> {};

TEST_P(RoomOfColumnTable, HoldsTheWidestTextsAndTheirENotation) {
    const Column c = GetParam();
    const kelmora::ValueRoom room = RoomOfColumn(c.widest);
    EXPECT_EQ(room.characters, c.characters);
    for (const std::string& text : c.widest)
        EXPECT_NE(std::find(room.texts.begin(), room.texts.end(), text), room.texts.end()) << text;
    for (const std::string& text : c.held)
        EXPECT_NE(std::find(room.texts.begin(), room.texts.end(), text), room.texts.end()) << text;
    // Every text fits the room.
    for (const std::string& text : room.texts) {
        EXPECT_LE(text.size(), room.characters) << text;
    }
}

// The room is the longest widest text, at least the shortest E notation of
// the values (one more for a negative one); what leads a number ("2*", the
// blank of a blank-led text) leads its E notation too.
INSTANTIATE_TEST_SUITE_P(
    Columns, RoomOfColumnTable,
    ::testing::Values(Column{{"888.8888"}, 8, {"888888.8", "8.88E+88", "8.8E+888", "-8.8E+88"}},
                      Column{{"-888.8888", "888.8888"}, 9, {"8888888.8", "8.888E+88", "-8.8E+888"}},
                      Column{{" 888"}, 6, {"8888.8", "8E+888", " 8E+88"}},
                      Column{{"-88"}, 7, {"88888.8", "-8E+888"}},
                      Column{{"foil"}, 6, {"8888.8", "8E+888"}},
                      Column{{"2*888.5", "88888.0"}, 7, {"8.8E+88", "2*8E+88"}},
                      Column{{"-8.8E+88", "8.8E-88"}, 8, {"8.88E+88"}}));

} // namespace
} // namespace number_in_width_test
