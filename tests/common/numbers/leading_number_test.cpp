// Guards the reading of typed numbers: a misread text (locale comma, an
// exponent, inner blanks, hex) or a NaN/infinity slipping in from a text.
#include "common/numbers/leading_number.h"
#include "common/numbers/numeric_error.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <string>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace leading_number_test {

using kelmora::Val;

namespace {

struct Case {
    const char* text;
    double expected;
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << '"' << c.text << '"';
}

class ValTable : public ::testing::TestWithParam<Case> {};

TEST_P(ValTable, ReadsTheLeadingNumber) {
    const Case c = GetParam();
    const double v = Val(std::string_view(c.text));
    EXPECT_EQ(v, c.expected) << '"' << c.text << '"';
    EXPECT_FALSE(std::signbit(v) && v == 0) << "negative zero from \"" << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    ValTexts, ValTable,
    ::testing::Values(
        // plain numbers and where reading stops
        Case{"12.5", 12.5}, Case{".5", 0.5}, Case{"-.5", -0.5}, Case{"5.", 5}, Case{"+7", 7},
        Case{"1,5", 1}, Case{"1.2.3", 1.2}, Case{"12 mm", 12}, Case{"100kHz", 100},
        // no number at all
        Case{"", 0}, Case{"abc", 0}, Case{".", 0}, Case{"-", 0}, Case{"--5", 0}, Case{"$5", 0},
        Case{"-0", 0}, Case{"inf", 0}, Case{"nan", 0}, Case{"e3", 0}, Case{".e3", 0},
        // blanks, tabs and line feeds are ignored everywhere
        Case{"  42", 42}, Case{"\t3", 3}, Case{"1 2.5", 12.5}, Case{"- 5", -5}, Case{"1 .5", 1.5},
        Case{"1\n2", 12}, Case{"1 e 3", 1000},
        // exponents, also with D; an exponent without digits is no exponent
        Case{"1e3", 1000}, Case{"1E-3", 0.001}, Case{"2.5E+2", 250}, Case{"1D3", 1000},
        Case{"1d-2", 0.01}, Case{"1e", 1}, Case{"1e+", 1}, Case{"1ex", 1},
        // radix prefixes, with the classic 16- and 32-bit wrap
        Case{"&H10", 16}, Case{"&hff", 255}, Case{"&O17", 15}, Case{"&HFFFF", -1},
        Case{"&H8000", -32768}, Case{"&H10000", 65536}, Case{"&HFFFFFFFF", -1}, Case{"&H", 0},
        Case{"&X1", 0}, Case{"-&H10", 0}, Case{"&O9", 0},
        // below a double's reach: its nearest value; a radix number past 32 bits is no number
        Case{"1e-320", 1e-320}, Case{"-1e-320", -1e-320}, Case{"1e-400", 0}, Case{"-1e-400", 0},
        Case{"0.00001e-320", 0}, Case{"123456e-325", 123456e-325}, Case{"1e308", 1e308},
        Case{"0e999", 0}, Case{"&H100000000", 0}));

// Too large for a double: the numeric error, never 0 (which would pass for a
// typed zero) nor infinity.
TEST(Val, ANumberBeyondADoubleIsANumericError) {
    for (const char* text : {"1e309", "-1e309", "1e400", "1.8e308", "  1 e 3 0 9 mm", "1D999",
                             "0.001e312", "100000e305", "1e99999999999999999999"}) {
        EXPECT_THROW(Val(std::string_view(text)), kelmora::NumericError) << '"' << text << '"';
    }
    EXPECT_THROW(Val(QStringLiteral("1e309")), kelmora::NumericError);
    EXPECT_EQ(Val("1.7976931348623157e308"), 1.7976931348623157e308);
    EXPECT_EQ(Val("0.001e310"), 1e307);
}

TEST(Val, BoxTextReadsTheSame) {
    EXPECT_EQ(Val(QString::fromUtf8("2.5 \xC2\xB5H")), 2.5);
    EXPECT_EQ(Val(QString()), 0);
    EXPECT_EQ(Val("2.5e1"), 25); // a literal needs no conversion
}

} // namespace
} // namespace leading_number_test
