#pragma once
// The forward design as a user enters it in the real window: typing into the
// boxes key by key, picking list entries with the keyboard, clicking options, check boxes and
// buttons, and pressing the command buttons by mouse, by Enter or by their accelerator. Wire
// diameters not given are the largest catalogue wire each winding's maximum allows.

#include "press_button.h"
#include "tools/forward/forward_design.h"
#include "tools/forward/forward_form.h"
#include "tools/forward/fwd_entries.h"

#include <QString>

#include <array>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace kelmora::forward {
class ForwardWindow;
}

namespace kelmora::forward::test {

/// One design's entries, step by step.
struct UserDesign {
    std::string grade = "MK22";
    std::string family = "ETD"; ///< empty: a custom core of `custom`
    std::string size = "ETD34/17/11";
    std::array<std::string, 7> custom{};
    std::array<std::string, 9> inputs = {"100", "48", "5", "0.5", "0.7", "0.4", "60", "40", "1"};
    bool iec = false;
    bool foil = false;
    bool split = false;
    std::string flux; ///< empty: the optimum that step 1 offers
    std::string interleaving = "0";
    std::string screen = "0";
    std::string primLayers = "1";
    std::string primStrands = "1";
    bool demagOnPrimary = false;
    std::string supply; ///< empty: no internal supply
    std::string supplyLayers = "1";
    std::vector<std::string> outputs; ///< the auxiliary outputs' voltages, none: no outputs
    std::string outputLayers = "1";
    std::string foilThickness = "0.1"; ///< empty: the thickest that fits the winding height
    /// Wires of step 6 (primary, secondary, supply, outputs) and step 7;
    /// empty: the largest list entry within the winding's maximum.
    std::array<std::string, 5> wires{};
};

/// The entries as the boxes show them: a box of blanks and an empty box
/// look alike, and the file keeps them alike (an empty hidden custom box
/// comes back as one blank).
FwdEntries AsShown(FwdEntries e);

/// The same design but for the occupation last computed, which the wizard
/// leaves at the primary's and Open at the secondary's (each label shows
/// its own).
bool SameDesign(ForwardDesign a, const ForwardDesign& b);

using kelmora::test::Press;

class ForwardUser {
public:
    explicit ForwardUser(ForwardWindow& window);

    /// Selects the box's text and types `text` over it, key by key; a box
    /// that shows `text` already is left as it is.
    void type(Ctl box, const QString& text);
    /// Picks `entry` of a list, tabbed to, with the arrow keys: in its
    /// drop-down (Alt+Down, then Enter) for a list that can be typed into; a
    /// size in the size list is clicked.
    void choose(Ctl list, const QString& entry);
    /// Clicks an option button or a check box (to change a check box's state).
    void click(Ctl optionOrCheck);
    /// Clicks an option button that is not chosen yet.
    void choose(Ctl option);
    void tick(Ctl check, bool on);
    /// Presses a command button of `window` (the wizard's or the sheet's).
    static void press(QWidget* window, const char* button, Press how = Press::Mouse);
    void press(Ctl button, Press how = Press::Mouse);

    /// Enters the entries of `step` (1 to 7); the wizard must be at that step.
    void enterStep(int step, const UserDesign& d);
    /// Enters each step and presses Continue, through step 7; `atStep` runs
    /// after the entries of each step, before its Continue. True when the
    /// last Continue showed the sheet in front; false when a Continue left
    /// the wizard where it was. The wizard must be in front of the main
    /// window's child windows.
    bool enter(const UserDesign& d, const std::function<void(int step)>& atStep = {});

    ForwardWindow& window() { return window_; }

private:
    QWidget* widget(Ctl c) const;
    /// The largest entry of a wire list not above `maximum` (its text), or
    /// the maximum itself when every entry is thicker.
    QString wireWithin(Ctl list, double maximum) const;
    void chooseWire(Ctl list, const std::string& given, double maximum);
    /// The thickest foil, to 0.2 mm, whose turns fit the winding height.
    QString foilWithin() const;

    ForwardWindow& window_;
};

} // namespace kelmora::forward::test
