// Guards the message conventions every tool relies on: an empty title shows the
// program title, questions answer from the script, the program end throws in tests.
#include "common/numbers/numeric_error.h"
#include "common/platform/guard.h"
#include "recording_services.h"

#include <gtest/gtest.h>

using namespace kelmora;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

TEST(Services, EmptyTitleShowsProgramTitleNamedTitleStands) {
    test::ScopedRecordingServices s;
    platform::showCritical("File not found");
    platform::showCritical("Wrong log file or file corrupted", "error");
    ASSERT_EQ(s.messages.shown.size(), 2u);
    EXPECT_EQ(s.messages.shown[0].shownTitle(), "Orvantix Kelmora 2010");
    EXPECT_EQ(s.messages.shown[0].icon, Icon::Critical);
    EXPECT_EQ(s.messages.shown[1].shownTitle(), "error");
}

TEST(Services, QuestionsAnswerFromScriptThenFirstButton) {
    test::ScopedRecordingServices s;
    s.messages.script = {Answer::Cancel};
    EXPECT_EQ(platform::showMessage("Print?", Buttons::OkCancel), Answer::Cancel);
    EXPECT_EQ(platform::showMessage("Print?", Buttons::OkCancel), Answer::Ok);
    EXPECT_EQ(platform::showMessage("Search?", Buttons::YesNo), Answer::Yes);
}

TEST(Services, ProgramEndThrowsAndHourglassNests) {
    test::ScopedRecordingServices s;
    EXPECT_THROW(platform::endProgram("Database Error"), platform::ProgramEnded);
    {
        platform::Hourglass outer;
        platform::Hourglass inner;
        EXPECT_EQ(s.hourglass.depth, 2);
    }
    EXPECT_EQ(s.hourglass.depth, 0);
    EXPECT_EQ(s.hourglass.begun, 2);
}

// A numeric error inside a handler is shown with the tool's message and goes no
// further; the program's end passes through the guard untouched.
TEST(Services, GuardShowsTheToolsMessageAndLetsTheProgramEndPass) {
    test::ScopedRecordingServices s;
    EXPECT_TRUE(platform::guarded([] {}, "Calculation error"));
    EXPECT_FALSE(platform::guarded([] { throw NumericError("Overflow"); }, "Calculation error"));
    ASSERT_EQ(s.messages.shown.size(), 1u);
    EXPECT_EQ(s.messages.shown[0].text, "Calculation error");
    EXPECT_EQ(s.messages.shown[0].icon, Icon::Critical);
    EXPECT_THROW(platform::guarded([] { platform::endProgram("Database Error"); }, "x"),
                 platform::ProgramEnded);
    EXPECT_EQ(s.messages.shown.size(), 1u);
}
