// Guards the order of the entry rules and their exact messages, and that a
// number beyond a double in a box is read only when the rules reach its box:
// it never hides the message of a rule before it.
#include "tools/core_selection/input_check.h"

#include "common/numbers/numeric_error.h"

#include <gtest/gtest.h>

#include <functional>

namespace kelmora::coresel {
namespace {

/// Texts that pass every rule, as the user types them (Forward).
TrafoEntries passing() {
    // Forward is typeIndex 1, with one family flag set and "MAX" as the air gap; each case below
    // changes only what it names.
    TrafoEntries e;
    e.minPower = "10";
    e.maxPower = "1000000";
    e.frequency = "100";
    e.temperature = "60";
    e.tempRise = "40";
    e.creepage = "1.5";
    e.copperFill = "0.5";
    e.duty = "0.4";
    e.airgap = "MAX";
    e.typeIndex = 1;
    e.families[3] = true;
    return e;
}

// List position of Flyback in the converter type; the flyback-only rules (air gap) and the skipped
// duty rule depend on it.
constexpr int kFlyback = 0;

TEST(CheckTrafoInput, EachRuleAndItsMessage) {
    struct Case {
        const char* what;
        std::function<void(TrafoEntries&)> change;
        const char* message; // nullptr: passes
    };
    // The cases also fix the bounds. Ambient 100 with rise 40 passes but rise 41 fails, so a sum
    // of exactly 140 is allowed. Duty 0.5 passes although the message says "less than". Creepage 0
    // passes and only a negative value fails. A negative air gap fails only for Flyback. An empty
    // maximum gives the "greater than zero" message, while an empty minimum asks for a value.
    const Case cases[] = {
        {"defaults", [](auto&) {}, nullptr},
        {"rise 0", [](auto& e) { e.tempRise = "0"; },
         "Allowed temperature rise has to be greater than 0."},
        {"ambient 0", [](auto& e) { e.temperature = "0"; },
         "Ambient temperature has to be greater than 0."},
        {"100 + 41",
         [](auto& e) {
             e.temperature = "100";
             e.tempRise = "41";
         },
         "'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!"},
        {"100 + 40",
         [](auto& e) {
             e.temperature = "100";
             e.tempRise = "40";
         },
         nullptr},
        {"no min", [](auto& e) { e.minPower = ""; },
         "Please enter a value for the minimum throughput power."},
        {"min 0", [](auto& e) { e.minPower = "0"; },
         "The minimum throughput power has to be greater than zero."},
        {"min without a number", [](auto& e) { e.minPower = "W"; },
         "The minimum throughput power has to be greater than zero."},
        {"max 0", [](auto& e) { e.maxPower = "0"; },
         "The maximum throughput power has to be greater than zero."},
        {"no max", [](auto& e) { e.maxPower = ""; },
         "The maximum throughput power has to be greater than zero."},
        {"no f", [](auto& e) { e.frequency = ""; },
         "Please enter a value for the converter operating frequency."},
        {"f 1", [](auto& e) { e.frequency = "1"; },
         "The operating frequency has to be greater than 1 kHz."},
        {"duty 0.5", [](auto& e) { e.duty = "0.5"; }, nullptr},
        {"duty 0.51", [](auto& e) { e.duty = "0.51"; },
         "The Dutyfactor has to be greater than 0, and less than 0.5."},
        {"duty 0", [](auto& e) { e.duty = "0"; },
         "The Dutyfactor has to be greater than 0, and less than 0.5."},
        {"flyback duty 0",
         [](auto& e) {
             e.duty = "0";
             e.typeIndex = kFlyback;
         },
         nullptr},
        {"creepage 0", [](auto& e) { e.creepage = "0"; }, nullptr},
        {"creepage < 0", [](auto& e) { e.creepage = "-0.1"; },
         "The creepage distance has to be greater than 0."},
        {"no fill", [](auto& e) { e.copperFill = ""; },
         "Please enter a value for the copperfill factor."},
        {"fill 1", [](auto& e) { e.copperFill = "1"; },
         "please enter a value less than one and greater than zero for the copperfill factor."},
        {"flyback gap < 0",
         [](auto& e) {
             e.typeIndex = kFlyback;
             e.airgap = "-1";
         },
         "The airgap has to be greater than 0."},
        {"forward gap < 0", [](auto& e) { e.airgap = "-1"; }, nullptr},
        {"flyback gap 0",
         [](auto& e) {
             e.typeIndex = kFlyback;
             e.airgap = "0";
         },
         nullptr},
        {"flyback gap MAX", [](auto& e) { e.typeIndex = kFlyback; }, nullptr},
        {"no family", [](auto& e) { e.families = {}; }, "Please select a core family."},
        {"first failure wins",
         [](auto& e) {
             e.families = {};
             e.tempRise = "-1";
         },
         "Allowed temperature rise has to be greater than 0."},
    };
    // Each case starts from a fresh passing() so changes from one case never leak into the next.
    for (const Case& c : cases) {
        TrafoEntries e = passing();
        c.change(e);
        // Unlike the next test, no case here expects NumericError to escape; a throw would abort
        // the whole test.
        const auto message = CheckTrafoInput(e);
        if (c.message == nullptr)
            EXPECT_FALSE(message.has_value()) << c.what << ": " << message.value_or("");
        else
            EXPECT_EQ(message.value_or("(passes)"), c.message) << c.what;
    }
}

// A rule broken before a box that holds a number beyond a double: that rule's
// message, whichever later box holds it; and where the rules reach the box
// first, the numeric error, which the window shows as the calculation error.
TEST(CheckTrafoInput, ANumberBeyondADoubleIsReadWhereItsRuleIsReached) {
    const char* const noMinimum = "Please enter a value for the minimum throughput power.";
    const char* const minimumZero = "The minimum throughput power has to be greater than zero.";
    const char* const noFrequency = "Please enter a value for the converter operating frequency.";
    const char* const duty = "The Dutyfactor has to be greater than 0, and less than 0.5.";
    const char* const noFill = "Please enter a value for the copperfill factor.";
    using Box = std::string TrafoEntries::*;
    struct Case {
        const char* what;
        std::function<void(TrafoEntries&)> broken; ///< the earlier rule broken
        Box box;                                   ///< the later box
        // Some broken rules and boxes apply only to certain types: the air gap box is checked only
        // under kFlyback, and the duty rule is still checked at type 2.
        int typeIndex;
        const char* message; ///< nullptr: the numeric error
    };
    // Returns an edit that writes the given text into the given box of the entries.
    const auto set = [](Box box, const char* text) {
        return [box, text](TrafoEntries& e) { e.*box = text; };
    };
    const auto none = [](TrafoEntries&) {};
    // In the cases with a nullptr message, the box is reached first. Note "ambient reached with
    // rise 0": although the rise rule comes first, the ambient box is read before its message, so
    // the overflow throws.
    const Case cases[] = {
        {"no minimum, maximum", set(&TrafoEntries::minPower, ""), &TrafoEntries::maxPower, 1,
         noMinimum},
        {"no minimum, creepage", set(&TrafoEntries::minPower, ""), &TrafoEntries::creepage, 1,
         noMinimum},
        {"no minimum, frequency", set(&TrafoEntries::minPower, ""), &TrafoEntries::frequency, 1,
         noMinimum},
        {"no minimum, duty", set(&TrafoEntries::minPower, ""), &TrafoEntries::duty, 1, noMinimum},
        {"no minimum, fill", set(&TrafoEntries::minPower, ""), &TrafoEntries::copperFill, 1,
         noMinimum},
        {"no minimum, flyback gap", set(&TrafoEntries::minPower, ""), &TrafoEntries::airgap,
         kFlyback, noMinimum},
        {"minimum 0, maximum", set(&TrafoEntries::minPower, "0"), &TrafoEntries::maxPower, 2,
         minimumZero},
        {"no frequency, duty", set(&TrafoEntries::frequency, ""), &TrafoEntries::duty, 1,
         noFrequency},
        {"duty 0, creepage", set(&TrafoEntries::duty, "0"), &TrafoEntries::creepage, 2, duty},
        {"no fill, flyback gap", set(&TrafoEntries::copperFill, ""), &TrafoEntries::airgap,
         kFlyback, noFill},
        {"maximum reached", none, &TrafoEntries::maxPower, 1, nullptr},
        {"creepage reached", none, &TrafoEntries::creepage, 1, nullptr},
        {"ambient reached with rise 0", set(&TrafoEntries::tempRise, "0"),
         &TrafoEntries::temperature, 1, nullptr},
        {"flyback gap reached", none, &TrafoEntries::airgap, kFlyback, nullptr},
    };
    // Both signs are tried, so an overflow to negative infinity is treated like one to positive
    // infinity.
    for (const char* text : {"1e309", "-1e309"})
        for (const Case& c : cases) {
            TrafoEntries e = passing();
            // The type is set before the broken rule and the large number are applied, so
            // type-dependent rules see the case's type.
            e.typeIndex = c.typeIndex;
            c.broken(e);
            // The large number goes in last. It overwrites the box even if the broken edit touched
            // the same entries, and it is never the cause of the earlier rule's message.
            e.*c.box = text;
            if (c.message == nullptr) {
                EXPECT_THROW(CheckTrafoInput(e), NumericError) << c.what << " " << text;
                continue;
            }
            // A NumericError here means the box was read before the earlier rule gave its message.
            // It is caught so the failure is reported and the loop goes on with the remaining
            // cases.
            try {
                EXPECT_EQ(CheckTrafoInput(e).value_or("(passes)"), c.message)
                    << c.what << " " << text;
            } catch (const NumericError&) {
                ADD_FAILURE() << c.what << " " << text << ": the numeric error";
            }
        }
}

} // namespace
} // namespace kelmora::coresel
