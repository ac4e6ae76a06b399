// The accessors through which the result sheet and the report read the
// design: values formatted as they show (F4 is "#0.0###", E1 "0.0E+00").
#include "tools/flyback/flyback_texts.h"
#include "tools/flyback/flyback_wizard.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "common/numbers/whole_numbers.h"
#include "models/thermal.h"

#include <cmath>

namespace kelmora::flyback {

namespace {

constexpr const char* kE1 = "0.0E+00";

} // namespace

// Rounds to two decimals with std::nearbyint, which under the default rounding mode takes halves
// to the even neighbour, before the F4 mask: 1.2372 gives 123.72, then 124, shown as 1.24.
std::string FactorText(double fr) {
    return f4(std::nearbyint(fr * 100) / 100);
}

// Rounds to the number of decimals the caller gives (3 for the primary resistance, 4 for the
// secondary) before the E1 mask is applied.
std::string ResistanceText(double ohm, int decimals) {
    return Format(RoundHalfUp(ohm, decimals), kE1);
}

// The core getters below only format values already held in the design state; they compute
// nothing, so they show whatever the last design step stored.
std::string FlybackWizard::GetAcp() const {
    return f4(design_.state().Acp);
}
std::string FlybackWizard::GetAe() const {
    return f4(design_.state().Ae);
}
std::string FlybackWizard::GetBl() const {
    return f4(design_.state().bl);
}
std::string FlybackWizard::Getbw() const {
    return f4(design_.state().bw);
}
std::string FlybackWizard::Getcl() const {
    return f4(design_.state().cl);
}
std::string FlybackWizard::GetHw() const {
    return f4(design_.state().hw);
}
std::string FlybackWizard::Getlav() const {
    return f4(design_.state().lav);
}
std::string FlybackWizard::GetVe() const {
    return f4(design_.state().Ve);
}
// Unlike its neighbours, le is rounded to one decimal before the mask.
std::string FlybackWizard::Getle() const {
    return f4(RoundHalfUp(design_.state().le, 1));
}

// The material table's current row wins, field 0; with no table or no current row, the design's
// own grade name is shown instead.
std::string FlybackWizard::GetMaterial() const {
    return materials_ && materials_->hasCurrent() ? materials_->field(0).toText()
                                                  : design_.grade().name;
}

// Same choice as GetMaterial, taking field 3 of the current row or else the grade's muInitial.
double FlybackWizard::GetMui() const {
    return materials_ && materials_->hasCurrent() ? materials_->field(3).toReal()
                                                  : design_.grade().muInitial;
}

// Full wound selects WindingTypeConstant(true) and IEC selects false; with neither option checked
// the constant is 0. The result is cut to one decimal rather than rounded.
std::string FlybackWizard::GetThermalRes() const {
    const double a = form_.checked("Full_option")  ? WindingTypeConstant(true)
                     : form_.checked("IEC_option") ? WindingTypeConstant(false)
                                                   : 0;
    return f4(TruncateDecimals(models::CalcThermalRes(design_.state().Ve, a), 1));
}

// These read the boxes as typed at the moment of the call, not the design inputs, so an edit made
// after the last calculation shows here at once.
std::string FlybackWizard::GetFrequency() const {
    return Format(form_.text("input_text_0"), kF4);
}
std::string FlybackWizard::GetVi() const {
    return Format(form_.text("input_text_1"), kF4);
}
std::string FlybackWizard::GetVo() const {
    return Format(form_.text("input_text_2"), kF4);
}
std::string FlybackWizard::GetVodrop() const {
    return Format(form_.text("input_text_3"), kF4);
}
std::string FlybackWizard::GetVidrop() const {
    return Format(form_.text("input_text_4"), kF4);
}
std::string FlybackWizard::GetDutyfactor() const {
    return Format(form_.text("input_text_5"), kF4);
}
std::string FlybackWizard::GetTamb() const {
    return Format(form_.text("input_text_6"), kF4);
}

// Returns 1 only for Full wound; anything else, including no option checked, reads as 2.
// GetWireConfig keys on Simple_option the same way.
int FlybackWizard::GetWindingType() const {
    return form_.checked("Full_option") ? 1 : 2;
}
int FlybackWizard::GetWireConfig() const {
    return form_.checked("Simple_option") ? 1 : 2;
}
double FlybackWizard::GetInterleaving() const {
    return Val(form_.text("Interleaving_text"));
}
std::string FlybackWizard::GetScreen() const {
    return Format(form_.text("Screen_text"), kF4);
}
std::string FlybackWizard::GetBpeakopt() const {
    return BlankLed(design_.state().Bpeakopt);
}
std::string FlybackWizard::GetBpeak() const {
    return BlankLed(Int(design_.state().Bpeakused));
}

std::string FlybackWizard::GetN1() const {
    return Format(form_.text("PrimWindings_text"), kF4);
}
double FlybackWizard::GetPrimLayers() const {
    return Val(form_.text("PrimLayers_text"));
}
std::string FlybackWizard::GetPrimStrands() const {
    return Format(form_.text("PrimStrands_text"), kF4);
}
std::string FlybackWizard::GetPrimSeldiam() const {
    return Format(form_.text("PrimaryWireDiameter_combo"), kF4);
}
std::string FlybackWizard::GetPrimMaxdiam() const {
    return f4(design_.state().PrimMaxdiam);
}
std::string FlybackWizard::GetPrimOptdiam() const {
    return f4(design_.state().PrimOptdiam);
}
std::string FlybackWizard::GetPrimRac() const {
    return ResistanceText(design_.state().PrimRac, 3);
}
std::string FlybackWizard::GetPrimFR() const {
    return FactorText(design_.state().PrimFR);
}

std::string FlybackWizard::GetN2() const {
    return Format(form_.text("secondaryWinding_label"), kF4);
}
// The box is masked before Val reads it, so the number returned is the one the report shows, not
// the raw box text.
double FlybackWizard::GetSecLayers() const {
    return Val(Format(form_.text("SecLayer_text"), kF4));
}
std::string FlybackWizard::GetSecStrands() const {
    // With foil chosen, the strand column shows the word foil, and the diameter column reads the
    // foil thickness box instead of the wire list.
    return form_.checked("foil_option") ? "foil" : Format(form_.text("SecStrands_text"), kF4);
}
std::string FlybackWizard::GetSecSeldiam() const {
    return Format(form_.text(form_.checked("foil_option") ? "foil_text" : "WireDiameter_combo_1"),
                  kF4);
}
std::string FlybackWizard::GetSecMaxdiam() const {
    return form_.checked("foil_option") ? std::string() : f4(design_.state().SecMaxdiam);
}
std::string FlybackWizard::GetSecOptdiam() const {
    return f4(design_.state().SecOptdiam);
}
std::string FlybackWizard::GetRacSec() const {
    return ResistanceText(design_.state().RacSec, 4);
}
std::string FlybackWizard::GetFrSec() const {
    return FactorText(design_.state().FrSec);
}

// The supply values show as blank text while the supply is not required, whatever the boxes still
// hold.
std::string FlybackWizard::GetVisup() const {
    return form_.checked("RequiredSupply_check") ? Format(form_.text("Supply_text"), kF4) : "";
}
std::string FlybackWizard::GetSupplyLayers() const {
    return form_.checked("RequiredSupply_check") ? Format(form_.text("SupplyNrOfLayers_text"), kF4)
                                                 : "";
}
std::string FlybackWizard::GetSupplySeldiam() const {
    return form_.checked("RequiredSupply_check") ? Format(form_.text("WireDiameter_combo_2"), kF4)
                                                 : "";
}

// The list index counts from 0, so index 2 gives 3 outputs.
int FlybackWizard::GetNrOfAuxOutputs() const {
    return form_.index("NrOfOutputs_combo") + 1;
}

// Box j is filled only when the list index is at least j: index 1 fills the first two texts and
// blanks the third, and a negative index blanks all three. This follows the list choice, not
// RequiredOutputs_check.
void FlybackWizard::GetVoaux(std::string& text1, std::string& text2, std::string& text3) const {
    const int i = form_.index("NrOfOutputs_combo");
    text1 = i >= 0 ? Format(form_.text("Output_text_0"), kF4) : "";
    text2 = i >= 1 ? Format(form_.text("Output_text_1"), kF4) : "";
    text3 = i >= 2 ? Format(form_.text("Output_text_2"), kF4) : "";
}

// Returns 0 when no count is chosen, so the layer box is not read then.
double FlybackWizard::GetAuxLayers() const {
    return form_.index("NrOfOutputs_combo") < 0 ? 0 : Val(form_.text("OutputNrOfLayers_text"));
}

std::string FlybackWizard::GetAuxSeldiam() const {
    return form_.checked("RequiredOutputs_check") ? Format(form_.text("WireDiameter_combo_3"), kF4)
                                                  : "";
}

void FlybackWizard::GetAirgapdata(std::string& maxText, std::string& chosenText) const {
    maxText = f4(design_.state().AirgapMax);
    chosenText = Format(form_.text("Airgap_text"), kF4);
}

// Both loss totals are rounded to two decimals before the mask.
std::string FlybackWizard::GetTotalAllowLoss() const {
    return f4(RoundHalfUp(design_.state().TotalAllowLoss, 2));
}
std::string FlybackWizard::GetTotalCoreLoss() const {
    return f4(RoundHalfUp(design_.state().TotalCoreLoss, 2));
}

void FlybackWizard::GetPrimSecLoss(std::string& primText, std::string& secText) const {
    primText = f4(design_.state().PrimLoss);
    secText = f4(design_.state().SecLoss);
}

// Shows nothing rather than a rise while the state's riseComputed flag is false.
std::string FlybackWizard::GetTrise() const {
    return design_.state().riseComputed ? f4(design_.state().Trise) : std::string();
}

// Recomputes from the current inputs on each call rather than reading the state, so the design's
// NumericError passes through to the caller. Both powers are rounded to one decimal.
void FlybackWizard::GetPthrPout(std::string& pthrText, std::string& poutText) const {
    const FlybackDesign::Powers p = design_.ThroughputPower(inputs());
    pthrText = f4(RoundHalfUp(p.throughput, 1));
    poutText = f4(RoundHalfUp(p.output, 1));
}

// Forwards to the design, which caps the result at the grade's bsatLimitMt.
double FlybackWizard::CalcB() const {
    return design_.CalcB(inputs());
}

} // namespace kelmora::flyback
