#pragma once
// Flyback_form without its widgets: the seven-step wizard of the flyback
// transformer design. It owns the window's state (a FormState whose controls
// carry the window's object names), the catalogue selection (grade, family,
// size), the step counter and the design (FlybackDesign). Continue checks the
// open step and computes it, Re-enter goes back to step 1, the Enter chains
// and change handlers follow the user's typing, and the entry file is saved
// and replayed. The Qt window (flyback_window.h) is a thin view over it.
//
// Messages go through the hooks (the platform's message service by default);
// the result sheet and the data sheets are the window's business, asked for
// through hooks as well. A numeric error inside any handler puts the window
// back as it was before the handler and shows platform::kCalculationError.

#include "catalogue/catalogue.h"
#include "catalogue/record_set.h"
#include "catalogue/records.h"
#include "common/form/form_state.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "tools/flyback/flyback_design.h"
#include "tools/flyback/flyback_log_record.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>

namespace kelmora::flyback {

/// The fifteen core families of the family list, in list order (table = item + " cores").
inline constexpr const char* kFlybackFamilies[15] = {"E",  "EC",   "EFD",    "EP",  "EPX",
                                                     "ER", "ETD",  "P",      "P/I", "PQ",
                                                     "PT", "RM/I", "RM/ILP", "U",   "U/I"};

/// A resistance factor as the sheet shows it: FR·100 to a whole number
/// (halves to even, no 16-bit limit), divided by 100, "#0.0###" (1.125 gives
/// "1.12", 1.375 gives "1.38").
std::string FactorText(double fr);
/// An AC resistance rounded half up to `decimals` decimals, "0.0E+00"
/// (0.0123456 gives "1.2E-02" with 3 and with 4 decimals).
std::string ResistanceText(double ohm, int decimals);

/// The characters a number of the wizard's captions keeps: a diameter or an
/// air gap in "0.000" up to 999.999 mm, an occupation of up to seven digits
/// (beside its blank). A longer text, of an absurd core's diameter of 1e102
/// mm, shows in E notation in that room, for which the captions keep room.
inline constexpr std::size_t kCaptionNumberRoom = 7;
/// A length of a caption ("max.=", "opt.="): "0.000" in kCaptionNumberRoom.
std::string CaptionLength(double mm);

struct WizardHooks {
    /// Shows a message box and returns the answer.
    std::function<platform::Answer(const platform::Message&)> show;
    /// Opens a data sheet by its file name.
    std::function<void(const QString& file)> openDatasheet;
    /// Step 7 and Open: (re)fill the result sheet from the design and show it.
    std::function<void()> showResultSheet;
};

class FlybackWizard {
public:
    explicit FlybackWizard(catalogue::Catalogue& catalogue);
    FlybackWizard(const FlybackWizard&) = delete;
    FlybackWizard& operator=(const FlybackWizard&) = delete;

    void setHooks(WizardHooks hooks);
    form::FormState& form() { return form_; }
    const form::FormState& form() const { return form_; }
    const FlybackDesign& design() const { return design_; }
    int DesignStep() const { return step_; }

    /// The load step: the power grades and the wire lists from the catalogue, step 1.
    void load();
    /// "&Continue" and "&Re-enter data".
    void Continue() { form_.click("Continue_button"); }
    void Reenter() { form_.click("Reenter_button"); }
    /// Runs the check of the current step (CheckDataSet1..7); true when it passes.
    bool CheckCurrentDataSet();

    /// The entries as numbers, read from the boxes now.
    FlybackInputs inputs() const;
    /// The entries as the entry file keeps them.
    FBEntries entries() const;
    /// At the last step, its check as Continue runs it (the message shown,
    /// the calculation error for a number beyond a double); false before the
    /// last step (nothing shown) or when the check fails.
    bool LastStepChecked();
    /// FBSave: refuses before step 7 and when the air gap fails its check
    /// (false, after the message); otherwise the record to write.
    std::optional<QByteArray> FBSave(const QString& header);
    /// Open's check: why the record would be refused, or nothing when it is
    /// taken. The record is checked whole, as typing its entries would be (the
    /// list positions, every box's step check at its step, a design whose
    /// every quantity is finite, but for the last step's calculation, whose
    /// numeric error is what its Continue gives), on a wizard of its own: nothing of this
    /// one, its sheet or the catalogue changes, and nothing is shown. The
    /// reason is for tests; Open shows the one refusal of an entry file.
    std::optional<std::string> FBRefusal(const FBEntries& entries) const;
    /// FBLoad, Open's apply step for a record FBRefusal took: restores the
    /// entries, replays the calculations of the steps, stands at step 7 and
    /// shows the result sheet. True when the design was opened; a numeric
    /// error leaves the window as it was (after "Calculation error"), but
    /// one of the last step's calculation leaves the entries at step 7,
    /// without a sheet, as that step's Continue leaves them.
    bool FBLoad(const FBEntries& entries);
    /// The caption of the result sheet for the design in the window.
    std::string ResultCaption() const;
    /// Whether a design is complete (step 7 was computed, or a file was opened).
    bool hasDesign() const { return hasDesign_; }

    // Accessors of the result sheet and the report (texts formatted as they show).
    std::string GetAcp() const;
    std::string GetAe() const;
    std::string GetBl() const;
    std::string Getbw() const;
    std::string Getcl() const;
    std::string GetHw() const;
    std::string Getlav() const;
    std::string GetVe() const;
    std::string Getle() const;
    std::string GetMaterial() const;
    double GetMui() const;
    std::string GetThermalRes() const;
    std::string GetFrequency() const;
    std::string GetVi() const;
    std::string GetVo() const;
    std::string GetVodrop() const;
    std::string GetVidrop() const;
    std::string GetDutyfactor() const;
    std::string GetTamb() const;
    int GetWindingType() const;
    int GetWireConfig() const;
    double GetInterleaving() const;
    std::string GetScreen() const;
    std::string GetBpeakopt() const;
    std::string GetBpeak() const;
    std::string GetBpeakused() const { return GetBpeak(); }
    std::string GetN1() const;
    double GetPrimLayers() const;
    std::string GetPrimStrands() const;
    std::string GetPrimSeldiam() const;
    std::string GetPrimMaxdiam() const;
    std::string GetPrimOptdiam() const;
    std::string GetPrimRac() const;
    std::string GetPrimFR() const;
    std::string GetN2() const;
    double GetSecLayers() const;
    std::string GetSecStrands() const;
    std::string GetSecSeldiam() const;
    std::string GetSecMaxdiam() const;
    std::string GetSecOptdiam() const;
    std::string GetRacSec() const;
    std::string GetFrSec() const;
    std::string GetVisup() const;
    std::string GetSupplyLayers() const;
    std::string GetSupplySeldiam() const;
    int GetNrOfAuxOutputs() const;
    void GetVoaux(std::string& text1, std::string& text2, std::string& text3) const;
    double GetAuxLayers() const;
    std::string GetAuxSeldiam() const;
    void GetAirgapdata(std::string& maxText, std::string& chosenText) const;
    std::string GetTotalAllowLoss() const;
    std::string GetTotalCoreLoss() const;
    double GetEddyLoss() const { return design_.state().EddyLoss; }
    double GetHystResLoss() const { return design_.state().HystResLoss; }
    void GetPrimSecLoss(std::string& primText, std::string& secText) const;
    /// Empty when the design computed no temperature rise.
    std::string GetTrise() const;
    void GetPthrPout(std::string& pthrText, std::string& poutText) const;
    /// Whether the design's core loss left an allowable loss for the windings.
    bool HasThroughput() const { return design_.state().riseComputed; }
    /// CalcB of the design in the window, mT.
    double CalcB() const;

private:
    void buildControls();
    void connectHandlers();
    void guardedRun(const std::function<void()>& work);

    // Catalogue selection.
    void chooseFamily();
    void chooseSize();
    void chooseGrade();
    void chooseStandard();
    void chooseCustom();
    void openDatasheet();
    void refreshGrade();
    CoreValues coreValues() const;
    double breadthLimit() const;

    // Steps.
    void onContinue();
    /// The keyboard to the first input of the frame of the current step, so
    /// that typing goes on there after a step that disabled the frame
    /// holding the focus.
    void focusShownStep();
    void onReenter();
    void step1();
    void step2();
    void step3();
    void step4();
    void step5();
    void step6();
    void step7();
    void showFrames(int step);
    std::string occupationText(const char* winding, double fraction) const;

    // Checks.
    bool CheckDataSet1();
    bool CheckDataSet2();
    bool CheckDataSet3();
    bool CheckDataSet4();
    bool CheckDataSet5();
    bool CheckDataSet6();
    bool CheckDataSet7();
    bool fail(const std::string& message);

    // Input handling.
    void enterNext(const std::string& from);
    void primaryWithTurns(bool enter);
    void primaryWithoutTurns(const std::string& box, bool enter);
    void secondaryChanged(const std::string& box);
    void showOutputs(int count);
    void outputsTyped();
    void supplyTicked();
    void outputsTicked();

    // Entry file.
    void restore(const FBEntries& e);
    void replayCore();
    void replayWires();
    void replayAirgap();
    void replayLosses();

    platform::Answer show(const platform::Message& m) const;

    catalogue::Catalogue& catalogue_;
    form::FormState form_;
    FlybackDesign design_;
    WizardHooks hooks_;
    int step_ = 1;
    double auxOptdiam_ = 0; ///< CalcAuxOptdiam of step 5, shown for supply and outputs
    bool hasDesign_ = false;
    bool replaying_ = false;
    /// Checking a record: the catalogue is not written, HK41's exponents are
    /// applied in memory only, and no question is asked.
    bool dryRun_ = false;
    int guardDepth_ = 0;
    std::optional<catalogue::RecordSet> materials_, sizes_;
    std::string sizeTable_;
};

} // namespace kelmora::flyback
