// Guards the inductor window as a user drives it: each box check's message
// and focus, one message for a refused value whether Enter, leaving the box
// or Go comes first, "fix" right after load, the display's units and
// colours, the controls each core and choke type enables, the data-sheet
// button, and Open, Save and Print through the window.
#include "open_entry_file.h"
#include "tools/inductor/choke_window.h"

#include "model_fixture.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/shell_host.h"
#include "tools/inductor/choke_record.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::inductor;

// Records what the window asks of the main window.
class RecordingHost : public shell::ShellHost {
public:
    void showTool(int) override {}
    void placeToolForm(QWidget*) override {}
    shell::ToolWindow* toolWindow(int) override { return nullptr; }
    shell::ToolWindow* userDefinedCoreWindow() override { return nullptr; }
    void openDatasheet(const QString& fileName) override { datasheets << fileName; }
    QStringList datasheets;
};

class ChokeWindowTest : public QObject {
    Q_OBJECT

private:
    template <class T = QLineEdit> T* find(ChokeWindow& w, const char* name) {
        auto* c = w.findChild<T*>(QString::fromLatin1(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    QString text(ChokeWindow& w, const char* name) { return find(w, name)->text(); }
    void type(ChokeWindow& w, const char* name, const QString& typed) {
        QLineEdit* b = find(w, name);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, typed);
        if (typed.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
    }
    void enter(ChokeWindow& w, const char* name, const QString& typed) {
        type(w, name, typed);
        QTest::keyClick(find(w, name), Qt::Key_Return);
    }
    void show(ChokeWindow& w) {
        w.load();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    void click(ChokeWindow& w, const char* button) {
        QTest::mouseClick(find<QPushButton>(w, button), Qt::LeftButton);
    }
    void choose(ChokeWindow& w, const char* combo, int index) {
        auto* c = find<QComboBox>(w, combo);
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    QColor textColour(ChokeWindow& w, const char* name) {
        return find(w, name)->palette().color(QPalette::Text);
    }

private slots:
    void init() { shell::appState().CurrentTool = 4; }

    void leavingABoxWithARefusedValue() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        show(w);
        struct Case {
            const char* box;
            const char* typed;
            const char* next;
            const char* message;
            const char* focus; ///< where the focus ends
            const char* shown;
        } const cases[] = {
            {"txtL", "abc", "txtCurrent", "Inductance should be greater than  0", "txtCurrent",
             "0"},
            {"txtCurrent", "-1", "txtL", "Current should be greater than  0", "txtL", "0"},
            {"txtTempAmb", "200", "txtTmax",
             "Value should be greater than -20\rand smaller than 130", "txtTempAmb", "60"},
            {"txtTmax", "10", "txtL",
             "Tmax should be greater than 60\rand smaller than or equal "
             "to 130",
             "txtTmax", "130"},
            {"txtRdcMax", "-3", "txtL", "Value should be greater than  0", "txtRdcMax", "-3"},
            {"txtWindFactor", "0", "txtL", "Value should be greater than  0", "txtWindFactor",
             "50"},
            {"txtMui", "0.5", "txtL", "Value should be greater than  1", "txtMui", "2000"},
        };
        for (const Case& c : cases) {
            services.messages.clear();
            type(w, c.box, c.typed);
            find(w, c.next)->setFocus();
            QCOMPARE(services.messages.texts(), QStringList{c.message});
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find(w, c.focus)));
            QCOMPARE(text(w, c.box), QString(c.shown));
            // Leaving again without a change checks nothing.
            find(w, c.next)->setFocus();
            find(w, c.box)->setFocus();
            find(w, c.next)->setFocus();
            QCOMPARE(services.messages.texts().size(), 1);
        }
    }

    void enterThenLeavingGivesOneMessage() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        show(w);
        for (const char* box : {"txtRdcMax", "txtTempAmb", "txtL"}) {
            services.messages.clear();
            enter(w, box, "-100");
            QCOMPARE(services.messages.texts().size(), 1);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find(w, box)));
            find(w, "txtInsSpacing")->setFocus();
            find(w, "txtCurrent")->setFocus();
            QCOMPARE(services.messages.texts().size(), 1);
        }
    }

    void goAfterARefusedInductanceGivesOneMessageAndNoDesign() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        show(w);
        enter(w, "txtL", "4");
        enter(w, "txtCurrent", "1");
        type(w, "txtL", "0");
        click(w, "cmdGo");
        QCOMPARE(services.messages.texts(), QStringList{"Inductance should be greater than  0"});
        QCOMPARE(find<QComboBox>(w, "cboSize")->count(), 0);
        QCOMPARE(text(w, "txtL"), QString("4.00"));
        // Typed and not yet checked, a good value is taken by Go.
        services.messages.clear();
        type(w, "txtL", "4.0");
        click(w, "cmdGo");
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(find<QComboBox>(w, "cboSize")->count(), 2);
        // Go with nothing typed: its own checks.
        ChokeWindow fresh;
        show(fresh);
        click(fresh, "cmdGo");
        QCOMPARE(services.messages.texts(), QStringList{"Induction should be greater than  0"});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find(fresh, "txtL")));
    }

    void fixRightAfterLoadReachesTheEndOfTheTable() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        show(w);
        enter(w, "txtL", "1");
        enter(w, "txtCurrent", "1");
        QTest::mouseClick(find<QCheckBox>(w, "chkSizeFix"), Qt::LeftButton);
        QVERIFY(w.model().design().sizeFixed);
        click(w, "cmdGo");
        QCOMPARE(services.messages.texts(), QStringList{"larger core size than  not available"});
        QCOMPARE(services.messages.shown[0].title, QString("warning"));
        QCOMPARE(text(w, "txtle"), QString("0"));
    }

    void displayUnitsAndColours() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        show(w);
        enter(w, "txtL", "4");
        enter(w, "txtCurrent", "1");
        click(w, "cmdGo");
        auto* sizes = find<QComboBox>(w, "cboSize");
        QCOMPARE(sizes->count(), 2);
        QCOMPARE(sizes->currentText(), QString("S5"));
        QCOMPARE(text(w, "txtGapTot"), QString("359"));
        QCOMPARE(find<QLabel>(w, "lblGapTotUnit")->text(), QString::fromUtf8("µm"));
        QCOMPARE(text(w, "txtGapType"), QString("Single airgap in center leg"));
        const QColor normal = textColour(w, "txtTempChoke");
        QVERIFY(normal != QColor(Qt::red));
        // The fixed size runs above a lowered Tmax: shown in red, not refused.
        QTest::mouseClick(find<QCheckBox>(w, "chkSizeFix"), Qt::LeftButton);
        enter(w, "txtTmax", "61");
        click(w, "cmdGo");
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(textColour(w, "txtTempChoke"), QColor(Qt::red));
        QVERIFY(textColour(w, "txtRdc") != QColor(Qt::red));
        enter(w, "txtRdcMax", "0.001");
        click(w, "cmdGo");
        QCOMPARE(textColour(w, "txtRdc"), QColor(Qt::red));
        enter(w, "txtTmax", "130");
        QCOMPARE(textColour(w, "txtTempChoke"), normal);
        QCOMPARE(text(w, "txtRdcMax"), QString("0.00100"));
    }

    void controlsFollowTheCoreAndChokeType() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        show(w);
        auto* shapes = find<QListWidget>(w, "lstShape");
        QVERIFY(find<QComboBox>(w, "cboWindingCrit")->isVisible());
        QVERIFY(!find<QComboBox>(w, "cboWindingCritToroid")->isVisible());
        QVERIFY(find(w, "txtParGap")->isEnabled());
        QVERIFY(!find(w, "txtInsSpacing")->isEnabled());
        shapes->setCurrentRow(1); // RING cores
        QVERIFY(!find<QComboBox>(w, "cboWindingCrit")->isVisible());
        QVERIFY(find<QComboBox>(w, "cboWindingCritToroid")->isVisible());
        QVERIFY(!find(w, "txtParGap")->isEnabled());
        QVERIFY(!find<QComboBox>(w, "cboMatFace")->isEnabled());
        QVERIFY(!find<QComboBox>(w, "cboOptimCrit")->isEnabled());
        QVERIFY(!find(w, "txtWindFactor")->isEnabled());
        choose(w, "cboWindingCritToroid", 1);
        QVERIFY(find(w, "txtWindFactor")->isEnabled());
        QCOMPARE(text(w, "txtWindFactor"), QString("50"));
        choose(w, "cboChokeType", 1);
        QCOMPARE(find<QLabel>(w, "lblCurrent")->text(), QString("Irms"));
        QVERIFY(find(w, "txtInsSpacing")->isEnabled());
        QCOMPARE(text(w, "txtInsSpacing"), QString("3.0"));
        // µi typed by the user: the grade list loses its selection.
        find(w, "txtMui")->setFocus();
        QCOMPARE(find<QListWidget>(w, "lstMatGrade")->currentRow(), -1);
        QCOMPARE(services.messages.texts(), QStringList());
    }

    void dataSheetOfTheSizeShown() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        RecordingHost host;
        shell::setShellHost(&host);
        ChokeWindow w;
        show(w);
        click(w, "cmdShow");
        QCOMPARE(services.messages.texts(), QStringList{"No size selected yet, click Go button"});
        QCOMPARE(services.messages.shown[0].title, QString("Datasheet"));
        QCOMPARE(services.messages.shown[0].icon, platform::Icon::None);
        QVERIFY(host.datasheets.isEmpty());
        enter(w, "txtL", "4");
        enter(w, "txtCurrent", "1");
        click(w, "cmdGo");
        click(w, "cmdShow");
        choose(w, "cboSize", 0);
        click(w, "cmdShow");
        QCOMPARE(host.datasheets, (QStringList{"S5.pdf", "S4.pdf"}));
        shell::setShellHost(nullptr);
    }

    void saveOpenAndPrint() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        show(w);
        enter(w, "txtL", "4");
        enter(w, "txtCurrent", "1");
        click(w, "cmdGo");
        const QString path = fixture.path("choke.log");
        w.save(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QCOMPARE(saved.size(), kChokeRecordLength);
        QCOMPARE(saved.left(40), QByteArray("Inductor design").leftJustified(40, ' '));

        ChokeWindow other;
        show(other);
        kelmora::test::openEntryFile(other, path);
        QCOMPARE(services.messages.texts(), QStringList());
        QVERIFY(find<QCheckBox>(other, "chkSizeFix")->isChecked());
        QCOMPARE(find<QComboBox>(other, "cboSize")->currentText(), QString("S5"));
        QCOMPARE(text(other, "txtN"), text(w, "txtN"));
        QCOMPARE(text(other, "txtL"), QString("4.00"));

        // A file saved before any Go: one message, nothing changed.
        ChokeWindow fresh;
        show(fresh);
        const QString early = fixture.path("early.log");
        fresh.save(early);
        const QString before = text(other, "txtN");
        kelmora::test::openEntryFile(other, early);
        QCOMPARE(services.messages.texts().size(), 1);
        QCOMPARE(services.messages.shown[0],
                 (platform::Message{"Wrong log file or file corrupted", platform::Buttons::Ok,
                                    platform::Icon::Critical, "error"}));
        QCOMPARE(text(other, "txtN"), before);
        QVERIFY(find<QCheckBox>(other, "chkSizeFix")->isChecked());

        other.print();
        QCOMPARE(services.printer.reports.size(), 1u);
        const std::vector<std::string> lines = services.printer.reports[0].toLines();
        QVERIFY(lines.size() > 40);
        QVERIFY(QString::fromStdString(lines[0]).startsWith("  Inductor design"));
    }
};

QTEST_MAIN(ChokeWindowTest)
#include "choke_window_test.moc"
