// Guards the event rules of the widget-free window state: change handlers on
// programmatic changes (and not on an unchanged text), one chosen option per
// frame, list clicks on programmatic selection, sorted lists, frames that
// disable their controls, Enter on buttons, snapshots that run no handler,
// the first input of a frame that a wizard step gives the focus (never a
// label, button, hidden or disabled control, or one outside the frame), and
// the blink timer's ticks.
#include "common/form/blink_timer.h"
#include "common/form/form_state.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmora::form {
namespace {

// Builds one frame holding a text box and two options, with "a" chosen, plus an option, a check
// box, a sorted combo box and a button outside any frame. Every handler run is recorded as "change
// name" or "click name", so each test compares the exact sequence. The handlers capture this, so a
// Fixture must stay where it was built: a copy's handlers would still write to the original's
// events.
struct Fixture {
    FormState f;
    std::vector<std::string> events;
    Fixture() {
        f.add("frame", Kind::Frame);
        f.add("box", Kind::TextBox, "frame");
        f.add("a", Kind::Option, "frame").checked = true;
        f.add("b", Kind::Option, "frame");
        // No frame is given, so "other" is in a different option group from "a" and "b".
        f.add("other", Kind::Option);
        f.add("tick", Kind::CheckBox);
        f.add("list", Kind::ComboBox).sorted = true;
        f.add("go", Kind::Button);
        // Only the text box gets a change handler, and it gets no click handler; this is why
        // enter("box") later records nothing.
        for (const char* n : {"box"})
            f.onChange(n, [this, n] { events.push_back(std::string("change ") + n); });
        for (const char* n : {"a", "b", "other", "tick", "list", "go"})
            f.onClick(n, [this, n] { events.push_back(std::string("click ") + n); });
    }
};

TEST(FormState, ChangeHandlersRunOnEveryRealChange) {
    Fixture x;
    // A programmatic change counts: setText gives the first event. Typing the same "12" gives
    // none, and typing "125" gives the second.
    x.f.setText("box", "12");
    x.f.type("box", "12");
    x.f.type("box", "125");
    EXPECT_EQ(x.events, (std::vector<std::string>{"change box", "change box"}));
}

TEST(FormState, OneChosenOptionPerFrame) {
    Fixture x;
    // A programmatic check runs the click handler ("click other"). Clicking "b" then unchecks "a"
    // without a "click a".
    x.f.setChecked("other", true); // another frame: a stays chosen
    x.f.click("b");
    x.f.click("b"); // already chosen: no click
    EXPECT_FALSE(x.f.checked("a"));
    EXPECT_TRUE(x.f.checked("b"));
    EXPECT_TRUE(x.f.checked("other"));
    x.f.click("tick");
    // Unchecking runs the handler once; the second setChecked(false) changes nothing and records
    // nothing.
    x.f.setChecked("tick", false);
    x.f.setChecked("tick", false);
    EXPECT_EQ(x.events,
              (std::vector<std::string>{"click other", "click b", "click tick", "click tick"}));
}

TEST(FormState, ListsKeepTheirOrderAndClickOnSelection) {
    Fixture x;
    for (const char* item : {"0.5", "1", "0.05", "0.45"})
        x.f.addItem("list", item);
    // The entries were added out of order and come back sorted.
    EXPECT_EQ(x.f.items("list"), (std::vector<std::string>{"0.05", "0.45", "0.5", "1"}));
    // This first selection clicks. Only one of the later list calls may click, because just two
    // clicks are expected.
    x.f.setIndex("list", 2);
    EXPECT_EQ(x.f.text("list"), "0.5");
    x.f.addItem("list", "0.1"); // inserted before the selection: it follows its entry
    EXPECT_EQ(x.f.index("list"), 3);
    x.f.setIndex("list", 3);
    x.f.setIndex("list", 9); // outside: no selection
    EXPECT_EQ(x.f.text("list"), "");
    x.f.clearItems("list");
    EXPECT_EQ(x.events, (std::vector<std::string>{"click list", "click list"}));
}

// The selection at index 0 ("0.5") must land at index 2 once "0.05" and "0.45" sort ahead of it.
// The three entries must also raise one observer notice, not three.
TEST(FormState, EntriesAddedTogetherTakeTheirSortedPlacesWithOneNotice) {
    Fixture x;
    x.f.addItem("list", "0.5");
    x.f.setIndex("list", 0);
    int notices = 0;
    x.f.observe([&](const std::string& name) { notices += name == "list" ? 1 : 0; });
    x.f.addItems("list", {"1", "0.05", "0.45"});
    EXPECT_EQ(x.f.items("list"), (std::vector<std::string>{"0.05", "0.45", "0.5", "1"}));
    EXPECT_EQ(x.f.index("list"), 2); // the selection follows its entry
    EXPECT_EQ(x.f.text("list"), "0.5");
    EXPECT_EQ(notices, 1);
}

TEST(FormState, FramesDisableAndHideTheirControls) {
    Fixture x;
    x.f.setEnabled("frame", false);
    x.f.setVisible("frame", false);
    // enabled reads the control's own flag, while isEnabled and isVisible also take the frame into
    // account. "tick" sits outside the frame and is unaffected.
    EXPECT_TRUE(x.f.enabled("box"));
    EXPECT_FALSE(x.f.isEnabled("box"));
    EXPECT_FALSE(x.f.isVisible("box"));
    EXPECT_TRUE(x.f.isEnabled("tick"));
}

TEST(FormState, EnterClicksAButtonWithoutHandler) {
    Fixture x;
    // Without an enter handler, Enter acts as a click. Once onEnter is set it runs instead, and no
    // second "click go" appears.
    x.f.enter("go");
    x.f.onEnter("go", [&] { x.events.push_back("enter go"); });
    x.f.enter("go");
    x.f.enter("box"); // no handler: nothing
    EXPECT_EQ(x.events, (std::vector<std::string>{"click go", "enter go"}));
}

TEST(FormState, RestoreRunsNoHandlerButTellsTheView) {
    Fixture x;
    // The snapshot is taken before the changes, so restoring it brings back an empty box and "a"
    // chosen.
    const auto snapshot = x.f.values();
    x.f.setText("box", "7");
    x.f.click("b");
    x.events.clear();
    std::vector<std::string> told;
    x.f.observe([&](const std::string& name) { told.push_back(name); });
    x.f.restore(snapshot);
    EXPECT_TRUE(x.events.empty());
    EXPECT_EQ(x.f.text("box"), "");
    EXPECT_TRUE(x.f.checked("a"));
    // Only the restored controls whose values differ are reported, in this order. Unchanged ones
    // such as "other" or "frame" are not.
    EXPECT_EQ(told, (std::vector<std::string>{"a", "b", "box"}));
}

TEST(FormState, FirstInputOfAFrameIsTheFirstThatTakesTheKeyboard) {
    struct Case {
        const char* what;
        std::vector<std::string> hidden, disabled;
        std::string expected;
    };
    const Case cases[] = {
        {"the first box", {}, {}, "first"},
        {"a hidden box skipped", {"first"}, {}, "second"},
        {"a disabled box skipped", {}, {"first"}, "second"},
        {"into a frame inside", {"first", "second"}, {}, "option"},
        {"not into a disabled frame inside", {"first", "second"}, {"inner"}, "list"},
        {"none in a disabled frame", {}, {"outer"}, ""},
        {"none in a hidden frame", {"outer"}, {}, ""},
    };
    // Each case builds a fresh form, so no hidden or disabled state carries over. "before" and
    // "after" lie outside "outer" and are never chosen; the label and button inside it are
    // skipped.
    for (const Case& c : cases) {
        FormState f;
        f.add("before", Kind::TextBox);
        f.add("outer", Kind::Frame);
        f.add("caption", Kind::Label, "outer");
        f.add("go", Kind::Button, "outer");
        f.add("first", Kind::TextBox, "outer");
        f.add("second", Kind::ComboBox, "outer");
        f.add("inner", Kind::Frame, "outer");
        f.add("option", Kind::Option, "inner");
        f.add("list", Kind::ListBox, "outer");
        f.add("after", Kind::TextBox);
        for (const std::string& name : c.hidden)
            f.setVisible(name, false);
        for (const std::string& name : c.disabled)
            f.setEnabled(name, false);
        EXPECT_EQ(f.firstInput("outer"), c.expected) << c.what;
    }
}

TEST(BlinkTimer, TicksToggleAllNamedControlsTogether) {
    int argc = 0;
    // argc is declared before app so it outlives it, since QCoreApplication keeps a reference to
    // it.
    QCoreApplication app(argc, nullptr);
    FormState f;
    f.add("m", Kind::Label);
    // "p" starts hidden, so each tick flips both controls and they stay opposite.
    f.add("p", Kind::Label).visible = false;
    BlinkTimer blink(f, {"m", "p"});
    EXPECT_EQ(blink.intervalMs(), 1000);
    blink.setEnabled(true);
    // Calling tick directly drives the toggle without waiting for the timer or running an event
    // loop.
    blink.tick();
    EXPECT_FALSE(f.visible("m"));
    EXPECT_TRUE(f.visible("p"));
    blink.tick();
    EXPECT_TRUE(f.visible("m"));
    blink.setEnabled(false);
    EXPECT_FALSE(blink.enabled());
}

} // namespace
} // namespace kelmora::form
