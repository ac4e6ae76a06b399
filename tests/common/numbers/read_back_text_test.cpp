// Guards ReadBackText: a box text that its change handler reads back must give
// the stored number back (a current of 0.04 A shown with "###0.0" would read 0),
// also at the top of a double, where the mask's 15 digits read beyond it.
#include "common/numbers/leading_number.h"
#include "common/numbers/numeric_error.h"
#include "common/numbers/read_back_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace kelmora {
namespace {

TEST(ReadBackText, MaskWhenItReadsBackElseTheShortestExactText) {
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {20, "20.0"},
        {60.5, "60.5"},
        {0, "0.0"},
        {-3, "-3.0"},
        {0.04, "0.04"},
        {0.27, "0.27"},
        {61.25, "61.25"},
        {1e-5, "1e-05"},
        {0.1 + 0.2, "0.30000000000000004"},
        {DBL_MAX, "1.7976931348623157e+308"},
        {-DBL_MAX, "-1.7976931348623157e+308"},
    };
    for (const auto& c : cases) {
        const std::string text = ReadBackText(c.x, "###0.0");
        EXPECT_EQ(text, c.text) << c.x;
        EXPECT_EQ(Val(text), c.x) << c.x;
    }
    // 1.5e308 reads back through its mask, all 309 digits of it.
    EXPECT_EQ(Val(ReadBackText(1.5e308, "###0.0")), 1.5e308);
    EXPECT_THROW(ReadBackText(std::nan(""), "###0.0"), NumericError);
    EXPECT_THROW(ReadBackText(INFINITY, "###0.0"), NumericError);
}

} // namespace
} // namespace kelmora
