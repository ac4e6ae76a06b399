// The core selection window driven by a fuzzed sequence of typed texts and
// actions (offscreen): no exception escapes Go, the graph, Open or Print, no
// result cell shows NaN or infinity, the listed results are those of the
// entries the boxes show (while the window says nothing changed since Go), an
// opened file shows the entries it holds and either the list of its own
// search or none, and a file the window saved opens again unless a Go with
// its entries is a numeric error.
//
// Actions (one byte each, then their arguments):
//   0 box text: type into the box                 1 index: choose a converter type
//   2 row: choose a grade                         3 box: toggle a family box
//   4: Go                                         5 row: select a result row
//   6: the graph (and close it)                   7 bytes: Open them as a file
//   8: Print, then Save and Open the saved file
// A box is the argument byte modulo the count of its kind, in the order of
// their object names.
#include "fixture_catalogue.h"
#include "open_entry_file.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "support/fuzz_support.h"
#include "support/lasting_environment.h"
#include "support/window_driver.h"
#include "tools/core_selection/entry_upper_case.h"
#include "tools/core_selection/trafo_log_record.h"
#include "tools/core_selection/trafo_window.h"
#include "top_level_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace kelmora;
using namespace kelmora::coresel;

namespace {

struct Environment {
    Environment() { catalogue::installShared(coresel::test::OpenFixtureCatalogue(dir)); }
    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
};

void checkCells(QTableWidget* table) {
    for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
            if (const QTableWidgetItem* item = table->item(r, c)) {
                const QString t = item->text().toLower();
                fuzz::check(!t.contains(QLatin1String("nan")) && !t.contains(QLatin1String("inf")),
                            "a result cell shows NaN or infinity");
            }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Environment* env = fuzz::lastingEnvironment<Environment>();
    env->services.messages.clear();
    env->services.printer.clear();
    const QString file = env->dir.filePath(QStringLiteral("fuzz.log"));
    {
        TrafoWindow w;
        w.load();
        fuzz::showActive(w);
        const auto boxes = fuzz::sortedChildren<QLineEdit>(w);
        const auto families = fuzz::sortedChildren<QCheckBox>(w);
        auto* type = w.findChild<QComboBox*>(QStringLiteral("type_combo"));
        auto* grades = w.findChild<QListWidget*>(QStringLiteral("ferite_list"));
        auto* table = w.findChild<QTableWidget*>(QStringLiteral("Resultaat_grid"));
        auto* go = w.findChild<QPushButton*>(QStringLiteral("Go_Command"));
        auto* graph = w.findChild<QPushButton*>(QStringLiteral("calc_command"));

        fuzz::ActionReader in(data, size);
        for (int step = 0; step < 24 && !in.atEnd(); ++step) {
            try {
                switch (in.byte() % 9) {
                case 0: {
                    QLineEdit* box = boxes[in.byte() % boxes.size()];
                    box->setText(in.text());
                    break;
                }
                case 1:
                    type->setCurrentIndex(in.byte() % type->count());
                    break;
                case 2:
                    grades->setCurrentRow(in.byte() % grades->count());
                    break;
                case 3:
                    families[in.byte() % families.size()]->toggle();
                    break;
                case 4:
                    go->click();
                    break;
                case 5:
                    table->setCurrentCell(in.byte() % std::max(1, table->rowCount()), 0);
                    break;
                case 6:
                    graph->click();
                    break;
                case 7: {
                    QByteArray bytes;
                    for (int i = 0; i < kTrafoLogRecordLength && !in.atEnd(); ++i)
                        bytes += char(in.byte());
                    if (kelmora::test::openEntryFile(
                            w, fuzz::scratchFile(QStringLiteral("open.log"), bytes))) {
                        // The boxes show the file's entries, the air gap as Go
                        // upper-cases it.
                        TrafoEntries opened = DecodeTrafoLogRecord(bytes, grades->count());
                        opened.airgap =
                            EntryUpperCase(QString::fromStdString(opened.airgap)).toStdString();
                        fuzz::check(w.currentEntries() == opened,
                                    "an opened file shows other entries than it holds");
                        // Its Go searched, or lists nothing: no other design's cores.
                        fuzz::check(!w.inputsChanged() || !w.grid().isResultRow(1),
                                    "an opened file lists the cores of the design before");
                    }
                    break;
                }
                default: {
                    w.print();
                    w.printGraph();
                    w.save(file);
                    QFile written(file);
                    written.open(QIODevice::ReadOnly);
                    const QByteArray savedBytes = written.readAll();
                    written.close();
                    if (!kelmora::test::openEntryFile(w, file)) {
                        env->services.messages.clear();
                        w.go();
                        fuzz::check(env->services.messages.texts().contains(
                                        QStringLiteral("Calculation error")),
                                    "a file the window saved was refused");
                    } else {
                        // What the record keeps of the entries (texts cut to
                        // their field, blanks at both ends removed), the air
                        // gap as Go upper-cases it.
                        TrafoEntries kept = DecodeTrafoLogRecord(savedBytes, grades->count());
                        kept.airgap =
                            EntryUpperCase(QString::fromStdString(kept.airgap)).toStdString();
                        fuzz::check(w.currentEntries() == kept,
                                    "a saved file opened with other entries");
                    }
                    break;
                }
                }
            } catch (const platform::ProgramEnded&) {
                // The fixture has three of the size tables: a search of another
                // family is the catalogue error that ends the program, as designed.
                fuzz::check(!env->services.messages.shown.empty(),
                            "the program ended without a message");
                break;
            }
            // Every box is an input: what an opened file holds shows as stored.
            // The results are the cells.
            checkCells(table);
            fuzz::check(w.inputsChanged() || w.currentEntries() == w.searchedEntries(),
                        "the results listed are not those of the entries shown");
        }
    }
    // The graph windows have no parent here: they go with the input.
    kelmora::test::DeleteTopLevelWindows();
    shell::appState().TrafoGraphShown = false;
    return 0;
}
