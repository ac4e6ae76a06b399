#pragma once
// The read-only accessors through which the result sheet and its print-out
// take every input and intermediate value of a forward design: texts of the
// input window's boxes and of the design state through their masks, a few
// numbers and codes, and three computed values (the thermal resistance, the
// split of the remaining loss budget over the windings, the throughput and
// output power). They change nothing.

#include "catalogue/records.h"
#include "tools/forward/forward_design.h"
#include "tools/forward/forward_form.h"

#include <array>
#include <string>

namespace kelmora::forward {

class ForwardAccessors {
public:
    ForwardAccessors(const ForwardForm& form, const ForwardDesign& design,
                     catalogue::MaterialRecord grade);

    // Texts of input boxes through "#0.0###"
    std::string GetFrequency() const;
    std::string GetVi() const;
    std::string GetVo() const;
    std::string GetVidrop() const;
    std::string GetVodrop() const;
    std::string GetDutyfactor() const;
    std::string GetTamb() const;
    std::string GetTrise() const;
    std::string GetScreen() const;
    std::string GetPrimLayers() const;
    std::string GetPrimStrands() const;
    std::string GetSecLayers() const;
    std::string GetPrimSeldiam() const;

    // Texts that depend on the winding choices
    std::string GetSecSeldiam() const;
    std::string GetSecStrands() const; ///< "foil" for a foil secondary
    std::string GetVisup() const;
    std::string GetSupplyLayers() const;
    std::string GetSupplySeldiam() const;
    std::string GetAuxSeldiam() const;
    /// Output_text(0) up to the chosen entry of the outputs list, the rest empty.
    std::array<std::string, 3> GetVoaux() const;

    // Stored values through their masks
    std::string GetVe() const;
    std::string GetAe() const;
    std::string GetAcp() const;
    std::string Getlav() const;
    std::string GetBl() const;
    std::string Getbw() const;
    std::string Getcl() const;
    std::string GetHw() const;
    std::string GetN1() const;
    std::string GetN2() const;
    std::string GetPrimOptdiam() const;
    std::string GetPrimMaxdiam() const;
    std::string GetSecOptdiam() const;
    std::string GetSecMaxdiam() const; ///< empty for a foil secondary
    std::string GetDemagOptdiam() const;
    std::string GetDemagMaxdiam() const;
    std::string GetDemagSelDiam() const;

    // Rounded values
    std::string Getle() const;
    std::string GetTotalAllowLoss() const;
    std::string GetTotalCoreLoss() const;
    std::string GetPrimRac() const;
    std::string GetRacSec() const;
    std::string GetPrimFR() const;
    std::string GetFrSec() const;

    // Plain and fixed texts
    std::string GetBpeakopt() const;
    std::string GetBpeak() const;
    std::string GetBpeakused() const;
    std::string GetDemagLayers() const;
    std::string GetMaterial() const;

    // Numbers and codes
    double GetInterleaving() const;
    double GetAuxLayers() const;
    double GetEddyLoss() const;
    double GetHystResLoss() const;
    int GetNrOfAuxOutputs() const;
    int GetDemagType() const;   ///< 1 separate layer, 2 on the primary layers
    int GetWindingType() const; ///< 1 "Fully wound", 2 "IEC 2"
    int GetWireConfig() const;  ///< 1 "Simple", 2 split: the section count

    // Computed
    std::string GetThermalRes() const;
    /// Primary and secondary winding loss. Throws NumericError when the
    /// remaining budget (allowable less core loss, unrounded) is negative.
    std::array<std::string, 2> GetPrimSecLoss() const;
    /// Throughput and output power; throws as GetPrimSecLoss.
    std::array<std::string, 2> GetPthrPout() const;
    /// The remaining loss budget TotalAllowLoss − TotalCoreLoss, unrounded (W).
    double RemainingBudget() const;

    /// The flux density used (the wizard's CalcB), mT.
    double CalcB() const;

private:
    std::string box(Ctl c) const;
    /// I2: the secondary current the remaining budget allows.
    double secondaryCurrent() const;

    const ForwardForm& f_;
    const ForwardDesign& d_;
    catalogue::MaterialRecord grade_;
};

} // namespace kelmora::forward
