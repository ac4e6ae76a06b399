// Guards Open of the core selection against taking what the window cannot
// hold (a list position, a family flag or a text no box gives): the one
// message, and nothing changes; a search that fails on the catalogue's grade
// opens, and its Go says "Calculation error".
// The boxes take any text, so entries that break a rule of Go open, their
// rule's message shown once after they are restored, with no search; a file
// saved before the first Go opens again so. And
// a law that is not finite is a numeric error of the search and the graph
// ("Calculation error", the results kept), never a core left out in silence.
#include "fixture_catalogue.h"
#include "open_entry_file.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "tools/core_selection/trafo_window.h"

#include "catalogue/catalogue.h"
#include "fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>

using namespace kelmora;
using namespace kelmora::coresel;

namespace {

// Two grades the laws cannot use: BAD at every frequency (its loss factor is
// negative), LATE above 300 kHz only. BAD is made in an ETD size, LATE in a
// ring core.
const char* const kUndefinedGrades =
    "INSERT INTO \"Materials\" VALUES ('BAD', 'power', 'polished', 2000, 500, 400, 220, "
    "10000, -3.2, 1.3, 2.6, 0.0001, 0.012, 1.3, 500000, -3.2, 1.3, 2.6, 0.0001, 0.012, 1.3, "
    "500000, -3.2, 1.3, 2.6, 0.0001, 0.012, 1.3, 500000, 0.4);\n"
    "INSERT INTO \"Materials\" VALUES ('LATE', 'power', 'polished', 2000, 500, 400, 220, "
    "10000, 3.2, 1.3, 2.6, 0.0001, 0.012, 1.3, 100000, 3.2, 1.3, 2.6, 0.0001, 0.012, 1.3, "
    "300000, -3.2, 1.3, 2.6, 0.0001, 0.012, 1.3, 500000, 0.4);\n"
    "INSERT INTO \"ETD cores\" VALUES ('ETD', 'ETD2', 92, 173, 171, 15900, 23, 10, 12, 3, 12, "
    "8.5, 60, 'BAD', 'sheet.pdf');\n"
    "INSERT INTO \"Ring cores\" VALUES ('TOROID', 'R2', 60, 40, 40, 2400, 25, 10, 10, 0.5, "
    "'LATE', 'ring.pdf');\n";

constexpr int kFamilyFlags = 292; // the first family flag of the record
const QString kRefused = QStringLiteral("Wrong log file or file corrupted");

/// A change to an entry record: to its entries, then to its bytes (either may
/// be empty).
struct RecordEdit {
    std::function<void(TrafoEntries&)> entries;
    std::function<void(QByteArray&)> bytes;
};

} // namespace

Q_DECLARE_METATYPE(RecordEdit)

class TrafoEntryCheckTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TrafoWindow> window;

    template <typename T> T* child(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(name); }
    QStringList messages() const { return services->messages.texts(); }
    QStringList cells() const {
        QStringList all;
        for (int r = 0; r < window->grid().rowCount(); ++r)
            for (int c = 0; c < window->grid().columnCount(); ++c)
                all << QString::fromUtf8(window->grid().cell(r, c));
        return all;
    }
    /// Entries that pass every rule and list the E cores, searched.
    void goWithPassingEntries() {
        box("Power_text")->setText("0.001");
        box("frequency_text")->setText("100");
        child<QCheckBox>("E_check")->setChecked(true);
        window->go();
        QVERIFY(!window->inputsChanged());
        QVERIFY(window->grid().isResultRow(1));
    }
    QString write(const QString& name, const TrafoEntries& entries,
                  const std::function<void(QByteArray&)>& patch = {}) {
        QByteArray bytes =
            EncodeTrafoLogRecord(entries, QStringLiteral("Transformer core selection"));
        if (patch)
            patch(bytes);
        const QString path = dir->filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

private slots:
    void init() {
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        dir = std::make_unique<QTemporaryDir>();
        catalogue::installShared(catalogue::Catalogue::open(
            kelmora::test::makeCatalogueFile(*dir, coresel::test::FixtureSql() +
                                                       QString::fromLatin1(kUndefinedGrades)),
            {}));
        window = std::make_unique<TrafoWindow>();
        window->load();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    void cleanup() {
        window.reset();
        catalogue::installShared(nullptr);
        dir.reset();
        services.reset();
        shell::appState().TrafoGraphShown = false;
    }

    void aFileTheWindowCannotTakeChangesNothing_data() {
        QTest::addColumn<RecordEdit>("edit");
        QTest::newRow("converter type 3")
            << RecordEdit{[](TrafoEntries& e) { e.typeIndex = 3; }, {}};
        QTest::newRow("ferrite the list lacks")
            << RecordEdit{[](TrafoEntries& e) { e.feriteIndex = 9; }, {}};
        QTest::newRow("family flag 2")
            << RecordEdit{{}, [](QByteArray& b) { b[kFamilyFlags] = 2, b[kFamilyFlags + 1] = 0; }};
        QTest::newRow("a text with a control character")
            << RecordEdit{[](TrafoEntries& e) { e.frequency = "10\t0"; }, {}};
    }

    void aFileTheWindowCannotTakeChangesNothing() {
        QFETCH(RecordEdit, edit);
        goWithPassingEntries();
        TrafoEntries entries = window->currentEntries();
        entries.frequency = "200";
        if (edit.entries)
            edit.entries(entries);
        const QString path = write("refused.log", entries, edit.bytes);
        const TrafoEntries before = window->currentEntries();
        const QStringList grid = cells();
        services->messages.clear();
        QVERIFY(!kelmora::test::openEntryFile(*window, path));
        QCOMPARE(messages(), QStringList{kRefused});
        QCOMPARE(services->messages.shown[0].title, QStringLiteral("error"));
        QVERIFY(window->currentEntries() == before);
        QCOMPARE(cells(), grid);
        QVERIFY(!window->inputsChanged());
    }

    // A grade whose laws no entries can use (BAD, in the ETD family) makes
    // every search of its family a numeric error, whatever the entries: the
    // file was refused as corrupted. It opens, its entries in the boxes, and
    // the Go of Open says "Calculation error", with no results listed.
    void aFileWhoseSearchFailsOnTheCatalogueOpens() {
        goWithPassingEntries();
        TrafoEntries entries = window->currentEntries();
        entries.frequency = "200";
        entries.families[11] = true; // ETD: BAD
        const QString path = write("catalogue.log", entries);
        services->messages.clear();
        QVERIFY(kelmora::test::openEntryFile(*window, path));
        QCOMPARE(messages(), QStringList{"Calculation error"});
        QVERIFY(window->currentEntries() == entries);
        QVERIFY(!window->grid().isResultRow(1));
    }

    // Each rule of Go can be broken by typing and the file saved then: it
    // opens, the entries in the boxes, and the Go of Open gives the rule's
    // message once, without a search; pressing Go again says it again.
    void entriesThatBreakARuleOpenAndGoSaysWhich_data() {
        QTest::addColumn<RecordEdit>("edit");
        QTest::addColumn<QString>("message");
        // A one-character literal goes through std::string: gcc 12 at -O2 and above
        // warns (-Wrestrict) about its own inlined assignment of one.
        QTest::newRow("rise 0") << RecordEdit{[](TrafoEntries& e) {
                                                  e.tempRise = std::string("0");
                                              },
                                              {}}
                                << "Allowed temperature rise has to be greater than 0.";
        QTest::newRow("power not a number")
            << RecordEdit{[](TrafoEntries& e) { e.minPower = "abc"; }, {}}
            << "The minimum throughput power has to be greater than zero.";
        QTest::newRow("frequency 1")
            << RecordEdit{[](TrafoEntries& e) { e.frequency = std::string("1"); }, {}}
            << "The operating frequency has to be greater than 1 kHz.";
        QTest::newRow("no family") << RecordEdit{[](TrafoEntries& e) { e.families = {}; }, {}}
                                   << "Please select a core family.";
    }

    void entriesThatBreakARuleOpenAndGoSaysWhich() {
        QFETCH(RecordEdit, edit);
        QFETCH(QString, message);
        goWithPassingEntries();
        TrafoEntries entries = window->currentEntries();
        edit.entries(entries);
        const QString path = write("rule.log", entries);
        services->messages.clear();
        QVERIFY(kelmora::test::openEntryFile(*window, path));
        QCOMPARE(messages(), QStringList{message});
        QCOMPARE(services->messages.shown[0].shownTitle(), platform::kProgramTitle);
        QVERIFY(window->currentEntries() == entries);
        QVERIFY(!window->grid().isResultRow(1));
        QVERIFY(window->inputsChanged());
        services->messages.clear();
        window->go();
        QCOMPARE(messages(), QStringList{message});
        QVERIFY(!window->grid().isResultRow(1));
        QVERIFY(window->inputsChanged());
    }

    void aFileSavedBeforeTheFirstGoOpensAgain() {
        // As the window starts: no power, no frequency, no family.
        const QString fresh = dir->filePath(QStringLiteral("fresh.log"));
        window->save(fresh);
        // Entries typed, not yet searched.
        box("Power_text")->setText("0.001");
        box("frequency_text")->setText("100");
        box("Airgap_text")->setText("max");
        child<QCheckBox>("Ring_check")->setChecked(true);
        const TrafoEntries typed = window->currentEntries();
        const QString before = dir->filePath(QStringLiteral("typed.log"));
        window->save(before);

        TrafoWindow other;
        other.load();
        services->messages.clear();
        QVERIFY(kelmora::test::openEntryFile(other, fresh));
        // Saved before any search: the entries come back, and the Go of Open
        // says what they lack, without a search.
        QCOMPARE(messages(), QStringList{"Please enter a value for the minimum throughput power."});
        QVERIFY(!other.grid().isResultRow(1));
        TrafoWindow started;
        started.load();
        QVERIFY(other.currentEntries() == started.currentEntries());

        services->messages.clear();
        QVERIFY(kelmora::test::openEntryFile(other, before));
        QCOMPARE(messages(), QStringList());
        TrafoEntries searched = typed;
        searched.airgap = "MAX"; // Go upper-cases it, as typed
        QVERIFY(other.currentEntries() == searched);
        QVERIFY(!other.inputsChanged());
        QVERIFY(other.grid().isResultRow(1));
    }

    void aLawThatIsNotFiniteIsACalculationErrorOfGo() {
        goWithPassingEntries();
        const QStringList listed = cells();
        child<QCheckBox>("ETD_check")->setChecked(true);
        services->messages.clear();
        window->go();
        QCOMPARE(messages(), QStringList{"Calculation error"});
        QCOMPARE(services->messages.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(cells(), listed);
        QVERIFY(window->inputsChanged());
    }

    void aGraphPointThatIsNotFiniteIsACalculationError() {
        box("Power_text")->setText("0.001");
        box("frequency_text")->setText("100");
        child<QCheckBox>("Ring_check")->setChecked(true);
        window->go();
        int late = 0;
        for (int r = 1; window->grid().isResultRow(r); ++r)
            if (window->grid().cell(r, 3) == "LATE")
                late = r;
        QVERIFY(late > 0);
        window->setCurrentRow(late);
        services->messages.clear();
        child<QPushButton>("calc_command")->click();
        QCOMPARE(messages(), QStringList{"Calculation error"});
        QVERIFY(!window->graphWindow());
        QVERIFY(!shell::appState().TrafoGraphShown);
    }
};

QTEST_MAIN(TrafoEntryCheckTest)
#include "trafo_entry_check_test.moc"
