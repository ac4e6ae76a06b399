// Load step, shape and grade loading, input modes, display and the full
// calculation of the user-defined-core window.
#include "tools/inductance_factor/user_core_window.h"

#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/platform/services.h"
#include "common/report/picture_file.h"
#include "shell/app_state.h"
#include "tools/inductance_factor/al_chain.h"
#include "tools/inductance_factor/list_helpers.h"
#include "tools/inductance_factor/value_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

namespace kelmora::inductance_factor {
namespace {

// Sets the enabled state of each widget in the list.
void enableAll(const QList<QWidget*>& widgets, bool on) {
    for (QWidget* w : widgets)
        w->setEnabled(on);
}

} // namespace

// Resets the window to its starting state and shows the results: design defaults, a closed
// ungapped core, the first shape and the first grade. busy_ stays set throughout, so handlers
// reached by these changes return at once.
void UserCoreWindow::load() {
    busy_ = true;
    d_ = ALCoreData{};
    d_.N = 100;
    d_.Vrms = 1;
    d_.freq = 10;
    rod_ = RodCoilData{};
    directInput_ = false;
    // Index 0 of each combo: ground gap, middle position, closed core.
    chooseGapType(0);
    chooseGapPosition(0);
    chooseShapeType(0);

    catalogue::Catalogue& cat = catalogue::shared();
    shapes_ = cat.openUserShapes();
    fillList(lstShape_, *shapes_, 0, false, QStringLiteral("No shapes available"));
    widenToEntries(lstShape_);
    pictureNames_.clear();
    pictures_.clear();
    // Field 2 of each shape record names its picture file; pictureNames_ and pictures_ stay
    // index-aligned.
    for (shapes_->moveFirst(); !shapes_->eof(); shapes_->moveNext())
        pictureNames_.push_back(QString::fromStdString(shapes_->field(2).toTrimmedText()));
    for (QString& name : pictureNames_) {
        // Drawn at the size of the picture box, its proportions kept.
        const QImage image =
            report::readPictureToFit(shell::appState().AppPath + name, imgShape_->size());
        const QPixmap picture = QPixmap::fromImage(image);
        // A missing picture is reported. Its null pixmap is still stored so the indices stay
        // aligned, and its name is cleared.
        if (image.isNull()) {
            platform::showCritical(QStringLiteral("Picture ") + name + QStringLiteral(" not found"),
                                   QStringLiteral("Error"));
            name.clear();
        }
        pictures_.push_back(picture);
    }
    selectRowQuietly(lstShape_, 0);
    LoadUdShape();
    UpdateInputMode();
    LoadUdShape();

    // Materials fill the grade list the same way, and row 0 is loaded before the first display.
    materials_ = cat.openTable(catalogue::kMaterials);
    fillList(lstMatGrade_, *materials_, 0, true, QStringLiteral("No materials available"));
    selectRowQuietly(lstMatGrade_, 0);
    LoadMaterialData();
    UpdateInputMode();
    ShowALResults();
    busy_ = false;
}

void UserCoreWindow::LoadUdShape() {
    // Reads the selected shape record for its shape code, picture, dimension count, faces, gaps
    // and gap position. A core counts as gapped when it has mating faces.
    shapeIndex_ = lstShape_->currentRow();
    shapeName_ = lstShape_->currentItem() ? lstShape_->currentItem()->text().toStdString() : "";
    findOrEnd(*shapes_, "Shape", shapeName_, QStringLiteral("Database Error, data not found"),
              QStringLiteral("Error"));
    const catalogue::UserShapeRecord shape = catalogue::readUserShape(*shapes_);
    shapeCode_ = shape.shapeCode;
    // Compared in upper case, as the geometry compares it, so that the window
    // and the calculation always agree on rod mode.
    rodMode_ = IsRodShapeCode(shapeCode_);
    pictureFile_ = shape.pictureFile;
    // Clamped to 0..6 because there are six dimension boxes; txtDimensions_ and dims_ are indexed
    // below this count.
    dimCount_ = std::clamp<int>(shape.dimCount, 0, 6);
    d_.faceCount = shape.faceCount;
    d_.gapCount = shape.gapCount;
    d_.gapPosition = shape.gapPosition;
    d_.gapped = d_.faceCount > 0;
    bool found = false;
    // The picture is found by file name. With no match, the picture box hides but keeps its place.
    for (std::size_t i = 0; i < pictureNames_.size() && !found; ++i) {
        if (pictureNames_[i] == QString::fromStdString(pictureFile_)) {
            imgShape_->setPixmap(pictures_[i]);
            found = true;
        }
    }
    imgShape_->setVisible(found);
    EnableDimensionBoxes();
}

// With dimCount_ 4, boxes A to D take the held dimensions at three significant digits and accept
// focus. E and F are emptied, greyed and skipped by focus.
void UserCoreWindow::EnableDimensionBoxes() {
    for (int i = 0; i < 6; ++i) {
        ValueBox* box = txtDimensions_[i];
        const bool used = i < dimCount_;
        box->setEnabled(used);
        box->setProgramText(used ? significant3(dims_[i]) : QString());
        box->setLockedGrey(false);
        box->setGrey(!used);
        box->setFocusPolicy(used ? Qt::StrongFocus : Qt::NoFocus);
    }
}

// Finds the selected grade and takes its face text (field 2) and µi (field 3). Only "polished"
// selects the polished parasitic gap and combo entry 0; any other text counts as ground, entry 1.
void UserCoreWindow::LoadMaterialData() {
    gradeIndex_ = lstMatGrade_->currentRow();
    gradeName_ =
        lstMatGrade_->currentItem() ? lstMatGrade_->currentItem()->text().toStdString() : "";
    findOrEnd(*materials_, "Matname", gradeName_, QStringLiteral("Database error"),
              QStringLiteral("error"));
    faceText_ = materials_->field(2).toTrimmedText();
    d_.mui = materials_->field(3).toReal();
    const bool polished = faceText_ == "polished";
    d_.parGap = polished ? kParasiticGapPolished : kParasiticGapGround;
    selectIndexQuietly(cboMatFaceIn_, polished ? 0 : 1);
    faceIndex_ = polished ? 0 : 1;
    txtMui_->setProgramText(significant3(d_.mui));
}

// selectMatingFace updates the design for the chosen face and returns its text.
void UserCoreWindow::chooseFace(int index) {
    faceIndex_ = index;
    faceText_ = selectMatingFace(cboMatFaceIn_, index, d_);
}

// Records the shape type and refreshes the controls that depend on it.
void UserCoreWindow::chooseShapeType(int index) {
    selectIndexQuietly(cboShapeType_, index);
    shapeTypeIndex_ = index;
    d_.gapPosition = cboGapPosIn_->itemText(gapPositionIndex_).toStdString();
    UpdateInputMode();
}

void UserCoreWindow::chooseGapType(int index) {
    selectIndexQuietly(cboGapType_, index);
    gapTypeIndex_ = index;
    UpdateInputMode();
}

void UserCoreWindow::chooseGapPosition(int index) {
    selectIndexQuietly(cboGapPosIn_, index);
    gapPositionIndex_ = index;
    d_.gapPosition = cboGapPosIn_->itemText(index).trimmed().toStdString();
}

// Keeps both radio buttons in step with the flag when the mode is set from code.
void UserCoreWindow::setDirectInput(bool direct) {
    directInput_ = direct;
    optDimensions_->setChecked(!direct);
    optDirect_->setChecked(direct);
}

// Shows either the rod frames or the core frames and enables the controls of the current mode. The
// rod frames show only for a rod shape under dimension input.
void UserCoreWindow::UpdateInputMode() {
    const bool rodFrames = rodMode_ && !directInput_;
    frmCalcRod_->setVisible(rodFrames);
    frmOutputRod_->setVisible(rodFrames);
    calc_.frame->setVisible(!rodFrames);
    out_.frame->setVisible(!rodFrames);

    QList<QWidget*> shapeControls{lstShape_, lblShape_, lblDims_};
    for (int i = 0; i < 6; ++i)
        shapeControls << lblDimensions_[i];
    // In direct input the design takes le, Ae and window height from the typed values, and rod
    // mode is cleared. Gapping follows the chosen shape type: two halves with a spacer give 2
    // faces and 2 gaps.
    if (directInput_) {
        d_.le = leIn_;
        d_.Ae = AeIn_;
        d_.G = windowHeightIn_;
        rodMode_ = false;
        enableAll(shapeControls, false);
        for (ValueBox* box : txtDimensions_)
            box->setEnabled(false);
        enableAll(out_.aminControls, false);
        enableAll(leInControls_, true);
        enableAll(AeInControls_, true);
        enableAll(shapeTypeControls_, true);
        if (shapeTypeIndex_ == 1) {
            d_.faceCount = 2;
            d_.gapCount = gapTypeIndex_ + 1;
        } else {
            d_.faceCount = 0;
            d_.gapCount = 0;
        }
        d_.gapped = d_.faceCount > 0;
        enableAll(gapTypeControls_, d_.gapped);
        enableAll(faceControls_, d_.gapped);
        enableAll(windowHeightControls_, d_.gapped);
        // Gap position needs at least one gap.
        enableAll(gapPosInControls_, d_.gapCount >= 1);
    } else {
        enableAll(shapeControls, true);
        for (int i = 0; i < 6; ++i)
            txtDimensions_[i]->setEnabled(i < dimCount_);
        enableAll(out_.aminControls, true);
        for (const QList<QWidget*>* list :
             {&leInControls_, &AeInControls_, &shapeTypeControls_, &gapTypeControls_,
              &faceControls_, &windowHeightControls_, &gapPosInControls_})
            enableAll(*list, false);
    }
    // These run in both modes and override the face controls set above, since a rod has no mating
    // face.
    enableAll(faceControls_, !rodMode_ && d_.gapped);
    enableAll(out_.parGapControls, d_.gapped);
    enableAll(out_.gapPosControls, d_.gapped);
    enableAll(calc_.gapTotControls, d_.gapped);
    // N fixing applies only on a gapped core, where onBox then solves the gap from L.
    calc_.chkNFix->setVisible(d_.gapped);
    calc_.lblFix->setVisible(d_.gapped);
}

// Writes every held quantity into its box; the rod N goes through turnsText.
void UserCoreWindow::ShowALResults() {
    for (int i = 0; i < dimCount_; ++i)
        txtDimensions_[i]->setProgramText(significant3(dims_[i]));
    txtWinHeightIn_->setProgramText(significant3(d_.G));
    txtleIn_->setProgramText(significant3(leIn_));
    txtAeIn_->setProgramText(significant3(AeIn_));
    txtlcoil_->setProgramText(significant3(rod_.lcoil));
    txtLRod_->setProgramText(significant3(rod_.L));
    txtMueRod_->setProgramText(significant3(rod_.murod));
    txtAeRod_->setProgramText(significant3(rod_.Arod));
    txtNRod_->setProgramText(turnsText(rod_.N));
    // The total gap shows its tenths here.
    showResults(calc_, out_, d_, "###0.0");
    txtMui_->setProgramText(significant3(d_.mui));
}

// Returns true, after focusing the box and showing a message, when an input is missing. In
// dimension mode, a used box whose text reads as 0 counts as missing. In direct mode, le and Ae
// are checked from the design, and the window height only while its box is enabled.
bool UserCoreWindow::CheckUdInputs() {
    if (!directInput_) {
        for (int i = 0; i < dimCount_; ++i) {
            if (Val(txtDimensions_[i]->text()) == 0) {
                txtDimensions_[i]->setFocus();
                platform::showCritical(QStringLiteral("fill in all dimensions"));
                return true;
            }
        }
        return false;
    }
    auto missing = [](const char* text, QWidget* box) {
        box->setFocus();
        platform::showMessage(QString::fromLatin1(text), platform::Buttons::OkCancel,
                              platform::Icon::Critical);
        return true;
    };
    if (d_.le == 0)
        return missing("Fill in effective length le", txtleIn_);
    if (d_.Ae == 0)
        return missing("Fill in effective area Ae", txtAeIn_);
    if (txtWinHeightIn_->isEnabled() && windowHeightIn_ == 0)
        return missing("Fill in Core Window Height", txtWinHeightIn_);
    return false;
}

// With onlyEdited true, a box is read only if the user changed it. The function returns 0 in every
// case.
int UserCoreWindow::ReadDimensions(bool onlyEdited) {
    for (int i = 0; i < dimCount_; ++i) {
        if (!onlyEdited || txtDimensions_[i]->changedByUser())
            dims_[i] = Val(txtDimensions_[i]->text());
    }
    return 0;
}

// Returns 0 without calculating after a missing-input message. Otherwise runs the whole
// calculation on a copy of the quantities and writes the copy back whatever the status. A
// dimension index reported in failed gets the focus.
int UserCoreWindow::CalcALResults() {
    if (CheckUdInputs())
        return 0;
    Quantities q = quantities();
    int failed = -1;
    const int s = CalcUserCoreResults(q, shapeCode_, failed);
    restore(q);
    if (failed >= 0)
        txtDimensions_[failed]->setFocus();
    return s;
}

int UserCoreWindow::CalcHbias() {
    // The qualified call reaches the free function of the namespace, not this member.
    return inductance_factor::CalcHbias(d_);
}

} // namespace kelmora::inductance_factor
