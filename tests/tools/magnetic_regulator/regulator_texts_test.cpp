// Guards the texts Open writes into the regulator's input boxes: each reads
// through its box's unit as the very value the file keeps, also at the ends
// of a double, where a text of too few digits rounds beyond it ("2e+308" of
// 1.5e308, the 15 digits of the largest double); a value no number typed
// into its box gives has no text and is the numeric error.
#include "tools/magnetic_regulator/regulator_texts.h"

#include "common/numbers/leading_number.h"
#include "common/numbers/numeric_error.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace kelmora::regulator {
namespace {

TEST(RegulatorTexts, TypedTextReadsBackAsTheValue) {
    const struct {
        double value;
        double scale;
        const char* text;
    } cases[] = {
        {20, 1, "20.0"},
        {0.04, 1, "0.04"},
        {Val("123.4567891") * 1000, 1000, "123.4567891"},
        {Val("4.21234") * 1e-6, 1e-6, "4.21234"},
        {1e300, 1, "1E+300"},
        {1.5e308, 1, "1.5E+308"},
        {-1.5e308, 1, "-1.5E+308"},
        {DBL_MAX, 1, "1.7976931348623157e+308"},
        {-DBL_MAX, 1, "-1.7976931348623157e+308"},
        // The largest double of microseconds, in seconds: the number below it
        // gives the same seconds.
        {Val("1.7976931348623157e308") * 1e-6, 1e-6, "1.7976931348623155e+308"},
        {std::numeric_limits<double>::denorm_min(), 1, "5E-324"},
        {1e-310, 1, "1E-310"},
    };
    for (const auto& c : cases) {
        const TypedFigure typed = TypedText(c.value, c.scale);
        EXPECT_EQ(typed.text, c.text) << c.value;
        EXPECT_EQ(Val(typed.text) * c.scale, c.value) << c.text;
    }
}

TEST(RegulatorTexts, AValueNoTextOfItsBoxGivesIsTheNumericError) {
    // 1e300 s is no number of microseconds times 1e-6, the smallest double
    // no number of kilohertz times 1000; the largest double of seconds is
    // infinite microseconds.
    EXPECT_THROW(TypedText(1e300, 1e-6), NumericError);
    EXPECT_THROW(TypedText(std::numeric_limits<double>::denorm_min(), 1000), NumericError);
    EXPECT_THROW(TypedText(DBL_MAX, 1e-6), NumericError);
    EXPECT_THROW(TypedText(std::numeric_limits<double>::infinity(), 1), NumericError);
}

} // namespace
} // namespace kelmora::regulator
