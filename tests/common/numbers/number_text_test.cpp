// Guards numbers joined into texts: the leading blank, the missing zero
// before the point, too many digits, the switch to E notation, and texts of
// the largest doubles that would not read back.
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace number_text_test {

using namespace kelmora;

namespace {

struct Case {
    double x;
    const char* blankLed;
    const char* general;
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.x;
}

class NumberTextTable : public ::testing::TestWithParam<Case> {};

TEST_P(NumberTextTable, WritesTheRuntimeText) {
    const Case c = GetParam();
    EXPECT_EQ(BlankLed(c.x), c.blankLed);
    const std::string trimmed = c.blankLed[0] == ' ' ? c.blankLed + 1 : c.blankLed;
    EXPECT_EQ(PlainTrimmed(c.x), trimmed);
    EXPECT_EQ(GeneralNumber(c.x), c.general);
}

INSTANTIATE_TEST_SUITE_P(
    NumberTexts, NumberTextTable,
    ::testing::Values(
        Case{12.5, " 12.5", "12.5"}, Case{-3.25, "-3.25", "-3.25"}, Case{0.5, " .5", "0.5"},
        Case{-0.5, "-.5", "-0.5"}, Case{0, " 0", "0"}, Case{-0.0, " 0", "0"},
        Case{183, " 183", "183"}, Case{-20, "-20", "-20"},
        // up to 15 significant digits, trailing zeros dropped
        Case{0.1 + 0.2, " .3", "0.3"}, Case{1.0 / 3, " .333333333333333", "0.333333333333333"},
        Case{2.0 / 3, " .666666666666667", "0.666666666666667"},
        Case{123456789012345, " 123456789012345", "123456789012345"},
        Case{0.0001, " .0001", "0.0001"},
        // E notation from a decimal exponent of 15 up or -5 down
        Case{1e15, " 1E+15", "1E+15"}, Case{1e16, " 1E+16", "1E+16"},
        Case{999999999999999.9, " 1E+15", "1E+15"},
        Case{1234567890123456789.0, " 1.23456789012346E+18", "1.23456789012346E+18"},
        Case{0.000015, " 1.5E-05", "1.5E-05"}, Case{-0.00001, "-1E-05", "-1E-05"},
        Case{1e-100, " 1E-100", "1E-100"}, Case{-2.5e200, "-2.5E+200", "-2.5E+200"},
        // the largest doubles: their rounded 15 digits would read
        // beyond a double, so the digits are cut
        Case{std::numeric_limits<double>::max(), " 1.79769313486231E+308", "1.79769313486231E+308"},
        Case{-std::nextafter(std::numeric_limits<double>::max(), 0.0), "-1.79769313486231E+308",
             "-1.79769313486231E+308"},
        Case{1.797693134862314e308, " 1.79769313486231E+308", "1.79769313486231E+308"},
        Case{1.5e308, " 1.5E+308", "1.5E+308"},
        Case{std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324",
             "4.94065645841247E-324"}));

TEST(NumberText, NonFiniteNeverBecomesText) {
    EXPECT_THROW(BlankLed(std::numeric_limits<double>::infinity()), NumericError);
    EXPECT_THROW(GeneralNumber(std::numeric_limits<double>::quiet_NaN()), NumericError);
}

} // namespace
} // namespace number_text_test
