// Guards the power loss window's boundary: each of its boxes typed in the real
// window with the sweep's texts and Enter, then Draw and Print, on every
// grade, never ends the program and no box shows a NaN or an infinity.
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "tools/power_loss/power_loss_window.h"
#include "tools/power_loss/wave_window.h"
#include "window_sweep.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::power_loss;

class PowerLossWindowSweepTest : public QObject {
    Q_OBJECT

private slots:
    void everyBoxTakesExtremeTextsOnEveryGrade() {
        kelmora::test::ScopedRecordingServices services;
        QTemporaryDir dir;
        catalogue::installShared(power_loss::test::OpenPowerLossCatalogue(dir));
        {
            PowerLossWindow w;
            w.load();
            w.show();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            auto* draw = w.findChild<QPushButton*>("Draw_button");
            auto* reset = w.findChild<QPushButton*>("Reset_button");
            QVERIFY(draw && reset);
            for (int grade = 0; grade < w.model().grades().size(); ++grade) {
                w.model().setGradeIndex(grade);
                const QList<QLineEdit*> boxes = kelmora::test::TypeableBoxes(w);
                QCOMPARE(boxes.size(), 3);
                for (int i = 0; i < boxes.size(); ++i)
                    kelmora::test::EnterText(boxes[i], i == 2 ? "10" : "100");
                const QString failed = kelmora::test::SweepBoxes(
                    w, [&] { reset->click(); },
                    [&] {
                        draw->click();
                        w.print();
                    },
                    [&] { return kelmora::test::NonFiniteShown(w); });
                QVERIFY2(failed.isEmpty(), qPrintable(failed));
            }
        }
        catalogue::installShared(nullptr);
    }
};

QTEST_MAIN(PowerLossWindowSweepTest)
#include "power_loss_window_sweep_test.moc"
