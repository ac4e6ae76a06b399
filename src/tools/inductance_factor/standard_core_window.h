#pragma once
// frmALStndrdCore: the inductance factor calculation for standard cores of the
// catalogue. The user picks a core type, a size and a grade, may change the
// mating-face quality, and types any one quantity of the calculation chain;
// the window checks it, solves what depends on it and shows everything again.

#include "catalogue/record_set.h"
#include "shell/tool_window.h"
#include "tools/inductance_factor/al_core_data.h"
#include "tools/inductance_factor/al_entry_records.h"
#include "tools/inductance_factor/core_frames.h"
#include "tools/inductance_factor/value_box.h"

#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kelmora::inductance_factor {

class StandardCoreWindow : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit StandardCoreWindow(QWidget* parent = nullptr);
    ~StandardCoreWindow() override;

    /// The load step: lists from the catalogue, defaults, first calculation.
    void load() override;
    /// OpenALstandard: reads and validates the whole record, then applies it.
    shell::OpenedFile open(const QString& path) override;
    /// SaveALStandard.
    void save(const QString& path) override;
    /// PrintALStndrd.
    void print() override;

    /// The window's quantities (for tests and the report).
    const ALCoreData& core() const { return d_; }
    /// The entry record of the present state.
    ALStandardRecord record() const;
    /// The record as the window takes it, after checking each stored value
    /// as its box takes the same number typed (or a solve writes it). Throws
    /// codec::EntryFileError::corrupted() for a record the lists or the
    /// catalogue cannot take, or a value neither typing nor a solve gives.
    ALStandardRecord takenRecord(const ALStandardRecord& record) const;
    /// The quantities an entry record leaves before its calculation runs (the
    /// dry run of Open calculates from them), from takenRecord(record).
    ALCoreData openedCore(const ALStandardRecord& record) const;
    /// The dry run of the present quantities: false when the full calculation
    /// would meet a numeric error (nothing is shown or changed).
    bool designIsFinite() const;
    /// Throws NumericError unless every quantity of `d` is finite and every
    /// text the window shows for it can be written.
    static void requireShowable(const ALCoreData& d);

    /// The format of the total gap in µm.
    static constexpr const char* kGapMask = "###0";

private:
    void buildControls();
    void connectControls();

    void LoadShapeSizes();
    void LoadSizeData();
    void LoadMaterialData();
    void EnableGapControls();
    void ShowALResults();
    void chooseFace(int index);
    /// Throws NumericError when designIsFinite() is false: a value stored
    /// without a calculation is refused as the calculation would refuse it,
    /// so that every file saved opens again.
    void requireFiniteDesign() const;
    /// The window boundary of a handler: runs `work` (then the display when
    /// `show`); when it throws or leaves a non-finite quantity, shows
    /// "Calculation error", puts the quantities back as they were and shows
    /// them again. True when the work went through.
    bool guarded(const std::function<void()>& work, bool show = false);
    /// The values the window starts with (lg, N, Vrms, f, Idc) put into `d`.
    static void takeStartValues(ALCoreData& d);
    /// µi of the grade a record selects, as choosing the grade gives it (the
    /// record has passed takenRecord()).
    double gradePermeability(const ALStandardRecord& r) const;
    /// The selections and typed quantities of a record, without calculating.
    void applySelections(const ALStandardRecord& r);
    void onBox(ValueBox* box, bool enter);
    void applyRecord(const ALStandardRecord& r);
    /// The row of a selected name; none: "Database Error" and the program ends.
    void findRow(catalogue::RecordSet& rows, std::string_view field, const std::string& value);

    ALCoreData d_;
    std::optional<catalogue::RecordSet> shapes_, sizes_, materials_;
    int shapeIndex_ = 0, sizeIndex_ = 0, gradeIndex_ = 0, faceIndex_ = 0;
    std::string shapeName_, sizeName_, gradeName_, faceText_, datasheetFile_;
    bool busy_ = false;

    QListWidget *lstShape_ = nullptr, *lstSize_ = nullptr, *lstMatGrade_ = nullptr;
    QComboBox* cboMatFaceIn_ = nullptr;
    ValueBox* txtMui_ = nullptr;
    CalculationFrame calc_;
    OutputFrame out_;
    QList<QWidget*> gapControls_;
    QPushButton *cmdGo_ = nullptr, *cmdShow_ = nullptr, *cmdGoUserdef_ = nullptr;
};

} // namespace kelmora::inductance_factor
