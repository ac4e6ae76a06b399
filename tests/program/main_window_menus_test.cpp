// Guards the menus while a box holds a typing not left yet: a menu opened by
// key (Alt and its letter) or by mouse is not leaving the box (no check, no
// calculation; the focus back in the box with its typing when the menu
// closes), File Exit by Alt+F, X or by mouse ends the program at once, and
// Save and Print, by their keys or from the menu, still check and take the
// typing first.
#include "main_window_keys.h"
#include "press_button.h"
#include "program_fixture.h"
#include "program_helpers.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace kelmora;
using namespace kelmora::test;

namespace {

/// What every box of a window shows.
QStringList boxTexts(const QWidget* window) {
    // Collects one "objectName=text" entry for each QLineEdit anywhere beneath the window, so two
    // snapshots compare equal only when every box still shows the same text.
    QStringList texts;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>())
        texts << box->objectName() + QLatin1Char('=') + box->text();
    return texts;
}

} // namespace

// Each test opens a tool by its strip button and leaves a typing in a box not yet left, then
// drives the menus by keys and by mouse through the shared helpers of main_window_keys.h.
class MainWindowMenusTest : public QObject {
    Q_OBJECT

private slots:
    // One row per box: the tool's index, the box's object name, the text typed into it, and the
    // message its check shows on leaving, empty when the value is valid.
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

    // Two phases: the four ways of opening a menu must leave the typing untouched, then the six
    // Save and Print commands must each run the box's check, or take its value, before acting.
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
        // The snapshot is taken before any menu opens, so each later comparison shows that no menu
        // took the value or recalculated the other boxes.
        const QStringList typed = boxTexts(window);
        QMenuBar* bar = m.menuBar();
        auto* file = m.findChild<QMenu*>("mnuFile");
        auto* tools = m.findChild<QMenu*>("mnuTools");
        // Clicks the centre of the menu's title on the bar, where a user's mouse opens it.
        const auto byMouse = [bar](QMenu* menu) {
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(menu->menuAction()).center());
        };
        struct Way {
            const char* named;
            QMenu* menu;
            std::function<void()> open;
        } const ways[] = {
            {"Alt+F", file, [&] { pressKey(m, Qt::Key_F, Qt::AltModifier); }},
            {"Alt+T", tools, [&] { pressKey(m, Qt::Key_T, Qt::AltModifier); }},
            {"File by mouse", file, [&] { byMouse(file); }},
            {"Tools by mouse", tools, [&] { byMouse(tools); }},
        };
        // Every way starts from the same state: the previous way ended with the menu closed and
        // the focus back in the box.
        for (const Way& way : ways) {
            way.open();
            QTRY_VERIFY2(way.menu->isVisible(), way.named);
            QVERIFY2(f.services().messages.shown.empty(),
                     qPrintable(way.named + QStringLiteral(": ") +
                                f.services().messages.texts().join(QStringLiteral(" | "))));
            // Escape closes the menu, and once more leaves the menu bar.
            pressKey(m, Qt::Key_Escape);
            // QTRY polls the event loop until the menu has hidden, since closing a popup is
            // handled through events.
            QTRY_VERIFY2(!way.menu->isVisible(), way.named);
            // After a menu opened by Alt, the first Escape can leave the keyboard on the bar; only
            // then is a second Escape needed to return to the box.
            if (QApplication::focusWidget() == bar)
                pressKey(m, Qt::Key_Escape);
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
        // Opens File, then picks the item by a click on its centre or by its letter; the menu must
        // be showing first, or the click or letter would land on nothing.
        const auto fromMenu = [&](QAction* item, bool mouse) {
            if (mouse) {
                byMouse(file);
                QTRY_VERIFY(file->isVisible());
                QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(item).center());
            } else {
                pressKey(m, Qt::Key_F, Qt::AltModifier);
                QTRY_VERIFY(file->isVisible());
                pressKey(m, item == save ? Qt::Key_S : Qt::Key_P);
            }
        };
        struct Command {
            const char* named;
            bool prints;
            std::function<void()> give;
        } const commands[] = {
            {"Ctrl+S", false, [&] { pressKey(m, Qt::Key_S, Qt::ControlModifier); }},
            {"Alt+F, S", false, [&] { fromMenu(save, false); }},
            {"File Save by mouse", false, [&] { fromMenu(save, true); }},
            {"Ctrl+P", true, [&] { pressKey(m, Qt::Key_P, Qt::ControlModifier); }},
            {"Alt+F, P", true, [&] { fromMenu(print, false); }},
            {"File Print by mouse", true, [&] { fromMenu(print, true); }},
        };
        // Counts the commands, so only the first uses the typing made at the start. Later ones
        // retype: the same text when the check fires, else a new number each time, e.g. "500"
        // gives 400, 350, 300, 250, 200, so the taken value always differs from the last.
        int again = 0;
        for (const Command& command : commands) {
            f.services().messages.clear();
            if (again++ > 0)
                test::type(window, qPrintable(box),
                           check.isEmpty() ? QString::number(text.toInt() - 50 * again) : text);
            const QStringList pending = boxTexts(window);
            // Save's file dialog gets a path ready, and Ok answers the print question and the
            // check's message.
            f.services().fileDialogs.answers.push_back(f.path(QStringLiteral("typed.log")));
            f.services().messages.script = {platform::Answer::Ok};
            command.give();
            // A failed QTRY inside a command's lambda returns only from the lambda, so the test
            // stops here rather than go on with a menu perhaps still open.
            if (QTest::currentTestFailed())
                return;
            // Print asks its question first, and only after it is the box's check shown.
            QStringList expected;
            if (command.prints)
                expected << printQuestion();
            if (!check.isEmpty())
                expected << check;
            QVERIFY2(f.services().messages.texts() == expected,
                     qPrintable(command.named + QStringLiteral(": ") +
                                f.services().messages.texts().join(" | ")));
            // With a valid value, taking it changes some box's text, which shows the typing was
            // taken before the command wrote or printed.
            if (check.isEmpty())
                QVERIFY2(boxTexts(window) != pending, command.named);
        }
    }

    // Each row pairs a tool with a box and its invalid text, once for Alt+F, X and once for the
    // mouse; addRow puts the way into the row's name.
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
        // The typing stays pending, with the focus still in the box, while Exit is chosen.
        test::type(m.toolWindow(tool), qPrintable(box), text);
        auto* file = m.findChild<QMenu*>("mnuFile");
        if (byMouse) {
            QTest::mouseClick(m.menuBar(), Qt::LeftButton, {},
                              m.menuBar()->actionGeometry(file->menuAction()).center());
            QTRY_VERIFY(file->isVisible());
            QTest::mouseClick(file, Qt::LeftButton, {},
                              file->actionGeometry(m.findChild<QAction*>("mnuFileExit")).center());
        } else {
            pressKey(m, Qt::Key_F, Qt::AltModifier);
            QTRY_VERIFY(file->isVisible());
            pressKey(m, Qt::Key_X);
        }
        // Waits for the main window to hide; no message afterwards means Exit ran neither the
        // box's check nor any question.
        QTRY_VERIFY(!m.isVisible());
        QCOMPARE(f.services().messages.texts(), QStringList());
    }
};

// QTEST_MAIN builds the executable's main, which runs every private slot with its data rows; the
// moc include is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(MainWindowMenusTest)
#include "main_window_menus_test.moc"
