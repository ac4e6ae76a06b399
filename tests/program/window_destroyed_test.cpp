// Guards against handlers that run on a window being destroyed: with the
// main window destroyed while shown, a drop-down list of the tool in front
// open and the keyboard in a control with a leave or focus handler (a typed
// box, a list, a button, any control of a wizard or of the waveform entry),
// none of them may act on the half-destroyed windows; nor when a tool window
// is destroyed on its own. The sanitizers of the test build stop the program
// at the first member call on a window whose own part is gone.
#include "press_button.h"
#include "program_fixture.h"
#include "program_helpers.h"

#include "shell/tool_registry.h"
#include "shell/tool_window.h"
#include "shell/widgets/event_filters.h"
#include "shell/widgets/value_box.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The sanitizers are this test's oracle: without them a handler that runs on
// a half-destroyed window may well go unnoticed. The project builds Address-
// and UndefinedBehaviorSanitizer together, so the one shows the other.
#if defined(__SANITIZE_ADDRESS__)
#define KELMORA_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELMORA_TEST_SANITIZED 1
#endif
#endif

using namespace kelmora;

namespace {

// The tool window of a slot: tools 0 to 7 and tool 0's user-defined-core window.
shell::ToolWindow* slotWindow(shell::MainWindow& main, int slot) {
    if (slot == static_cast<int>(shell::ToolSlot::UserDefinedCores))
        return main.userDefinedCoreWindow();
    return main.toolWindow(slot);
}

// Where a control of `slot` takes the focus with a list of the tool in front
// open: tool 0 and its user-defined-core window stay in sight beneath every
// other tool, so the flyback stands in front of them (its "Core family"
// list opened); any other tool stands in front itself.
int frontTool(int slot) {
    const bool beneath = slot == 0 || slot == static_cast<int>(shell::ToolSlot::UserDefinedCores);
    return beneath ? 2 : slot;
}

// A key and focus filter on the control, or on the edit of a drop-down list
// that takes typing.
bool hasHandlerFilter(const QWidget* w) {
    const auto* list = qobject_cast<const QComboBox*>(w);
    if (list && list->lineEdit() && hasHandlerFilter(list->lineEdit()))
        return true;
    for (const QObject* c : w->children())
        if (dynamic_cast<const widgets::KeyFocusFilter*>(c) ||
            dynamic_cast<const widgets::FocusInFilter*>(c))
            return true;
    return false;
}

// The windows whose view watches every control for the focus: the wizards,
// whose binding tells their model where the focus went, and the power loss
// calculation, whose waveform entry does.
bool watchesEveryControl(int slot) {
    return slot == 2 || slot == 3 || slot == 6;
}

// The controls of a window with a leave or focus handler: the value boxes
// (their leaving runs the window's check of a typed value), the controls
// with a key and focus filter, and in a window that watches them all every
// control that takes the keyboard. Internal parts of compound controls (the
// edit of an editable drop-down list, the bar of a tab widget) go with their
// control.
QList<QWidget*> focusControls(int slot, QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisible() || !w->isEnabled() || w->focusProxy())
            continue;
        if (qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        const auto* box = qobject_cast<widgets::ValueBox*>(w);
        if ((box && !box->isReadOnly()) || hasHandlerFilter(w) ||
            (watchesEveryControl(slot) && (w->focusPolicy() & Qt::TabFocus)))
            found << w;
    }
    return found;
}

// The position of `w` among the controls of its window with its name.
int ordinal(QWidget* window, QWidget* w) {
    return window->findChildren<QWidget*>(w->objectName()).indexOf(w);
}

// Opens a drop-down list of the tool in front as the user opens it: the
// flyback's "Core family" or the first list of the tool by the keyboard
// (Space, F4 in one that takes typing), or the main window's File menu by
// Alt+F where the tool has no list. True once a popup stands open.
bool openList(shell::MainWindow& main, QWidget* front) {
    QComboBox* list = front->findChild<QComboBox*>(QStringLiteral("Corefamily_combo"));
    if (!list || !list->isVisible()) {
        list = nullptr;
        for (QComboBox* c : front->findChildren<QComboBox*>())
            if (c->isVisible() && c->isEnabled() && c->count() > 0 &&
                (!list || (list->isEditable() && !c->isEditable())))
                list = c;
    }
    if (list) {
        list->setFocus(Qt::TabFocusReason);
        QTest::keyClick(list, list->isEditable() ? Qt::Key_F4 : Qt::Key_Space);
    } else {
        QTest::keyClick(&main, Qt::Key_F, Qt::AltModifier);
    }
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; });
}

// The states beyond the one each window starts in whose controls differ:
// the power inductor's typed dimensions (its core option "User defined
// cores") and the power loss calculation's custom waveform entry, a window
// of its own.
const QList<std::pair<int, QString>> kStates = {{0, {}}, {1, {}},
                                                {2, {}}, {3, {}},
                                                {4, {}}, {5, {}},
                                                {6, {}}, {6, QStringLiteral("Wave_form")},
                                                {7, {}}, {7, QStringLiteral("optUserdef")},
                                                {8, {}}};

// Brings the window of `slot` in `state` into sight as its controls are
// used: the tool in front, or tool 0 and its user-defined-core window beneath
// the flyback. Returns the window whose controls are listed, null where it
// did not come up.
QWidget* bringUp(shell::MainWindow& main, int slot, const QString& state) {
    if (slot == static_cast<int>(shell::ToolSlot::UserDefinedCores))
        shell::PlaceToolForm(slotWindow(main, slot));
    main.showTool(frontTool(slot));
    QWidget* window = slotWindow(main, slot);
    if (state == QStringLiteral("Wave_form")) {
        window->findChild<QComboBox*>(QStringLiteral("Waveform_Combo"))->setCurrentIndex(1);
        test::pressButton(window->findChild<QPushButton*>(QStringLiteral("Draw_button")),
                          test::Press::Mouse);
        QWidget* wave = window->findChild<QWidget*>(state);
        if (!wave || !QTest::qWaitFor([wave] { return QApplication::activeWindow() == wave; }))
            return nullptr;
        return wave;
    }
    if (!state.isEmpty())
        test::pressButton(window->findChild<QAbstractButton*>(state), test::Press::Mouse);
    return window;
}

} // namespace

class WindowDestroyedTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
#ifndef KELMORA_TEST_SANITIZED
        QFAIL("this test catches its faults only in the sanitized build (-DKELMORA_SANITIZE=ON, "
              "as scripts/test.sh builds it)");
#endif
    }

    void destroyedWithFocusIn_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("nth");
        for (const auto& [slot, state] : kStates) {
            test::ProgramFixture f;
            QWidget* window = bringUp(f.main(), slot, state);
            if (!window)
                qFatal("slot %d: %s did not come up", slot, qPrintable(state));
            const QString tag =
                QStringLiteral("slot%1").arg(slot) + (state.isEmpty() ? state : '-' + state);
            for (QWidget* w : focusControls(slot, window))
                QTest::addRow("%s-%s-%d", qPrintable(tag), qPrintable(w->objectName()),
                              ordinal(window, w))
                    << slot << state << w->objectName() << ordinal(window, w);
        }
    }

    // The user's last steps before the window goes: the list of the tool in
    // front opened (the waveform entry, a window of its own that closes when
    // another takes the activation, stays in front instead), the control
    // clicked into and typed into where it is a box, and the main window
    // destroyed with all of it as it stands.
    void destroyedWithFocusIn() {
        test::ProgramFixture f;
        focusInControl(f);
    }

    // A tool window destroyed on its own, outside the main window's
    // destruction: one control of each kind of handler.
    void toolWindowDestroyedAlone_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("nth");
        QTest::newRow("mating face list, leave filter") << 0 << QString() << "cboMatFaceIn" << 0;
        QTest::newRow("value box") << 0 << QString() << "txtL" << 0;
        QTest::newRow("Go, leave filter") << 4 << QString() << "cmdGo" << 0;
        QTest::newRow("wizard box, bound") << 2 << QString() << "input_text_0" << 0;
        QTest::newRow("dimension box, leave filter")
            << 7 << QStringLiteral("optUserdef") << "cboLeff" << 0;
    }

    void toolWindowDestroyedAlone() {
        test::ProgramFixture f;
        QFETCH(int, slot);
        focusInControl(f);
        if (!QTest::currentTestFailed())
            delete slotWindow(f.main(), slot);
    }

private:
    // Brings the row's control into sight, opens a list of the tool in front
    // and gives the control the focus, typed into where it is a box.
    static void focusInControl(test::ProgramFixture& f) {
        QFETCH(int, slot);
        QFETCH(QString, state);
        QFETCH(QString, control);
        QFETCH(int, nth);
        QWidget* window = bringUp(f.main(), slot, state);
        QVERIFY2(window, qPrintable(state));
        const QList<QWidget*> named = window->findChildren<QWidget*>(control);
        QVERIFY2(nth < named.size(), qPrintable(control));
        QWidget* target = named[nth];
        QVERIFY2(target->isVisible(), qPrintable(control));
        if (!window->isWindow())
            QVERIFY(openList(f.main(), f.main().toolWindow(frontTool(slot))));
        target->setFocus(Qt::MouseFocusReason);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused == target || target->isAncestorOf(focused), qPrintable(control));
        if (auto* box = qobject_cast<QLineEdit*>(focused); box && !box->isReadOnly()) {
            // Typed over with its own text: changed by the user, and what
            // leaving it checks is the value it showed.
            const QString text = box->text().isEmpty() ? QStringLiteral("1") : box->text();
            box->selectAll();
            QTest::keyClicks(box, text);
            if (auto* value = qobject_cast<widgets::ValueBox*>(box))
                QVERIFY(value->changedByUser());
        }
    }
};

QTEST_MAIN(WindowDestroyedTest)
#include "window_destroyed_test.moc"
