// Guards how a field is read: numbers from texts with "." in any locale, 16-bit counts rounded half
// to even, numbers as text, trimming.

#include <clocale>

#include <gtest/gtest.h>

#include "catalogue/records.h"
#include "catalogue/value.h"

using kelmora::catalogue::Value;

namespace {

TEST(FieldValue, ReadsAsRealCountAndText) {
    // A comma locale must not change how "." reads or is written (Qt sets the
    // locale from the environment). Without the locale the test proves nothing.
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
        << "the comma locale de_DE.UTF-8 is not installed (scripts/setup.sh makes it)";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    struct Case {
        Value value;
        double real;
        int count;
        const char* text;
    };
    const Case cases[] = {
        {Value(0.05), 0.05, 0, "0.05"},
        {Value(17300.0), 17300, 17300, "17300"},
        {Value(1e-5), 1e-5, 0, "1E-05"},
        {Value(1.12), 1.12, 1, "1.12"},
        {Value(123456789012345678.0), 123456789012345678.0, 32767, "1.23456789012346E+17"},
        {Value(-0.000123456789), -0.000123456789, 0, "-0.000123456789"},
        {Value(2.5), 2.5, 2, "2.5"}, // half to even
        {Value(3.5), 3.5, 4, "3.5"},
        {Value(-2.5), -2.5, -2, "-2.5"},
        {Value(1e9), 1e9, 32767, "1000000000"}, // clamped to 16 bits
        {Value(std::string("  12.5mm")), 12.5, 12, "  12.5mm"},
        {Value(std::string("+3.25e2 x")), 325, 325, "+3.25e2 x"},
        {Value(std::string("abc")), 0, 0, "abc"},
        {Value(std::string(".5")), 0.5, 0, ".5"},
        {Value(), 0, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.toReal(), c.real) << c.text;
        EXPECT_EQ(c.value.toInt16(), c.count) << c.text;
        EXPECT_EQ(c.value.toText(), c.text);
    }
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(Value(std::string("  E42/21/15 ")).toTrimmedText(), "E42/21/15");
    EXPECT_EQ(Value(std::string("   ")).toTrimmedText(), "");
}

TEST(GradeLists, SplitAtEveryCommaAsTheToolsDo) {
    using kelmora::catalogue::splitGradeList;
    using List = std::vector<std::string>;
    EXPECT_EQ(splitGradeList("MK21,HK41,SK61", false), (List{"MK21", "HK41", "SK61"}));
    EXPECT_EQ(splitGradeList("MK21, HK41", true), (List{"MK21", "HK41"}));
    EXPECT_EQ(splitGradeList("MK21, HK41", false), (List{"MK21", " HK41"}));
    EXPECT_EQ(splitGradeList("MK21,", true),
              (List{"MK21", ""})); // trailing comma: an empty last item
    EXPECT_EQ(splitGradeList("", true), (List{""}));
}

} // namespace
