/*
 * KeyDrive works the program by keyboard alone, as a user would, and after each key checks that
 * the focus stays inside the window in front (front_) and that this window is the active one.
 * showTool sets front_ by tabbing along the strip of tool buttons, and cameToFront and
 * keyIntoWindow move it when a key brings up another child window or a window of its own. Each
 * step first asks stopped(), so once one check has failed the rest of a drive does nothing. Save
 * and open queue an answer in the fixture's file dialogs before the key is pressed, and print
 * counts the recording printer's output.
 */
#include "keyboard_drive.h"

#include "press_button.h"
#include "program_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

namespace kelmora::test {

namespace {

/// Once a step of a drive has failed, the keys after it would only pile
/// up failures that follow from it: the drive stops.
bool stopped() {
    return QTest::currentTestFailed();
}

// Records the failure at this point and returns null, so showTool can report and return in a
// single statement.
QWidget* failed(const QString& why) {
    QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    return nullptr;
}

} // namespace

QWidget* KeyDrive::showTool(int tool, const char* first) {
    // Button 0 clicked: tool 0 in front, the focus on its button, as the
    // program leaves it after every switch of tools.
    pressButton(child<QPushButton>(&f_.main(), "cmdMain0"), Press::Mouse);
    const QString button = QStringLiteral("cmdMain%1").arg(tool);
    // At most nine Tabs towards the tool's button; any stop outside the strip buttons and cmdHelp
    // fails at once, so a tab order that leaks off the strip is reported instead of walked
    // through.
    for (int i = 0; i < 9 && focusName() != button; ++i) {
        QTest::keyClick(focus(), Qt::Key_Tab);
        const QString on = focusName();
        if (!on.startsWith(QLatin1String("cmdMain")) && on != QLatin1String("cmdHelp"))
            return failed(QStringLiteral("Tab along the strip left it for %1").arg(on));
    }
    if (focusName() != button)
        return failed(QStringLiteral("Tab along the strip never reached %1").arg(button));
    // Space presses the focused strip button; the tool's window must then be the active child
    // window, or front_ would point at a window the user does not see.
    QTest::keyClick(focus(), Qt::Key_Space);
    front_ = f_.main().toolWindow(tool);
    QMdiSubWindow* active = f_.main().mdiArea()->activeSubWindow();
    if (!active || active->widget() != front_)
        return failed(QStringLiteral("Space on %1 left another tool in front").arg(button));
    // Tab on along the strip and out of it, into the tool in front.
    for (int i = 0; i < 10 && focus() && !front_->isAncestorOf(focus()); ++i)
        QTest::keyClick(focus(), Qt::Key_Tab);
    // The focus is checked against front_ before its name is compared, so a focus that never
    // entered the tool is reported as that fault.
    checkFocusInFront();
    if (focusName() != QString::fromLatin1(first))
        return failed(QStringLiteral("Tab from the strip came to %1, not %2")
                          .arg(focusName(), QString::fromLatin1(first)));
    return front_;
}

QWidget* KeyDrive::focus() const {
    return QApplication::focusWidget();
}

QString KeyDrive::focusName() const {
    QWidget* w = focus();
    // The box of an editable drop-down list counts as the list.
    if (w && w->objectName().isEmpty() && qobject_cast<QComboBox*>(w->parentWidget()))
        w = w->parentWidget();
    // With no focus the name is empty, so comparisons with an expected name fail instead of
    // dereferencing null.
    return w ? w->objectName() : QString();
}

void KeyDrive::checkFocusInFront() const {
    if (stopped())
        return;
    QWidget* w = focus();
    QVERIFY2(w, "no control has the focus");
    // A separate window is checked as the active top-level window; a child window is checked as
    // the active subwindow of the main window's MDI area.
    if (front_->isWindow()) {
        // A window of its own above the main window: it must be the active one.
        QVERIFY2(
            QApplication::activeWindow() == front_,
            qPrintable(QStringLiteral("%1 is not the active window").arg(front_->objectName())));
        QVERIFY2(front_->isAncestorOf(w),
                 qPrintable(QStringLiteral("the focus is on %1, outside %2")
                                .arg(focusName(), front_->objectName())));
        return;
    }
    QVERIFY2(front_->isAncestorOf(w),
             qPrintable(QStringLiteral("the focus is on %1 (%2), outside %3")
                            .arg(focusName(), QString::fromLatin1(w->metaObject()->className()),
                                 front_->objectName())));
    QMdiSubWindow* active = f_.main().mdiArea()->activeSubWindow();
    QVERIFY2(active && active->widget() == front_,
             qPrintable(
                 QStringLiteral("%1 is not the child window in front").arg(front_->objectName())));
}

// Unlike key, this sends without checking the focus afterwards, for keys that move front_ to
// another window.
void KeyDrive::sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (stopped())
        return;
    QWidget* w = focus();
    QVERIFY2(w, "no control has the focus for the key");
    // (A button may go with its window once it has clicked.)
    QList<QPointer<QAbstractButton>> buttons;
    // Buttons are gathered before the key, held by QPointer so that one deleted with its closing
    // window reads as null and counts as up.
    for (QAbstractButton* b : front_->findChildren<QAbstractButton*>())
        buttons << b;
    QTest::keyClick(w, key, modifiers);
    // An accelerator presses its button, which clicks once it comes up again.
    const auto up = [&buttons] {
        return std::none_of(buttons.begin(), buttons.end(),
                            [](const QPointer<QAbstractButton>& b) { return b && b->isDown(); });
    };
    // Only Alt keys wait, up to 2000 ms, for every button to come up, so the click an accelerator
    // starts has happened before the next step.
    if (modifiers & Qt::AltModifier)
        QVERIFY(QTest::qWaitFor(up, 2000));
}

void KeyDrive::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    sendKey(key, modifiers);
    checkFocusInFront();
}

void KeyDrive::accelerator(Qt::Key letter) {
    key(letter, Qt::AltModifier);
}

void KeyDrive::cameToFront(const char* window) {
    if (stopped())
        return;
    // The window system hands the activation on a moment after a window of
    // its own goes.
    static_cast<void>(QTest::qWaitFor([] { return QApplication::focusWidget() != nullptr; }, 2000));
    QMdiSubWindow* active = f_.main().mdiArea()->activeSubWindow();
    QVERIFY2(active && active->widget(), "no child window is in front");
    QCOMPARE(active->widget()->objectName(), QString::fromLatin1(window));
    front_ = active->widget();
    checkFocusInFront();
}

// For keys that open a window of its own: waits for an active window other than the main window,
// which then becomes front_.
void KeyDrive::keyIntoWindow(Qt::Key key, const char* window) {
    sendKey(key, Qt::NoModifier);
    if (stopped())
        return;
    // The window manager activates it a moment after it shows.
    const auto cameUp = [this] {
        QWidget* active = QApplication::activeWindow();
        return active && active != f_.main().window();
    };
    QVERIFY2(QTest::qWaitFor(cameUp, 2000), "no window of its own came up");
    QWidget* active = QApplication::activeWindow();
    QCOMPARE(active->objectName(), QString::fromLatin1(window));
    front_ = active;
    checkFocusInFront();
}

// For keys that bring up another child window: front_ becomes whatever subwindow is active
// afterwards, once its name matches.
void KeyDrive::keyInto(Qt::Key key, const char* window) {
    sendKey(key, Qt::NoModifier);
    cameToFront(window);
}

void KeyDrive::acceleratorInto(Qt::Key letter, const char* window) {
    sendKey(letter, Qt::AltModifier);
    cameToFront(window);
}

void KeyDrive::tab(const char* expected) {
    if (stopped())
        return;
    key(Qt::Key_Tab);
    QCOMPARE(focusName(), QString::fromLatin1(expected));
}

void KeyDrive::backTab(const char* expected) {
    if (stopped())
        return;
    key(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QString::fromLatin1(expected));
}

void KeyDrive::tabOutToStrip() {
    if (stopped())
        return;
    sendKey(Qt::Key_Tab, Qt::NoModifier);
    QCOMPARE(focusName(), QStringLiteral("cmdMain0"));
    QMdiSubWindow* active = f_.main().mdiArea()->activeSubWindow();
    QVERIFY2(active && active->widget() == front_,
             "Tab out of the window left another child window in front");
}

void KeyDrive::tabTo(const char* control) {
    if (stopped())
        return;
    const QString name = QString::fromLatin1(control);
    // At most 80 Tabs; stopped() is in the condition because key may fail partway, and further
    // Tabs would only add failures.
    for (int i = 0; i < 80 && focusName() != name && !stopped(); ++i)
        key(Qt::Key_Tab);
    QCOMPARE(focusName(), name);
}

void KeyDrive::enter(const char* expected) {
    if (stopped())
        return;
    key(Qt::Key_Return);
    QCOMPARE(focusName(), QString::fromLatin1(expected));
}

void KeyDrive::typeOver(const QString& text) {
    if (stopped())
        return;
    // Ctrl+A selects the whole box so the typed text replaces it; the box must then hold exactly
    // the typed text.
    key(Qt::Key_A, Qt::ControlModifier);
    if (!focus())
        return;
    QTest::keyClicks(focus(), text);
    checkFocusInFront();
    QLineEdit* box = editOf(front_, focusName());
    QVERIFY2(box, qPrintable(focusName() + QStringLiteral(" is no box to type in")));
    QCOMPARE(box->text(), text);
}

void KeyDrive::choose(const QString& entry) {
    if (stopped())
        return;
    QWidget* w = focus();
    const auto current = [w] {
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->currentText();
        if (auto* list = qobject_cast<QListWidget*>(w))
            return list->currentItem() ? list->currentItem()->text() : QString();
        return QString();
    };
    key(Qt::Key_Home);
    // Home, then Down until the entry shows; a Down that leaves the entry unchanged means the end
    // of the list. With A, B, C and entry D: A, B, C, C again, stop, fail.
    for (int i = 0; i < 500 && current() != entry; ++i) {
        const QString before = current();
        key(Qt::Key_Down);
        if (current() == before)
            break;
    }
    QVERIFY2(current() == entry,
             qPrintable(QStringLiteral("%1 offers no %2").arg(focusName(), entry)));
}

void KeyDrive::save(const QString& path) {
    if (stopped())
        return;
    // The answer is queued before Ctrl+S so the file dialog the key opens takes it; a missing or
    // empty file has size 0 and fails.
    f_.services().fileDialogs.answers.push_back(path);
    key(Qt::Key_S, Qt::ControlModifier);
    QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path + QStringLiteral(" was not saved")));
}

void KeyDrive::open(const QString& path) {
    if (stopped())
        return;
    f_.services().fileDialogs.answers.push_back(path);
    key(Qt::Key_O, Qt::ControlModifier);
}

// Open leaves the focus on the tool's strip button with the same child window in front; up to ten
// Tabs lead back into it.
void KeyDrive::openToStrip(const QString& path, int tool, const char* first) {
    if (stopped())
        return;
    f_.services().fileDialogs.answers.push_back(path);
    sendKey(Qt::Key_O, Qt::ControlModifier);
    const QString button = QStringLiteral("cmdMain%1").arg(tool);
    QCOMPARE(focusName(), button);
    QMdiSubWindow* active = f_.main().mdiArea()->activeSubWindow();
    QVERIFY2(active && active->widget() == front_, "Open left another child window in front");
    for (int i = 0; i < 10 && focus() && !front_->isAncestorOf(focus()); ++i)
        QTest::keyClick(focus(), Qt::Key_Tab);
    checkFocusInFront();
    QCOMPARE(focusName(), QString::fromLatin1(first));
}

void KeyDrive::print() {
    if (stopped())
        return;
    const RecordingPrinter& printer = f_.services().printer;
    // Reports and drawings are counted together, so one Ctrl+P must add exactly one of either.
    const std::size_t before = printer.reports.size() + printer.drawings.size();
    key(Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(printer.reports.size() + printer.drawings.size(), before + 1);
}

} // namespace kelmora::test
