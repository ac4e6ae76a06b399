// Guards the magnetic regulator window's boundary: every box of the worked
// example typed in the real window with the sweep's texts and Enter (the
// design reruns on every edit), then Print, never ends the program and no box,
// warning or grid cell shows a NaN or an infinity.
#include "catalogue/catalogue.h"
#include "fixture.h"
#include "recording_services.h"
#include "regulator_rings_sql.h"
#include "tools/magnetic_regulator/regulator_window.h"
#include "window_sweep.h"

#include <QLineEdit>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::regulator;

class RegulatorWindowSweepTest : public QObject {
    Q_OBJECT

private slots:
    void everyBoxTakesExtremeTexts() {
        kelmora::test::ScopedRecordingServices services;
        QTemporaryDir dir;
        catalogue::installShared(catalogue::Catalogue::open(
            kelmora::test::makeCatalogueFile(dir, regulator::test::TwoRingsSql()), {}));
        {
            RegulatorWindow w;
            w.load();
            w.show();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
            const std::pair<const char*, const char*> example[] = {{"txtVoltage", "20"},
                                                                   {"txtVoltageOut", "5"},
                                                                   {"txtCurrent", "2"},
                                                                   {"txtFreq", "100"},
                                                                   {"txtduty", "0.45"}};
            for (auto [name, text] : example)
                kelmora::test::EnterText(w.findChild<QLineEdit*>(name), text);
            const QString failed = kelmora::test::SweepBoxes(
                w, {}, [&] { w.print(); }, [&] { return kelmora::test::NonFiniteShown(w); });
            QVERIFY2(failed.isEmpty(), qPrintable(failed));
        }
        catalogue::installShared(nullptr);
    }
};

QTEST_MAIN(RegulatorWindowSweepTest)
#include "regulator_window_sweep_test.moc"
