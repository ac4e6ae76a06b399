// Entry file and print-out of the user-defined-core window.
#include "tools/inductance_factor/user_core_window.h"

#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/numbers/date_time_text.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "common/report/print_service.h"
#include "shell/app_state.h"
#include "shell/tool_captions.h"
#include "tools/inductance_factor/al_box_rules.h"
#include "tools/inductance_factor/al_reports.h"
#include "tools/inductance_factor/list_helpers.h"
#include "tools/inductance_factor/value_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <algorithm>

namespace kelmora::inductance_factor {
namespace {

std::string withoutBlanks(std::string s) {
    std::erase(s, ' ');
    return s;
}

} // namespace

ALUserDefRecord UserCoreWindow::record() const {
    ALUserDefRecord r;
    r.header = shell::inductanceFactorHeader(true).toStdString();
    r.directInput = directInput_;
    r.shapeIndex = shapeIndex_;
    r.shapeTypeIndex = shapeTypeIndex_;
    r.gapTypeIndex = gapTypeIndex_;
    r.gapPositionIndex = gapPositionIndex_;
    r.gapPosition = d_.gapPosition;
    r.gradeIndex = gradeIndex_;
    r.faceIndex = faceIndex_;
    r.dimCount = dimCount_ >= 1 ? dimCount_ : 1;
    r.dimensions = dims_.value;
    r.leIn = leIn_;
    r.AeIn = AeIn_;
    r.windowHeightIn = windowHeightIn_;
    r.mui = d_.mui;
    r.matingFace = faceText_;
    r.gapped = d_.gapped;
    r.AL = d_.AL;
    r.lg = d_.lg;
    r.L = d_.L;
    r.N = d_.N;
    r.Vrms = d_.Vrms;
    r.freq = d_.freq;
    r.Bpeak = d_.Bpeak;
    r.Hbias = d_.Hbias;
    r.Idc = d_.Idc;
    r.rodMode = rodMode_;
    r.lcoil = rod_.lcoil;
    r.NRod = rod_.N;
    return r;
}

void UserCoreWindow::save(const QString& path) {
    // A box typed in and not left yet is checked as leaving it would be:
    // the file holds what the boxes show.
    widgets::leaveChangedBoxes(this);
    codec::writeEntryFile(path, encodeALUserDef(record()));
}

void UserCoreWindow::validateRecord(const ALUserDefRecord& r) const {
    if (r.shapeIndex >= lstShape_->count() || r.gradeIndex >= lstMatGrade_->count())
        throw codec::EntryFileError::corrupted();
}

namespace {

// A text the window can hold: no control character (a box or the catalogue
// never gives one).
bool printable(const std::string& text) {
    return std::none_of(text.begin(), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

} // namespace

ALUserDefRecord UserCoreWindow::takenRecord(const ALUserDefRecord& stored) const {
    const auto refuse = [] { throw codec::EntryFileError::corrupted(); };
    validateRecord(stored);
    // The chosen rows as the apply step will find them; a missing one would
    // end the program there.
    catalogue::Catalogue& cat = catalogue::shared();
    catalogue::RecordSet shapes = cat.openUserShapes();
    if (!shapes.findFirst("Shape", lstShape_->item(stored.shapeIndex)->text().toStdString()))
        refuse();
    catalogue::RecordSet materials = cat.openTable(catalogue::kMaterials);
    if (!materials.findFirst("Matname",
                             lstMatGrade_->item(stored.gradeIndex)->text().toStdString()))
        refuse();

    // Each value as typing or a solve leaves it, taken as it stands (turns
    // solved from L are fractional). µi may also be the grade's own, which
    // choosing the grade gives, and the window height the 0 the window
    // starts with. Dimensions take any number (the geometry checks them),
    // and so does the coil length, which also takes the last of them.
    const ALUserDefRecord& r = stored;
    const auto check = [&](ALBox box, double value) {
        if (!StoredTaken(box, value))
            refuse();
    };
    if (r.mui != materials.field(3).toReal())
        check(ALBox::Mui, r.mui);
    if (r.windowHeightIn != 0)
        check(ALBox::WindowHeight, r.windowHeightIn);
    check(ALBox::LeIn, r.leIn);
    check(ALBox::AeIn, r.AeIn);
    check(ALBox::GapTot, r.lg);
    check(ALBox::N, r.N);
    check(ALBox::Vrms, r.Vrms);
    check(ALBox::Freq, r.freq);
    check(ALBox::Idc, r.Idc);
    check(ALBox::NRod, r.NRod);
    if (!printable(r.gapPosition) || !printable(r.matingFace))
        refuse();
    return r;
}

bool UserCoreWindow::failsOnItsGrade(const ALUserDefRecord& r, Quantities opened,
                                     const UserCoreShape& shape) const {
    catalogue::RecordSet materials = catalogue::shared().openTable(catalogue::kMaterials);
    materials.findFirst("Matname", lstMatGrade_->item(r.gradeIndex)->text().toStdString());
    if (r.mui != materials.field(3).toReal())
        return false; // a µi of the user's own
    // The file's own values, on an ordinary ferrite's µi in place of the grade's.
    constexpr double kOrdinaryPermeability = 1000;
    opened.d.mui = kOrdinaryPermeability;
    return UserCoreDesignIsFinite(opened, shape);
}

UserCoreWindow::Quantities UserCoreWindow::openedQuantities(const ALUserDefRecord& stored,
                                                            UserCoreShape* chosen) const {
    const ALUserDefRecord r = takenRecord(stored);
    catalogue::RecordSet shapes = catalogue::shared().openUserShapes();
    shapes.findFirst("Shape", lstShape_->item(r.shapeIndex)->text().toStdString());
    const catalogue::UserShapeRecord shape = catalogue::readUserShape(shapes);
    if (chosen)
        *chosen = {shape.shapeCode, std::clamp<int>(shape.dimCount, 0, 6)};

    // What the apply step leaves, in its order: the input mode, the shape, the
    // dimensions read, the direct-input values, the material, the typed
    // values, the face and the three choices of direct input, the rod.
    Quantities q = quantities();
    q.directInput = r.directInput;
    for (int i = 0; i < r.dimCount; ++i)
        q.dims[i] = r.dimensions[static_cast<std::size_t>(i)];
    q.windowHeightIn = r.windowHeightIn;
    q.leIn = r.leIn;
    q.AeIn = r.AeIn;
    if (q.directInput) {
        q.d.le = r.leIn;
        q.d.Ae = r.AeIn;
        q.d.G = r.windowHeightIn;
        q.rodMode = false;
        const bool halves = r.shapeTypeIndex == 1;
        q.d.faceCount = halves ? 2 : 0;
        q.d.gapCount = halves ? r.gapTypeIndex + 1 : 0;
    } else {
        q.rodMode = IsRodShapeCode(shape.shapeCode);
        q.d.faceCount = shape.faceCount;
        q.d.gapCount = shape.gapCount;
    }
    q.d.gapped = q.d.faceCount > 0;
    q.d.mui = r.mui;
    q.d.lg = r.lg;
    q.d.N = r.N;
    q.d.Vrms = r.Vrms;
    q.d.freq = r.freq;
    q.d.Idc = r.Idc;
    q.d.parGap = ParasiticGapPerFace(cboMatFaceIn_->itemText(r.faceIndex).toStdString());
    q.d.gapPosition = withoutBlanks(r.gapPosition);
    q.rod.lcoil = r.lcoil;
    q.rod.N = r.NRod;
    return q;
}

shell::OpenedFile UserCoreWindow::open(const QString& path) {
    return shell::checkedOpen([&]() -> shell::OpenedFile {
        const ALUserDefRecord r =
            decodeALUserDef(codec::readEntryFile(path, kALUserDefRecordLength));
        // The dry run: the calculation Open runs, on a copy. A numeric error
        // refuses the file, unless it comes from the grade's own µi (the
        // catalogue's row gives no value the design can use): the apply step
        // then shows "Calculation error" as Go does. A missing input, a
        // dimension out of its range or a step that fails is what typing the
        // same values gives, and the apply step reports it.
        const ALUserDefRecord taken = takenRecord(r);
        UserCoreShape shape;
        const Quantities opened = openedQuantities(taken, &shape);
        if (!UserCoreDesignIsFinite(opened, shape) && !failsOnItsGrade(taken, opened, shape))
            throw codec::EntryFileError::corrupted();
        return [this, taken] { LoadDataUserDef(taken); };
    });
}

void UserCoreWindow::LoadDataUserDef(const ALUserDefRecord& r) {
    busy_ = true;
    const ALUserDefRecord previousRecord = record();
    const Quantities previous = quantities();
    // A missing input, a dimension out of its range or a failing step shows
    // its message; the boxes then show the opened values with the results as
    // they stand, never the previous file's. A calculation that fails shows
    // "Calculation error" and leaves the boxes as they were before the
    // results, with the opened choice and values, as Go does.
    if (guarded([&] { applyRecord(r); })) {
        guarded(
            [this] {
                CalcALResults();
                UpdateInputMode();
            },
            true);
    } else {
        // A record whose choice cannot be put in place leaves the window as it was.
        try {
            applyRecord(previousRecord);
            restore(previous);
            UpdateInputMode();
            ShowALResults();
        } catch (const std::exception&) {
        }
    }
    busy_ = false;
}

void UserCoreWindow::applyRecord(const ALUserDefRecord& r) {
    setDirectInput(r.directInput);
    selectRowQuietly(lstShape_, r.shapeIndex);
    LoadUdShape();
    UpdateInputMode();
    rodMode_ = r.rodMode;
    for (int i = 0; i < r.dimCount; ++i)
        dims_[i] = r.dimensions[static_cast<std::size_t>(i)];
    // The direct inputs come back in both modes, as the window height does:
    // their boxes show them, and the next save writes them again.
    windowHeightIn_ = r.windowHeightIn;
    leIn_ = r.leIn;
    AeIn_ = r.AeIn;
    if (directInput_) {
        d_.le = leIn_;
        d_.Ae = AeIn_;
    } else {
        // The boxes show the dimensions to three digits; the geometry keeps the
        // saved ones, so the design reopens as it was saved.
        LoadUdShape();
    }
    selectRowQuietly(lstMatGrade_, r.gradeIndex);
    LoadMaterialData();
    d_.mui = r.mui;
    d_.lg = r.lg;
    d_.N = r.N;
    d_.Vrms = r.Vrms;
    d_.freq = r.freq;
    d_.Idc = r.Idc;
    faceText_ = r.matingFace;
    chooseFace(r.faceIndex);
    chooseShapeType(r.shapeTypeIndex);
    chooseGapType(r.gapTypeIndex);
    chooseGapPosition(r.gapPositionIndex);
    d_.gapPosition = withoutBlanks(r.gapPosition);
    rod_.lcoil = r.lcoil;
    rod_.N = r.NRod;
}

void UserCoreWindow::print() {
    widgets::leaveChangedBoxes(this);
    UserDefinedReportInput in;
    in.when = Now();
    in.directInput = directInput_;
    in.leIn = leIn_;
    in.AeIn = AeIn_;
    in.windowHeightIn = windowHeightIn_;
    in.shapeTypeText = cboShapeType_->currentText().toStdString();
    in.gapTypeText = cboGapType_->currentText().toStdString();
    in.gapPositionChoice = cboGapPosIn_->currentText().toStdString();
    in.shapeName = shapeName_;
    if (!imgShape_->isHidden()) // the shape shows its drawing
        in.picturePath = shell::appState().AppPath + QString::fromStdString(pictureFile_);
    in.pictureWidthTwips = kPictureBoxWidthTwips;
    in.pictureHeightTwips = kPictureBoxHeightTwips;
    in.dimCount = dimCount_;
    in.dimensions = dims_;
    in.gradeName = lstMatGrade_->currentRow() >= 0 ? gradeName_ : std::string();
    in.matingFace = faceText_;
    in.rodMode = rodMode_;
    in.rod = rod_;
    in.core = d_;
    // The report is built whole before anything is printed.
    platform::guarded([&] { platform::printReport(BuildUserDefinedReport(in)); },
                      platform::kCalculationError, platform::kCalculationErrorTitle);
}

} // namespace kelmora::inductance_factor
