// Guards the core selection window: defaults and lists, each entry rule's
// message through Go (focus stays), the converter-type switch, the Enter chain,
// the graph button's refusals, the data-sheet button, the entry file round trip,
// Go's capitals of the air gap kept within its field, and a paste beyond a
// box's field refused whole, not cut.
#include "open_entry_file.h"
#include "fixture_catalogue.h"
#include "paste_text.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/shell_host.h"
#include "tools/core_selection/trafo_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::coresel;

// Records the data sheets and placed windows the tool hands to the main window.
class RecordingHost : public shell::ShellHost {
public:
    void showTool(int) override {}
    // Keeps only the object name of each placed window, so assertions compare names rather than
    // pointers.
    void placeToolForm(QWidget* window) override { placed << window->objectName(); }
    // Hands the tool no other tool windows, so nothing it asks for can reach another tool.
    shell::ToolWindow* toolWindow(int) override { return nullptr; }
    shell::ToolWindow* userDefinedCoreWindow() override { return nullptr; }
    // Collects each data-sheet file name in call order; datasheetButton expects exactly the two
    // names of the rows that have one.
    void openDatasheet(const QString& fileName) override { datasheets << fileName; }
    QStringList placed;
    QStringList datasheets;
};

// init builds a fresh window over the fixture catalogue for every test, and cleanup tears it down,
// so no test sees another's entries or grid.
class TrafoWindowTest : public QObject {
    Q_OBJECT

private:
    // Records the message boxes, printer output and file dialogs the window uses, in place of real
    // ones, for the lifetime of one test.
    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<QTemporaryDir> dir;
    // Reset before the shared catalogue is removed in cleanup, so the window is gone before its
    // data source is.
    std::unique_ptr<TrafoWindow> window;

    // Finds a child by object name; Qt returns null when no child has that name, which QVERIFY2 in
    // familyBoxesInOrderAndCaptionsFit reports by name.
    template <typename T> T* child(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(name); }
    void set(const char* name, const QString& text) { box(name)->setText(text); }
    // The texts of every message shown since the services were made or last cleared, in order.
    QStringList messages() const { return services->messages.texts(); }

    // Sets the smallest input set that passes every rule of Go and lists rows: a minimum power, a
    // frequency and one core family. The other boxes keep their defaults.
    void fillPassing() {
        set("Power_text", QStringLiteral("0.001"));
        set("frequency_text", QStringLiteral("100"));
        child<QCheckBox>("E_check")->setChecked(true);
    }

private slots:
    // The catalogue is installed before the window is created and loaded, so load can fill the
    // ferrite list that defaultsAndLists checks.
    void init() {
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        dir = std::make_unique<QTemporaryDir>();
        catalogue::installShared(coresel::test::OpenFixtureCatalogue(*dir));
        window = std::make_unique<TrafoWindow>();
        window->load();
        window->show();
        window->activateWindow();
        // Waits until the window is active so the focus and key-click tests act on a real focused
        // widget.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Undoes init in reverse order. TrafoGraphShown lives in the global app state, which outlives
    // the window, so a graph test would otherwise leave it set for the next test.
    void cleanup() {
        window.reset();
        catalogue::installShared(nullptr);
        dir.reset();
        services.reset();
        shell::appState().TrafoGraphShown = false;
    }

    // Checks the boxes' start texts, the µm unit label, the default converter type and the ferrite
    // list after load.
    void defaultsAndLists() {
        QCOMPARE(box("Power_text")->text(), QString());
        QCOMPARE(box("maxpower_text")->text(), QStringLiteral("1000000"));
        QCOMPARE(box("temperature_text")->text(), QStringLiteral("60"));
        QCOMPARE(box("temprise_text")->text(), QStringLiteral("40"));
        QCOMPARE(box("creepage_text")->text(), QStringLiteral("1.5"));
        QCOMPARE(box("Copperfill_text")->text(), QStringLiteral("0.5"));
        QCOMPARE(box("duty_text")->text(), QStringLiteral("0.4"));
        QCOMPARE(box("Airgap_text")->text(), QStringLiteral("MAX"));
        QCOMPARE(child<QLabel>("Label13")->text(), QStringLiteral("\u00B5m"));
        // Index 1 is the type with duty enabled and the air gap disabled, as
        // typeSwitchEnablesDutyOrGap shows.
        QCOMPARE(child<QComboBox>("type_combo")->currentIndex(), 1);
        QStringList grades;
        auto* list = child<QListWidget>("ferite_list");
        for (int i = 0; i < list->count(); ++i)
            grades << list->item(i)->text();
        // "Power" differs in case: not listed.
        QCOMPARE(grades, (QStringList{"All", "P1", "NB", "HK41", "P2"}));
        // "All" is the first item and the one selected at start.
        QCOMPARE(list->currentRow(), 0);
        // Go has not been pressed yet, so the entries count as changed.
        QVERIFY(window->inputsChanged());
        // Twenty-two boxes: exactly the family boxes named in familyBoxesInOrderAndCaptionsFit, so
        // the window has no other check box.
        QCOMPARE(window->findChildren<QCheckBox*>().size(), 22);
    }

    // The family boxes in their order (left column, then right), each with its
    // caption; and every caption fits its control, the tall buttons breaking
    // theirs onto two lines.
    void familyBoxesInOrderAndCaptionsFit() {
        // Object names in display order. Their mixed case is matched exactly by findChild, so they
        // stay as spelled.
        const char* const names[] = {
            "E_check",         "EI_Check",  "EPlannar_check", "EplannarPLT_check", "EC_check",
            "EFD_check",       "EP_check",  "EPX_Check",      "EQ_check",          "ER_check",
            "ERplannar_check", "ETD_check", "P_check",        "PI_check",          "PT_check",
            "PTS_check",       "PQ_check",  "RMI_check",      "RMILP_check",       "U_Check",
            "UI_check",        "Ring_check"};
        // Captions matching names index by index.
        const char* const captions[] = {"E",         "E/I",
                                        "E planar",  "E planar/PLT",
                                        "EC",        "EFD",
                                        "EP",        "EPX",
                                        "EQ",        "ER",
                                        "ER planar", "ETD",
                                        "P",         "P/I",
                                        "PT",        "PTS",
                                        "PQ",        "RM/I",
                                        "RM/ILP",    "U",
                                        "U/I",       "Ring (toroids)"};
        // Indices 0 to 10 form the left column and 11 to 21 the right; each box shares its
        // column's first x and sits below the box before it.
        for (int i = 0; i < 22; ++i) {
            auto* box = child<QCheckBox>(names[i]);
            QVERIFY2(box, names[i]);
            QCOMPARE(box->text(), QString::fromUtf8(captions[i]));
            QVERIFY(!box->isChecked());
            QCOMPARE(box->parentWidget()->objectName(), QStringLiteral("CoreFamilyBox"));
            // Two columns of eleven, top to bottom.
            const QCheckBox* first = child<QCheckBox>(names[i < 11 ? 0 : 11]);
            QCOMPARE(box->x(), first->x());
            if (i % 11 > 0)
                QVERIFY(box->y() > child<QCheckBox>(names[i - 1])->y());
        }
        // The right column must start past the right edge of the box at index 3 in the left
        // column, so the columns do not overlap.
        QVERIFY(child<QCheckBox>(names[11])->x() >
                child<QCheckBox>(names[0])->x() + child<QCheckBox>(names[3])->width() - 1);
        // Both columns start at the same height.
        QCOMPARE(child<QCheckBox>(names[11])->y(), child<QCheckBox>(names[0])->y());
        for (const QLabel* label : window->findChildren<QLabel*>())
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        // Check-box captions must fit strictly inside the box width, while labels may fill theirs
        // exactly.
        for (const QCheckBox* box : window->findChildren<QCheckBox*>())
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) < box->width(),
                     qPrintable(box->text()));
        // The & makes G the accelerator, which rule-order tests press as Alt+G.
        QCOMPARE(child<QPushButton>("Go_Command")->text(), QStringLiteral("&Go"));
        // The tall buttons break their captions with a newline; replacing it with a space compares
        // them as one line.
        QCOMPARE(child<QPushButton>("calc_command")->text().replace('\n', ' '),
                 QStringLiteral("Graph &Pthr(f)"));
        QCOMPARE(child<QPushButton>("Datasheet_button")->text().replace('\n', ' '),
                 QStringLiteral("&Data sheet"));
        // The & is removed because it is not drawn, and each line of a two-line caption is
        // measured on its own.
        for (const QPushButton* b : window->findChildren<QPushButton*>())
            for (const QString& line : b->text().remove('&').split('\n'))
                QVERIFY2(b->fontMetrics().horizontalAdvance(line) < b->width(), qPrintable(line));
    }

    // Index 0 enables the air gap and disables duty; indices 1 and 2 do the reverse. Only one of
    // the two boxes is enabled at a time.
    void typeSwitchEnablesDutyOrGap() {
        auto* type = child<QComboBox>("type_combo");
        QVERIFY(box("duty_text")->isEnabled());
        QVERIFY(!box("Airgap_text")->isEnabled());
        type->setCurrentIndex(0);
        QVERIFY(!box("duty_text")->isEnabled());
        QVERIFY(box("Airgap_text")->isEnabled());
        type->setCurrentIndex(2);
        QVERIFY(box("duty_text")->isEnabled());
        QVERIFY(!box("Airgap_text")->isEnabled());
    }

    // Each row breaks one rule on top of fillPassing, so the only message comes from that box.
    void inputRules_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("rise") << "temprise_text"
                              << "0"
                              << "Allowed temperature rise has to be greater than 0.";
        // Text that is not a number gets the same message as a value not above 0.
        QTest::newRow("ambient") << "temperature_text"
                                 << "x"
                                 << "Ambient temperature has to be greater than 0.";
        // 101 plus the default rise of 40 gives 141, one above the limit of 140.
        QTest::newRow("140")
            << "temperature_text"
            << "101"
            << "'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!";
        QTest::newRow("min empty") << "Power_text"
                                   << ""
                                   << "Please enter a value for the minimum throughput power.";
        QTest::newRow("min 0") << "Power_text"
                               << "0"
                               << "The minimum throughput power has to be greater than zero.";
        // An empty maximum gets the "greater than zero" message, not the "enter a value" one that
        // an empty minimum gets.
        QTest::newRow("max empty") << "maxpower_text"
                                   << ""
                                   << "The maximum throughput power has to be greater than zero.";
        QTest::newRow("f empty") << "frequency_text"
                                 << ""
                                 << "Please enter a value for the converter operating frequency.";
        // 1 itself is refused: the frequency must be strictly above 1 kHz.
        QTest::newRow("f 1") << "frequency_text"
                             << "1"
                             << "The operating frequency has to be greater than 1 kHz.";
        QTest::newRow("duty") << "duty_text"
                              << "0.6"
                              << "The Dutyfactor has to be greater than 0, and less than 0.5.";
        QTest::newRow("creepage") << "creepage_text"
                                  << "-1"
                                  << "The creepage distance has to be greater than 0.";
        QTest::newRow("fill empty") << "Copperfill_text"
                                    << ""
                                    << "Please enter a value for the copperfill factor.";
        // With 1 the copperfill factor is not strictly less than one. The message starts in lower
        // case, as the window shows it.
        QTest::newRow("fill 1") << "Copperfill_text"
                                << "1"
                                << "please enter a value less than one and greater than zero for "
                                   "the copperfill factor.";
    }

    // Focus is put on the creepage box before Go to show that a refused Go leaves focus where it
    // was.
    void inputRules() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, message);
        fillPassing();
        box(name.toLatin1().constData())->setText(text);
        QLineEdit* focused = box("creepage_text");
        focused->setFocus();
        window->go();
        QCOMPARE(messages(), QStringList{message});
        // Every rule message is a critical box titled with the program title.
        QCOMPARE(services->messages.shown.front().icon, platform::Icon::Critical);
        QCOMPARE(services->messages.shown.front().shownTitle(), platform::kProgramTitle);
        QCOMPARE(QApplication::focusWidget(), focused);
        QVERIFY(window->inputsChanged());
        // A refused Go leaves two grid rows: the headings in row 0, and one empty row.
        QCOMPARE(window->grid().rowCount(), 2);
        QCOMPARE(window->grid().cell(0, 0), std::string("Nr."));
    }

    // The gap rule fires first at -5. Then, with no family checked, Go still turns "max" into
    // "MAX" before giving the family message.
    void flybackGapRuleAndNoFamily() {
        fillPassing();
        child<QComboBox>("type_combo")->setCurrentIndex(0);
        set("Airgap_text", QStringLiteral("-5"));
        window->go();
        child<QCheckBox>("E_check")->setChecked(false);
        set("Airgap_text", QStringLiteral("max"));
        window->go();
        QCOMPARE(box("Airgap_text")->text(), QStringLiteral("MAX"));
        QCOMPARE(messages(), (QStringList{"The airgap has to be greater than 0.",
                                          "Please select a core family."}));
    }

    // Go's capitals of a full air-gap field: "ß" has no capital in the file's
    // code page and "µ" a Greek one outside it, so both stay; the text keeps
    // its 25 characters and the file opens with the box text Go showed.
    void goCapitalsOfAFullAirGapOpenAsShown() {
        // The gap box is cleared and filled with exactly 25 characters through key clicks, so the
        // text fills its entry-file field.
        fillPassing();
        child<QComboBox>("type_combo")->setCurrentIndex(0);
        QLineEdit* gap = box("Airgap_text");
        gap->setFocus();
        gap->selectAll();
        QTest::keyClick(gap, Qt::Key_Delete);
        const QString typed = QStringLiteral("250 \u00B5m Luftspalt nach Ma\u00DF");
        QCOMPARE(typed.size(), 25);
        QTest::keyClicks(gap, typed);
        QCOMPARE(gap->text(), typed);
        QTest::mouseClick(child<QPushButton>("Go_Command"), Qt::LeftButton);
        const QString shown = QStringLiteral("250 \u00B5M LUFTSPALT NACH MA\u00DF");
        // Only the letters change case; µ and ß stay as typed, and the length stays 25.
        QCOMPARE(gap->text(), shown);
        QVERIFY(messages().isEmpty());
        // A successful Go marks the entries as unchanged.
        QVERIFY(!window->inputsChanged());

        const QString path = dir->filePath(QStringLiteral("gap.log"));
        window->save(path);
        TrafoWindow other;
        other.load();
        // A second window opening the saved file shows the text Go showed, with no message and
        // nothing marked as changed.
        QVERIFY(kelmora::test::openEntryFile(other, path));
        QCOMPARE(other.findChild<QLineEdit*>(QStringLiteral("Airgap_text"))->text(), shown);
        QVERIFY(messages().isEmpty());
        QVERIFY(!other.inputsChanged());
    }

    // Under the default type a passing Go lists four results in six columns. After switching to
    // index 0, Go lists eight columns, the seventh headed G(µm).
    void goListsRowsAndClearsInputsChanged() {
        fillPassing();
        window->go();
        QVERIFY(messages().isEmpty());
        QVERIFY(!window->inputsChanged());
        QCOMPARE(window->grid().resultCount(), 4); // E1/P1 twice, E3/P2, E3/P1
        auto* table = child<QTableWidget>("Resultaat_grid");
        // Five table rows: the four results plus the trailing empty row.
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->columnCount(), 6);
        // Table row 0 holds the first result, while grid row 0 holds the headings, so grid row n
        // is table row n - 1.
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("E1"));
        QCOMPARE(table->item(4, 1)->text(), QString());
        // After Go the current row is grid row 1, the first result.
        QCOMPARE(window->currentRow(), 1);
        child<QComboBox>("type_combo")->setCurrentIndex(0);
        window->go();
        QCOMPARE(table->columnCount(), 8);
        QCOMPARE(table->horizontalHeaderItem(6)->text(), QStringLiteral("G(\u00B5m)"));
    }

    // Return moves focus along a fixed chain. It skips boxes between some stops, follows the
    // enabled one of duty or gap, and runs down the family boxes across both columns.
    void enterChain() {
        const auto enterFrom = [&](QWidget* w) {
            w->setFocus();
            QTest::keyClick(w, Qt::Key_Return);
            return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                               : QString();
        };
        QCOMPARE(enterFrom(box("Power_text")), QStringLiteral("maxpower_text"));
        QCOMPARE(enterFrom(box("temprise_text")), QStringLiteral("type_combo"));
        QCOMPARE(enterFrom(child<QComboBox>("type_combo")), QStringLiteral("creepage_text"));
        // Under the default type Copperfill leads to duty. Under type 0 it leads to the air gap.
        QCOMPARE(enterFrom(box("Copperfill_text")), QStringLiteral("duty_text"));
        QCOMPARE(enterFrom(box("duty_text")), QStringLiteral("ferite_list"));
        QCOMPARE(enterFrom(child<QListWidget>("ferite_list")), QStringLiteral("E_check"));
        QCOMPARE(enterFrom(child<QCheckBox>("ER_check")), QStringLiteral("ERplannar_check"));
        QCOMPARE(enterFrom(child<QCheckBox>("ERplannar_check")), QStringLiteral("ETD_check"));
        // Before any Go, the chain ends on the Go button.
        QCOMPARE(enterFrom(child<QCheckBox>("Ring_check")), QStringLiteral("Go_Command"));
        child<QComboBox>("type_combo")->setCurrentIndex(0);
        QCOMPARE(enterFrom(box("Copperfill_text")), QStringLiteral("Airgap_text"));
        QCOMPARE(enterFrom(box("Airgap_text")), QStringLiteral("ferite_list"));
        fillPassing();
        window->go();
        // After a Go with nothing changed since, the chain wraps from the last family box back to
        // the first.
        QCOMPARE(enterFrom(child<QCheckBox>("Ring_check")), QStringLiteral("E_check"));
        // Return only moves focus; it adds nothing to the box's text.
        QCOMPARE(box("Power_text")->text(), QStringLiteral("0.001")); // the key is not typed

        // The chain ends on Go, and Enter there presses it.
        child<QCheckBox>("Ring_check")->setChecked(true);
        // Checking a box after Go marks the entries as changed, so the chain ends on Go again.
        QVERIFY(window->inputsChanged());
        QCOMPARE(enterFrom(child<QCheckBox>("Ring_check")), QStringLiteral("Go_Command"));
        QTest::keyClick(child<QPushButton>("Go_Command"), Qt::Key_Return);
        QVERIFY(!window->inputsChanged());
        QVERIFY(messages().isEmpty());
    }

    // The graph button refuses with a critical message before any Go, and again after any change
    // made since Go.
    void graphButtonRefusals() {
        window->showGraph();
        QCOMPARE(messages(), QStringList{"Please click on 'Go' first"});
        QCOMPARE(services->messages.shown.front().icon, platform::Icon::Critical);
        services->messages.clear();
        fillPassing();
        set("Power_text", QStringLiteral("1e12")); // nothing qualifies
        window->go();
        window->showGraph();
        // A Go that lists no results makes the graph button do nothing: no message and no graph
        // window.
        QVERIFY(messages().isEmpty());
        QVERIFY(window->graphWindow() == nullptr);
        child<QCheckBox>("ETD_check")->setChecked(true); // a change after Go asks for Go again
        window->showGraph();
        QCOMPARE(messages(), QStringList{"Please click on 'Go' first"});
    }

    // With the trailing empty row current, the graph is drawn for grid row 1 (core E1). The
    // current row moves there, and the graph's power equals ReadPthr.
    void graphOfTheTrailingEmptyRowIsTheFirstRow() {
        fillPassing();
        window->go();
        window->setCurrentRow(window->grid().rowCount() - 1); // the empty row after the results
        window->showGraph();
        QVERIFY(messages().isEmpty());
        QVERIFY(window->graphWindow() != nullptr);
        QVERIFY(shell::appState().TrafoGraphShown);
        QCOMPARE(window->graphWindow()->title().core, QStringLiteral("E1"));
        QCOMPARE(window->graphWindow()->request().pthrW, window->ReadPthr());
        QCOMPARE(window->currentRow(), 1);
        window->graphWindow()->close();
        // Closing takes effect through the event loop; only then is TrafoGraphShown cleared.
        QCoreApplication::processEvents();
        QVERIFY(!shell::appState().TrafoGraphShown);
    }

    // The host is installed so data-sheet requests are recorded, and removed before the local host
    // is destroyed.
    void datasheetButton() {
        RecordingHost host;
        shell::setShellHost(&host);
        window->showDatasheet(); // empty grid: nothing
        fillPassing();
        child<QCheckBox>("Ring_check")->setChecked(true);
        window->go();
        // Row 1, the first result, gives "sheet.pdf".
        window->showDatasheet();
        // With the ring family checked, grid row 5 is the ring core and row 6 the empty row.
        window->setCurrentRow(5); // the ring core: its file is field 11
        QCOMPARE(window->GetCurrentShape(), QStringLiteral("TOROID"));
        window->showDatasheet();
        window->setCurrentRow(6); // the empty row after the results
        // The empty row gives no data sheet, and neither did the empty grid, so only two names are
        // recorded.
        window->showDatasheet();
        shell::setShellHost(nullptr);
        QCOMPARE(host.datasheets, (QStringList{"sheet.pdf", "ring.pdf"}));
    }

    // Printing the list sends one report and resets the current row from 3 to 1.
    void printListAndGraph() {
        fillPassing();
        window->go();
        window->setCurrentRow(3);
        window->print();
        QCOMPARE(services->printer.reports.size(), std::size_t(1));
        const std::vector<std::string> lines = services->printer.reports.front().toLines();
        QVERIFY(lines.front().find("Transformer core selection") != std::string::npos);
        QCOMPARE(lines.back(), std::string()); // the empty row after the four results
        // The last five lines are the four results and the empty row, so size - 5 is the first
        // result, numbered 1.
        QCOMPARE(lines[lines.size() - 5].substr(0, 8), std::string("  1     "));
        QCOMPARE(window->currentRow(), 1);

        window->showGraph();
        QVERIFY(window->graphWindow() != nullptr);
        window->printGraph();
        QCOMPARE(services->printer.drawings.size(), std::size_t(1));
        const QStringList first = services->printer.drawings.front().texts();
        QVERIFY(first.contains(QStringLiteral("Core: E1    Ferrite: P1")));
        // Curves are drawn with line width 2.
        QCOMPARE(services->printer.drawings.front().ops.front().lineWidth, 2);
        // The drawing fills the printable width in its own proportions: the
        // plot area (1000, 1000)-(6500, 5500) of a 9648.6 x 6458.1 unit drawing.
        const report::RecordingCanvas& paper = services->printer.drawings.front();
        // Scale from drawing units to printed twips, applied to the plot corners below.
        const double factor = 10772 / (9375 / 0.9716522);
        // The frame is the union of the bounding boxes of every black line, which must match the
        // scaled plot area within half a twip on each side.
        QRectF frame;
        for (const report::CanvasOp& op : paper.opsOf(report::CanvasOp::Kind::Line))
            if (op.color == QColor(Qt::black))
                frame |= QRectF(op.fromTwips, op.toTwips).normalized();
        QVERIFY2(std::abs(frame.left() - 1000 * factor) < 0.5,
                 qPrintable(QString::number(frame.left())));
        QVERIFY(std::abs(frame.right() - 6500 * factor) < 0.5);
        QVERIFY(std::abs(frame.top() - 1000 * factor) < 0.5);
        QVERIFY(std::abs(frame.bottom() - 5500 * factor) < 0.5);
        for (const report::CanvasOp& op : paper.ops)
            QCOMPARE(op.lineWidth, 2); // legend lines as wide as the curves
        // The list changes under the open graph: the print-out stays the graph shown.
        child<QComboBox>("type_combo")->setCurrentIndex(0);
        child<QListWidget>("ferite_list")->setCurrentRow(4); // P2
        window->go();
        window->printGraph();
        QCOMPARE(services->printer.drawings.size(), std::size_t(2));
        QCOMPARE(services->printer.drawings.back().texts(), first);
        QVERIFY(services->printer.drawings.back().ops == services->printer.drawings.front().ops);
    }

    // Saves Flyback with the second grade and the ring family checked, and expects a record of 340
    // bytes.
    void entryFileRoundTripAndRefusal() {
        fillPassing();
        child<QComboBox>("type_combo")->setCurrentIndex(0);
        child<QListWidget>("ferite_list")->setCurrentRow(1);
        child<QCheckBox>("Ring_check")->setChecked(true);
        const QString path = dir->filePath(QStringLiteral("entries.log"));
        window->save(path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        file.close();
        QCOMPARE(saved.size(), 340);

        TrafoWindow other;
        other.load();
        // Opening in a second window restores type 0, shows no message and marks nothing as
        // changed.
        kelmora::test::openEntryFile(other, path);
        QVERIFY(messages().isEmpty());
        QVERIFY(!other.inputsChanged());
        QCOMPARE(other.GetCurrentTransformerType(), 0);
        const QString again = dir->filePath(QStringLiteral("again.log"));
        other.save(again);
        QFile second(again);
        QVERIFY(second.open(QIODevice::ReadOnly));
        // Saving again gives the same bytes, so the record survives a full round trip.
        QCOMPARE(second.readAll(), saved);

        QByteArray bad = saved;
        // Setting this byte past the five grades makes the file refused with a critical "error"
        // box, and the second window keeps its entries.
        bad[191] = 9; // only five list items
        QFile badFile(dir->filePath(QStringLiteral("bad.log")));
        QVERIFY(badFile.open(QIODevice::WriteOnly));
        badFile.write(bad);
        badFile.close();
        const TrafoEntries before = other.currentEntries();
        kelmora::test::openEntryFile(other, badFile.fileName());
        QCOMPARE(messages().size(), 1);
        QCOMPARE(services->messages.shown.front(),
                 (platform::Message{"Wrong log file or file corrupted", platform::Buttons::Ok,
                                    platform::Icon::Critical, "error"}));
        QVERIFY(other.currentEntries() == before);
        // A missing file gives "File not found" with an empty title, and again the entries are
        // unchanged.
        kelmora::test::openEntryFile(other, dir->filePath(QStringLiteral("none.log")));
        QCOMPARE(services->messages.shown.back(),
                 (platform::Message{
                     "File not found", platform::Buttons::Ok, platform::Icon::Critical, {}}));
        QVERIFY(other.currentEntries() == before);
    }

    // A box holds the 25 characters of its entry-file field: a paste that
    // would make its text longer leaves the text as it was, one that fits is
    // taken whole.
    void pasteBeyondTheFieldIsRefusedWhole_data() {
        // Columns: box name, text typed first, text pasted, and the expected final text.
        kelmora::test::addPasteColumns();
        const auto row = kelmora::test::addPasteRow;
        // "300.1234567890123456789012" is 26 characters, one over the field, so the empty box
        // stays empty.
        row("too long for the empty box", "Power_text", "", "300.1234567890123456789012", "");
        // 7 typed plus 19 pasted is 26, so the paste is refused whole and the text stays 1000000.
        row("no room left after the text", "maxpower_text", "1000000", ".000000000000000001",
            "1000000");
        row("the widest text fits the empty box", "frequency_text", "", "-88888888888888888888888.",
            "-88888888888888888888888.");
        // 7 typed plus 18 pasted is exactly 25, so the paste is taken.
        row("fills the room left", "maxpower_text", "1000000", ".00000000000000001",
            "1000000.00000000000000001");
    }

    // selectAll and Delete clear the default text before typing, so only the row's typed text
    // stays before the paste.
    void pasteBeyondTheFieldIsRefusedWhole() {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QLineEdit* b = box(qPrintable(name));
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, typed);
        QVERIFY(kelmora::test::pasteText(b, pasted));
        QCOMPARE(b->text(), shown);
    }
};

// Creates the application and runs each test slot between init and cleanup.
QTEST_MAIN(TrafoWindowTest)
#include "trafo_window_test.moc"
