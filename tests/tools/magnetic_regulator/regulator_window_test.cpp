// Guards the regulator window: the SK61 ring list (other letter case, and
// rings whose data would divide by zero, left out), the defaults, the worked
// example typed key by key into the boxes and read back from the grid, the
// yellow warnings, a click on another ring, Save and Open (identical bytes, a
// small current that keeps its design, a bad file that changes nothing with
// one message, also one naming a ring the table does not hold), Print, an
// edit the laws cannot show, an edit that makes an intermediate of the design
// infinite ("Calculation error" and the window as it was), a file saved
// before any design opening again, "No shapes available", the registration
// for tool 5, captions that fit their controls, and a full design's grid with
// all nine columns whole and unelided beside its scroll bar, also in a larger
// window.
#include "fixture.h"
#include "grid_fit.h"
#include "layout_checks.h"
#include "open_entry_file.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/tool_registry.h"
#include "tools/magnetic_regulator/regulator_report.h"
#include "tools/magnetic_regulator/regulator_window.h"

#include "catalogue/catalogue.h"
#include "catalogue/layout.h"
#include "common/numbers/date_time_text.h"

#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QtTest>

#include <cstring>
#include <limits>

using namespace kelmora;
using namespace kelmora::regulator;

namespace {

// Builds the CREATE TABLE statement from catalogue::ringSizeColumns(), each name in double quotes
// so names with blanks still pass as identifiers; the table thus always has the columns the
// catalogue reads, and every ring() row must give its values in that same order.
QString createRingTable() {
    QStringList c;
    for (const std::string& s : catalogue::ringSizeColumns())
        c << QStringLiteral("\"%1\"").arg(QString::fromStdString(s));
    return QStringLiteral("CREATE TABLE \"Ring cores\" (%1);\n").arg(c.join(QStringLiteral(", ")));
}

// size, le, Ae, Veff, OD, ID, height (mm), grade list
QString ring(const char* size, const char* numbers, const char* grades) {
    // Puts one row together: the type 'TOROID', the size, the seven numbers spliced in unquoted,
    // 0.3, the grade list and 'ring.pdf'. The size and grade texts go inside single quotes as
    // given. For T10, "25, 8, 8, 200, 10, 6, 4" gives le 25, Ae 8, Amin 8, Veff 200, OD 10, ID 6
    // and H 4, which the list test checks as RingDataFromMillimetres(25, 8, 200, 10, 6, 4),
    // without Amin.
    return QStringLiteral("INSERT INTO \"Ring cores\" VALUES ('TOROID', '%1', %2, 0.3, '%3', "
                          "'ring.pdf');\n")
        .arg(QString::fromLatin1(size), QString::fromLatin1(numbers), QString::fromLatin1(grades));
}

// Ring rows: the example ring, one of "sk61" in small letters, one with no
// magnetic length, a larger SK61 ring, and one whose stored size has blanks
// around it (listed trimmed, which its look-up by name then does not find).
// Columns after Ae: Amin, Veff, OD, ID, H.
QString RingSql() {
    // Of these five rows the list should hold T10, T20 and T30 in that order. T12 drops out
    // because its grade is "sk61" in small letters, and T0 drops out because its magnetic length
    // is 0. T30 is listed trimmed, yet its look-up leaves it without data.
    return createRingTable() + ring("T10", "25, 8, 8, 200, 10, 6, 4", "HK41,SK61") +
           ring("T12", "30, 12, 12, 367, 12.5, 7.5, 5", "sk61") +
           ring("T0", "0, 8, 8, 200, 10, 6, 4", "SK61") +
           ring("T20", "50, 32, 32, 1600, 20, 12, 8", "MK22,SK61") +
           ring(" T30 ", "75, 50, 50, 3750, 30, 18, 10", "SK61");
}

} // namespace

// Each private slot runs between init() and cleanup(). It therefore gets new recording services, a
// new temporary catalogue and a loaded, active window. No test sees another's messages, files or
// typed boxes.
class RegulatorWindowTest : public QObject {
    Q_OBJECT

private:
    // Records the shown messages, the printed reports and the clock time that the tests compare
    // against.
    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    // Holds the catalogue file and every log the tests save. It must outlive the installed
    // catalogue.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<RegulatorWindow> window;
    // The AppPath that held before init() changed it, put back by cleanup().
    QString savedAppPath;

    // Finds a child by object name and yields null if none has it. box() turns a missing box into
    // a fatal stop that names it, rather than a crash later.
    template <typename T> T* child(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) {
        QLineEdit* b = child<QLineEdit>(name);
        if (b == nullptr)
            qFatal("no box %s", name);
        return b;
    }
    QString text(const char* name) { return box(name)->text(); }
    // Clears the box and then types character by character. Each prefix ("1", "1e", "1e3" …)
    // reaches the window as a separate edit, just as a user's keys would. This is why a too-large
    // number can stop part way.
    void type(const char* name, const QString& text) {
        box(name)->clear();
        QTest::keyClicks(box(name), text);
    }
    // The worked example: Vin 20, Vout 5, current 2, frequency 100 and duty 0.45. From these the
    // period shows 10.0 and t on shows 0.45 × 10.0 = 4.50.
    void typeExample() {
        type("txtVoltage", "20");
        type("txtVoltageOut", "5");
        type("txtCurrent", "2");
        type("txtFreq", "100");
        type("txtduty", "0.45");
    }
    // Reads each column's display text through the model, so the tests compare the formatted
    // strings the user sees, not stored doubles.
    QStringList gridRow(int row) {
        QAbstractItemModel* model = child<QTableView>("grdOutput")->model();
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(row, c).data().toString();
        return cells;
    }
    QString path(const char* name) { return dir->filePath(QString::fromLatin1(name)); }
    // Returns an empty array when the file cannot be opened, so a missing file never equals saved
    // bytes.
    QByteArray readFile(const QString& file) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }
    void writeFile(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A second window that is loaded but not shown, used as the target of Open so its state can be
    // compared with the window under test.
    std::unique_ptr<RegulatorWindow> loadedWindow() {
        auto w = std::make_unique<RegulatorWindow>();
        w->load();
        return w;
    }
    /// A new window in place of the one under test, shown and active.
    void freshWindow() {
        window = loadedWindow();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    /// Everything the window shows: boxes with their tool tips, labels, the
    /// list's row and the grid.
    QStringList shown() {
        QStringList all;
        for (const QLineEdit* b : window->findChildren<QLineEdit*>())
            all << b->objectName() + "=" + b->text() + " tip " + b->toolTip();
        for (const QLabel* l : window->findChildren<QLabel*>())
            all << l->objectName() + "=" + l->text();
        all << QString::number(child<QListWidget>("lstSize")->currentRow());
        QAbstractItemModel* model = child<QTableView>("grdOutput")->model();
        for (int r = 0; r < model->rowCount(); ++r)
            all << gridRow(r).join(QLatin1Char('|'));
        return all;
    }

private slots:
    // Order matters. The services are set up before anything can show a message, and the catalogue
    // is installed before load() reads it. AppPath is saved before it is pointed at the program
    // directory, and CurrentTool is set to 5, all before the window loads.
    void init() {
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        dir = std::make_unique<QTemporaryDir>();
        const QString file = kelmora::test::makeCatalogueFile(*dir, RingSql());
        catalogue::installShared(catalogue::Catalogue::open(file, {}));
        savedAppPath = shell::appState().AppPath;
        shell::appState().AppPath = QStringLiteral(KELMORA_PROGRAM_DIR "/");
        shell::appState().CurrentTool = 5;
        window = loadedWindow();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Tears down in reverse: the window first, since it was built from the catalogue, then the
    // catalogue, before the directory holding its file is deleted. Shell state is put back last.
    void cleanup() {
        window.reset();
        catalogue::installShared(nullptr);
        dir.reset();
        services.reset();
        shell::appState().AppPath = savedAppPath;
        shell::appState().CurrentTool = 0;
    }

    // The list holds three rings, with row 0 selected. Index 2 is T30, whose trimmed name finds no
    // row, so its data stays empty.
    void loadListsTheSk61RingsWithDefaults() {
        auto* list = child<QListWidget>("lstSize");
        QStringList sizes;
        for (int i = 0; i < list->count(); ++i)
            sizes << list->item(i)->text();
        QCOMPARE(sizes, (QStringList{"T10", "T20", "T30"}));
        QCOMPARE(list->currentRow(), 0);
        const std::vector<RingEntry>& rings = window->state().rings();
        QVERIFY(rings[0].data == RingDataFromMillimetres(25, 8, 200, 10, 6, 4));
        QVERIFY(rings[1].data == RingDataFromMillimetres(50, 32, 1600, 20, 12, 8));
        QVERIFY(!rings[2].data); // selecting it: "Database Error"
        QCOMPARE(window->windowTitle(), QStringLiteral("Magnetic Regulator"));
        QCOMPARE(text("txtTa"), QStringLiteral("60"));
        QCOMPARE(text("txtdT"), QStringLiteral("40"));
        QCOMPARE(text("txtT"), QStringLiteral("100"));
        QCOMPARE(text("txtFluxSwingMax"), QStringLiteral("400"));
        QCOMPARE(text("txtHc"), QStringLiteral("25"));
        QCOMPARE(text("txtVoltage"), QString());
        QVERIFY(box("txtT")->isReadOnly() && box("txtNmin")->isReadOnly());
        QVERIFY(!box("txtVoltage")->isReadOnly());
        auto* grid = child<QTableView>("grdOutput");
        // Before any design the grid still has 4 rows and all 9 columns. The first column is 1200
        // / 15 = 80 pixels wide.
        QCOMPARE(grid->model()->rowCount(), 4);
        QCOMPARE(grid->model()->columnCount(), 9);
        QCOMPARE(grid->model()->headerData(8, Qt::Horizontal).toString(),
                 QString::fromUtf8("delta T[\u00B0C]"));
        QCOMPARE(grid->columnWidth(0), 1200 / 15); // the rest as wide or wider for their headings
        QVERIFY(!child<QLabel>("Picture1")->pixmap().isNull());
        QVERIFY(services->messages.shown.empty());
    }

    // Checks the worked example end to end through the boxes, the grid and the tool tips, with no
    // message along the way.
    void workedExampleTypedIntoTheBoxes() {
        typeExample();
        QCOMPARE(text("txtperiod"), QStringLiteral("10.0"));
        // The t on tool tip follows from the same numbers: Vout / Vin × period = 5 / 20 × 10 = 2.5
        // as the lower bound.
        QCOMPARE(text("txtton"), QStringLiteral("4.50"));
        QCOMPARE(text("txttdtb"), QStringLiteral("2.00"));
        QCOMPARE(text("txtdcu"), QStringLiteral("0.707"));
        QCOMPARE(text("txtNmin"), QStringLiteral("14"));
        QCOMPARE(text("txtNmax"), QStringLiteral("23"));
        QCOMPARE(text("txtFluxSwingMax"), QStringLiteral("357"));
        // N runs from Nmin 14 to Nmax 23, so the grid holds 23 − 14 + 1 = 10 rows. The first row's
        // flux swing of 357 is also written back into txtFluxSwingMax in place of the default 400.
        QCOMPARE(child<QTableView>("grdOutput")->model()->rowCount(), 10);
        QCOMPARE(gridRow(0),
                 (QStringList{"T10", "14", "357", "1.10", "43", "0.321", "1.68", "2.00", "39.0"}));
        QCOMPARE(gridRow(9),
                 (QStringList{"T10", "23", "217", "0.721", "13", "0.592", "1.41", "2.00", "21.7"}));
        QCOMPARE(box("txtVoltageOut")->toolTip(), QStringLiteral("V out < 20"));
        QCOMPARE(box("txtduty")->toolTip(), QStringLiteral("0.25 < duty factor < 1"));
        QCOMPARE(box("txtton")->toolTip(), QStringLiteral("2.5 < t on < 10"));
        QVERIFY(services->messages.shown.empty());
    }

    // Both warning labels start plain and empty, and they only fill yellow while their condition
    // holds.
    void warningsShowYellow() {
        typeExample();
        auto* duty = child<QLabel>("lblduty_warning");
        auto* n = child<QLabel>("lblN_warning");
        QVERIFY(!duty->autoFillBackground() && duty->text().isEmpty());
        // A duty of 0.25 equals Vout / Vin = 5 / 20 = 0.25, so the strict "<" fails and the
        // warning replaces the design, which also empties Nmin.
        type("txtduty", "0.25");
        QCOMPARE(
            duty->text(),
            QStringLiteral("condition: Vout/Vin < duty factor < 1 does not apply (Vout/Vin=0.25)"));
        QVERIFY(duty->autoFillBackground());
        QCOMPARE(duty->palette().color(QPalette::Window), QColor(255, 255, 0));
        QVERIFY(duty->width() >= duty->fontMetrics().horizontalAdvance(duty->text()));
        QCOMPARE(text("txtNmin"), QString());
        type("txtduty", "0.45");
        QVERIFY(!duty->autoFillBackground() && duty->text().isEmpty());
        // A current of 5 leaves no N under the example's conditions, so the grid falls back to its
        // 4 empty rows.
        type("txtCurrent", "5");
        QCOMPARE(n->text(), QStringLiteral("no value for N under given conditions"));
        QVERIFY(n->autoFillBackground());
        QCOMPARE(child<QTableView>("grdOutput")->model()->rowCount(), 4);
    }

    // List row 1 is T20, because T12 never entered the list. Selecting it reruns the design for
    // T20 and leaves the typed inputs alone.
    void anotherRingRecomputes() {
        typeExample();
        child<QListWidget>("lstSize")->setCurrentRow(1);
        QCOMPARE(window->state().ToroidSize(), std::string("T20"));
        const int rows = child<QTableView>("grdOutput")->model()->rowCount();
        QVERIFY(rows > 0);
        for (int r = 0; r < rows; ++r)
            QCOMPARE(gridRow(r).front(), QStringLiteral("T20"));
        QCOMPARE(text("txtVoltage"), QStringLiteral("20"));
    }

    // The saved file is 114 bytes. It starts with a 40-byte title padded with blanks, then the
    // ring index as two little-endian bytes, here 1 for T20.
    void saveThenOpenGivesTheSameBytes() {
        typeExample();
        child<QListWidget>("lstSize")->setCurrentRow(1);
        const QString first = path("first.log");
        window->save(first);
        const QByteArray bytes = readFile(first);
        QCOMPARE(bytes.size(), 114);
        QCOMPARE(bytes.left(40), QByteArray("Magnetic regulator") + QByteArray(22, ' '));
        QCOMPARE(bytes.mid(40, 2), QByteArray::fromHex("0100"));

        // The reopened window shows the voltage as "20.0", the text made from the stored value,
        // and not the "20" that was typed.
        auto other = loadedWindow();
        kelmora::test::openEntryFile(*other, first);
        QCOMPARE(other->state().ToroidIndex(), 1);
        QCOMPARE(other->state().inputs(), window->state().inputs());
        QCOMPARE(other->findChild<QLineEdit*>("txtVoltage")->text(), QStringLiteral("20.0"));
        QCOMPARE(other->state().grid(), window->state().grid());
        const QString second = path("second.log");
        other->save(second);
        QCOMPARE(readFile(second), bytes);
        QVERIFY(services->messages.shown.empty());
    }

    // After a reopen, the small current must read back as exactly 0.04, with the same grid and
    // Nmin. The file keeps the double that the design used.
    void reopenedSmallCurrentKeepsItsDesign() {
        typeExample();
        type("txtCurrent", "0.04");
        const QStringList firstRow = gridRow(0);
        QVERIFY(!firstRow.front().isEmpty());
        const QString file = path("small.log");
        window->save(file);
        auto other = loadedWindow();
        kelmora::test::openEntryFile(*other, file);
        QCOMPARE(other->findChild<QLineEdit*>("txtCurrent")->text(), QStringLiteral("0.04"));
        QCOMPARE(other->state().inputs().Iout, 0.04);
        QCOMPARE(other->state().grid(), window->state().grid());
        QCOMPARE(other->findChild<QLineEdit*>("txtNmin")->text(), text("txtNmin"));
    }

    // Typing 24 after the save makes the window differ from the file, so any partial load from a
    // bad file would show.
    void badFilesChangeNothing() {
        typeExample();
        const QString good = path("good.log");
        window->save(good);
        const QByteArray bytes = readFile(good);
        type("txtVoltage", "24");
        const RegulatorInputs before = window->state().inputs();
        QByteArray badIndex = bytes;
        // Index 3 lies past the three listed rings (0 to 2).
        badIndex.replace(40, 2, QByteArray::fromHex("0300")); // the list has three rings
        QByteArray notANumber = bytes;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Writes the NaN's bytes in the machine's byte order at offset 58, inside the stored
        // numbers.
        std::memcpy(notANumber.data() + 58, &nan, sizeof nan);
        QByteArray noRing = bytes; // " T30 ": listed, but its look-up finds no row
        noRing.replace(40, 2, QByteArray::fromHex("0200"));
        // Five bad files: one byte short, one byte extra, a ring index out of range, a NaN value,
        // and index 2, which points to T30 with no data.
        const QByteArray files[] = {bytes.left(113), bytes + "x", badIndex, notANumber, noRing};
        for (const QByteArray& content : files) {
            // Cleared on each pass, so the single message counted belongs to this file alone.
            services->messages.clear();
            const QString file = path("bad.log");
            writeFile(file, content);
            kelmora::test::openEntryFile(*window, file);
            QCOMPARE(services->messages.shown.size(), std::size_t(1));
            QCOMPARE(services->messages.shown[0],
                     (platform::Message{"Wrong log file or file corrupted", platform::Buttons::Ok,
                                        platform::Icon::Critical, "error"}));
            QCOMPARE(window->state().inputs(), before);
            QCOMPARE(text("txtVoltage"), QStringLiteral("24"));
        }
    }

    // The printed report must equal one built from the same state, with the recording clock's time
    // and the picture file. Its last line is the N = 23 row, where the flux swing prints as 217.4
    // rather than the grid's 217.
    void printHandsTheReportToThePrinter() {
        typeExample();
        window->print();
        QCOMPARE(services->printer.reports.size(), std::size_t(1));
        QCOMPARE(services->printer.reports[0],
                 BuildRegulatorReport(ReportInputOf(window->state(), services->clock.time,
                                                    RegulatorWindow::pictureFile())));
        const std::vector<std::string> lines = services->printer.reports[0].toLines();
        QCOMPARE(QString::fromStdString(lines.back()).simplified(),
                 QStringLiteral("23 217.4 0.721 13 0.592 1.41 2.00 21.7"));
    }

    // Tcore = 1e308 + 1e308 is no number: "Calculation error", and the typed
    // character is taken back.
    void anEditTheLawsCannotShowIsTakenBack() {
        // Typing dT first and then Ta keystroke by keystroke: "1e30" still works, but "1e308"
        // makes Tcore 1e308 + 1e308 overflow. The last character is rejected, leaving the box at
        // "1e30" and Tamb at 1e30.
        type("txtdT", "1e308");
        type("txtTa", "1e308");
        QCOMPARE(services->messages.texts(), QStringList{"Calculation error"});
        QCOMPARE(services->messages.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(text("txtTa"), QStringLiteral("1e30"));
        QCOMPARE(window->state().inputs().Tamb, 1e30);
    }

    // Each edit, typed into the worked example at once, makes one quantity
    // infinite although the typed number is finite: "Calculation error"
    // (title "Error"), and the window shows what it showed before, the box
    // included. Before, the first five showed a design (Nmin 1) or "no value
    // for N" without a message.
    void anInfiniteIntermediateGivesTheCalculationError() {
        // Each case names the box, the finite text and the intermediate it makes infinite. The
        // last of these is used only in the failure text.
        const struct {
            const char* box;
            const char* text;
            const char* intermediate;
        } cases[] = {
            {"txtdT", "1e308", "the allowed loss"},
            {"txtdT", "1e307", "the core loss of one turn"},
            {"txtTa", "1e306", "the core loss of one turn"},
            {"txtVoltage", "1e300", "the flux swing of one turn"},
            {"txtCurrent", "1e300", "the copper loss per turn"},
            {"txtTa", "1e308", "the temperature rise of the rows"},
            {"txtFreq", "1e306", "the frequency in hertz"},
            {"txtVoltageOut", "1e308", "the on-time's tool tip"},
        };
        // Exactly one message is expected, with Ok, a critical icon and the title "Error".
        const std::vector<platform::Message> calculationError{
            {"Calculation error", platform::Buttons::Ok, platform::Icon::Critical, "Error"}};
        for (const auto& c : cases) {
            const QString what = QStringLiteral("%1 = %2: %3").arg(c.box, c.text, c.intermediate);
            freshWindow();
            typeExample();
            const QStringList before = shown();
            const RegulatorInputs inputs = window->state().inputs();
            services->messages.clear();
            // setText puts in the whole number at once, so no shorter prefix is tried first and
            // the error comes from the full value.
            box(c.box)->setText(QString::fromLatin1(c.text));
            QVERIFY2(services->messages.shown == calculationError,
                     qPrintable(what + ": " + services->messages.texts().join(" | ")));
            QVERIFY2(window->state().inputs() == inputs, qPrintable(what));
            QVERIFY2(shown() == before, qPrintable(what));
        }
    }

    // A file saved before any design was shown (defaults only, inconsistent
    // inputs under the yellow warnings, a design made invalid again, a
    // frequency too large for hertz) opens again in a new window without a
    // message, with the same inputs and ring, and saves the same bytes.
    void aFileSavedBeforeAnyDesignOpensAgain() {
        using Typed = std::vector<std::pair<const char*, const char*>>;
        // Each case leaves the window with no design. The test saves it, opens it in a new window
        // expecting no message, and saves again; the two files must be byte-identical.
        const struct {
            const char* what;
            Typed typed;
        } cases[] = {
            {"the defaults", {}},
            {"the duty warning",
             {{"txtVoltage", "20"},
              {"txtVoltageOut", "5"},
              {"txtFreq", "100"},
              {"txtduty", "0.2"}}},
            {"no N",
             {{"txtVoltage", "20"},
              {"txtVoltageOut", "5"},
              {"txtCurrent", "5"},
              {"txtFreq", "100"},
              {"txtduty", "0.45"}}},
            {"the input voltage emptied",
             {{"txtVoltage", "20"},
              {"txtVoltageOut", "5"},
              {"txtCurrent", "2"},
              {"txtFreq", "100"},
              {"txtduty", "0.45"},
              {"txtVoltage", ""}}},
            {"a huge rise before the voltages", {{"txtdT", "1e308"}, {"txtCurrent", "2"}}},
            {"kilohertz too many for hertz", {{"txtFreq", "1e306"}}},
        };
        // A fresh window for each case, so typing from an earlier case cannot carry over.
        for (const auto& c : cases) {
            freshWindow();
            for (const auto& [name, text] : c.typed)
                type(name, QString::fromLatin1(text));
            QVERIFY2(window->state().design() == nullptr, c.what);
            const QString file = path("early.log");
            window->save(file);
            const QByteArray bytes = readFile(file);

            services->messages.clear();
            auto other = loadedWindow();
            QVERIFY2(kelmora::test::openEntryFile(*other, file), c.what);
            QVERIFY2(services->messages.shown.empty(),
                     qPrintable(QString::fromLatin1(c.what) + ": " +
                                services->messages.texts().join(" | ")));
            QVERIFY2(other->state().inputs() == window->state().inputs(), c.what);
            QVERIFY2(other->state().ToroidIndex() == window->state().ToroidIndex(), c.what);
            const QString again = path("again.log");
            other->save(again);
            QVERIFY2(readFile(again) == bytes, c.what);
        }
    }

    // The window and catalogue of init() are dropped first. A catalogue whose only ring has the
    // grade "sk61" in small letters lists no ring, and load() must throw ProgramEnded after
    // putting "No shapes available" in the list.
    void noSk61RingEndsTheProgram() {
        window.reset();
        catalogue::installShared(nullptr);
        QTemporaryDir other;
        const QString file = kelmora::test::makeCatalogueFile(
            other, createRingTable() + ring("T12", "30, 12, 12, 367, 12.5, 7.5, 5", "sk61"));
        catalogue::installShared(catalogue::Catalogue::open(file, {}));
        RegulatorWindow w;
        QVERIFY_THROWS_EXCEPTION(platform::ProgramEnded, w.load());
        auto* list = w.findChild<QListWidget*>("lstSize");
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("No shapes available"));
        // The catalogue is removed here as well. cleanup() then resets an already empty window and
        // installs null again.
        catalogue::installShared(nullptr);
    }

    // The registry must build a RegulatorWindow for ToolSlot::Tool5.
    void registeredForTool5() {
        std::unique_ptr<shell::ToolWindow> w =
            shell::ToolRegistry::instance().create(shell::ToolSlot::Tool5);
        QVERIFY(qobject_cast<RegulatorWindow*>(w.get()) != nullptr);
    }

    // Layout is checked in three states: the plain design, the duty warning and the no-N warning.
    // Each later state is typed back to the example before the next check.
    void captionsFitTheirControls() {
        typeExample();
        QCOMPARE(kelmora::test::layoutFaults(window.get()), QStringList());
        type("txtduty", "0.25"); // the duty warning, the widest text of the window
        QCOMPARE(kelmora::test::layoutFaults(window.get()), QStringList());
        type("txtduty", "0.45");
        type("txtCurrent", "5");
        QCOMPARE(kelmora::test::layoutFaults(window.get()), QStringList());
        type("txtCurrent", "2");
        for (const QLabel* l : window->findChildren<QLabel*>()) {
            if (l->text().isEmpty() || l->objectName() == QStringLiteral("Picture1"))
                continue;
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(),
                     qPrintable(l->text()));
        }
        for (const QGroupBox* g : window->findChildren<QGroupBox*>())
            QVERIFY2(g->fontMetrics().horizontalAdvance(g->title()) + 8 <= g->width(),
                     qPrintable(g->title()));
        QHeaderView* headings = child<QTableView>("grdOutput")->horizontalHeader();
        const int margin = headings->style()->pixelMetric(QStyle::PM_HeaderMargin);
        for (int c = 0; c < headings->count(); ++c) {
            const QString heading = headings->model()->headerData(c, Qt::Horizontal).toString();
            // A heading fits when its text plus the style's header margin on both sides fits the
            // section. Each section must also be at least the 80 pixels of the first column.
            QVERIFY2(QFontMetrics(headings->font()).horizontalAdvance(heading) + 2 * margin <=
                         headings->sectionSize(c),
                     qPrintable(heading));
            QVERIFY(headings->sectionSize(c) >= 1200 / 15);
        }
        // Each box's text plus eight pixels for its frame must fit its width.
        for (const QLineEdit* b : window->findChildren<QLineEdit*>())
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) + 8 <= b->width(),
                     qPrintable(b->objectName()));
    }

    // Row 0 shows the last of the nine columns, and the design gives more rows than the grid
    // shows, so the scroll bar is present during the checks.
    void theGridShowsAllItsColumnsWhole() {
        typeExample();
        auto* grid = child<QTableView>("grdOutput");
        QCOMPARE(gridRow(0).value(8), QStringLiteral("39.0")); // delta T of the first N
        QVERIFY(grid->model()->rowCount() > 5);                // more rows than the grid shows
        // Checked at the current size and at 1.5 times it. processEvents lets the layout settle
        // after the resize before the columns and frames are measured.
        for (const QSize& size : {window->size(), window->size() * 3 / 2}) {
            window->resize(size);
            QApplication::processEvents();
            QCOMPARE(kelmora::test::gridFaults(window.get()), QStringList());
            QCOMPARE(kelmora::test::elidedGridTexts(grid), QStringList());
            // The grid inside its frame, the frame inside the window.
            const QWidget* frame = grid->parentWidget();
            QVERIFY(frame->rect().contains(grid->geometry()));
            QVERIFY(window->rect().contains(frame->geometry()));
            QVERIFY(window->rect().contains(window->childrenRect()));
        }
    }
};

QTEST_MAIN(RegulatorWindowTest)
#include "regulator_window_test.moc"
