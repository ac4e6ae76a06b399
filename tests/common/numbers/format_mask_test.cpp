// Guards the format masks: optional and required places, rounding on the
// decimal value (half away from zero) instead of the binary scaled value,
// exponent and percent masks, literals, and texts that are not numbers.
#include "common/numbers/format_mask.h"
#include "common/numbers/numeric_error.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace format_mask_test {

using kelmora::Format;

namespace {

// One row of the table: a number, a mask and the exact text expected.
struct Case {
    double x;
    const char* mask;
    const char* expected;
};

// Lets the test framework print a readable case when a parameterized test fails.
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.x << " \"" << c.mask << '"';
}

class FormatTable : public ::testing::TestWithParam<Case> {};

TEST_P(FormatTable, ShowsTheNumberByTheMask) {
    const Case c = GetParam();
    EXPECT_EQ(Format(c.x, c.mask), c.expected) << c.x << " with \"" << c.mask << '"';
}

INSTANTIATE_TEST_SUITE_P(
    MaskOptionalDecimals, FormatTable,
    ::testing::Values(Case{12, "#0.0###", "12.0"}, Case{0.4, "#0.0###", "0.4"},
                      Case{1.23456, "#0.0###", "1.2346"}, Case{-1.23456, "#0.0###", "-1.2346"},
                      Case{0, "#0.0###", "0.0"}, Case{0.00004, "#0.0###", "0.0"},
                      Case{0.00005, "#0.0###", "0.0001"}, Case{1234567.5, "#0.0###", "1234567.5"},
                      Case{0.2, "#0.00##", "0.20"}, Case{0.237, "#0.00##", "0.237"},
                      Case{0.1 + 0.2, "#0.0##", "0.3"}, Case{1.55, "#0.0#", "1.55"},
                      Case{1.5, "#0.0#", "1.5"}, Case{9.999, "#0.0#", "10.0"},
                      Case{0.5, "#.##", ".5"}, Case{0, "#.##", "."}, Case{12.3, "#.##", "12.3"},
                      Case{0.5, "###.0", ".5"}));

// Required places pad with zeros, as with 7 under "00" giving "07". -0.0004 rounds to zero and
// loses its sign. Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. Commas group by
// three, and 1e20 shows all its digits without an exponent.
INSTANTIATE_TEST_SUITE_P(
    MaskFixedDecimals, FormatTable,
    ::testing::Values(Case{1.23456, "0.000", "1.235"}, Case{-0.0004, "0.000", "0.000"},
                      Case{2.5, "###0", "3"}, Case{-2.5, "###0", "-3"}, Case{0.4, "###0", "0"},
                      Case{12345.6, "###0", "12346"}, Case{0.05, "####0.0", "0.1"},
                      Case{-0.05, "####0.0", "-0.1"}, Case{0.1, "###0.000", "0.100"},
                      Case{5, "###0.", "5."}, Case{7, "00", "07"},
                      Case{1234567, "#,##0", "1,234,567"}, Case{12, "#,##0", "12"},
                      Case{-1234.5, "#,##0", "-1,235"},
                      Case{1e20, "###0", "100000000000000000000"}));

// The decimal value decides, to the 15 digits the runtime shows: 2.675 is
// 2.67499999999999982236431605997495353221893310546875 in binary, but shows
// as 2.675 and so rounds up; scaling it by 100 in doubles would give 267.
INSTANTIATE_TEST_SUITE_P(
    MaskDecimalRounding, FormatTable,
    ::testing::Values(Case{2.675, "0.00", "2.68"}, Case{1.005, "#0.0#", "1.01"},
                      Case{0.125, "0.00", "0.13"}, Case{-0.125, "0.00", "-0.13"},
                      Case{1.0005, "0.000", "1.001"}, Case{0.285, "#.##", ".29"},
                      Case{0.12499999999999999, "0.00", "0.13"}));

// "E+" always writes the exponent's sign, while "E-" writes only a minus (12345 gives 1.2E04). The
// exponent takes at least two digits and three for 1e-100. 9.96 rounds to a mantissa of 10.0 and
// is renormalized to 1.0E+01.
INSTANTIATE_TEST_SUITE_P(
    MaskExponent, FormatTable,
    ::testing::Values(Case{0.012, "0.0E+00", "1.2E-02"}, Case{12345, "0.0E+00", "1.2E+04"},
                      Case{9.96, "0.0E+00", "1.0E+01"}, Case{0, "0.0E+00", "0.0E+00"},
                      Case{-0.012, "0.0E+00", "-1.2E-02"}, Case{1e-100, "0.0E+00", "1.0E-100"},
                      Case{2e7, "0.0e+00", "2.0e+07"}, Case{1.8e6, "0.0e+00", "1.8e+06"},
                      Case{12345, "0.0E-00", "1.2E04"}, Case{0.012, "0.0E-00", "1.2E-02"},
                      Case{12345, "00.0E+00", "12.3E+03"}));

// A percent sign scales by 100: 0.005 becomes 0.5 and rounds to 1%. Units, bytes such as the micro
// sign, backslash escapes and quoted text pass through as literals. An empty mask gives the plain
// number.
INSTANTIATE_TEST_SUITE_P(
    MaskPercentAndLiterals, FormatTable,
    ::testing::Values(Case{0.5, "####0 %", "50 %"}, Case{0.12345, "####0 %", "12 %"},
                      Case{0.005, "0%", "1%"}, Case{0.0123, "0.0%", "1.2%"},
                      Case{12.34, "####0.0 mH", "12.3 mH"}, Case{-12.34, "####0.0 mH", "-12.3 mH"},
                      Case{3.3, "####0.0 \xC2\xB5H", "3.3 \xC2\xB5H"}, Case{4, "\\#0", "#4"},
                      Case{4, "0 \"0#\"", "4 0#"}, Case{1.5, "", "1.5"},
                      // a unit after optional places stays when no digit shows
                      Case{0, "## mH", " mH"}, Case{0.00001, "#.## mH", ". mH"},
                      Case{12, "##,## mH", "12 mH"}, Case{1234, "#,### mH", "1,234 mH"},
                      Case{7, "(#0)", "(7)"}));

// A text that reads as a number is formatted: "1D1" is 1 times ten to the 1, shown as "10.0", and
// " 1.5 " is trimmed. A comma decimal, an overflowing "1e400" or "&H10" comes back as it was.
TEST(Format, TextThatIsNotANumberPassesUnchanged) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {{"", ""},           {"abc", "abc"},   {"12 mm", "12 mm"}, {"1,5", "1,5"},
                 {"1e400", "1e400"}, {" 1.5 ", "1.5"}, {"-.25", "-0.25"},  {"2e-2", "0.02"},
                 {"1D1", "10.0"},    {"&H10", "&H10"}, {"-", "-"},         {".", "."}};
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.text, "#0.0###"), c.expected) << '"' << c.text << '"';
    // A null QString stays null rather than becoming empty.
    EXPECT_EQ(Format(QString(), "#0.0###"), QString());
    EXPECT_EQ(Format(QStringLiteral("0.4"), "#0.00##"), QStringLiteral("0.40"));
    EXPECT_EQ(Format(QStringLiteral("n/a"), "#0.00##"), QStringLiteral("n/a"));
}

// The largest double is 1.7976931348623157e308. Rounded to 15 digits it would be
// 1.79769313486232e308, above the maximum, so the digits are cut. The expected prefix therefore
// ends in 1, not 2.
TEST(Format, TheLargestDoublesReadBack) {
    // Rounded to 15 digits, they would read beyond a double; their digits are cut.
    for (const double x : {std::numeric_limits<double>::max(),
                           -std::nextafter(std::numeric_limits<double>::max(), 0.0)})
        for (const char* mask : {"###0", "#0.0###", ""}) {
            const std::string text = Format(x, mask);
            EXPECT_TRUE(kelmora::IsNumberText(text)) << mask << ": " << text;
            // Keeps only the digits, so sign, separators, point and exponent do not affect the
            // check.
            std::string digits;
            for (const char c : text)
                if (c >= '0' && c <= '9')
                    digits += c;
            EXPECT_EQ(digits.substr(0, 15), "179769313486231") << mask << ": " << text;
        }
}

// Infinity and NaN throw NumericError instead of producing any text.
TEST(Format, NonFiniteNeverReachesTheScreen) {
    EXPECT_THROW(Format(std::numeric_limits<double>::infinity(), "0.0"), kelmora::NumericError);
    EXPECT_THROW(Format(std::numeric_limits<double>::quiet_NaN(), "0.0"), kelmora::NumericError);
}

} // namespace
} // namespace format_mask_test
