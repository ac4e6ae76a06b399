// Guards what the user sees of the magnetic regulator (tool 5) at the main
// window's default size, on every screen: the window at load, with a full
// design in its grid (every column and cell whole and drawn unelided, the
// grid as wide as its columns) and with the duty warning, whole in sight,
// nothing covering anything; the ring drawing's letters readable; the
// print-out rendered. Then the designs at the ends of what the window can
// show (the largest grid, with the wire of a 1 nA current; a T ambient of
// 1e300 typed and opened from a file, whose temperature rises scroll
// sideways inside the grid, and -1e300; the widest duty warning; the
// slowest frequency; the figures too long for their boxes in E notation),
// inputs typed with many digits and opened from their file; and every value
// box and label filled with the widest figures its format gives, each found
// whole.
#include "grid_fit.h"
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"

#include "common/numbers/leading_number.h"
#include "common/numbers/number_in_width.h"
#include "shell/app_state.h"
#include "tools/magnetic_regulator/regulator_record.h"
#include "tools/magnetic_regulator/regulator_window.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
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

using Typed = std::vector<std::pair<const char*, const char*>>;

/// The worked example on the catalogue's 10/6/4 ring.
const Typed kExample = {{"txtVoltage", "20"},
                        {"txtVoltageOut", "5"},
                        {"txtCurrent", "2"},
                        {"txtFreq", "100"},
                        {"txtduty", "0.45"}};

regulator::RegulatorWindow* regulatorOf(test::ProgramFixture& f) {
    f.main().showTool(5);
    auto* regulator = qobject_cast<regulator::RegulatorWindow*>(f.main().toolWindow(5));
    if (!regulator)
        qFatal("no regulator window");
    return regulator;
}

void chooseRing(regulator::RegulatorWindow* regulator, const char* size) {
    auto* sizes = child<QListWidget>(regulator, "lstSize");
    sizes->setCurrentItem(sizes->findItems(QString::fromLatin1(size), Qt::MatchExactly).value(0));
}

/// Types each text over its box's text and presses Enter; an empty text
/// deletes the box's text.
void typeAll(regulator::RegulatorWindow* regulator, const Typed& typed) {
    for (const auto& [name, text] : typed) {
        if (*text == '\0') {
            auto* box = child<QLineEdit>(regulator, name);
            box->setFocus();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
        }
        enter(regulator, name, QString::fromLatin1(text));
    }
}

/// A grid whose values are wider than its frame scrolls sideways inside it:
/// its columns are then wider than its view by what the scroll bar moves,
/// which is no fault. Every other fault stays.
QStringList scrollingGridFaults(const QStringList& faults, QTableView* grid) {
    int columns = 0;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        columns += grid->columnWidth(c);
    const int view = grid->viewport()->width();
    const QString scrolled =
        QStringLiteral("columns %1 px in a grid of %2 px").arg(columns).arg(view);
    const bool scrolls = grid->horizontalScrollBar()->isVisible() &&
                         grid->horizontalScrollBar()->maximum() == columns - view;
    QStringList out;
    for (const QString& fault : faults)
        if (!(scrolls && fault.contains(grid->objectName()) && fault.endsWith(scrolled)))
            out << fault;
    return out;
}

} // namespace

class RegulatorWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void magneticRegulatorWindow() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        auto* regulator = regulatorOf(f);
        faults << test::windowFaults(f, "tool5-load", regulator);
        chooseRing(regulator, "T10/6/4");
        typeAll(regulator, kExample);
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

    // The designs at the ends of the tool's range, typed into the worked
    // example. Before, the 1 nA wire showed as "000368" in its box, and the
    // temperature rises of a T ambient of 1e300 (about -4.6e302 K) widened
    // the grid, the frames and the window beyond the main window.
    void designsAtTheEndsOfTheRangeShowWhole() {
        const struct {
            const char* name;
            Typed typed;
        } designs[] = {
            // Some 32 700 rows, Nmax at the 16-bit cap of 32767.
            {"tool5-largest-grid", {{"txtCurrent", "1e-9"}, {"txtFreq", "5"}, {"txtduty", "0.55"}}},
            {"tool5-ambient-1e300", {{"txtTa", "1e300"}}},
            // Vout/Vin of nine digits in the duty warning.
            {"tool5-widest-duty-warning",
             {{"txtVoltage", "1"},
              {"txtFreq", "1000"},
              {"txtduty", "0.5"},
              {"txtVoltageOut", "888888888"}}},
            // No N: the core loss of one turn about 2e302 mW.
            {"tool5-ambient-minus-1e300", {{"txtTa", "-1e300"}}},
            // A period of nine digits (10 mHz) and an on-time to match.
            {"tool5-slowest-frequency",
             {{"txtton", ""}, {"txtFreq", "0.00001"}, {"txtduty", "0.5"}}},
            // Figures too long for their boxes, in E notation: a period of
            // 1.000E+09 µs and a duty factor of 5.000E-09; a period of
            // 1.000E-06 µs; td + tb and an on-time of 2.500E+09 and
            // 5.000E+09 µs, and the duty warning's ratio and the tool tips'
            // bounds of an input voltage of 1 nV.
            {"tool5-frequency-0.000001", {{"txtFreq", "0.000001"}}},
            {"tool5-frequency-999999999", {{"txtFreq", "999999999"}}},
            {"tool5-td-tb-2.5e9", {{"txtFreq", "0.0000001"}, {"txtduty", "0.5"}}},
            {"tool5-voltage-1e-9", {{"txtVoltage", "1e-9"}}},
        };
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        auto* regulator = regulatorOf(f);
        chooseRing(regulator, "T10/6/4");
        const QString example = f.path("example.log");
        typeAll(regulator, kExample);
        f.services().fileDialogs.answers.push_back(example);
        f.main().findChild<QAction*>("mnuFileSave")->trigger();
        auto* grid = child<QTableView>(regulator, "grdOutput");
        for (const auto& d : designs) {
            f.services().fileDialogs.answers.push_back(example);
            f.main().findChild<QAction*>("mnuFileOpen")->trigger();
            typeAll(regulator, d.typed);
            QVERIFY2(f.services().messages.shown.empty(),
                     qPrintable(QString::fromLatin1(d.name) + ": " +
                                f.services().messages.texts().join(" | ")));
            faults << scrollingGridFaults(test::windowFaults(f, d.name, regulator), grid);
            if (d.name == QStringLiteral("tool5-widest-duty-warning"))
                QVERIFY(
                    child<QLabel>(regulator, "lblduty_warning")->text().endsWith("=888888888)"));
            if (d.name == QStringLiteral("tool5-frequency-0.000001"))
                QCOMPARE(child<QLineEdit>(regulator, "txtperiod")->text(),
                         QStringLiteral("1.000E+09"));
            if (d.name == QStringLiteral("tool5-voltage-1e-9"))
                QVERIFY(
                    child<QLabel>(regulator, "lblduty_warning")->text().endsWith("=5.000E+09)"));
            if (d.name == QStringLiteral("tool5-largest-grid")) {
                QCOMPARE(regulator->state().Nmax(), 32767);
                QCOMPARE(grid->model()->rowCount(), 32767 - regulator->state().Nmin() + 1);
                QCOMPARE(child<QLineEdit>(regulator, "txtdcu")->text(),
                         QStringLiteral("0.0000368"));
            }
        }
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    // The T ambient of 1e300 from a file: the same design as typed, its
    // grid inside its frame, scrolling sideways.
    void anAmbientOf1e300FromAFileScrollsInsideTheGrid() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        auto* regulator = regulatorOf(f);
        chooseRing(regulator, "T10/6/4");
        typeAll(regulator, kExample);
        regulator::RegulatorRecord record =
            regulator::BuildRegulatorRecord(regulator->state(), "Magnetic regulator");
        record.inputs.Tamb = 1e300;
        const QString file = f.path("hot.log");
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(regulator::EncodeRegulatorRecord(record));
        }
        enter(regulator, "txtVoltage", "24"); // another design in front before the Open
        f.services().fileDialogs.answers.push_back(file);
        f.main().findChild<QAction*>("mnuFileOpen")->trigger();
        QCOMPARE(f.services().messages.texts(), QStringList());
        QVERIFY(regulator->state().design() != nullptr);
        auto* grid = child<QTableView>(regulator, "grdOutput");
        // Temperature rises of some 300 digits.
        QVERIFY(grid->model()->index(0, 8).data().toString().size() > 300);
        QVERIFY(grid->horizontalScrollBar()->isVisible());
        faults << scrollingGridFaults(
            test::windowFaults(f, "tool5-ambient-1e300-opened", regulator), grid);
        QVERIFY(test::elidedGridTexts(grid).isEmpty());
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    // Inputs typed with many digits, saved and opened again over another
    // design: Open writes each as a text that reads as its stored value, of
    // up to 17 significant digits ("0.30000000000000004"), and every box
    // shows its text whole. Before, the boxes held nine characters and showed
    // the end of the text, which reads as another number. (Of the frequency
    // and the period, and of the on-time and the duty, Open shows the one of
    // fewer digits as typed and the other as the relation writes it.)
    void inputsOfManyDigitsShowWholeWhenOpened() {
        const Typed manyDigits = {{"txtVoltage", "20.000000000000004"},
                                  {"txtVoltageOut", "5.000000000000001"},
                                  {"txtCurrent", "0.30000000000000004"},
                                  {"txtTa", "-1.2345678901234567e-300"},
                                  {"txtdT", "40.000000000000007"}};
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        auto* regulator = regulatorOf(f);
        chooseRing(regulator, "T10/6/4");
        typeAll(regulator, kExample);
        typeAll(regulator, manyDigits);
        const QString file = f.path("digits.log");
        f.services().fileDialogs.answers.push_back(file);
        f.main().findChild<QAction*>("mnuFileSave")->trigger();
        typeAll(regulator, kExample);
        f.services().fileDialogs.answers.push_back(file);
        f.main().findChild<QAction*>("mnuFileOpen")->trigger();
        QCOMPARE(f.services().messages.texts(), QStringList());
        QVERIFY(regulator->state().design() != nullptr);
        for (const auto& [name, typed] : manyDigits) {
            const QString shown = child<QLineEdit>(regulator, name)->text();
            QVERIFY2(shown.size() >= 17 && Val(shown.toStdString()) == Val(typed),
                     qPrintable(QStringLiteral("%1 shows %2").arg(name, shown)));
        }
        faults << test::windowFaults(f, "tool5-many-digits-opened", regulator);
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    // Every box and label that shows a value, filled with the widest figures
    // its format gives over what the window can show: nine characters for a
    // figure the window works out (beyond them it shows in E notation, the
    // widest of which are there too) and for the figures Open writes of the
    // typed inputs, five digits of turns, the core temperature in the general
    // number format with 15 digits, the duty warning with a nine-character
    // ratio; an input box also the widest text Open writes of a value typed
    // with 17 significant digits and an exponent of three ("-1.7976931348623157e+308",
    // and "E" where the number is subnormal), or as a whole number of 22
    // digits. Before, the boxes held about seven digits.
    void everyValueShowsWholeWithItsWidestFigures() {
        test::ProgramFixture f;
        auto* regulator = regulatorOf(f);
        QStringList figures = {"888888888", "0.0000888", "-8888888.8"};
        for (const std::string& e : WidestENotation(9))
            figures << QString::fromStdString(e);
        QStringList warnings;
        for (const QString& ratio : figures)
            warnings << "condition: Vout/Vin < duty factor < 1 does not apply (Vout/Vin=" + ratio +
                            ")";
        const QStringList opened =
            figures + QStringList{"-8.8888888888888888e+888", "-8.8888888888888888E-888",
                                  "-8888888888888888888888"};
        QList<test::WidestValue> values;
        for (const char* box : {"txtVoltage", "txtVoltageOut", "txtCurrent", "txtFreq", "txtperiod",
                                "txtton", "txtduty", "txtTa", "txtdT"})
            values.append(test::WidestValue{QString::fromLatin1(box), opened});
        for (const char* box : {"txttdtb", "txtdcu", "txtFluxSwingMax"})
            values.append(test::WidestValue{QString::fromLatin1(box), figures});
        values.append(test::WidestValue{"txtNmin", {"88888"}});
        values.append(test::WidestValue{"txtNmax", {"88888"}});
        values.append(test::WidestValue{
            "txtT", {"-8.88888888888888E+308", "-0.000888888888888888", "-88888888888888.8"}});
        values.append(test::WidestValue{"lblduty_warning", warnings});
        QStringList faults = test::widestValueFaults("tool5-widest", regulator, values);
        chooseRing(regulator, "T10/6/4");
        typeAll(regulator, kExample);
        faults << test::widestValueFaults("tool5-design-widest", regulator, values);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(RegulatorWindowsTest)
#include "regulator_windows_test.moc"
