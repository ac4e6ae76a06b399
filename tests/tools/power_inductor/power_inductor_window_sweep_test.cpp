// Guards the power inductor window's boundary: every box typed in the real
// window with the sweep's texts and Enter (the limit questions answered OK),
// then store graph and Print, never ends the program and nothing the window
// shows is a NaN or an infinity, nor is any point of its charts' tables.
#include "window_fixture.h"
#include "window_sweep.h"

#include <QPushButton>
#include <QtTest>

#include <cmath>

using namespace kelmora;
using namespace kelmora::power_inductor;

class PowerInductorWindowSweepTest : public QObject {
    Q_OBJECT

private slots:
    void everyBoxTakesExtremeTexts() {
        power_inductor::test::WindowFixture f;
        PowerInductorWindow& w = *f.window;
        auto* store = f.child<QPushButton>("cmdstore");
        QVERIFY(store);
        const QString failed = kelmora::test::SweepBoxes(
            w, {},
            [&] {
                store->click();
                w.print();
            },
            [&] {
                for (int tab = 0; tab < kTabCount; ++tab)
                    for (int series = 0; series < 2; ++series)
                        for (const ChartPoint& p : w.state().chart(tab).series(series))
                            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                                return QStringLiteral("a point of chart %1 is not finite").arg(tab);
                return kelmora::test::NonFiniteShown(w);
            });
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }
};

QTEST_MAIN(PowerInductorWindowSweepTest)
#include "power_inductor_window_sweep_test.moc"
