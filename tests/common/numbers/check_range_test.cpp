// Guards the range check: the bounds of each mode (which end passes), the
// exact message texts with their blanks and carriage return, and that a
// passing value shows nothing.
#include "common/numbers/check_range.h"

#include "recording_services.h"

#include <gtest/gtest.h>

#include <ostream>

#include <limits>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace check_range_test {

using kelmora::CheckRange;
using kelmora::platform::Icon;

namespace {

struct Case {
    const char* name;
    int mode;
    double value, low, high;
    const char* message; ///< nullptr: in range
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << "mode " << c.mode << " value " << c.value;
}

class CheckRangeTable : public ::testing::TestWithParam<Case> {};

TEST_P(CheckRangeTable, PassesOrTellsTheRange) {
    const Case c = GetParam();
    kelmora::test::ScopedRecordingServices s;
    const bool out = CheckRange(c.name, c.mode, c.value, c.low, c.high);
    EXPECT_EQ(out, c.message != nullptr) << c.value;
    if (!c.message) {
        EXPECT_TRUE(s.messages.shown.empty());
        return;
    }
    ASSERT_EQ(s.messages.shown.size(), 1u);
    const auto& m = s.messages.shown.front();
    EXPECT_EQ(m.text.toStdString(), c.message);
    EXPECT_EQ(m.icon, Icon::Critical);
    EXPECT_TRUE(m.title.isEmpty());
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    CheckRangeModes, CheckRangeTable,
    ::testing::Values(
        Case{"", 0, 0, 0, 0, "Value should be greater than  0"}, Case{"", 0, 0.001, 0, 0, nullptr},
        Case{"", 0, -1, 0.5, 0, "Value should be greater than  .5"},
        Case{"", 0, -2, -1.5, 0, "Value should be greater than -1.5"},
        Case{"", 1, 0, 0, 0, nullptr},
        Case{"", 1, -0.5, 0, 0, "Value should be equal or greater than  0"},
        Case{"", 2, -20, -20, 200, nullptr}, Case{"", 2, 199.9, -20, 200, nullptr},
        Case{"", 2, -20.5, -20, 200, "Value should be greater than -20\rand smaller than 200"},
        Case{"", 2, 200, -20, 200, "Value should be greater than -20\rand smaller than 200"},
        Case{"", 3, 0.5, 0.5, 2.5,
             "Value should be greater than 0.5\rand smaller than or equal to 2.5"},
        Case{"", 3, 2.5, 0.5, 2.5, nullptr}, Case{"", 3, 0.51, 0.5, 2.5, nullptr},
        Case{"Current", 0, 0, 0, 0, "Current should be greater than  0"},
        Case{"Dimension B", 3, 9, 0, 8,
             "Dimension B should be greater than 0\rand smaller than or equal to 8"},
        // a value that is no number never passes
        Case{"", 0, kNaN, 0, 0, "Value should be greater than  0"},
        Case{"", 3, kNaN, 0, 8, "Value should be greater than 0\rand smaller than or equal to 8"},
        Case{"", 0, std::numeric_limits<double>::infinity(), 0, 0,
             "Value should be greater than  0"},
        // an unknown mode checks nothing
        Case{"", 4, -1, 0, 0, nullptr}));

} // namespace
} // namespace check_range_test
