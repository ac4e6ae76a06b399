// Guards the inductor window's boundary: every box typed in the real window
// with the sweep's texts and Enter, then Go, "fix" with Go and Print, never
// ends the program and nothing the window shows is a NaN or an infinity.
#include "model_fixture.h"
#include "recording_services.h"
#include "tools/inductor/choke_window.h"
#include "window_sweep.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::inductor;

class ChokeWindowSweepTest : public QObject {
    Q_OBJECT

private slots:
    void everyBoxTakesExtremeTexts() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        w.load();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        kelmora::test::EnterText(w.findChild<QLineEdit*>("txtL"), "4");
        kelmora::test::EnterText(w.findChild<QLineEdit*>("txtCurrent"), "1");
        auto* go = w.findChild<QPushButton*>("cmdGo");
        auto* fix = w.findChild<QCheckBox*>("chkSizeFix");
        QVERIFY(go && fix);
        const QString failed = kelmora::test::SweepBoxes(
            w, {},
            [&] {
                go->click();
                fix->click();
                go->click();
                fix->click();
                w.print();
            },
            [&] { return kelmora::test::NonFiniteShown(w); });
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
};

QTEST_MAIN(ChokeWindowSweepTest)
#include "choke_window_sweep_test.moc"
