// Guards the forward window's boundary: every box of the first step typed in
// the real window with the sweep's texts and Enter, then Continue (and Print
// of whatever design there is), never ends the program, and neither the
// window nor its result sheet shows a NaN or an infinity.
#include "forward_fixture.h"
#include "recording_services.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_result_window.h"
#include "top_level_windows.h"
#include "window_sweep.h"

#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::forward;

class ForwardWindowSweepTest : public QObject {
    Q_OBJECT

private slots:
    void everyBoxOfTheFirstStepTakesExtremeTexts() {
        kelmora::test::ScopedRecordingServices services;
        forward::test::ForwardCatalogue catalogue;
        ForwardWindow w;
        w.load();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        forward::test::TypeWorkedDesign(w.wizard(), 1);
        auto* next = w.findChild<QPushButton*>("Continue_button");
        auto* back = w.findChild<QPushButton*>("Reenter_button");
        const QString failed = kelmora::test::SweepBoxes(
            w, [&] { back->click(); },
            [&] {
                next->click();
                w.print();
            },
            [&] {
                QString shown = kelmora::test::NonFiniteShown(w);
                if (shown.isEmpty() && w.resultSheet())
                    shown = kelmora::test::NonFiniteShown(*w.resultSheet());
                return shown;
            });
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        kelmora::test::DeleteTopLevelWindows(&w);
    }
};

QTEST_MAIN(ForwardWindowSweepTest)
#include "forward_window_sweep_test.moc"
