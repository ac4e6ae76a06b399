// Guards the significant-digit display: the decimal count from the
// logarithm (q just above a whole number at powers of ten), the half-away
// rounding of the last decimal, and signs.
#include "common/numbers/format_significant.h"
#include "common/numbers/numeric_error.h"

#include <gtest/gtest.h>

#include <ostream>

#include <limits>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace format_significant_test {

using kelmora::FormatSignificant;

namespace {

struct Case {
    double x;
    int digits;
    const char* expected;
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.x << " to " << c.digits;
}

class FormatSignificantTable : public ::testing::TestWithParam<Case> {};

TEST_P(FormatSignificantTable, ShowsTheDigits) {
    const Case c = GetParam();
    EXPECT_EQ(FormatSignificant(c.x, c.digits), c.expected) << c.x << " with " << c.digits;
}

INSTANTIATE_TEST_SUITE_P(
    SignificantThree, FormatSignificantTable,
    ::testing::Values(Case{0.012345, 3, "0.0123"}, Case{0.12345, 3, "0.123"},
                      Case{1.2345, 3, "1.23"}, Case{12.345, 3, "12.3"}, Case{123.45, 3, "123"},
                      Case{12345, 3, "12345"}, Case{-0.012345, 3, "-0.0123"}, Case{1, 3, "1.00"},
                      Case{10, 3, "10.0"}, Case{0, 3, "0"}, Case{357.14, 3, "357"},
                      Case{1.0996, 3, "1.10"}, Case{0.3207, 3, "0.321"},
                      // q of 0.1 is -0.9999999999999998 and of 0.001 -2.9999999999999996
                      Case{0.1, 3, "0.100"}, Case{0.001, 3, "0.00100"}, Case{9.996, 3, "10.00"},
                      Case{-12.345, 3, "-12.3"}));

INSTANTIATE_TEST_SUITE_P(SignificantOneTwo, FormatSignificantTable,
                         ::testing::Values(Case{0.012345, 2, "0.012"}, Case{1.2345, 2, "1.2"},
                                           Case{12.345, 2, "12"}, Case{0.125, 2, "0.13"},
                                           Case{-0.125, 2, "-0.13"}, Case{2.5, 1, "3"},
                                           Case{-2.5, 1, "-3"}, Case{0.25, 1, "0.3"},
                                           Case{0.95, 1, "1.0"}));

TEST(FormatSignificant, TinyValueShowsItsDigitAfterTheZeros) {
    const std::string text = FormatSignificant(1e-300, 1);
    EXPECT_EQ(text.rfind("0.000", 0), 0u);
    EXPECT_EQ(text.find('1'), 301u); // the 300th decimal
}

TEST(FormatSignificant, NonFiniteThrows) {
    EXPECT_THROW(FormatSignificant(std::numeric_limits<double>::infinity(), 3),
                 kelmora::NumericError);
    EXPECT_THROW(FormatSignificant(std::numeric_limits<double>::quiet_NaN(), 3),
                 kelmora::NumericError);
}

} // namespace
} // namespace format_significant_test
