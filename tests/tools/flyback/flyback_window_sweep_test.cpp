// Guards the flyback window's boundary: every box of the first step typed in
// the real window with the sweep's texts and Enter, then Continue (and Print
// of whatever design there is), never ends the program, and neither the
// window nor its result sheet shows a NaN or an infinity.
#include "flyback_fixture.h"
#include "recording_services.h"
#include "tools/flyback/flyback_window.h"
#include "top_level_windows.h"
#include "window_sweep.h"

#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::flyback;

class FlybackWindowSweepTest : public QObject {
    Q_OBJECT

private slots:
    void everyBoxOfTheFirstStepTakesExtremeTexts() {
        kelmora::test::ScopedRecordingServices services;
        flyback::test::ScopedFixtureCatalogue catalogue;
        FlybackWindow w;
        w.load();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        form::FormState& f = w.wizard().form();
        const auto select = [&](const char* list, const char* item) {
            const auto& items = f.items(list);
            for (std::size_t i = 0; i < items.size(); ++i)
                if (items[i] == item)
                    f.setIndex(list, static_cast<int>(i));
        };
        select("Ferite_combo", "MK25");
        select("Corefamily_combo", "ETD");
        select("Coretype_list", "ETD29/16/10");
        const char* const values[9] = {"100", "300", "12", "0.7", "1", "0.4", "60", "40", "2"};
        for (int i = 0; i < 9; ++i)
            f.type("input_text_" + std::to_string(i), values[i]);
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

QTEST_MAIN(FlybackWindowSweepTest)
#include "flyback_window_sweep_test.moc"
