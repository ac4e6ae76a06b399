// Guards what the user sees of the inductor design (tool 4) at the main
// window's default size, on both screens: the window at load, with a gapped
// design and with a fully wound ring choke designed hotter than its limit,
// whole in sight, no caption or value cut, nothing covering anything; and its
// print-outs rendered.
#include "program_fixture.h"
#include "program_helpers.h"
#include "window_checks.h"

#include "tools/inductor/choke_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using test::child;
using test::enter;

namespace {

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
};

QTEST_MAIN(InductorWindowsTest)
#include "inductor_windows_test.moc"
