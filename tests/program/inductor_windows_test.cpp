// Guards what the user sees of the inductor design (tool 4) at the main
// window's default size, on every screen: the window at load, with a gapped
// design, with a fully wound ring choke designed hotter than its limit, with
// large designs (the largest current on the largest core, 32767 turns, the
// smallest current and inductance) and with absurd inputs shown in E
// notation, whole in sight, no caption or value cut, nothing covering
// anything; every value box and label filled with the widest text its format
// gives over the values the window can hold, none cut; and its print-outs
// rendered.
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"

#include "tools/inductor/choke_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using test::child;
using test::enter;

namespace {

void choose(QWidget* window, const char* list, const char* entry) {
    auto* l = child<QListWidget>(window, list);
    l->setCurrentItem(l->findItems(QString::fromUtf8(entry), Qt::MatchExactly).value(0));
    QVERIFY2(l->currentItem(), entry);
}

void pressGo(QWidget* window) {
    QTest::mouseClick(child<QPushButton>(window, "cmdGo"), Qt::LeftButton);
}

/// The texts a number in a box shows at its widest: eight characters, the
/// longest FormatSignificant text a box keeps ("0.000888" with three
/// significant digits, "0.000088" with two, a whole number of eight digits)
/// and the E notation of a longer one, with two digits beside a three-digit
/// exponent.
const QStringList kSignificant3 = {"0.000888", "88888888", "8.88E-88",
                                   "8.88E+88", "8.8E-308", "8.8E+308"};
const QStringList kSignificant2 = {"0.000088", "88888888", "8.8E-88", "8.8E+308"};

// A fault a window is known to show, listed until it is mended (none now;
// see FaultLedger in window_checks.h).
const QList<test::KnownFault> kKnownFaults = {};

} // namespace

class InductorWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void inductorWindow() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(4);
        auto* choke = qobject_cast<inductor::ChokeWindow*>(f.main().toolWindow(4));
        QVERIFY(choke);
        faults << test::windowFaults(f, "tool4-load", choke);
        enter(choke, "txtL", "1");
        enter(choke, "txtCurrent", "2");
        child<QPushButton>(choke, "cmdGo")->click();
        QVERIFY(child<QComboBox>(choke, "cboSize")->count() > 0);
        faults << test::windowFaults(f, "tool4-gapped", choke);
        f.main().fileCommands().filePrint();
        QCOMPARE(f.services().printer.reports.size(), std::size_t(1));
        test::keepReport("print-tool4-inductor", f.services().printer.reports.back());
        // A fully wound ring as a common mode choke, designed hotter than its limit.
        auto* shapes = child<QListWidget>(choke, "lstShape");
        shapes->setCurrentItem(shapes->findItems("RING cores", Qt::MatchExactly).value(0));
        auto* type = child<QComboBox>(choke, "cboChokeType");
        type->setCurrentIndex(1);
        emit type->activated(1);
        auto* winding = child<QComboBox>(choke, "cboWindingCritToroid");
        winding->setCurrentIndex(1);
        emit winding->activated(1);
        child<QPushButton>(choke, "cmdGo")->click();
        child<QCheckBox>(choke, "chkSizeFix")->click();
        enter(choke, "txtTmax", "61");
        child<QPushButton>(choke, "cmdGo")->click();
        faults << test::windowFaults(f, "tool4-ring-choke", choke);
        f.main().fileCommands().filePrint();
        test::keepReport("print-tool4-choke", f.services().printer.reports.back());
        const QString print =
            QStringLiteral("Do you want to print this calculation, selection or design?");
        QCOMPARE(f.services().messages.texts(), (QStringList{print, print}));
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    void largestDesigns() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(4);
        QWidget* choke = f.main().toolWindow(4);
        auto* sizes = child<QComboBox>(choke, "cboSize");
        // The largest current any wire of the catalogue carries (2 mm at
        // 8 A/mm²) on the largest core, E100/60/28.
        choose(choke, "lstShape", "E cores");
        enter(choke, "txtCurrent", "25.13");
        enter(choke, "txtL", "0.2673");
        pressGo(choke);
        QCOMPARE(sizes->currentText(), QString("E100/60/28"));
        faults << test::windowFaults(f, "tool4-largest-core", choke);
        // An inductance of 32767 turns.
        enter(choke, "txtCurrent", "0.001");
        enter(choke, "txtL", "1e8");
        pressGo(choke);
        QCOMPARE(child<QLineEdit>(choke, "txtN")->text(), QString("32767"));
        QCOMPARE(child<QLineEdit>(choke, "txtL")->text(), QString("1.00E+08"));
        faults << test::windowFaults(f, "tool4-largest-inductance", choke);
        // The largest ring fixed: a common mode choke fully wound with the
        // largest current and a large µi, fill factor and spacing.
        choose(choke, "lstShape", "RING cores");
        auto* type = child<QComboBox>(choke, "cboChokeType");
        type->setCurrentIndex(1);
        emit type->activated(1);
        auto* winding = child<QComboBox>(choke, "cboWindingCritToroid");
        winding->setCurrentIndex(1);
        emit winding->activated(1);
        enter(choke, "txtMui", "100000");
        enter(choke, "txtInsSpacing", "100");
        enter(choke, "txtWindFactor", "100");
        enter(choke, "txtCurrent", "25.13");
        enter(choke, "txtL", "0.001");
        pressGo(choke);
        sizes->setCurrentIndex(sizes->count() - 1);
        emit sizes->activated(sizes->count() - 1);
        QCOMPARE(sizes->currentText(), QString("T140/106/25"));
        child<QCheckBox>(choke, "chkSizeFix")->click();
        pressGo(choke);
        faults << test::windowFaults(f, "tool4-largest-ring", choke);
        // The smallest values: tiny flux and losses shown in E notation.
        choose(choke, "lstShape", "E cores");
        type->setCurrentIndex(0);
        emit type->activated(0);
        enter(choke, "txtCurrent", "0.00000101");
        enter(choke, "txtL", "0.00000101");
        enter(choke, "txtTempAmb", "-20");
        pressGo(choke);
        QVERIFY(child<QLineEdit>(choke, "txtDissipCopper")->text().contains('E'));
        faults << test::windowFaults(f, "tool4-smallest-values", choke);
        // Absurd inputs the design takes, at the top of a double.
        enter(choke, "txtTempAmb", "60");
        enter(choke, "txtCurrent", "1");
        enter(choke, "txtL", "1");
        enter(choke, "txtMui", "1.7976931348623157e308");
        enter(choke, "txtWindFactor", "1e300");
        enter(choke, "txtRdcMax", "1.5e308");
        pressGo(choke);
        QCOMPARE(child<QLineEdit>(choke, "txtMui")->text(), QString("1.7E+308"));
        QCOMPARE(child<QLineEdit>(choke, "txtWindFactor")->text(), QString("1.0E+300"));
        QCOMPARE(child<QLineEdit>(choke, "txtRdcMax")->text(), QString("1.5E+308"));
        faults << test::windowFaults(f, "tool4-absurd-inputs", choke);
        QCOMPARE(f.services().messages.texts(), QStringList());
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }

    void widestValues() {
        test::ProgramFixture f;
        test::FaultLedger faults(f, kKnownFaults);
        f.main().showTool(4);
        QWidget* choke = f.main().toolWindow(4);
        // A common mode choke on a gapped core, so that every box is enabled.
        auto* type = child<QComboBox>(choke, "cboChokeType");
        type->setCurrentIndex(1);
        emit type->activated(1);
        enter(choke, "txtL", "1");
        enter(choke, "txtCurrent", "1");
        pressGo(choke);
        const QList<test::WidestValue> values = {
            // Inputs, within the ranges their checks take.
            {"txtL", kSignificant3},
            {"txtCurrent", kSignificant3},
            {"txtTempAmb", {"-20", "130"}},
            {"txtTmax", {"-20", "130"}},
            {"txtRdcMax", kSignificant3},
            {"txtWindFactor", {"88888888", "8.88E+88", "8.8E+308"}},
            {"txtInsSpacing", {"888888.8", "8.88E+88", "8.8E+308"}},
            {"txtMui", kSignificant3},
            // Results.
            {"txtle", kSignificant3},
            {"txtAe", kSignificant3},
            {"txtVe", kSignificant3},
            {"txtGapType", {"Single airgap in center leg", "Spacer airgap in both legs"}},
            {"txtGapTot", kSignificant2},
            {"txtParGap", {"2.5"}},
            {"txtMue", {"100000", "8.88E+88"}},
            {"txtAL", kSignificant3},
            {"txtN", {"32767"}},
            {"txtRdc", kSignificant2},
            {"txtDiamCopper", {"8.888"}},
            {"txtTempChoke", {"-20", "88888888", "8.8E+308"}},
            {"txtDissipCopper", kSignificant2},
            {"txtB", kSignificant3 + QStringList{"Satur."}},
            {"lblCurrent", {"Irms"}},
            {"lblGapTotUnit", {QString::fromUtf8("µm"), "mm"}},
            // The longest size name of the catalogue.
            {"cboSize", {"E43/10/28/PLT", "T140/106/25"}},
        };
        faults << test::widestValueFaults("tool4-widest", choke, values);
        QVERIFY2(faults.clean(), qPrintable(faults.report()));
    }
};

QTEST_MAIN(InductorWindowsTest)
#include "inductor_windows_test.moc"
