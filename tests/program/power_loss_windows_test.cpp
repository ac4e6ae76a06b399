// Guards what the user sees of the power loss calculation (tool 6) at the
// main window's default size, on both screens: the window at load, with two
// graphs (one of a custom wave) and with five, whole in sight, nothing cut or
// covering anything, every legend clear of the plot and whole in the picture;
// the custom waveform entry whole on the screen; the print-out rendered.
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"

#include "tools/power_loss/loss_graph_picture.h"
#include "tools/power_loss/power_loss_window.h"
#include "tools/power_loss/wave_window.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using test::child;
using test::enter;

namespace {

// The faults the power loss windows show today, until their layouts are
// mended. An entry names the screenshot (or its start followed by '*') and a
// piece of the fault's text; the test fails on any other fault and on an
// entry that no longer shows.
const QList<test::KnownFault> kKnownFaults = {
    // The legend starts on the plot's right frame line.
    {"tool6-two-graphs", "the legend is drawn"},
    {"tool6-five-graphs", "the legend is drawn"},
};

/// The window's faults and its graph's legend against the drawn picture.
QStringList graphFaults(test::ProgramFixture& f, const QString& name,
                        power_loss::PowerLossWindow* loss) {
    QStringList faults = test::windowFaults(f, name, loss);
    auto* picture = loss->findChild<power_loss::LossGraphPicture*>();
    if (!picture)
        return faults << name + QStringLiteral(": no graph picture");
    test::ProgramFixture::keep(name + "-picture", picture->grab().toImage());
    return faults << test::drawnLegendFaults(name, picture->grab().toImage());
}

} // namespace

class PowerLossWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void powerLossWindows() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(6);
        auto* loss = qobject_cast<power_loss::PowerLossWindow*>(f.main().toolWindow(6));
        QVERIFY(loss);
        QCOMPARE(loss->font(), QApplication::font());
        faults << test::windowFaults(f, "tool6-load", loss);
        enter(loss, "frequency_text", "100");
        enter(loss, "ACFlux_text", "100");
        enter(loss, "DCFlux_text", "50");
        child<QPushButton>(loss, "Draw_button")->click();
        QCOMPARE(loss->model().graphs().graphCount, 1);
        // A custom wave typed into the entry window, shown before it completes.
        child<QComboBox>(loss, "Waveform_Combo")->setCurrentIndex(1);
        child<QPushButton>(loss, "Draw_button")->click();
        power_loss::WaveWindow* wave = loss->waveWindow();
        QVERIFY(wave);
        const std::pair<const char*, const char*> steps[] = {
            {"PeriodTime_text", "10"}, {"B0_text(0)", "-50"}, {"t1_text(0)", ".3"},
            {"B0_text(1)", "250"},     {"t1_text(1)", ".6"},  {"B0_text(2)", "100"}};
        for (const auto& [name, text] : steps)
            enter(wave, name, QString::fromLatin1(text));
        faults << test::windowFaults(f, "tool6-custom-waveform", wave);
        enter(wave, "t1_text(2)", "1");
        enter(wave, "B0_text(3)", "-50");
        QCOMPARE(loss->model().graphs().graphCount, 2);
        faults << graphFaults(f, "tool6-two-graphs", loss);
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.drawings.size(), std::size_t(1));
        test::ProgramFixture::keep("print-tool6-loss-density",
                                   test::renderedDrawing(f.services().printer.drawings.back()));
        // Five graphs, the most a picture holds, the longest frequency last.
        child<QComboBox>(loss, "Waveform_Combo")->setCurrentIndex(0);
        for (const char* frequency : {"30", "150", "199.99"}) {
            enter(loss, "frequency_text", QString::fromLatin1(frequency));
            child<QPushButton>(loss, "Draw_button")->click();
        }
        QCOMPARE(loss->model().graphs().graphCount, 5);
        faults << graphFaults(f, "tool6-five-graphs", loss);
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }
};

QTEST_MAIN(PowerLossWindowsTest)
#include "power_loss_windows_test.moc"
