// Guards Tab between the main window's buttons and the tool in front, as a
// keyboard user meets it: from the buttons Tab goes into the window in front,
// never into a covered one (which it raised, while Save and Print went on
// acting on the tool in front); Tab past the tool's last control and
// Shift+Tab before its first come back to the buttons; Tab takes every
// control of the tool in turn; Save and Print then act on the tool in front.
#include "main_window_keys.h"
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
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::test;

class MainWindowTabTest : public QObject {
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
        QMdiSubWindow* frame = frontFrame(m);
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
        pressKey(m, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stripButton(m, 7));
        pressKey(m, Qt::Key_Tab);
        QVERIFY2(frame->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(nameOf(QApplication::focusWidget())));
        QCOMPARE(frontFrame(m), frame);
        QCOMPARE(m.mdiArea()->activeSubWindow(), frame);

        QWidget* first = QApplication::focusWidget();
        // Shift+Tab from there is back on the strip's last button, and
        // Shift+Tab from the strip's first button the tool's last control.
        pressKey(m, Qt::Key_Backtab);
        QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(stripButton(m, 7)));
        alongStrip(m, stripButton(m, 0), false);
        pressKey(m, Qt::Key_Backtab);
        QWidget* last = QApplication::focusWidget();
        QVERIFY2(frame->isAncestorOf(last), qPrintable(nameOf(last)));
        QCOMPARE(frontFrame(m), frame);
        // A grid that takes Tab for its own cells ends the ways there.
        const auto keepsTab = [](const QWidget* w) {
            const auto* grid = qobject_cast<const QAbstractItemView*>(w);
            return grid && grid->tabKeyNavigation();
        };
        if (!keepsTab(last)) {
            // Tab from there: the strip's first button, and along the strip
            // into the tool again.
            pressKey(m, Qt::Key_Tab);
            QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(stripButton(m, 0)));
            alongStrip(m, stripButton(m, 7), true);
            pressKey(m, Qt::Key_Tab);
            QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(first));

            // From the first control Tab takes every control of the tool in turn
            // up to the last, nothing outside it, and Shift+Tab the same way back.
            QWidgetList forward{first};
            while (forward.back() != last && !keepsTab(forward.back()) && forward.size() < 400) {
                pressKey(m, Qt::Key_Tab);
                QCOMPARE(frontFrame(m), frame);
                QVERIFY2(frame->isAncestorOf(QApplication::focusWidget()),
                         qPrintable(nameOf(QApplication::focusWidget())));
                forward << QApplication::focusWidget();
            }
            if (!keepsTab(forward.back())) {
                QCOMPARE(nameOf(forward.back()), nameOf(last));
                QWidgetList backward{last};
                while (backward.front() != first && backward.size() < 400) {
                    pressKey(m, Qt::Key_Backtab);
                    QCOMPARE(frontFrame(m), frame);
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
        pressKey(m, Qt::Key_S, Qt::ControlModifier);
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
        QCOMPARE(frontFrame(m), frame);
        if (m.findChild<QAction*>("mnuFilePrint")->isEnabled()) {
            f.services().messages.clear();
            f.services().messages.script = {platform::Answer::Ok};
            const test::RecordingPrinter& printer = f.services().printer;
            const std::size_t before = printer.reports.size() + printer.drawings.size();
            pressKey(m, Qt::Key_P, Qt::ControlModifier);
            QCOMPARE(f.services().messages.texts().value(0), printQuestion());
            if (f.services().messages.shown.size() == 1)
                QCOMPARE(printer.reports.size() + printer.drawings.size(), before + 1);
            QCOMPARE(frontFrame(m), frame);
        }
    }
};

QTEST_MAIN(MainWindowTabTest)
#include "main_window_tab_test.moc"
