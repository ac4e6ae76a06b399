// The operations of the core selection window: Go, the graph and data-sheet
// buttons, the accessors, and the entry file and print-out.
#include "tools/core_selection/trafo_window.h"

#include "catalogue/catalogue.h"
#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/numbers/date_time_text.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/material_tables.h"
#include "common/numbers/numeric_error.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "common/report/print_service.h"
#include "shell/app_state.h"
#include "shell/shell_host.h"
#include "shell/tool_captions.h"
#include "tools/core_selection/catalogue_search_source.h"
#include "tools/core_selection/entry_upper_case.h"
#include "tools/core_selection/input_check.h"
#include "tools/core_selection/result_table.h"
#include "tools/core_selection/trafo_entries.h"
#include "tools/core_selection/trafo_graph_window.h"
#include "tools/core_selection/trafo_report.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

namespace kelmora::coresel {

namespace {

// The number at the start of a text, rounded halves to even, kept in range.
std::int64_t roundedNumber(const QString& text) {
    const double v = std::nearbyint(Val(text));
    constexpr double kLimit = 9.0e15;
    return static_cast<std::int64_t>(std::clamp(v, -kLimit, kLimit));
}

std::string utf8(const QLineEdit* box) {
    return box->text().toStdString();
}

} // namespace

CoreSelectionInputs TrafoWindow::currentInputs() const {
    return InputsOf(currentEntries(), ferites_->currentItem()
                                          ? ferites_->currentItem()->text().toStdString()
                                          : std::string{});
}

TrafoEntries TrafoWindow::currentEntries() const {
    TrafoEntries e;
    e.minPower = utf8(power_);
    e.maxPower = utf8(maxPower_);
    e.frequency = utf8(frequency_);
    e.temperature = utf8(temperature_);
    e.tempRise = utf8(tempRise_);
    e.creepage = utf8(creepage_);
    e.copperFill = utf8(copperFill_);
    e.duty = utf8(duty_);
    e.airgap = utf8(airgap_);
    e.typeIndex = std::max(0, type_->currentIndex());
    e.feriteIndex = std::max(0, ferites_->currentRow());
    for (int i = 0; i < kFamilyCount; ++i)
        e.families[static_cast<std::size_t>(i)] =
            families_[static_cast<std::size_t>(i)]->isChecked();
    return e;
}

using platform::guardedCalculation;

namespace {

// The entries as numbers when Go would search with them: every number within
// a double and every rule kept.
std::optional<CoreSelectionInputs> searchableInputs(const TrafoEntries& entries,
                                                    const std::string& ferite) {
    try {
        if (CheckTrafoInput(entries))
            return std::nullopt;
        return InputsOf(entries, ferite);
    } catch (const NumericError&) {
        return std::nullopt;
    }
}

/// Whether the search of `in` goes through without a numeric error: run on
/// the source's own copy of the grades, so that the HK41 rewrite never
/// reaches the catalogue.
bool searchGoesThrough(const CoreSelectionInputs& in) {
    CatalogueSearchSource source(catalogue::shared(), CatalogueSearchSource::DryRun{});
    try {
        SearchCores(in, source, GetMuAmplitude,
                    [](const CoreFamily&, const CoreRow&, const GradeRow&, const CoreResult&) {});
    } catch (const NumericError&) {
        return false;
    }
    return true;
}

} // namespace

void TrafoWindow::go() {
    platform::Hourglass hourglass;
    airgap_->setText(EntryUpperCase(airgap_->text()));
    // The search fills the spare grid; the window takes it only when the whole
    // search went through, so a failed one leaves the last results listed.
    // The two grids change places, so each keeps the room of its rows.
    ResultGrid& grid = spareGrid_;
    bool refused = false;
    const bool done = guardedCalculation([&] {
        // The rules read each box when they reach it: a number beyond a
        // double is the calculation error only where every rule before its
        // box has passed, and never hides the message of one that failed.
        const TrafoEntries entries = currentEntries();
        grid.reset(ConverterTypeOf(entries.typeIndex));
        if (const auto message = CheckTrafoInput(entries)) {
            refused = true;
            std::swap(grid_, grid);
            currentRow_ = 1;
            refreshTable();
            platform::showCritical(QString::fromStdString(*message));
            return;
        }
        const CoreSelectionInputs in = currentInputs();
        table_->hide();
        catalogue::Catalogue& cat = catalogue::shared();
        // Every family rewrites the same pair: keep it in memory and store it once.
        CatalogueSearchSource source(cat, catalogue::Persist::Later);
        SearchCores(in, source, GetMuAmplitude,
                    [&](const CoreFamily& family, const CoreRow& core, const GradeRow& g,
                        const CoreResult& result) {
                        grid.append(family.table, core.shapeCode, core.size, g.name, result,
                                    in.type);
                    });
        cat.storeFitExponents();
    });
    table_->show();
    if (!done || refused)
        return;
    std::swap(grid_, grid);
    currentRow_ = 1;
    inputsChanged_ = false;
    searched_ = currentEntries();
    refreshTable();
}

QString TrafoWindow::cellText(int column) const {
    return QString::fromUtf8(grid_.cell(currentRow_, column));
}

QString TrafoWindow::GetCurrentShape() const {
    return cellText(ColShape);
}
QString TrafoWindow::GetCurrentCore() const {
    return cellText(ColCore);
}
QString TrafoWindow::GetCurrentFerite() const {
    return cellText(ColFerrite);
}
std::int64_t TrafoWindow::GetcurrentGap() const {
    return roundedNumber(cellText(ColGap));
}
std::int64_t TrafoWindow::ReadPthr() const {
    return roundedNumber(cellText(ColPthr));
}
std::int64_t TrafoWindow::ReadBmax() const {
    return roundedNumber(cellText(ColBmax));
}
std::int64_t TrafoWindow::ReadBaseFrequency() const {
    return roundedNumber(frequency_->text());
}

int TrafoWindow::GetCurrentTransformerType() const {
    const int i = type_->currentIndex();
    return i == 1 || i == 2 ? i : 0;
}

void TrafoWindow::showGraph() {
    const int remembered = currentRow_;
    setCurrentRow(1);
    if (inputsChanged_) {
        platform::showCritical(QStringLiteral("Please click on 'Go' first"));
        return;
    }
    if (grid_.cell(1, ColShape).empty())
        return;
    platform::Hourglass hourglass;
    // The empty row after the last result counts as no selection: the first row.
    setCurrentRow(grid_.isResultRow(remembered) ? remembered : 1);
    // Set before a graph already open comes to the front, so that File Print
    // prints the graph in front whichever way it got there.
    shell::appState().TrafoGraphShown = true;
    if (graph_) {
        shell::PlaceToolForm(graph_);
        return;
    }
    TrafoGraphWindow* graph = nullptr;
    guardedCalculation([&] { graph = TrafoGraphWindow::create(*this); });
    if (graph == nullptr) {
        shell::appState().TrafoGraphShown = false;
        return;
    }
    graph_ = graph;
    // Placed as a closable child window: its close box, no minimise or maximise button.
    shell::PlaceToolForm(graph);
}

void TrafoWindow::showDatasheet() {
    const std::string size(grid_.cell(currentRow_, ColCore));
    if (size.empty())
        return;
    const std::string& table = grid_.sizeTable(currentRow_);
    if (table.empty())
        return;
    catalogue::RecordSet rows = catalogue::shared().openTable(table);
    if (!rows.findFirst("Size", size))
        return;
    const bool ring = catalogue::sameName(table, catalogue::kRingCores);
    shell::OpenDatasheet(QString::fromStdString(rows.field(ring ? 11 : 14).toText()));
}

void TrafoWindow::clearResults() {
    grid_.reset(static_cast<ConverterType>(GetCurrentTransformerType()));
    currentRow_ = 1;
    refreshTable();
}

void TrafoWindow::applyEntries(const TrafoEntries& e) {
    power_->setText(QString::fromStdString(e.minPower));
    maxPower_->setText(QString::fromStdString(e.maxPower));
    frequency_->setText(QString::fromStdString(e.frequency));
    temperature_->setText(QString::fromStdString(e.temperature));
    tempRise_->setText(QString::fromStdString(e.tempRise));
    type_->setCurrentIndex(e.typeIndex);
    typeChanged();
    ferites_->setCurrentRow(e.feriteIndex);
    duty_->setText(QString::fromStdString(e.duty));
    creepage_->setText(QString::fromStdString(e.creepage));
    copperFill_->setText(QString::fromStdString(e.copperFill));
    airgap_->setText(QString::fromStdString(e.airgap));
    for (int i = 0; i < kFamilyCount; ++i)
        families_[static_cast<std::size_t>(i)]->setChecked(e.families[static_cast<std::size_t>(i)]);
    markChanged();
}

shell::OpenedFile TrafoWindow::open(const QString& path) {
    return shell::checkedOpen([&]() -> shell::OpenedFile {
        const TrafoEntries entries = DecodeTrafoLogRecord(
            codec::readEntryFile(path, kTrafoLogRecordLength), ferites_->count());
        // The boxes take any text, and the program saves them before any
        // search, so entries that Go refuses before it searches (a rule
        // broken, a number beyond a double) are the user's own: they are
        // restored, and the Go that follows says why it makes no search.
        // What Go would refuse with a numeric error of the search itself
        // refuses the file, where the error is the file's own: the same
        // search on the window's own start values in the boxes it fills
        // goes through. Where that fails too, the catalogue's rows give no
        // values, and the Go that follows says "Calculation error".
        TrafoEntries searched = entries;
        searched.airgap = EntryUpperCase(QString::fromStdString(entries.airgap)).toStdString();
        const std::string ferite = ferites_->item(entries.feriteIndex)->text().toStdString();
        if (const std::optional<CoreSelectionInputs> in = searchableInputs(searched, ferite);
            in && !searchGoesThrough(*in)) {
            TrafoEntries start = StartTexts();
            start.minPower = searched.minPower;
            start.frequency = searched.frequency;
            start.typeIndex = searched.typeIndex;
            start.feriteIndex = searched.feriteIndex;
            start.families = searched.families;
            const std::optional<CoreSelectionInputs> reference = searchableInputs(start, ferite);
            if (!reference || searchGoesThrough(*reference))
                throw codec::EntryFileError::corrupted();
        }
        return [this, entries] {
            shell::restoreCurrentFolder();
            {
                platform::Hourglass hourglass;
                applyEntries(entries);
            }
            // The list of the design shown before never stays under this
            // file's entries: Go starts from an empty list, which stays
            // where Go stops before its search, at a broken rule as at a
            // number beyond a double.
            clearResults();
            go();
        };
    });
}

void TrafoWindow::save(const QString& path) {
    codec::writeEntryFile(path, EncodeTrafoLogRecord(currentEntries(), shell::toolHeader()));
}

void TrafoWindow::print() {
    guardedCalculation([this] {
        platform::printReport(
            BuildTrafoReport(currentEntries(), type_->currentText().toStdString(), grid_, Now()));
    });
    setCurrentRow(1);
}

void TrafoWindow::printGraph() {
    if (graph_)
        guardedCalculation([this] { graph_->print(); });
    else
        print();
}

} // namespace kelmora::coresel
