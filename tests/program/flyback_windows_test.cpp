// Guards what the user sees of the flyback design (tool 2) at the main
// window's default size, on both screens: each of the seven wizard steps and
// the result sheet whole in sight without scrolling, no caption or value cut,
// nothing covering anything, the sheet covering its wizard; the same after
// File Open of the design's entry file (no label reflowing, every value shown
// from its start); and the print-out rendered as pictures.
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"

#include "shell/app_info.h"
#include "tools/flyback/flyback_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelmora;
using test::child;
using test::type;

namespace {

// A fault a window is known to show, listed until it is mended (none now;
// see FaultLedger in window_checks.h).
const QList<test::KnownFault> kKnownFaults = {};

void choose(QWidget* window, const char* name, const char* item) {
    auto* combo = child<QComboBox>(window, name);
    const int i = combo->findText(QString::fromLatin1(item));
    QVERIFY2(i >= 0, item);
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

void typeCombo(QWidget* window, const char* name, const char* text) {
    auto* combo = child<QComboBox>(window, name);
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QString::fromLatin1(text));
}

} // namespace

class FlybackWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void everyStepAndTheSheet() {
        QTemporaryDir kept; // the entry file outlives the first program
        const QString file = kept.filePath(QStringLiteral("flyback.log"));
        test::ControlPlaces saved; // the wizard's controls when the design was saved
        {
            test::ProgramFixture f;
            test::FaultLedger faults(f, kKnownFaults);
            f.main().showTool(2);
            auto* window = qobject_cast<flyback::FlybackWindow*>(f.main().toolWindow(2));
            QVERIFY(window);
            const auto next = [window] { child<QPushButton>(window, "Continue_button")->click(); };
            faults << test::windowFaults(f, "tool2-load", window);
            // MK25 on ETD29/16/10: 300 V to 12 V at 100 kHz, with a supply
            // and three auxiliary outputs, through all seven steps.
            choose(window, "Ferite_combo", "MK25");
            choose(window, "Corefamily_combo", "ETD");
            child<QListWidget>(window, "Coretype_list")->setCurrentRow(0);
            const char* const values[9] = {"100", "300", "12", "0.7", "1", "0.4", "60", "40", "2"};
            for (int i = 0; i < 9; ++i)
                type(window, qPrintable(QStringLiteral("input_text_%1").arg(i)),
                     QString::fromLatin1(values[i]));
            faults << test::windowFaults(f, "tool2-step1", window);
            // The wizard and its sheet need no more height than the designed
            // tool area: the buttons and every row stay in sight.
            const int areaHeight = shell::twips(6982);
            QVERIFY(window->parentWidget()->minimumSizeHint().height() <= areaHeight);
            next();
            QCOMPARE(window->wizard().DesignStep(), 2);
            faults << test::windowFaults(f, "tool2-step2", window);
            type(window, "Flux_text", "200");
            type(window, "Interleaving_text", "0.05");
            type(window, "Screen_text", "0.1");
            next();
            faults << test::windowFaults(f, "tool2-step3", window);
            type(window, "PrimLayers_text", "2");
            next();
            QCOMPARE(window->wizard().DesignStep(), 4);
            faults << test::windowFaults(f, "tool2-step4", window);
            next();
            faults << test::windowFaults(f, "tool2-step5", window);
            child<QCheckBox>(window, "RequiredSupply_check")->click();
            child<QCheckBox>(window, "RequiredOutputs_check")->click();
            type(window, "Supply_text", "15");
            choose(window, "NrOfOutputs_combo", "3");
            type(window, "Output_text_0", "5");
            type(window, "Output_text_1", "24");
            type(window, "Output_text_2", "3.3");
            faults << test::windowFaults(f, "tool2-step5-outputs", window);
            next();
            faults << test::windowFaults(f, "tool2-step6", window);
            typeCombo(window, "PrimaryWireDiameter_combo", "0.3");
            typeCombo(window, "WireDiameter_combo_1", "0.5");
            typeCombo(window, "WireDiameter_combo_2", "0.1");
            typeCombo(window, "WireDiameter_combo_3", "0.1");
            next();
            QCOMPARE(window->wizard().DesignStep(), 7);
            faults << test::windowFaults(f, "tool2-step7", window);
            test::ProgramFixture::keep("tool2-step7-window", window->grab().toImage());
            type(window, "Airgap_text", "0.1");
            next();
            QVERIFY(window->resultSheet());
            faults << test::windowFaults(f, "tool2-result-sheet", window->resultSheet());
            QVERIFY(window->parentWidget()->minimumSizeHint().height() <= areaHeight);
            QVERIFY(window->resultSheet()->parentWidget()->minimumSizeHint().height() <=
                    areaHeight);
            test::ProgramFixture::keep("tool2-result-sheet-window",
                                       window->resultSheet()->grab().toImage());
            f.main().fileCommands().filePrint();
            QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
            test::keepReport("print-tool2-flyback", f.services().printer.reports.back());
            QCOMPARE(f.services().messages.texts(),
                     QStringList{"Do you want to print this calculation, selection or design?"});
            saved = test::controlPlaces(window);
            f.services().fileDialogs.answers = {file};
            f.main().fileCommands().fileSave();
            QVERIFY(QFileInfo(file).size() > 0);
            QVERIFY2(faults.clean(), qPrintable(faults.report()));
        }
        // The design again from its entry file, in a program just started.
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.services().fileDialogs.answers = {file};
        f.main().fileCommands().fileOpen();
        auto* window = qobject_cast<flyback::FlybackWindow*>(f.main().toolWindow(2));
        QVERIFY(window && window->resultSheet());
        faults << test::windowFaults(f, "tool2-opened-sheet", window->resultSheet());
        f.main().placeToolForm(window);
        faults << test::windowFaults(f, "tool2-opened-step7", window);
        faults << test::movedControlFaults("tool2-opened-step7", window, saved);
        child<QPushButton>(window, "Reenter_button")->click();
        faults << test::windowFaults(f, "tool2-opened-reentered", window);
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }
};

QTEST_MAIN(FlybackWindowsTest)
#include "flyback_windows_test.moc"
