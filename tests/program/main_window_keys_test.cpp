// Guards the main window used by keyboard alone: Tab from its buttons goes
// into the tool in front and never into a covered window (which it raised,
// while Save and Print went on acting on the tool in front), Tab and Shift+Tab
// at the tool's edges come back to the buttons, and a menu opened by key or by
// mouse is not leaving the box typed in (no check, no calculation, the focus
// back in the box with its typing), File Exit ends at once, and Save and Print
// still check and take the typing first.
#include "press_button.h"
#include "program_fixture.h"
#include "program_helpers.h"

#include "shell/app_state.h"
#include "shell/tool_captions.h"
#include "shell/tool_registry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace kelmora;
using test::child;

namespace {

const QString kPrintQuestion =
    QStringLiteral("Do you want to print this calculation, selection or design?");

/// The child window on top of the tools' area.
QMdiSubWindow* front(const shell::MainWindow& m) {
    const auto frames = m.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

/// A key as the user presses it: to the menu open, else to the control that
/// has the keyboard.
void key(shell::MainWindow& m, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = QApplication::activePopupWidget();
    if (!to)
        to = QApplication::focusWidget();
    QTest::keyClick(to ? to : &m, k, modifiers);
}

QString nameOf(const QWidget* w) {
    return w ? w->objectName() + QStringLiteral(" (") + w->metaObject()->className() +
                   QStringLiteral(")")
             : QStringLiteral("nothing");
}

/// What every box of a window shows.
QStringList boxTexts(const QWidget* window) {
    QStringList texts;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        texts << box->objectName() + QLatin1Char('=') + box->text();
    return texts;
}

QPushButton* stripButton(const shell::MainWindow& m, int tool) {
    return child<QPushButton>(&m, qPrintable(QStringLiteral("cmdMain%1").arg(tool)));
}

/// Tab, or Shift+Tab, along the strip from the button with the focus to `to`.
void alongStrip(shell::MainWindow& m, const QWidget* to, bool next) {
    for (int n = 0; n < 9 && QApplication::focusWidget() != to; ++n) {
        const QWidget* on = QApplication::focusWidget();
        QVERIFY2(on && on->parentWidget()->objectName() == QStringLiteral("panMainMenu"),
                 qPrintable(nameOf(on)));
        key(m, next ? Qt::Key_Tab : Qt::Key_Backtab);
    }
    QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(to));
}

} // namespace

class MainWindowKeysTest : public QObject {
    Q_OBJECT

private slots:
    void tabFromTheButtonsGoesIntoTheToolInFrontAndBack_data() {
        QTest::addColumn<int>("tool");
        /// What the user does in the tool next: "box=text" typed and Enter, or
        /// a button or check box pressed by the space bar.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("window");  ///< the window then in front, "" the tool's own
        QTest::addColumn<QString>("refusal"); ///< what Save says before a design, "" it saves
        const QString notEntered = QStringLiteral("Please enter all data before saving.");
        for (int tool = 0; tool < shell::kToolCount; ++tool)
            QTest::newRow(qPrintable(shell::toolCaption(tool)))
                << tool << QStringList() << QString()
                << (tool == 2 || tool == 3 ? notEntered : QString());
        QTest::newRow("user-defined cores")
            << 0 << QStringList{"cmdGoUserdef"} << "frmALUserdefCore" << QString();
        QTest::newRow("core selection's graph")
            << 1
            << QStringList{"Power_text=10", "frequency_text=100", "E_check", "Go_Command",
                           "calc_command"}
            << "TrafoGrafiek_form" << QString();
    }

    // The program as it starts itself: tool 0's window first and beneath
    // every other tool's.
    void tabFromTheButtonsGoesIntoTheToolInFrontAndBack() {
        QFETCH(int, tool);
        QFETCH(QStringList, steps);
        QFETCH(QString, window);
        QFETCH(QString, refusal);
        test::ProgramFixture f(shell::StartUpLoads::AfterFirstPaint);
        shell::MainWindow& m = f.main();
        test::pressButton(stripButton(m, tool), test::Press::Space);
        QWidget* own = m.toolWindow(tool);
        for (const QString& step : steps)
            if (step.contains(QLatin1Char('=')))
                test::enter(own, qPrintable(step.section(QLatin1Char('='), 0, 0)),
                            step.section(QLatin1Char('='), 1));
            else
                test::pressButton(child<QAbstractButton>(own, qPrintable(step)),
                                  test::Press::Space);
        QCOMPARE(f.services().messages.texts(), QStringList());
        QMdiSubWindow* frame = front(m);
        QVERIFY(frame);
        if (window.isEmpty())
            QCOMPARE(frame, m.subWindow(shell::toolSlot(tool)));
        else
            QCOMPARE(frame->widget()->objectName(), window);
        QCOMPARE(shell::appState().CurrentTool, tool);
        // Back on the strip by its Help button.
        auto* help = child<QPushButton>(&m, "cmdHelp");
        test::pressButton(help, test::Press::Space);
        QCOMPARE(QApplication::focusWidget(), help);
        f.services().messages.clear();

        // Help, its neighbour and then the first control of the tool in front.
        key(m, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stripButton(m, 7));
        key(m, Qt::Key_Tab);
        QVERIFY2(frame->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(nameOf(QApplication::focusWidget())));
        QCOMPARE(front(m), frame);
        QCOMPARE(m.mdiArea()->activeSubWindow(), frame);

        QWidget* first = QApplication::focusWidget();
        // Shift+Tab from there is back on the strip's last button, and
        // Shift+Tab from the strip's first button the tool's last control.
        key(m, Qt::Key_Backtab);
        QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(stripButton(m, 7)));
        alongStrip(m, stripButton(m, 0), false);
        key(m, Qt::Key_Backtab);
        QWidget* last = QApplication::focusWidget();
        QVERIFY2(frame->isAncestorOf(last), qPrintable(nameOf(last)));
        QCOMPARE(front(m), frame);
        // A grid that takes Tab for its own cells ends the ways there.
        const auto keepsTab = [](const QWidget* w) {
            const auto* grid = qobject_cast<const QAbstractItemView*>(w);
            return grid && grid->tabKeyNavigation();
        };
        if (!keepsTab(last)) {
            // Tab from there: the strip's first button, and along the strip
            // into the tool again.
            key(m, Qt::Key_Tab);
            QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(stripButton(m, 0)));
            alongStrip(m, stripButton(m, 7), true);
            key(m, Qt::Key_Tab);
            QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(first));

            // From the first control Tab takes every control of the tool in turn
            // up to the last, nothing outside it, and Shift+Tab the same way back.
            QWidgetList forward{first};
            while (forward.back() != last && !keepsTab(forward.back()) && forward.size() < 400) {
                key(m, Qt::Key_Tab);
                QCOMPARE(front(m), frame);
                QVERIFY2(frame->isAncestorOf(QApplication::focusWidget()),
                         qPrintable(nameOf(QApplication::focusWidget())));
                forward << QApplication::focusWidget();
            }
            if (!keepsTab(forward.back())) {
                QCOMPARE(nameOf(forward.back()), nameOf(last));
                QWidgetList backward{last};
                while (backward.front() != first && backward.size() < 400) {
                    key(m, Qt::Key_Backtab);
                    QCOMPARE(front(m), frame);
                    backward.prepend(QApplication::focusWidget());
                }
                QCOMPARE(backward, forward);
            }
        }
        // Untouched boxes left by Tab change nothing.
        QCOMPARE(f.services().messages.texts(), QStringList());

        // Save and Print act on the tool in front: the file is its own (or
        // its refusal of a design not entered yet), so is the print-out.
        const QString saved = f.path(QStringLiteral("front.log"));
        f.services().fileDialogs.answers.push_back(saved);
        key(m, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!f.services().fileDialogs.requests.empty());
        QCOMPARE(f.services().fileDialogs.requests.back().title,
                 QStringLiteral("Save ") + shell::toolCaption(tool));
        if (refusal.isEmpty())
            // The entry file's header: the caption of the tool that wrote it.
            QCOMPARE(QString::fromLatin1(test::bytesOf(saved).left(38)).trimmed(),
                     shell::toolCaption(tool));
        else
            QCOMPARE(f.services().messages.texts(), QStringList{refusal});
        QCOMPARE(shell::appState().CurrentTool, tool);
        QCOMPARE(front(m), frame);
        if (m.findChild<QAction*>("mnuFilePrint")->isEnabled()) {
            f.services().messages.clear();
            f.services().messages.script = {platform::Answer::Ok};
            const test::RecordingPrinter& printer = f.services().printer;
            const std::size_t before = printer.reports.size() + printer.drawings.size();
            key(m, Qt::Key_P, Qt::ControlModifier);
            QCOMPARE(f.services().messages.texts().value(0), kPrintQuestion);
            if (f.services().messages.shown.size() == 1)
                QCOMPARE(printer.reports.size() + printer.drawings.size(), before + 1);
            QCOMPARE(front(m), frame);
        }
    }

    void aMenuIsNotLeavingTheBoxTypedIn_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("check"); ///< the message leaving the box shows, "" none
        QTest::newRow("inductance factor, AL beyond µi")
            << 0 << "txtAL"
            << "7095" << QStringLiteral("µe > µi = 1430\rimpossible ! ");
        QTest::newRow("inductance factor, a valid AL") << 0 << "txtAL"
                                                       << "500" << QString();
        QTest::newRow("inductor, ambient temperature out of range")
            << 4 << "txtTempAmb"
            << "-50" << QStringLiteral("Value should be greater than -20\rand smaller than 130");
        QTest::newRow("power inductor, µe beyond its maximum")
            << 7 << "cboMue"
            << "1e9"
            << QStringLiteral("The effective permeability exceeded maximum\r\nin case of minimum "
                              "parasitic gap of 6.3 µm!!\r\n\nOK will limit the effective "
                              "permeability to maximum !!");
    }

    void aMenuIsNotLeavingTheBoxTypedIn() {
        QFETCH(int, tool);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, check);
        test::ProgramFixture f;
        shell::MainWindow& m = f.main();
        test::pressButton(stripButton(m, tool), test::Press::Space);
        QWidget* window = m.toolWindow(tool);
        auto* edit = child<QLineEdit>(window, qPrintable(box));
        test::type(window, qPrintable(box), text);
        const QStringList typed = boxTexts(window);
        QMenuBar* bar = m.menuBar();
        auto* file = m.findChild<QMenu*>("mnuFile");
        auto* tools = m.findChild<QMenu*>("mnuTools");
        const auto byMouse = [bar](QMenu* menu) {
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(menu->menuAction()).center());
        };
        struct Way {
            const char* named;
            QMenu* menu;
            std::function<void()> open;
        } const ways[] = {
            {"Alt+F", file, [&] { key(m, Qt::Key_F, Qt::AltModifier); }},
            {"Alt+T", tools, [&] { key(m, Qt::Key_T, Qt::AltModifier); }},
            {"File by mouse", file, [&] { byMouse(file); }},
            {"Tools by mouse", tools, [&] { byMouse(tools); }},
        };
        for (const Way& way : ways) {
            way.open();
            QTRY_VERIFY2(way.menu->isVisible(), way.named);
            QVERIFY2(f.services().messages.shown.empty(),
                     qPrintable(way.named + QStringLiteral(": ") +
                                f.services().messages.texts().join(QStringLiteral(" | "))));
            // Escape closes the menu, and once more leaves the menu bar.
            key(m, Qt::Key_Escape);
            QTRY_VERIFY2(!way.menu->isVisible(), way.named);
            if (QApplication::focusWidget() == bar)
                key(m, Qt::Key_Escape);
            QTRY_COMPARE(nameOf(QApplication::focusWidget()), nameOf(edit));
            QCOMPARE(edit->text(), text);
            QCOMPARE(boxTexts(window), typed);
            QVERIFY2(f.services().messages.shown.empty(),
                     qPrintable(way.named + QStringLiteral(": ") +
                                f.services().messages.texts().join(QStringLiteral(" | "))));
        }

        // Save and Print, by their keys, from the menu by keys and by mouse,
        // take the typing before they write or print: the box's check, or
        // the value taken (each time another one for a valid value).
        QAction* save = m.findChild<QAction*>("mnuFileSave");
        QAction* print = m.findChild<QAction*>("mnuFilePrint");
        const auto fromMenu = [&](QAction* item, bool mouse) {
            if (mouse) {
                byMouse(file);
                QTRY_VERIFY(file->isVisible());
                QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(item).center());
            } else {
                key(m, Qt::Key_F, Qt::AltModifier);
                QTRY_VERIFY(file->isVisible());
                key(m, item == save ? Qt::Key_S : Qt::Key_P);
            }
        };
        struct Command {
            const char* named;
            bool prints;
            std::function<void()> give;
        } const commands[] = {
            {"Ctrl+S", false, [&] { key(m, Qt::Key_S, Qt::ControlModifier); }},
            {"Alt+F, S", false, [&] { fromMenu(save, false); }},
            {"File Save by mouse", false, [&] { fromMenu(save, true); }},
            {"Ctrl+P", true, [&] { key(m, Qt::Key_P, Qt::ControlModifier); }},
            {"Alt+F, P", true, [&] { fromMenu(print, false); }},
            {"File Print by mouse", true, [&] { fromMenu(print, true); }},
        };
        int again = 0;
        for (const Command& command : commands) {
            f.services().messages.clear();
            if (again++ > 0)
                test::type(window, qPrintable(box),
                           check.isEmpty() ? QString::number(text.toInt() - 50 * again) : text);
            const QStringList pending = boxTexts(window);
            f.services().fileDialogs.answers.push_back(f.path(QStringLiteral("typed.log")));
            f.services().messages.script = {platform::Answer::Ok};
            command.give();
            if (QTest::currentTestFailed())
                return;
            QStringList expected;
            if (command.prints)
                expected << kPrintQuestion;
            if (!check.isEmpty())
                expected << check;
            QVERIFY2(f.services().messages.texts() == expected,
                     qPrintable(command.named + QStringLiteral(": ") +
                                f.services().messages.texts().join(" | ")));
            if (check.isEmpty())
                QVERIFY2(boxTexts(window) != pending, command.named);
        }
    }

    void exitEndsTheProgramAtOnceWithATypingPending_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byMouse");
        for (const bool mouse : {false, true}) {
            const char* how = mouse ? "by mouse" : "by Alt+F, X";
            QTest::addRow("inductance factor %s", how) << 0 << "txtAL"
                                                       << "7095" << mouse;
            QTest::addRow("inductor %s", how) << 4 << "txtTempAmb"
                                              << "-50" << mouse;
            QTest::addRow("power inductor %s", how) << 7 << "cboMue"
                                                    << "1e9" << mouse;
        }
    }

    void exitEndsTheProgramAtOnceWithATypingPending() {
        QFETCH(int, tool);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, byMouse);
        test::ProgramFixture f;
        shell::MainWindow& m = f.main();
        test::pressButton(stripButton(m, tool), test::Press::Space);
        test::type(m.toolWindow(tool), qPrintable(box), text);
        auto* file = m.findChild<QMenu*>("mnuFile");
        if (byMouse) {
            QTest::mouseClick(m.menuBar(), Qt::LeftButton, {},
                              m.menuBar()->actionGeometry(file->menuAction()).center());
            QTRY_VERIFY(file->isVisible());
            QTest::mouseClick(file, Qt::LeftButton, {},
                              file->actionGeometry(m.findChild<QAction*>("mnuFileExit")).center());
        } else {
            key(m, Qt::Key_F, Qt::AltModifier);
            QTRY_VERIFY(file->isVisible());
            key(m, Qt::Key_X);
        }
        QTRY_VERIFY(!m.isVisible());
        QCOMPARE(f.services().messages.texts(), QStringList());
    }
};

QTEST_MAIN(MainWindowKeysTest)
#include "main_window_keys_test.moc"
