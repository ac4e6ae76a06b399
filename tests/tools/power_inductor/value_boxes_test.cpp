// Guards what a box shows of a text longer than its room while no one types
// in it: the number in E notation in that room, or the value the text reads
// as, never a text longer than the room, which the box would cut to another
// number ("473+dZ7 eDdOHO89z6 5++ 00", 473 nH, showed "473+dZ7 eDdOHO89z6 5++ 0E").
#include "tools/power_inductor/value_boxes.h"

#include <gtest/gtest.h>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace value_boxes_test {

using namespace kelmora::power_inductor;

namespace {

TEST(ValueBoxes, ALongTextShowsItsValueWithinTheRoom) {
    const struct {
        Box box;
        const char* text;
        const char* shown;
    } cases[] = {
        {Box::Al, "4097.1", "4097.1"},
        {Box::Al, "12345678", "1.2E+07"},
        {Box::Mue, "1234.5678901", "1.23E+03"},
        // What leads the number it ends with leaves it no room: its leading number.
        {Box::Al, "473+dZ7 eDdOHO89z6 5++ 00", "473"},
        {Box::Lg, "6.3 um, the minimum gap 1", "6.3"},
        {Box::Leff, "-0.000000012345 and 9", "-1.2E-08"},
        {Box::Al, "no number at all in it, 7", "0"},
    };
    for (const auto& c : cases) {
        const QString shown = shownBoxText(c.box, QString::fromLatin1(c.text));
        EXPECT_EQ(shown.toStdString(), c.shown) << c.text;
        EXPECT_LE(shown.size(), boxRoom(c.box)) << c.text;
    }
}

} // namespace
} // namespace value_boxes_test
