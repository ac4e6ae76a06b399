/*
 * Drives the forward window the way a user does: ForwardUser finds each control by its form name
 * under the window and types, picks, clicks and presses through QTest key and mouse events rather
 * than setters, so the window's own handlers and checks run. enter walks the wizard through steps
 * 1 to 7, letting enterStep fill each step and then pressing Continue. It succeeds only when the
 * last Continue brings the result sheet's child window forward. Wire lists left empty in the
 * design fall back to wireWithin, and an empty foil thickness to foilWithin, both computed from
 * the design the wizard holds at that moment. AsShown and SameDesign normalise entries and designs
 * for comparisons.
 */
#include "forward_user.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_result_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace kelmora::forward::test {

namespace {

QString qtext(const std::string& s) {
    return QString::fromStdString(s);
}

// Returns the line edit of an editable combo box or the widget itself when it is a line edit; null
// for anything else.
QLineEdit* editOf(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(w);
}

} // namespace

// e is a local copy, and no group is resized after its pointers are taken, so every pointer stays
// valid until the loop ends. A text of blanks such as "   " becomes ""; an empty text stays empty,
// because find_first_not_of finds nothing in it.
FwdEntries AsShown(FwdEntries e) {
    std::vector<std::string*> texts = {
        &e.flux,        &e.interleaving,  &e.screen,        &e.winding1Text,    &e.winding1Label,
        &e.secLayers,   &e.secStrands,    &e.winding2Label, &e.winding2Caption, &e.primLayers,
        &e.primStrands, &e.supplyVoltage, &e.supplyLayers,  &e.outputLayers,    &e.secondary,
        &e.demagDiam};
    const auto add = [&texts](auto& group) {
        for (std::string& t : group)
            texts.push_back(&t);
    };
    add(e.inputs);
    add(e.custom);
    add(e.outputVoltages);
    add(e.wireDiams);
    for (std::string* t : texts)
        if (t->find_first_not_of(' ') == std::string::npos)
            t->clear();
    return e;
}

// a is taken by value, and b's StepResults[1] is copied into it, so only that one result is left
// out of the comparison.
bool SameDesign(ForwardDesign a, const ForwardDesign& b) {
    a.StepResults[1] = b.StepResults[1];
    return a == b;
}

ForwardUser::ForwardUser(ForwardWindow& window) : window_(window) {}

// A missing control stops the whole test process with qFatal instead of returning null.
QWidget* ForwardUser::widget(Ctl c) const {
    const std::string name = ForwardForm::name(c);
    auto* w = window_.findChild<QWidget*>(qtext(name));
    if (!w)
        qFatal("no control %s", name.c_str());
    return w;
}

void ForwardUser::type(Ctl box, const QString& text) {
    QLineEdit* edit = editOf(widget(box));
    if (!edit)
        qFatal("%s is no box", ForwardForm::name(box).c_str());
    if (edit->text() == text)
        return; // what the box shows already
    // The click gives the box focus and Ctrl+A selects its text, so what is typed next replaces
    // it. Delete is needed for empty text, because keyClicks of an empty string sends no key.
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

void ForwardUser::choose(Ctl list, const QString& entry) {
    QWidget* w = widget(list);
    if (auto* sizes = qobject_cast<QListWidget*>(w)) {
        const QList<QListWidgetItem*> found = sizes->findItems(entry, Qt::MatchExactly);
        if (found.isEmpty())
            qFatal("no size %s", qPrintable(entry));
        // The item is scrolled into view first, so the centre of its rectangle is a point on the
        // viewport that the click can reach.
        sizes->scrollToItem(found.first());
        QTest::mouseClick(sizes->viewport(), Qt::LeftButton, {},
                          sizes->visualItemRect(found.first()).center());
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(w);
    const int index = combo->findText(entry, Qt::MatchExactly);
    if (index < 0)
        qFatal("%s has no entry %s", ForwardForm::name(list).c_str(), qPrintable(entry));
    combo->setFocus(Qt::TabFocusReason);
    if (combo->isEditable()) {
        // Activation is read before the drop-down opens, because the open popup takes the
        // activation away.
        const bool active = combo->isActiveWindow();
        // The drop-down opened from the keyboard, the entry picked in it.
        QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* view = combo->view();
        if (!view->isVisible())
            qFatal("the drop-down of %s did not open", ForwardForm::name(list).c_str());
        // Home then index presses of Down reach the entry. For index 2 that is Home, Down, Down,
        // Return.
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        // Closed, the drop-down gives the activation back, as a desktop does;
        // the offscreen platform needs to be told.
        if (active) {
            combo->window()->activateWindow();
            if (!QTest::qWaitForWindowActive(combo->window()))
                qWarning("the window did not take the activation back");
        }
        return;
    }
    // Tabbed to, then the arrow keys, as the user picks without the mouse.
    while (combo->currentIndex() != index) {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, before < index ? Qt::Key_Down : Qt::Key_Up);
        if (combo->currentIndex() == before)
            qFatal("%s does not move to %s", ForwardForm::name(list).c_str(), qPrintable(entry));
    }
}

// Clicks only an unchecked option, so the option's click handlers run only for a real change of
// choice.
void ForwardUser::choose(Ctl option) {
    if (!qobject_cast<QAbstractButton*>(widget(option))->isChecked())
        click(option);
}

// x = 6 at half height is a point on the indicator, inside the click area whatever the caption's
// length.
void ForwardUser::click(Ctl optionOrCheck) {
    auto* button = qobject_cast<QAbstractButton*>(widget(optionOrCheck));
    // On its indicator: the click area of an option is its indicator and caption.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void ForwardUser::tick(Ctl check, bool on) {
    if (qobject_cast<QAbstractButton*>(widget(check))->isChecked() != on)
        click(check);
}

// Finds the push button by object name anywhere under window; pressButton performs the press by
// mouse, Enter or accelerator as how says.
void ForwardUser::press(QWidget* window, const char* name, Press how) {
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    if (!button)
        qFatal("no button %s", name);
    kelmora::test::pressButton(button, how);
}

void ForwardUser::press(Ctl button, Press how) {
    press(&window_, ForwardForm::name(button).c_str(), how);
}

// bestValue starts at 0, so entries whose value is not above zero are never picked. For maximum
// 0.55 and entries 0.5 and 0.6, the result is "0.5"; with none at or below 0.55, it is the
// formatted maximum "0.55".
QString ForwardUser::wireWithin(Ctl list, double maximum) const {
    QString best;
    double bestValue = 0;
    for (const std::string& entry : window_.wizard().form().items(list)) {
        const double d = Val(entry);
        if (d <= maximum && d > bestValue)
            best = qtext(entry), bestValue = d;
    }
    return best.isEmpty() ? qtext(Format(maximum, "#0.0###")) : best;
}

QString ForwardUser::foilWithin() const {
    // The foil's turns, each with its interleaving, within the winding height.
    const ForwardDesign& d = window_.wizard().design();
    // room is the winding height per secondary turn less the interleaving. Nine tenths of it is
    // floored to the thousandth and clamped to 0.001 to 0.2. For room 0.1: floor(90)/1000 gives
    // 0.09; for room 0.3: 0.27 is clamped to 0.2.
    const double room = d.hw / d.N2 - window_.wizard().form().value(Ctl::InterleavingText);
    return qtext(Format(std::clamp(std::floor(900 * room) / 1000, 0.001, 0.2), "#0.0##"));
}

// A wire that is a list entry is picked from the list; any other text is typed into the editable
// box.
void ForwardUser::chooseWire(Ctl list, const std::string& given, double maximum) {
    const QString wire = given.empty() ? wireWithin(list, maximum) : qtext(given);
    auto* combo = qobject_cast<QComboBox*>(widget(list));
    if (combo->findText(wire, Qt::MatchExactly) >= 0)
        choose(list, wire);
    else
        type(list, wire);
}

void ForwardUser::enterStep(int step, const UserDesign& d) {
    const ForwardDesign& design = window_.wizard().design();
    // Step 3 takes no entries, and the default branch serves step 7's demagnetising wire.
    switch (step) {
    case 1:
        choose(Ctl::FeriteCombo, qtext(d.grade));
        if (d.family.empty()) {
            choose(Ctl::CustomOption);
            for (int i = 0; i < 7; ++i)
                type(Nth(Ctl::Custom0, i), qtext(d.custom[static_cast<std::size_t>(i)]));
        } else {
            choose(Ctl::ExistingOption);
            choose(Ctl::CorefamilyCombo, qtext(d.family));
            choose(Ctl::CoretypeList, qtext(d.size));
        }
        choose(d.iec ? Ctl::IecOption : Ctl::FullOption);
        choose(d.foil ? Ctl::FoilOption : Ctl::WireOption);
        choose(d.split ? Ctl::SplitOption : Ctl::SimpleOption);
        for (int i = 0; i < 9; ++i)
            type(Nth(Ctl::Input0, i), qtext(d.inputs[static_cast<std::size_t>(i)]));
        return;
    case 2:
        // An empty flux types the optimum from step 1's StepResults[0], in the format "#0.0###".
        type(Ctl::FluxText,
             d.flux.empty() ? qtext(Format(design.StepResults[0], "#0.0###")) : qtext(d.flux));
        type(Ctl::InterleavingText, qtext(d.interleaving));
        type(Ctl::ScreenText, qtext(d.screen));
        return;
    case 3:
        return;
    case 4:
        type(Ctl::PrimLayersText, qtext(d.primLayers));
        type(Ctl::PrimStrandsText, qtext(d.primStrands));
        choose(d.demagOnPrimary ? Ctl::DemagPrimaryOption : Ctl::DemagOneOption);
        return;
    case 5:
        // The check box is set to match whether a supply is given. Its boxes are filled only when
        // it is ticked; outputs follow the same rule.
        tick(Ctl::RequiredSupplyCheck, !d.supply.empty());
        if (!d.supply.empty()) {
            type(Ctl::SupplyText, qtext(d.supply));
            type(Ctl::SupplyNrOfLayersText, qtext(d.supplyLayers));
        }
        tick(Ctl::RequiredOutputsCheck, !d.outputs.empty());
        if (!d.outputs.empty()) {
            // The count is chosen by its text, so two outputs pick the entry "2".
            choose(Ctl::NrOfOutputsCombo, QString::number(d.outputs.size()));
            for (std::size_t i = 0; i < d.outputs.size(); ++i)
                type(Nth(Ctl::Output0, static_cast<int>(i)), qtext(d.outputs[i]));
            type(Ctl::OutputNrOfLayersText, qtext(d.outputLayers));
        }
        return;
    case 6:
        // Each maximum is read from the design as it stands at step 6, after steps 1 to 5 were
        // continued.
        chooseWire(Ctl::WireDiam1, d.wires[0], design.PrimMaxdiam);
        if (d.foil)
            type(Ctl::FoilText, d.foilThickness.empty() ? foilWithin() : qtext(d.foilThickness));
        else
            chooseWire(Ctl::SecondaryWireDiamCombo, d.wires[1], design.SecMaxdiam);
        if (!d.supply.empty())
            chooseWire(Ctl::WireDiam2, d.wires[2], design.SupplyMaxdiam);
        if (!d.outputs.empty())
            chooseWire(Ctl::WireDiam3, d.wires[3], design.AuxMaxdiam);
        return;
    default:
        chooseWire(Ctl::DemagWireDiamCombo, d.wires[4], design.DemagMaxdiam);
        return;
    }
}

// Returns false as soon as the wizard is not at the step about to be entered, or a Continue before
// step 7 leaves it where it was.
bool ForwardUser::enter(const UserDesign& d, const std::function<void(int step)>& atStep) {
    for (int step = 1; step <= 7; ++step) {
        if (window_.wizard().designStep() != step)
            return false;
        enterStep(step, d);
        if (atStep)
            atStep(step);
        // The last step shows its sheet in front of the wizard.
        auto* frame = qobject_cast<QMdiSubWindow*>(window_.parentWidget());
        QSignalSpy inFront(frame->mdiArea(), &QMdiArea::subWindowActivated);
        press(Ctl::ContinueButton);
        if (step < 7 && window_.wizard().designStep() == step)
            return false;
        // Only at step 7: success needs one recorded activation to be the child window that holds
        // the result sheet.
        if (step == 7)
            for (const QList<QVariant>& activated : inFront)
                if (window_.resultSheet() && activated.at(0).value<QMdiSubWindow*>() ==
                                                 window_.resultSheet()->parentWidget())
                    return true;
    }
    // Reached when step 7's Continue did not bring the sheet's child window forward.
    return false;
}

} // namespace kelmora::forward::test
