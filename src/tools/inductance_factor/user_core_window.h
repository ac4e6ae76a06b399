#pragma once
// frmALUserdefCore: the inductance factor calculation for cores that are not
// in the catalogue. Either a shape of `UdShapes` with its dimensions A..F
// (closed and two-part cores through the geometry, rods through the rod coil
// model), or le, Ae and the window height typed directly with the core's build.

#include "catalogue/record_set.h"
#include "shell/tool_window.h"
#include "tools/inductance_factor/al_core_data.h"
#include "tools/inductance_factor/al_entry_records.h"
#include "tools/inductance_factor/core_frames.h"
#include "tools/inductance_factor/core_geometry.h"
#include "tools/inductance_factor/rod_coil.h"
#include "tools/inductance_factor/user_core_design.h"

#include <QPixmap>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kelmora::inductance_factor {

class UserCoreWindow : public shell::ToolWindow {
    Q_OBJECT
public:
    /// The quantities a handler changes, kept while it runs.
    using Quantities = UserCoreQuantities;

    explicit UserCoreWindow(QWidget* parent = nullptr);
    ~UserCoreWindow() override;

    /// The load step: shapes, pictures and grades from the catalogue, the
    /// initial values, every box filled (no calculation).
    void load() override;
    /// OpenAlUserDefined: validates the whole record, then LoadDataUserDef.
    shell::OpenedFile open(const QString& path) override;
    /// SaveALUserDefined.
    void save(const QString& path) override;
    /// PrintALUserDef.
    void print() override;

    /// Applies a validated record (the public apply step).
    void LoadDataUserDef(const ALUserDefRecord& record);
    /// The entry record of the present state.
    ALUserDefRecord record() const;
    /// Hbias from Idc, N and le (0 on success).
    int CalcHbias();
    /// Whether the design a record (passed by takenRecord()) opens to fails
    /// on its grade: the record holds the grade's own µi, and its values
    /// calculate on an ordinary µi.
    bool failsOnItsGrade(const ALUserDefRecord& record, Quantities opened,
                         const UserCoreShape& shape) const;

    /// The quantities the calculation reads and writes.
    Quantities quantities() const;
    /// The record as the window takes it, after checking each stored value
    /// as its box takes the same number typed (or a solve writes it). Throws
    /// codec::EntryFileError::corrupted() for a record the lists or the
    /// catalogue cannot take, or a value neither typing nor a solve gives.
    ALUserDefRecord takenRecord(const ALUserDefRecord& record) const;
    /// The quantities an entry record leaves before its calculation runs (the
    /// dry run of Open calculates from them), and the shape it chooses, from
    /// takenRecord(record).
    Quantities openedQuantities(const ALUserDefRecord& record,
                                UserCoreShape* shape = nullptr) const;
    /// The dry run of the present quantities: false when the full calculation
    /// would meet a numeric error (nothing is shown or changed).
    bool designIsFinite() const { return UserCoreDesignIsFinite(quantities(), shape()); }

    const ALCoreData& core() const { return d_; }
    const RodCoilData& rod() const { return rod_; }
    const CoreDimensions& dimensions() const { return dims_; }
    bool rodMode() const { return rodMode_; }
    bool directInput() const { return directInput_; }

private:
    /// The picture box imgShape, twips: the drawings are made for its
    /// proportions, and the print-out shows a drawing at this size too.
    static constexpr int kPictureBoxWidthTwips = 2295;
    static constexpr int kPictureBoxHeightTwips = 1335;

    void buildControls();
    void buildShapeFrame(QGroupBox* frame);
    void buildMaterialFrame(QGroupBox* frame);
    void buildCalculationFrames();
    void connectControls();
    void connectShapeInputs();
    ValueBox* valueBox(const QString& name, bool result, QWidget* parent = nullptr);

    void LoadUdShape();
    void LoadMaterialData();
    void EnableDimensionBoxes();
    void UpdateInputMode();
    void ShowALResults();
    int CalcALResults();
    bool CheckUdInputs();
    /// Reads the dimension boxes; `onlyEdited` keeps the stored value of a box
    /// that still shows what the program wrote.
    int ReadDimensions(bool onlyEdited);
    void chooseFace(int index);
    void chooseShapeType(int index);
    void chooseGapType(int index);
    void chooseGapPosition(int index);
    void setDirectInput(bool direct);
    void leaveDimension();
    void onBox(ValueBox* box, bool enter);
    void onRodBox(ValueBox* box);
    void onDirectBox(ValueBox* box, bool enter);
    void onMui(bool enter);
    /// The window boundary of a handler: runs `work` (then the display when
    /// `show`); when it throws or leaves a non-finite quantity, shows
    /// "Calculation error", puts the quantities back as they were and shows
    /// them again. True when the work went through.
    bool guarded(const std::function<void()>& work, bool show = false);
    void validateRecord(const ALUserDefRecord& r) const;
    /// The selections of a record, without calculating.
    void applyRecord(const ALUserDefRecord& r);

    /// Throws NumericError when the full calculation of the present quantities
    /// would not be finite: a value stored without a calculation is refused
    /// as the calculation would refuse it, so that every file saved opens again.
    void requireFiniteDesign() const;
    UserCoreShape shape() const { return {shapeCode_, dimCount_}; }
    void restore(const Quantities& q);

    ALCoreData d_;
    CoreDimensions dims_;
    RodCoilData rod_;
    bool directInput_ = false;
    bool rodMode_ = false;
    bool busy_ = false;
    std::string shapeName_, shapeCode_, pictureFile_, gradeName_, faceText_;
    int shapeIndex_ = 0, dimCount_ = 0, gradeIndex_ = 0, faceIndex_ = 0;
    int shapeTypeIndex_ = 0, gapTypeIndex_ = 0, gapPositionIndex_ = 0;
    double leIn_ = 0, AeIn_ = 0, windowHeightIn_ = 0;
    std::vector<QString> pictureNames_;
    std::vector<QPixmap> pictures_;
    std::optional<catalogue::RecordSet> shapes_, materials_;

    QRadioButton *optDimensions_ = nullptr, *optDirect_ = nullptr;
    QLabel *lblShape_ = nullptr, *imgShape_ = nullptr, *lblDims_ = nullptr;
    QListWidget *lstShape_ = nullptr, *lstMatGrade_ = nullptr;
    std::array<QLabel*, 6> lblDimensions_{};
    std::array<ValueBox*, 6> txtDimensions_{};
    ValueBox *txtleIn_ = nullptr, *txtAeIn_ = nullptr, *txtWinHeightIn_ = nullptr,
             *txtMui_ = nullptr;
    QComboBox *cboShapeType_ = nullptr, *cboGapType_ = nullptr, *cboGapPosIn_ = nullptr,
              *cboMatFaceIn_ = nullptr;
    QList<QWidget*> leInControls_, AeInControls_, shapeTypeControls_, gapTypeControls_,
        gapPosInControls_, windowHeightControls_, faceControls_;
    CalculationFrame calc_;
    OutputFrame out_;
    QGroupBox *frmCalcRod_ = nullptr, *frmOutputRod_ = nullptr;
    QCheckBox* chkNFixRod_ = nullptr;
    ValueBox *txtlcoil_ = nullptr, *txtLRod_ = nullptr, *txtNRod_ = nullptr;
    ValueBox *txtMueRod_ = nullptr, *txtAeRod_ = nullptr;
    QPushButton *cmdGo_ = nullptr, *cmdGoStandard_ = nullptr;
};

} // namespace kelmora::inductance_factor
