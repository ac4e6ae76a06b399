// Guards what the user sees of the magnetic regulator (tool 5) at the main
// window's default size, on both screens: the window at load, with a full
// design in its grid (every column and cell whole and drawn unelided, the
// grid as wide as its columns) and with the duty warning, whole in sight, nothing covering
// anything; the ring drawing's letters readable; the print-out rendered.
#include "grid_fit.h"
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"

#include "shell/app_state.h"
#include "tools/magnetic_regulator/regulator_window.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTableView>
#include <QtTest>

using namespace kelmora;
using test::child;
using test::enter;

namespace {

// A fault a window is known to show, listed until it is mended (none now;
// see FaultLedger in window_checks.h).
const QList<test::KnownFault> kKnownFaults = {};

} // namespace

class RegulatorWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void magneticRegulatorWindow() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(5);
        auto* regulator = qobject_cast<regulator::RegulatorWindow*>(f.main().toolWindow(5));
        QVERIFY(regulator);
        faults << test::windowFaults(f, "tool5-load", regulator);
        // The worked example on the catalogue's 10/6/4 ring.
        auto* sizes = child<QListWidget>(regulator, "lstSize");
        sizes->setCurrentItem(sizes->findItems("T10/6/4", Qt::MatchExactly).value(0));
        const std::pair<const char*, const char*> inputs[] = {{"txtVoltage", "20"},
                                                              {"txtVoltageOut", "5"},
                                                              {"txtCurrent", "2"},
                                                              {"txtFreq", "100"},
                                                              {"txtduty", "0.45"}};
        for (const auto& [name, text] : inputs)
            enter(regulator, name, QString::fromLatin1(text));
        QVERIFY(regulator->state().design() != nullptr);
        faults << test::windowFaults(f, "tool5-design", regulator);
        auto* grid = child<QTableView>(regulator, "grdOutput");
        QCOMPARE(test::elidedGridTexts(grid), QStringList()); // "delta T[°C]", "39.2"
        enter(regulator, "txtduty", "0.25");
        faults << test::windowFaults(f, "tool5-duty-warning", regulator);
        enter(regulator, "txtduty", "0.45");
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
        test::keepReport("print-tool5-regulator", f.services().printer.reports.back());
        // The ring drawing's letters at the size of its picture box.
        const QSize box = child<QLabel>(regulator, "Picture1")->size();
        QSvgRenderer svg(shell::appState().AppPath + "sk61.svg");
        QVERIFY(svg.isValid());
        const double scale =
            std::min(box.width() / svg.viewBoxF().width(), box.height() / svg.viewBoxF().height());
        QFile file(shell::appState().AppPath + "sk61.svg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRegularExpression fontSize(QStringLiteral("font-size=\"([0-9.]+)\""));
        for (const QRegularExpressionMatch& m :
             fontSize.globalMatch(QString::fromUtf8(file.readAll())))
            QVERIFY(m.captured(1).toDouble() * scale >= 10);
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }
};

QTEST_MAIN(RegulatorWindowsTest)
#include "regulator_windows_test.moc"
