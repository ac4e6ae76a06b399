// Guards the code page 1252 table: a wrong byte for µ, °, ², ³ or the 0x80-0x9F
// block corrupts every entry file that holds such a text.

#include "common/codec/cp1252.h"

#include <gtest/gtest.h>

using kelmora::codec::fromCp1252;
using kelmora::codec::toCp1252;

namespace {

struct Case {
    const char* utf8;
    std::string bytes;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.utf8 << '"';
}

class Cp1252Table : public testing::TestWithParam<Case> {};

TEST_P(Cp1252Table, EncodesAndDecodes) {
    const Case& c = GetParam();
    EXPECT_EQ(toCp1252(c.utf8), c.bytes);
    EXPECT_EQ(fromCp1252(c.bytes), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(Characters, Cp1252Table,
                         testing::Values(Case{"µ", "\xB5"}, Case{"°", "\xB0"}, Case{"²", "\xB2"},
                                         Case{"³", "\xB3"}, Case{"mm²", "mm\xB2"},
                                         Case{"€", "\x80"}, Case{"‚", "\x82"}, Case{"™", "\x99"},
                                         Case{"Ÿ", "\x9F"}, Case{"Ž", "\x8E"}, Case{"é", "\xE9"},
                                         Case{"ÿ", "\xFF"}, Case{"\xC2\xA0", "\xA0"},
                                         Case{"A z", "A z"}));

TEST(Cp1252, UnmappableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(toCp1252("a中b"), "a?b");     // outside the code page
    EXPECT_EQ(toCp1252("mm⁻¹"), "mm?\xB9"); // superscript minus has no byte, ¹ has
    EXPECT_EQ(toCp1252("😀"), "?");          // four-byte sequence: one character
}

TEST(Cp1252, MalformedUtf8BecomesOneQuestionMarkPerBadByte) {
    EXPECT_EQ(toCp1252("a\xFF"
                       "b"),
              "a?b");
    EXPECT_EQ(toCp1252("\xC3"), "?");           // truncated sequence at the end
    EXPECT_EQ(toCp1252("\xC0\xAF"), "??");      // overlong encoding of "/"
    EXPECT_EQ(toCp1252("\xED\xA0\x80"), "???"); // encoded surrogate
}

TEST(Cp1252, EveryByteReadsBackUnchanged) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
}

} // namespace
