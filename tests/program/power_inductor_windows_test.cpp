// Guards what the user sees of the power inductor properties (tool 7) at the
// main window's default size, on both screens: the window at load, with a
// stored curve on each of the four chart pages and with a user-defined core,
// whole in sight, nothing cut or covering anything, every size of every shape
// whole in its list; each limit message whole in its box on the screen; and
// the window enlarged to the whole screen, its captions still beside their
// boxes and the loop chart's X title still at the right end of its axis.
#include "../tools/power_inductor/layout_anchors.h"
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"

#include "layout_checks.h"
#include "tools/power_inductor/chart_tabs.h"
#include "tools/power_inductor/limit_messages.h"
#include "tools/power_inductor/power_inductor_window.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace kelmora;
using test::child;
using test::enter;

namespace {

// A fault a window is known to show, listed until it is mended (none now;
// see FaultLedger in window_checks.h).
const QList<test::KnownFault> kKnownFaults = {};

} // namespace

class PowerInductorWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void powerInductorWindow() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(7);
        auto* window = qobject_cast<power_inductor::PowerInductorWindow*>(f.main().toolWindow(7));
        QVERIFY(window);
        QCOMPARE(window->font(), QApplication::font());
        // Combo1 only takes the focus after Enter; it lies under the dimensions frame.
        const QList<const QWidget*> focusTarget{child<QComboBox>(window, "Combo1")};
        faults << test::windowFaults(f, "tool7-load", window, focusTarget);
        // Its controls need no more room than the tool area.
        const QSize area(11832 / 15, 6982 / 15);
        QCOMPARE(window->parentWidget()->minimumSizeHint().boundedTo(area),
                 window->parentWidget()->minimumSizeHint());
        // Every size of every shape whole in its list.
        auto* shapes = child<QListWidget>(window, "lstShapes");
        for (int row = shapes->count() - 1; row >= 0; --row) {
            shapes->setCurrentRow(row);
            for (const QString& fault : test::captionFaults(child<QListWidget>(window, "lstSizes")))
                faults << QStringList{"tool7-sizes: " + shapes->item(row)->text() + ": " + fault};
        }
        child<QPushButton>(window, "cmdstore")->click();
        auto* grades = child<QListWidget>(window, "lstMat");
        grades->setCurrentRow(grades->count() - 1);
        faults << test::windowFaults(f, "tool7-stored", window, focusTarget);
        for (int tab = 1; tab < 4; ++tab) {
            window->charts()->setCurrentIndex(tab);
            faults << test::windowFaults(f, QStringLiteral("tool7-tab%1").arg(tab), window,
                                         focusTarget);
        }
        child<QRadioButton>(window, "optUserdef")->click();
        QVERIFY(!shapes->isVisible());
        faults << test::windowFaults(f, "tool7-user-defined", window, focusTarget);
        // A length below 1 mm: the first limit message, as the user meets it,
        // after the messages the user-defined core brought.
        f.services().messages.script = {platform::Answer::Cancel};
        enter(window, "cboLeff", "0.99");
        QCOMPARE(f.services().messages.texts().last(), power_inductor::limitMessage(1));
        faults << test::shownMessageFaults(f, "tool7-shown");
        // Every limit message in its box.
        for (int id = 1; id <= power_inductor::kLimitMessageCount; ++id)
            faults << test::messageFaults(f, QStringLiteral("tool7-limit%1").arg(id),
                                          {power_inductor::limitMessage(id),
                                           power_inductor::limitMessageHasCancel(id)
                                               ? platform::Buttons::OkCancel
                                               : platform::Buttons::Ok,
                                           platform::Icon::Exclamation,
                                           {}});
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    void powerInductorWindowEnlarged() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(7);
        auto* window = qobject_cast<power_inductor::PowerInductorWindow*>(f.main().toolWindow(7));
        QVERIFY(window);
        const QList<const QWidget*> focusTarget{child<QComboBox>(window, "Combo1")};
        child<QPushButton>(window, "cmdstore")->click();
        QChartView* loop = window->charts()->view(0);
        const QString loopTitle = power_inductor::xAxisTitle(0);
        faults << test::windowFaults(f, "tool7-default", window, focusTarget);
        for (const QString& fault : power_inductor::test::endTitleFaults(loop, loopTitle))
            faults << QStringList{"tool7-default: " + fault};
        const power_inductor::test::CaptionPlaces before =
            power_inductor::test::captionPlaces(window);
        QVERIFY(before.size() >= 30);
        // The main window and the tool window maximised, as the user enlarges them.
        f.main().showMaximized();
        QCoreApplication::processEvents();
        auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        QVERIFY(frame);
        frame->showMaximized();
        QCoreApplication::processEvents();
        QVERIFY(window->width() > f.startSize().width());
        QVERIFY(window->height() > f.startSize().height() - 100);
        f.shoot("tool7-enlarged", f.main().grab().toImage());
        QStringList enlarged = test::layoutFaults(window, focusTarget);
        enlarged << power_inductor::test::movedCaptions(
            before, power_inductor::test::captionPlaces(window));
        enlarged << power_inductor::test::endTitleFaults(loop, loopTitle);
        for (const QString& fault : enlarged)
            faults << QStringList{"tool7-enlarged: " + fault};
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }
};

QTEST_MAIN(PowerInductorWindowsTest)
#include "power_inductor_windows_test.moc"
