// Guards the main window on a desktop scaled to 150 or 175 % (QT_SCALE_FACTOR
// on a real X server with a window manager, which there sizes a window in
// steps of two device pixels): started as the program starts itself (tool 0
// first, the other tools after the first paint), the main window grows to
// the size that shows the whole tool area, as at every other scale, or to
// the whole width of a screen too narrow for it; and every tool window, the
// user-defined cores and the flyback and forward result sheets stand whole in
// sight without scroll bars where the screen has the room. Runs under
// run_with_window_manager.sh and fails anywhere else.
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"

#include "shell/window_room.h"
#include "tools/flyback/flyback_window.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_result_window.h"

#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace kelmora;
using test::child;

namespace {

// A screen narrower than the tool area (1920 x 1080 at 175 % leaves 1097
// logical pixels): every child window scrolls sideways there, as it must.
const QList<test::KnownFault> kKnownFaults = {
    {"*", "the MDI area scrolls sideways", "1097x617@1.75"},
    {"*", "is not whole in the MDI area's", "1097x617@1.75"},
};

QString seed(const char* relative) {
    return QStringLiteral(KELMORA_SOURCE_DIR "/tests/fuzz/") + QString::fromLatin1(relative);
}

QString shown(QSize s) {
    return QStringLiteral("%1 x %2").arg(s.width()).arg(s.height());
}

} // namespace

class ScaledDesktopTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"),
                 "needs an X server with a window manager: run_with_window_manager.sh, "
                 "QT_QPA_PLATFORM=xcb, as ctest runs it");
        const double scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
        QVERIFY2(scale == 1.5 || scale == 1.75, "needs QT_SCALE_FACTOR=1.5 or 1.75");
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), scale);
    }

    void theMainWindowTakesTheRoomOfItsToolArea() {
        test::ProgramFixture f(shell::StartUpLoads::AfterFirstPaint);
        shell::MainWindow& main = f.main();
        QCOMPARE(main.size(), main.defaultSize());
        const QSize area = main.toolArea();
        const QSize view = main.mdiArea()->viewport()->size();
        const QRect screen = main.screen()->availableGeometry();
        const int frame = main.frameGeometry().width() - main.width();
        const QString sizes = QStringLiteral("main window %1, tool area %2, MDI area %3")
                                  .arg(shown(main.size()), shown(area), shown(view));
        // The steps of the window manager may give one pixel more than asked.
        QVERIFY2(view.height() >= area.height(), qPrintable(sizes));
        QVERIFY2(main.height() >= shell::designedMainWindow().height() &&
                     main.height() <= std::max(shell::designedMainWindow().height(),
                                               main.height() - view.height() + area.height()) +
                                          1,
                 qPrintable(sizes));
        if (area.width() + frame <= screen.width())
            QVERIFY2(view.width() >= area.width() && view.width() <= area.width() + 1,
                     qPrintable(sizes));
        else // all the width the screen has, give or take a step
            QVERIFY2(screen.width() - main.frameGeometry().width() <= 1,
                     qPrintable(sizes + QStringLiteral(", screen %1").arg(shown(screen.size()))));
    }

    void everyWindowStandsWholeInSight() {
        test::ProgramFixture f(shell::StartUpLoads::AfterFirstPaint);
        test::FaultLedger faults(f, kKnownFaults);
        shell::MainWindow& main = f.main();
        faults << test::windowFaults(f, "tool0-at-start", main.toolWindow(0));
        for (int tool : {1, 4, 5, 6, 7, 0}) {
            QTest::mouseClick(
                child<QPushButton>(&main, qPrintable(QStringLiteral("cmdMain%1").arg(tool))),
                Qt::LeftButton);
            // Combo1 only takes the focus after Enter; it lies under a frame.
            QList<const QWidget*> exempt;
            if (tool == 7)
                exempt << main.toolWindow(7)->findChild<QWidget*>(QStringLiteral("Combo1"));
            faults << test::windowFaults(f, QStringLiteral("tool%1").arg(tool),
                                         main.toolWindow(tool), exempt);
        }
        QTest::mouseClick(child<QPushButton>(main.toolWindow(0), "cmdGoUserdef"), Qt::LeftButton);
        faults << test::windowFaults(f, "tool0-user", main.userDefinedCoreWindow());

        test::fileMenu(f, "mnuFileOpen", seed("flyback/corpus/fb_log_record/worked.log"));
        auto* flyback = qobject_cast<flyback::FlybackWindow*>(main.toolWindow(2));
        QVERIFY(flyback && flyback->resultSheet());
        faults << test::windowFaults(f, "tool2-sheet", flyback->resultSheet());
        main.placeToolForm(flyback);
        faults << test::windowFaults(f, "tool2-step7", flyback);

        test::fileMenu(f, "mnuFileOpen", seed("forward/corpus/fwd_log_record/worked_custom_wire"));
        auto* forward = dynamic_cast<forward::ForwardWindow*>(main.toolWindow(3));
        QVERIFY(forward && forward->resultSheet());
        faults << test::windowFaults(f, "tool3-sheet", forward->resultSheet());
        main.placeToolForm(forward);
        faults << test::windowFaults(f, "tool3-step7", forward);
        QCOMPARE(f.services().messages.texts(), QStringList{});
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }
};

QTEST_MAIN(ScaledDesktopTest)
#include "scaled_desktop_test.moc"
