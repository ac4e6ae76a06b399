#pragma once
// The forward design's input window without widgets: the seven-step wizard
// over the window's controls (ForwardForm), the design it computes
// (ForwardDesign) and the catalogue rows it keeps open (the chosen grade of
// Materials, the chosen size of the family's size table).
//
// Every user action goes through one entry point that runs its handlers on
// a copy of the state: when a calculation meets a number that cannot be
// computed (NumericError) the window shows the calculation message and keeps
// its previous state, the catalogue included, since the HK41 rewrite is
// stored only when the action has finished. Checks and handlers show their
// own messages through the platform services.

#include "catalogue/record_set.h"
#include "catalogue/records.h"
#include "models/fit_exponents.h"
#include "tools/forward/forward_design.h"
#include "tools/forward/forward_form.h"
#include "tools/forward/forward_sheet.h"
#include "tools/forward/fwd_entries.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace kelmora::forward {

class ForwardAccessors;

/// The message of a number of outputs typed above 3.
inline constexpr const char* kTooManyOutputs = "Number of outputs cannot exceed 3.";

/// The characters a number of the wizard's captions keeps: a diameter in
/// "#0.0###" up to 99.9999 mm, an occupation of up to seven digits (beside
/// its blank). A longer text, of an absurd core's diameter of 1e102 mm,
/// shows in E notation in that room, for which the captions keep room.
inline constexpr std::size_t kCaptionNumberRoom = 7;
/// A number of a caption ("max=", "opt.="): "#0.0###" in kCaptionNumberRoom.
std::string CaptionNumber(double x);

/// An entry a restore refuses; what() is the check's message, or what else
/// stopped it (the file shows the program's one refusal whatever it is).
class RestoreRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A step that cannot go on once it has computed (turns it cannot wind):
/// what() is its message. The action that ran the step shows it and keeps
/// the window's previous state.
class StepRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ForwardWizard {
public:
    ForwardWizard();
    ~ForwardWizard();
    ForwardWizard(const ForwardWizard&) = delete;
    ForwardWizard& operator=(const ForwardWizard&) = delete;

    /// The load step: the power grades and the wire diameters from the shared
    /// catalogue, DesignStep 1.
    void load();

    ForwardForm& form() { return form_; }
    const ForwardForm& form() const { return form_; }
    const ForwardDesign& design() const { return s_.design; }
    int designStep() const { return s_.step; }

    // User actions, as the Qt view forwards them through form().state();
    // each runs its handlers and keeps the old state when a calculation fails.
    /// Typing into a box or the edit field of a list.
    void type(Ctl c, const std::string& text);
    /// Choosing an option (its partner is cleared).
    void chooseOption(Ctl option);
    /// Ticking or unticking a check box.
    void tick(Ctl checkBox, bool ticked);
    /// Choosing entry `index` of a list (-1 clears the choice).
    void chooseEntry(Ctl list, int index);
    void clickContinue();
    void clickReenter();
    /// The data-sheet button: the chosen size's data-sheet file goes to the
    /// listener of onDatasheet (the window hands it to the shell).
    void clickDatasheet();
    void onDatasheet(std::function<void(const std::string&)> listener) {
        openDatasheet_ = std::move(listener);
    }
    /// Where Enter in `from` sends the focus (`from` itself when it stays).
    Ctl nextInChain(Ctl from) const;

    /// Runs the check of the current step; true when it passed.
    bool CheckCurrentDataSet();

    // Entry file
    /// The entries as the file keeps them.
    FwdEntries entries() const;
    /// Refuses a save before step 7 or when the step-7 check fails (after the
    /// message); true when the design may be saved.
    bool readyToSave();
    /// Checks entries as typing them would check them, on a wizard of its
    /// own over the shared catalogue, so that nothing of this one, of its
    /// sheet or of the catalogue changes: the list positions against the
    /// catalogue, every step's check (the winding-height question answered
    /// No), the turns as steps 2 and 3 compute them, and every calculation
    /// of the design and its sheet (a numeric error of the last step's is
    /// what its Continue gives, and passes). Throws RestoreRefused with the
    /// check's message, NumericError, or another std::exception for refused
    /// entries.
    static void CheckEntries(const FwdEntries& entries);
    /// Puts checked entries back and recomputes the design as the last step
    /// does, then shows the sheet. Entries CheckEntries refuses are refused
    /// here too, with "Calculation error", and change nothing. A last step
    /// that fails says "Calculation error" and leaves the entries at step 7.
    /// True when the entries were put back.
    bool restore(const FwdEntries& entries);

    // The result sheet
    /// The accessors over the current design.
    ForwardAccessors accessors() const;
    /// "Forward transformer winding design:  " and the size or the custom-core text.
    const std::string& sheetCaption() const { return s_.sheetCaption; }
    /// The sheet as step 7 or the restore filled it last.
    const FwdSheet& sheet() const { return s_.sheet; }
    /// A sheet filled now from the current design (File Print without an
    /// open sheet). Throws NumericError when the design cannot be shown.
    FwdSheet fillSheet() const;
    /// Whether step 7 (or a restore) has computed a design the sheet can show.
    bool hasDesign() const { return s_.hasDesign; }
    /// Called after an action that shows the sheet (step 7, restore).
    void onShowSheet(std::function<void()> listener) { showSheet_ = std::move(listener); }

    /// The chosen grade's row as the catalogue holds it now (with a pending
    /// HK41 rewrite applied); requires a chosen grade.
    catalogue::MaterialRecord grade() const;

private:
    /// Everything an action may change besides the controls.
    struct State {
        ForwardDesign design;
        int step = 1;
        std::optional<catalogue::RecordSet> materialSet;
        std::optional<catalogue::RecordSet> coreSizeSet;
        std::optional<models::FitExponents> pendingFit; ///< HK41 pair to store
        std::string sheetCaption;
        FwdSheet sheet; ///< filled when the sheet is shown
        bool hasDesign = false;
        bool showSheet = false;
    };

    /// Runs an action's work; the outermost one on a copy of the state.
    template <class Work> bool act(Work&& work);
    void commit();
    void connectHandlers();

    // Control changes; the handlers of the change or choice run inside.
    void setText(Ctl c, const std::string& text) { form_.setText(c, text); }
    void setOption(Ctl option) { form_.setChecked(option, true); }
    void setChecked(Ctl checkBox, bool ticked) { form_.setChecked(checkBox, ticked); }
    void setEntry(Ctl list, int index) { form_.setIndex(list, index); }
    void show(Ctl c, bool visible) { form_.setVisible(c, visible); }
    void enable(Ctl c, bool enabled) { form_.setEnabled(c, enabled); }
    void demagChosen();
    void familyChosen();
    void sizeChosen();
    void gradeChosen();
    void existingChosen();
    void customChosen();
    void supplyTicked();
    void outputsTicked();
    void outputsCountChosen();
    void outputsTyped();
    void turnsChanged();
    /// The turns of the turns box into the design, the other winding's by
    /// the ratio, and what follows from them (the foil layers or the
    /// secondary's sizes, the other winding's turns, the flux used).
    void turnsFromBox();
    void wireChosen();
    void foilChosen();
    void datasheet();
    void secondaryChanged(Ctl c);
    void secLayersChanged() { secondaryChanged(Ctl::SecLayerText); }
    void secStrandsChanged() { secondaryChanged(Ctl::SecStrandsText); }
    void primaryChanged(Ctl c);
    void primLayersChanged() { primaryChanged(Ctl::PrimLayersText); }
    void primStrandsChanged() { primaryChanged(Ctl::PrimStrandsText); }
    void showPrimaryOccupation();
    void showSecondaryOccupation();

    // Steps (forward_steps.cpp)
    void continueStep();
    /// The keyboard to the first input of the frame of the current step, so
    /// that typing goes on there after a step that disabled the frame
    /// holding the focus; to "&Re-enter data" where that frame takes none.
    void focusShownStep();
    void reenter();
    void step1();
    void step2();
    void step3();
    void step4();
    void step5();
    void step6();
    void step7();
    void showResultSheet();

    // Checks (forward_checks.cpp); each shows its message and returns false
    // on the first failure. While a restore checks a design (silent_), the
    // message is thrown as RestoreRefused instead, and no question is asked.
    bool fail(const std::string& message);
    bool CheckDataSet1();
    bool CheckDataSet2() { return checkMaximumFlux() && checkInsulation(); }
    bool checkMaximumFlux();
    bool checkInsulation();
    bool CheckDataSet3();
    bool CheckDataSet4();
    bool CheckDataSet5();
    bool CheckDataSet6();
    bool CheckDataSet7();
    /// The coil-former breadth step 1 compares the creepage path with.
    double formerBreadth() const;

    // Calculations (forward_calculations.cpp): the window's procedures over its boxes.
    double num(Ctl c) const { return form_.value(c); }
    int sections() const;
    double windingTypeFactor() const;
    void UpdateFitExponents(double fKHz);
    void ReadCoreParameters();
    int SelectLossBand() const;
    double CalcBpeakOpt(int band) const;
    void CalcPrimTurns();
    void CalcSecTurns();
    void CalcSecTurnsFromFlux();
    void CalcPrimTurnsFromSec();
    double CalcB() const;
    void CalcPrimDiameters();
    void CalcSecDiameters();
    void CalcFoilThickness();
    double CalcOccupation(double layers, double strands, int winding) const;
    double CalcAuxOptdiam();
    void CalcSupplyMaxdiam();
    void CalcAuxMaxdiam();
    /// The pitch the demagnetising wire finds (zero or below when the primary
    /// wire fills the primary layers it shares).
    double demagPitch() const;
    void CalcDemagMaxdiam();
    void CalcPrimRac();
    void CalcSecRac();
    void CalcCoreLossDesign();
    void CalcAllowedPower();
    /// The turns a small winding of voltage v takes at the used flux.
    double smallWindingTurns(double volts) const;

    // Restore (forward_restore.cpp)
    /// The entries put back and checked, through the check of step 7.
    void replay(const FwdEntries& entries);
    /// The calculation of step 7's Continue on the entries put back, and the sheet.
    void replayLastStep(const FwdEntries& entries);
    void checkRestored(const FwdEntries& entries);
    void checkTurnLaws(bool stepUp);
    void checkTypedMaximumFlux(bool stepUp);

    ForwardForm form_;
    State s_;
    int depth_ = 0;
    bool restoring_ = false; ///< texts put back by a restore run no change handlers
    bool silent_ = false;    ///< checks throw their message (a restore's checks)
    std::function<void()> showSheet_;
    std::function<void(const std::string&)> openDatasheet_;
};

} // namespace kelmora::forward
