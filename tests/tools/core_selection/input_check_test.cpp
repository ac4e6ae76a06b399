// Guards the order of the entry rules and their exact messages.
#include "tools/core_selection/input_check.h"

#include <gtest/gtest.h>

#include <functional>

namespace kelmora::coresel {
namespace {

CoreSelectionInputs passing() {
    CoreSelectionInputs in;
    in.minPowerW = 10;
    in.maxPowerW = 1000000;
    in.fKHz = 100;
    in.tAmbC = 60;
    in.dTK = 40;
    in.creepageMm = 1.5;
    in.copperFill = 0.5;
    in.duty = 0.4;
    in.families[3] = true;
    return in;
}

TEST(CheckTrafoInput, EachRuleAndItsMessage) {
    struct Case {
        const char* what;
        std::function<void(CoreSelectionInputs&, FilledBoxes&)> change;
        const char* message; // nullptr: passes
    };
    const Case cases[] = {
        {"defaults", [](auto&, auto&) {}, nullptr},
        {"rise 0", [](auto& i, auto&) { i.dTK = 0; },
         "Allowed temperature rise has to be greater than 0."},
        {"ambient 0", [](auto& i, auto&) { i.tAmbC = 0; },
         "Ambient temperature has to be greater than 0."},
        {"100 + 41",
         [](auto& i, auto&) {
             i.tAmbC = 100;
             i.dTK = 41;
         },
         "'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!"},
        {"100 + 40",
         [](auto& i, auto&) {
             i.tAmbC = 100;
             i.dTK = 40;
         },
         nullptr},
        {"no min", [](auto&, auto& f) { f.minPower = false; },
         "Please enter a value for the minimum throughput power."},
        {"min 0", [](auto& i, auto&) { i.minPowerW = 0; },
         "The minimum throughput power has to be greater than zero."},
        {"max 0", [](auto& i, auto&) { i.maxPowerW = 0; },
         "The maximum throughput power has to be greater than zero."},
        {"no f", [](auto&, auto& f) { f.frequency = false; },
         "Please enter a value for the converter operating frequency."},
        {"f 1", [](auto& i, auto&) { i.fKHz = 1; },
         "The operating frequency has to be greater than 1 kHz."},
        {"duty 0.5", [](auto& i, auto&) { i.duty = 0.5; }, nullptr},
        {"duty 0.51", [](auto& i, auto&) { i.duty = 0.51; },
         "The Dutyfactor has to be greater than 0, and less than 0.5."},
        {"duty 0", [](auto& i, auto&) { i.duty = 0; },
         "The Dutyfactor has to be greater than 0, and less than 0.5."},
        {"flyback duty 0",
         [](auto& i, auto&) {
             i.duty = 0;
             i.type = ConverterType::Flyback;
         },
         nullptr},
        {"creepage 0", [](auto& i, auto&) { i.creepageMm = 0; }, nullptr},
        {"creepage < 0", [](auto& i, auto&) { i.creepageMm = -0.1; },
         "The creepage distance has to be greater than 0."},
        {"no fill", [](auto&, auto& f) { f.copperFill = false; },
         "Please enter a value for the copperfill factor."},
        {"fill 1", [](auto& i, auto&) { i.copperFill = 1; },
         "please enter a value less than one and greater than zero for the copperfill factor."},
        {"flyback gap < 0",
         [](auto& i, auto&) {
             i.type = ConverterType::Flyback;
             i.preferredGapUm = -1;
         },
         "The airgap has to be greater than 0."},
        {"forward gap < 0", [](auto& i, auto&) { i.preferredGapUm = -1; }, nullptr},
        {"flyback gap 0",
         [](auto& i, auto&) {
             i.type = ConverterType::Flyback;
             i.preferredGapUm = 0;
         },
         nullptr},
        {"no family", [](auto& i, auto&) { i.families = {}; }, "Please select a core family."},
        {"first failure wins",
         [](auto& i, auto&) {
             i.families = {};
             i.dTK = -1;
         },
         "Allowed temperature rise has to be greater than 0."},
    };
    for (const Case& c : cases) {
        CoreSelectionInputs in = passing();
        FilledBoxes filled{true, true, true};
        c.change(in, filled);
        const auto message = CheckTrafoInput(in, filled);
        if (c.message == nullptr)
            EXPECT_FALSE(message.has_value()) << c.what << ": " << message.value_or("");
        else
            EXPECT_EQ(message.value_or("(passes)"), c.message) << c.what;
    }
}

} // namespace
} // namespace kelmora::coresel
