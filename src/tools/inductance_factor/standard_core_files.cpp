// Entry file and print-out of the standard-core window.
#include "tools/inductance_factor/standard_core_window.h"

#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/numbers/date_time_text.h"
#include "common/platform/guard.h"
#include "common/report/print_service.h"
#include "shell/tool_captions.h"
#include "tools/inductance_factor/al_box_rules.h"
#include "tools/inductance_factor/al_chain.h"
#include "tools/inductance_factor/al_reports.h"
#include "tools/inductance_factor/list_helpers.h"
#include "tools/inductance_factor/value_box.h"

#include <QComboBox>
#include <QListWidget>

namespace kelmora::inductance_factor {

namespace {

/// Whether the full calculation of `d` goes through to results the window
/// can show.
bool calculates(ALCoreData d) {
    try {
        ALSteps(d, Variant::Standard);
        StandardCoreWindow::requireShowable(d);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

/// The sizes of a core type in the order of the size list.
catalogue::RecordSet sizesOf(const std::string& type) {
    return catalogue::shared().openSource(
        QStringLiteral("SELECT * FROM [%1] ORDER BY Veff ASC").arg(QString::fromStdString(type)));
}

} // namespace

ALStandardRecord StandardCoreWindow::record() const {
    ALStandardRecord r;
    r.header = shell::inductanceFactorHeader(false).toStdString();
    r.shapeIndex = shapeIndex_;
    r.sizeIndex = sizeIndex_;
    r.gradeIndex = gradeIndex_;
    r.faceIndex = faceIndex_;
    r.mui = d_.mui;
    r.gapped = d_.gapped;
    r.lg = d_.lg;
    r.N = d_.N;
    r.Vrms = d_.Vrms;
    r.freq = d_.freq;
    r.Idc = d_.Idc;
    return r;
}

void StandardCoreWindow::save(const QString& path) {
    // A box typed in and not left yet is checked as leaving it would be:
    // the file holds what the boxes show.
    widgets::leaveChangedBoxes(this);
    codec::writeEntryFile(path, encodeALStandard(record()));
}

ALStandardRecord StandardCoreWindow::takenRecord(const ALStandardRecord& stored) const {
    const auto refuse = [] { throw codec::EntryFileError::corrupted(); };
    // Every list position must exist in the lists the record selects, and each
    // selection must find its catalogue row (a missing one would end the program).
    if (stored.shapeIndex >= lstShape_->count())
        refuse();
    const std::string type = lstShape_->item(stored.shapeIndex)->text().toStdString();
    catalogue::Catalogue& cat = catalogue::shared();
    catalogue::RecordSet shapes = cat.openTable(catalogue::kShapes);
    if (!shapes.findFirst("Shape", type))
        refuse();
    catalogue::RecordSet sizes = cat.openSource(
        QStringLiteral("SELECT * FROM [%1] ORDER BY Veff ASC").arg(QString::fromStdString(type)));
    if (stored.sizeIndex >= sizes.recordCount())
        refuse();
    sizes.setAbsolutePosition(stored.sizeIndex);
    const bool ring = type == catalogue::kRingShapeName;
    const QStringList grades =
        sortedListTexts(catalogue::splitGradeList(sizes.field(ring ? 10 : 13).toText(), true));
    if (stored.gradeIndex >= grades.size())
        refuse();
    catalogue::RecordSet materials = cat.openTable(catalogue::kMaterials);
    if (!materials.findFirst("Matname", grades[stored.gradeIndex].toStdString()))
        refuse();

    // Each value as typing or a solve leaves it, taken as it stands (a
    // fractional N too, as typing it keeps it). µi may also be the grade's
    // own, which choosing the grade gives.
    const auto check = [&](ALBox box, double value) {
        if (!StoredTaken(box, value))
            refuse();
    };
    if (stored.mui != materials.field(3).toReal())
        check(ALBox::Mui, stored.mui);
    check(ALBox::GapTot, stored.lg);
    check(ALBox::N, stored.N);
    check(ALBox::Vrms, stored.Vrms);
    check(ALBox::Freq, stored.freq);
    check(ALBox::Idc, stored.Idc);
    return stored;
}

double StandardCoreWindow::gradePermeability(const ALStandardRecord& r) const {
    const std::string type = lstShape_->item(r.shapeIndex)->text().toStdString();
    catalogue::RecordSet sizes = sizesOf(type);
    sizes.setAbsolutePosition(r.sizeIndex);
    const bool ring = type == catalogue::kRingShapeName;
    const QStringList grades =
        sortedListTexts(catalogue::splitGradeList(sizes.field(ring ? 10 : 13).toText(), true));
    catalogue::RecordSet materials = catalogue::shared().openTable(catalogue::kMaterials);
    materials.findFirst("Matname", grades[r.gradeIndex].toStdString());
    return materials.field(3).toReal();
}

ALCoreData StandardCoreWindow::openedCore(const ALStandardRecord& stored) const {
    const ALStandardRecord r = takenRecord(stored);
    const std::string type = lstShape_->item(r.shapeIndex)->text().toStdString();
    catalogue::Catalogue& cat = catalogue::shared();
    catalogue::RecordSet shapes = cat.openTable(catalogue::kShapes);
    shapes.findFirst("Shape", type);
    const catalogue::ShapeRecord shape = catalogue::readShape(shapes);
    catalogue::RecordSet sizes = cat.openSource(
        QStringLiteral("SELECT * FROM [%1] ORDER BY Veff ASC").arg(QString::fromStdString(type)));
    sizes.setAbsolutePosition(r.sizeIndex);

    ALCoreData d = d_;
    d.faceCount = shape.faceCount;
    d.gapCount = shape.gapCount;
    d.gapPosition = shape.gapPosition;
    d.gapped = d.faceCount > 0;
    d.le = sizes.field(2).toReal();
    d.Ae = sizes.field(3).toReal();
    d.Amin = sizes.field(4).toReal();
    d.Ve = sizes.field(5).toReal();
    d.G = sizes.field(6).toReal();
    d.mui = r.mui;
    d.parGap = ParasiticGapPerFace(cboMatFaceIn_->itemText(r.faceIndex).toStdString());
    d.lg = r.lg;
    d.N = r.N;
    d.Vrms = r.Vrms;
    d.freq = r.freq;
    d.Idc = r.Idc;
    return d;
}

shell::OpenedFile StandardCoreWindow::open(const QString& path) {
    return shell::checkedOpen([&]() -> shell::OpenedFile {
        const ALStandardRecord r =
            takenRecord(decodeALStandard(codec::readEntryFile(path, kALStandardRecordLength)));
        // The dry run: the calculation Open runs, on a copy. A step that
        // fails (N = 0, say) is what typing the same values gives, and the
        // apply step reports it. A numeric error refuses the file when it is
        // the file's own: where the chosen size and grade fail on the values
        // the window starts with too, the catalogue's row gives no values,
        // and the apply step shows "Calculation error" as Go does there.
        const ALCoreData opened = openedCore(r);
        if (!calculates(opened)) {
            ALCoreData start = opened;
            takeStartValues(start);
            start.mui = gradePermeability(r);
            if (calculates(start))
                throw codec::EntryFileError::corrupted();
        }
        return [this, r] { applyRecord(r); };
    });
}

void StandardCoreWindow::applySelections(const ALStandardRecord& r) {
    selectRowQuietly(lstShape_, r.shapeIndex);
    LoadShapeSizes();
    EnableGapControls();
    selectRowQuietly(lstSize_, r.sizeIndex);
    LoadSizeData();
    selectRowQuietly(lstMatGrade_, r.gradeIndex);
    LoadMaterialData();
    d_.mui = r.mui;
    d_.lg = r.lg;
    d_.N = r.N;
    d_.Vrms = r.Vrms;
    d_.freq = r.freq;
    d_.Idc = r.Idc;
    chooseFace(r.faceIndex);
    EnableGapControls();
}

void StandardCoreWindow::applyRecord(const ALStandardRecord& r) {
    busy_ = true;
    const ALStandardRecord previousRecord = record();
    const ALCoreData previous = d_;
    // A calculation that fails shows "Calculation error" and leaves the boxes
    // as they were before the results, with the opened choice and values, as
    // Go does; a step that fails shows its message and the results as they
    // stand, never the previous file's.
    if (guarded([&] { applySelections(r); })) {
        guarded([this] { CalcALResults(d_); }, true);
    } else {
        // A record whose choice cannot be put in place leaves the window as it was.
        try {
            applySelections(previousRecord);
            d_ = previous;
            ShowALResults();
        } catch (const std::exception&) {
        }
    }
    busy_ = false;
}

void StandardCoreWindow::print() {
    widgets::leaveChangedBoxes(this);
    StandardReportInput in;
    in.when = Now();
    in.shapeName = shapeName_;
    in.sizeName = sizeName_;
    in.gradeName = lstMatGrade_->currentRow() >= 0 ? gradeName_ : std::string();
    in.matingFace = faceText_;
    in.core = d_;
    // The report is built whole before anything is printed.
    platform::guarded([&] { platform::printReport(BuildStandardReport(in)); },
                      platform::kCalculationError, platform::kCalculationErrorTitle);
}

} // namespace kelmora::inductance_factor
