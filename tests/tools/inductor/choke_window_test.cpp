// Guards the inductor window as a user drives it: each box check's message
// and focus, one message for a refused value whether Enter, leaving the box
// or Go comes first, "fix" right after load, the display's units and
// colours, the controls each core and choke type enables, the data-sheet
// button, the winding list of the other core family after a type change,
// and Open, Save and Print through the window: Open refuses what
// typing refuses and changes nothing then, a file saved before the first Go
// opens without a design, and Go by its shortcut, Save and Print use the
// text a box shows even while the user is still typing in it.
#include "open_entry_file.h"
#include "tools/inductor/choke_window.h"

#include "model_fixture.h"
#include "recording_services.h"
#include "refused_records.h"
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
    // The placement and window calls do nothing and return no window, so only the data-sheet
    // requests are kept for a test to compare.
    void showTool(int) override {}
    void placeToolForm(QWidget*) override {}
    shell::ToolWindow* toolWindow(int) override { return nullptr; }
    shell::ToolWindow* userDefinedCoreWindow() override { return nullptr; }
    // Each request is appended in call order, so a test can compare the exact sequence of file
    // names, repeats included.
    void openDatasheet(const QString& fileName) override { datasheets << fileName; }
    QStringList datasheets;
};

// Each slot builds its own catalogue fixture and recording services, so messages and printed
// reports start empty. The helpers drive the window through real focus changes and key events,
// which is what fires each box's check.
class ChokeWindowTest : public QObject {
    Q_OBJECT

private:
    // Looks a control up by object name and type; T defaults to QLineEdit because most lookups are
    // boxes. A missing control stops the whole run with qFatal, since every later step would
    // dereference it.
    template <class T = QLineEdit> T* find(ChokeWindow& w, const char* name) {
        auto* c = w.findChild<T*>(QString::fromLatin1(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    QString text(ChokeWindow& w, const char* name) { return find(w, name)->text(); }
    // Types without Enter and without leaving the box, so the text stays unchecked. selectAll
    // makes the typed keys replace the old text.
    void type(ChokeWindow& w, const char* name, const QString& typed) {
        QLineEdit* b = find(w, name);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, typed);
        // keyClicks with an empty string sends no key, so Delete removes the selected old text and
        // leaves the box empty.
        if (typed.isEmpty())
            QTest::keyClick(b, Qt::Key_Delete);
    }
    // Return goes to the box itself, so its check runs without the focus being moved by the
    // helper.
    void enter(ChokeWindow& w, const char* name, const QString& typed) {
        type(w, name, typed);
        QTest::keyClick(find(w, name), Qt::Key_Return);
    }
    // The window is loaded before it is shown and must be active, because the checks under test
    // are fired by real focus changes. A failed QVERIFY here returns only from this helper.
    void show(ChokeWindow& w) {
        w.load();
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    // A real mouse click gives the button focus first, so the box being typed in is left as it
    // would be by a user. This differs from QPushButton::click, used later to stand for the
    // shortcut.
    void click(ChokeWindow& w, const char* button) {
        QTest::mouseClick(find<QPushButton>(w, button), Qt::LeftButton);
    }
    // setCurrentIndex does not emit activated, which Qt sends only for user choices. The signal is
    // therefore emitted by hand, so the window reacts as it would to a pick.
    void choose(ChokeWindow& w, const char* combo, int index) {
        auto* c = find<QComboBox>(w, combo);
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    // Display colours are read from the box's palette Text role, which is where the red warning
    // colour is compared.
    QColor textColour(ChokeWindow& w, const char* name) {
        return find(w, name)->palette().color(QPalette::Text);
    }
    /// Everything the window shows, and the inputs and design it holds.
    QStringList shownState(ChokeWindow& w) {
        // Builds one comparable snapshot. Boxes give their text and enabled state, lists their
        // items and current row, and combos their items with an index only while visible. Check
        // boxes, label texts, the encoded record and the design's key numbers follow. Two windows
        // of this class list their children in the same order, so equal snapshots mean equal
        // state.
        QStringList s;
        for (QLineEdit* e : w.findChildren<QLineEdit*>())
            s << e->objectName() + "=" + e->text() + (e->isEnabled() ? "" : " disabled");
        for (QListWidget* l : w.findChildren<QListWidget*>()) {
            QStringList items;
            for (int i = 0; i < l->count(); ++i)
                items << l->item(i)->text();
            s << l->objectName() + "=" + items.join('|') + " @" + QString::number(l->currentRow());
        }
        // A hidden list (the other core family's winding list) shows nothing.
        for (QComboBox* c : w.findChildren<QComboBox*>()) {
            QStringList items;
            for (int i = 0; i < c->count(); ++i)
                items << c->itemText(i);
            s << c->objectName() + "=" + items.join('|') +
                     (c->isVisible() ? " @" + QString::number(c->currentIndex()) : " hidden");
        }
        for (QCheckBox* c : w.findChildren<QCheckBox*>())
            s << c->objectName() + (c->isChecked() ? " ticked" : "");
        for (QLabel* l : w.findChildren<QLabel*>())
            s << "label " + l->text();
        const ChokeDesign& d = w.model().design();
        // The encoded record is hex text, so any byte difference shows in the comparison. The
        // doubles are printed with 17 significant digits, enough that any change in their value
        // changes the string.
        s << QString::fromLatin1(EncodeChokeRecord(w.model().record(), {}).toHex());
        s << QString::fromStdString(d.sizeName) + " N " + QString::number(d.turns) + " AL " +
                 QString::number(d.alValue, 'g', 17) + " Rdc " + QString::number(d.rdc, 'g', 17);
        return s;
    }
    /// A window with the gapped design of the fixture (S5).
    void designed(ChokeWindow& w) {
        show(w);
        // Both values are committed with Enter before Go, so Go finds no unchecked text in either
        // box.
        enter(w, "txtL", "4");
        enter(w, "txtCurrent", "1");
        click(w, "cmdGo");
    }

private slots:
    // Runs before every slot and puts the shared application state's current tool back to 4, so no
    // slot depends on what an earlier one left.
    void init() { shell::appState().CurrentTool = 4; }

    void leavingABoxWithARefusedValue() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        show(w);
        // message is the exact text shown, spacing included. For inductance and current the focus
        // goes on to the next box and the box shows 0. Every other box takes the focus back and
        // shows the value it held before.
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
            // The box shows the limit in force again: none.
            {"txtRdcMax", "-3", "txtL", "Value should be greater than  0", "txtRdcMax", ""},
            {"txtWindFactor", "0", "txtL", "Value should be greater than  .5", "txtWindFactor",
             "50"},
            {"txtMui", "0.5", "txtL", "Value should be greater than  1", "txtMui", "2000"},
            // Beyond a double.
            {"txtCurrent", "1e309", "txtL", "Calculation error", "txtL", "0"},
            {"txtTempAmb", "-1e309", "txtTmax", "Calculation error", "txtTempAmb", "60"},
            // A fill factor its box would show as 0.
            {"txtWindFactor", "0.3", "txtL", "Value should be greater than  .5", "txtWindFactor",
             "50"},
        };
        // One window serves all cases, so each starts where the previous one ended. Clearing the
        // messages limits each comparison to this case's message.
        for (const Case& c : cases) {
            services.messages.clear();
            type(w, c.box, c.typed);
            // Only the focus move fires the check here; no Enter is sent.
            find(w, c.next)->setFocus();
            QCOMPARE(services.messages.texts(), QStringList{c.message});
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find(w, c.focus)));
            QCOMPARE(text(w, c.box), QString(c.shown));
            // Leaving again without a change checks nothing.
            find(w, c.next)->setFocus();
            find(w, c.box)->setFocus();
            find(w, c.next)->setFocus();
            // The count is still one: moving through the box again with its text unchanged adds no
            // second message.
            QCOMPARE(services.messages.texts().size(), 1);
        }
    }

    void enterThenLeavingGivesOneMessage() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        show(w);
        // -100 is refused by all three boxes. Enter gives the message and leaves the focus in the
        // box.
        for (const char* box : {"txtRdcMax", "txtTempAmb", "txtL"}) {
            services.messages.clear();
            enter(w, box, "-100");
            QCOMPARE(services.messages.texts().size(), 1);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find(w, box)));
            // Leaving the box afterwards, by two focus moves, must not check the same text again.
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
        // The value is typed but not checked, so Go must run the box's check itself before
        // designing.
        type(w, "txtL", "0");
        click(w, "cmdGo");
        QCOMPARE(services.messages.texts(), QStringList{"Inductance should be greater than  0"});
        // No sizes listed means Go stopped before designing. The box then shows the last accepted
        // 4 in its two-decimal form.
        QCOMPARE(find<QComboBox>(w, "cboSize")->count(), 0);
        QCOMPARE(text(w, "txtL"), QString("4.00"));
        // Typed and not yet checked, a good value is taken by Go.
        services.messages.clear();
        type(w, "txtL", "4.0");
        click(w, "cmdGo");
        QCOMPARE(services.messages.texts(), QStringList());
        // With 4.0 typed and no check run yet, Go accepts it silently and designs, listing the
        // fixture's two sizes.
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
        // Fix is ticked before any Go, so no size has been chosen yet when it is set.
        QTest::mouseClick(find<QCheckBox>(w, "chkSizeFix"), Qt::LeftButton);
        QVERIFY(w.model().design().sizeFixed);
        click(w, "cmdGo");
        // Go must answer with a single warning instead of a design, and the result boxes stay at
        // 0.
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
        // With L 4 and I 1 the fixture gives two sizes with S5 chosen. Its total gap, 359, is
        // shown in µm.
        QCOMPARE(sizes->count(), 2);
        QCOMPARE(sizes->currentText(), QString("S5"));
        QCOMPARE(text(w, "txtGapTot"), QString("359"));
        QCOMPARE(find<QLabel>(w, "lblGapTotUnit")->text(), QString::fromUtf8("µm"));
        QCOMPARE(text(w, "txtGapType"), QString("Single airgap in center leg"));
        const QColor normal = textColour(w, "txtTempChoke");
        QVERIFY(normal != QColor(Qt::red));
        // The fixed size runs above a lowered Tmax: shown in red, not refused.
        QTest::mouseClick(find<QCheckBox>(w, "chkSizeFix"), Qt::LeftButton);
        // With the size fixed, Tmax 61 is below the fixed size's temperature. Go still designs
        // without a message and shows the temperature in red.
        enter(w, "txtTmax", "61");
        click(w, "cmdGo");
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(textColour(w, "txtTempChoke"), QColor(Qt::red));
        QVERIFY(textColour(w, "txtRdc") != QColor(Qt::red));
        // A maximum Rdc of 0.001 is below the design's Rdc, so after Go the Rdc turns red too.
        enter(w, "txtRdcMax", "0.001");
        click(w, "cmdGo");
        QCOMPARE(textColour(w, "txtRdc"), QColor(Qt::red));
        // Entering Tmax 130 alone, with no Go, puts the temperature colour back. txtRdcMax keeps
        // the display form 0.00100 for the 0.001 typed.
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
        // At load the coil-former winding list is shown and the parallel gap is enabled, while
        // insulation spacing is not.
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
        // Toroid winding entry 1 enables the fill factor box, which shows its default 50.
        choose(w, "cboWindingCritToroid", 1);
        QVERIFY(find(w, "txtWindFactor")->isEnabled());
        QCOMPARE(text(w, "txtWindFactor"), QString("50"));
        // Choke type 1 relabels the current as Irms and enables insulation spacing, shown as 3.0.
        choose(w, "cboChokeType", 1);
        QCOMPARE(find<QLabel>(w, "lblCurrent")->text(), QString("Irms"));
        QVERIFY(find(w, "txtInsSpacing")->isEnabled());
        QCOMPARE(text(w, "txtInsSpacing"), QString("3.0"));
        // µi typed by the user: the grade list loses its selection.
        find(w, "txtMui")->setFocus();
        QCOMPARE(find<QListWidget>(w, "lstMatGrade")->currentRow(), -1);
        QCOMPARE(services.messages.texts(), QStringList());
    }

    void theOtherFamilysWindingListShowsTheDesignsWinding() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        show(w);
        auto* shapes = find<QListWidget>(w, "lstShape");
        // Both families' lists stand for one winding type: the list shown
        // after a type change shows the winding the design goes on with.
        const struct {
            const char* list;
            int entry;
            int row; ///< the type chosen next
            const char* shownList;
            const char* shows;
            bool fill;
        } cases[] = {
            {"cboWindingCrit", 1, 1, "cboWindingCritToroid", "Fully wound", true},
            {"cboWindingCritToroid", 0, 0, "cboWindingCrit", "1 section coil former", true},
            {"cboWindingCrit", 0, 1, "cboWindingCritToroid", "Single-layer winding", false},
            {"cboWindingCritToroid", 1, 2, "cboWindingCrit", "2 section coil former", true},
        };
        // The cases run in order on one window. Checking windingType against the shown index
        // proves both families' lists use one index for one winding. In the first case,
        // coil-former entry 1 followed by RING shows "Fully wound".
        for (const auto& c : cases) {
            choose(w, c.list, c.entry);
            shapes->setCurrentRow(c.row);
            auto* shown = find<QComboBox>(w, c.shownList);
            QVERIFY(shown->isVisible());
            QCOMPARE(shown->currentText(), QString(c.shows));
            QCOMPARE(w.model().design().windingType, shown->currentIndex());
            QCOMPARE(find(w, "txtWindFactor")->isEnabled(), c.fill);
        }
        QCOMPARE(services.messages.texts(), QStringList());
    }

    void dataSheetOfTheSizeShown() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        RecordingHost host;
        // The host is global shell state and a local here, so it is cleared again at the end of
        // the slot.
        shell::setShellHost(&host);
        ChokeWindow w;
        show(w);
        // Before any Go there is no size: an untitled-icon "Datasheet" message, and no request
        // reaches the host.
        click(w, "cmdShow");
        QCOMPARE(services.messages.texts(), QStringList{"No size selected yet, click Go button"});
        QCOMPARE(services.messages.shown[0].title, QString("Datasheet"));
        QCOMPARE(services.messages.shown[0].icon, platform::Icon::None);
        QVERIFY(host.datasheets.isEmpty());
        enter(w, "txtL", "4");
        enter(w, "txtCurrent", "1");
        click(w, "cmdGo");
        // After Go the shown size is S5, giving S5.pdf. Choosing index 0 then shows S4, giving
        // S4.pdf, so the list runs S4 then S5.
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
        // The saved file is exactly one record long, and its first 40 bytes are the title padded
        // with spaces.
        QCOMPARE(saved.size(), kChokeRecordLength);
        QCOMPARE(saved.left(40), QByteArray("Inductor design").leftJustified(40, ' '));

        ChokeWindow other;
        show(other);
        // Opening into a second window restores the design: fix ticked, S5 chosen, the same N, and
        // L in its two-decimal form.
        kelmora::test::openEntryFile(other, path);
        QCOMPARE(services.messages.texts(), QStringList());
        QVERIFY(find<QCheckBox>(other, "chkSizeFix")->isChecked());
        QCOMPARE(find<QComboBox>(other, "cboSize")->currentText(), QString("S5"));
        QCOMPARE(text(other, "txtN"), text(w, "txtN"));
        QCOMPARE(text(other, "txtL"), QString("4.00"));

        // Printing the opened window gives one report of more than 40 lines, whose first line
        // starts with the title indented by two spaces.
        other.print();
        QCOMPARE(services.printer.reports.size(), 1u);
        const std::vector<std::string> lines = services.printer.reports[0].toLines();
        QVERIFY(lines.size() > 40);
        QVERIFY(QString::fromStdString(lines[0]).startsWith("  Inductor design"));
    }

    void openRefusesWhatTypingRefusesAndChangesNothing() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow source;
        designed(source);
        const ChokeRecord good = source.model().record();
        ChokeWindow probe;
        show(probe);
        // The unspoilt record must open cleanly, so any later refusal comes from the spoiled field
        // alone.
        QVERIFY(kelmora::test::openEntryFile(
            probe, inductor::test::WriteRecord(fixture.path("good.log"), good)));
        QCOMPARE(services.messages.texts(), QStringList());
        // A design of another type, a typed Tamb, and a text still being typed.
        ChokeWindow fresh;
        designed(fresh);
        find<QListWidget>(fresh, "lstShape")->setCurrentRow(2); // U cores
        enter(fresh, "txtTempAmb", "25.5");
        type(fresh, "txtCurrent", "2.5");
        const QStringList before = shownState(fresh);
        // Each row spoils its own copy of the good record and rewrites the same file. Open must
        // return false and show exactly one critical message, and the snapshot must equal the one
        // taken before.
        for (const inductor::test::RefusedRecord& row : inductor::test::RefusedRecords()) {
            services.messages.clear();
            ChokeRecord bad = good;
            row.spoil(bad);
            const QString path = inductor::test::WriteRecord(fixture.path("bad.log"), bad);
            QVERIFY2(!kelmora::test::openEntryFile(fresh, path), row.what);
            QCOMPARE(services.messages.shown.size(), 1u);
            QCOMPARE(services.messages.shown[0],
                     (platform::Message{"Wrong log file or file corrupted", platform::Buttons::Ok,
                                        platform::Icon::Critical, "error"}));
            QCOMPARE(shownState(fresh), before);
        }
        // The typed text is still the user's: leaving the box takes it.
        find(fresh, "txtL")->setFocus();
        // The 2.5 typed before the refused opens is still unchecked text, and leaving the box
        // commits it.
        QCOMPARE(fresh.model().design().ratedCurrent, 2.5);
    }

    void fileSavedBeforeTheFirstGoOpensWithoutADesign() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow early;
        show(early);
        find<QListWidget>(early, "lstShape")->setCurrentRow(1); // RING cores, grades G1 and G2
        choose(early, "cboWindingCritToroid", 1);
        enter(early, "txtTempAmb", "25");
        enter(early, "txtTmax", "99.5");
        enter(early, "txtWindFactor", "35");
        find<QListWidget>(early, "lstMatGrade")->setCurrentRow(1); // G2, Tmax 115
        // Tmax is entered again after the grade choice, so the value saved is the one typed last,
        // 100.
        enter(early, "txtTmax", "100");
        enter(early, "txtL", "1.5");
        const QString path = fixture.path("early.log");
        early.save(path);
        const QStringList saved = shownState(early);

        ChokeWindow other;
        // The receiving window already holds a design. Opening must replace all of it: the same
        // snapshot as the saver, no sizes, fix unticked and zeroed results.
        designed(other);
        QVERIFY(kelmora::test::openEntryFile(other, path));
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(shownState(other), saved);
        QCOMPARE(text(other, "txtTempAmb"), QString("25"));
        QCOMPARE(text(other, "txtTmax"), QString("100"));
        QCOMPARE(text(other, "txtWindFactor"), QString("35"));
        QCOMPARE(find<QListWidget>(other, "lstMatGrade")->currentItem()->text(), QString("G2"));
        QCOMPARE(find<QComboBox>(other, "cboSize")->count(), 0);
        QVERIFY(!find<QCheckBox>(other, "chkSizeFix")->isChecked());
        for (const char* result : {"txtle", "txtAL", "txtN", "txtRdc", "txtTempChoke"})
            QCOMPARE(text(other, result), QString("0"));
        // The next Go searches, as it would have in the window that saved the file.
        enter(other, "txtL", "0.1");
        // Small values, L 0.1 and I 0.1, make Go search the catalogue from scratch, finding sizes
        // and a nonzero N.
        enter(other, "txtCurrent", "0.1");
        click(other, "cmdGo");
        QCOMPARE(services.messages.texts(), QStringList());
        QVERIFY(find<QComboBox>(other, "cboSize")->count() > 0);
        QVERIFY(text(other, "txtN") != "0");
    }

    void goSaveAndPrintUseTheTextABoxShows() {
        inductor::test::ChokeCatalogueFixture fixture;
        kelmora::test::ScopedRecordingServices services;
        ChokeWindow w;
        designed(w);
        // The box is in mH, so the 4 typed is held as 4e-3.
        QCOMPARE(w.model().design().inductance, 4e-3);
        // Go as its shortcut (Alt+G) presses it: the focus stays in the box typed in.
        type(w, "txtL", "3.75");
        // QPushButton::click does not move the focus, so txtL is never left; Go must still read
        // and check 3.75, held as 3.75e-3.
        find<QPushButton>(w, "cmdGo")->click();
        QCOMPARE(services.messages.texts(), QStringList());
        QCOMPARE(w.model().design().inductance, 3.75e-3);
        QCOMPARE(text(w, "txtL"), QString("3.75"));
        QCOMPARE(find<QComboBox>(w, "cboSize")->count(), 2);

        // Save and Print while the user still types in a box.
        type(w, "txtCurrent", "0.8125");
        const QString path = fixture.path("typed.log");
        w.save(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(DecodeChokeRecord(file.readAll()).ratedCurrent, 0.8125);
        file.close();
        // The Tamb typed, 42, is never committed, yet the printed report must show it.
        type(w, "txtTempAmb", "42");
        w.print();
        QCOMPARE(services.printer.reports.size(), 1u);
        const std::vector<std::string> lines = services.printer.reports[0].toLines();
        QVERIFY(std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
                    return l.find("Ambient temp. Tamb:") != std::string::npos &&
                           l.find("42 \u00B0C") != std::string::npos;
                }) != lines.end());

        // A value its check refuses: its message, and nothing saved or printed.
        type(w, "txtTmax", "20");
        w.save(path);
        QCOMPARE(services.messages.texts(),
                 QStringList{"Tmax should be greater than 42\rand smaller than or equal to 130"});
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(DecodeChokeRecord(file.readAll()).tmax, 130.0);
        // Typed again so Print meets the same refused text. Print adds a second message and no
        // second report.
        type(w, "txtTmax", "20");
        w.print();
        QCOMPARE(services.messages.texts().size(), 2);
        QCOMPARE(services.printer.reports.size(), 1u);
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output is included after it for the test
// slots to be found.
QTEST_MAIN(ChokeWindowTest)
#include "choke_window_test.moc"
