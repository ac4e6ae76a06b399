// The window's calculation procedures: each reads the boxes it needs at the
// moment it runs, applies its law (forward_laws.h, src/models) and writes
// the design state.
#include "tools/forward/forward_wizard.h"

#include "catalogue/catalogue.h"
#include "common/numbers/material_tables.h"
#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"
#include "models/design_core_loss.h"
#include "models/update_fit_exponents.h"
#include "models/winding_resistance.h"
#include "models/wire_laws.h"
#include "tools/forward/forward_laws.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace kelmora::forward {

namespace {

models::LossBand bandOf(const catalogue::MaterialRecord& g, int offset) {
    // Offset 0 is SelectLossBand's answer when no band covers the frequency.
    if (offset == 0)
        throw NumericError("SelectLossBand: the frequency lies outside the grade's loss fit");
    // Bands are addressed in steps of seven: offset 7 picks the first band and 14 the second.
    const catalogue::LossBand& b = g.bands[static_cast<std::size_t>(offset / 7 - 1)];
    return {b.start, b.cm, b.x, b.y, b.ct2, b.ct1, b.ct0};
}

/// x when it is a finite number; a procedure's intermediate that is not
/// stops the action as the numeric error it is.
double finite(double x, const char* procedure) {
    // Turns an infinite or NaN intermediate, such as one from a division by a zero box, into a
    // NumericError that names the procedure.
    if (!std::isfinite(x))
        throw NumericError(std::string(procedure) + ": an intermediate is not a finite number");
    return x;
}

} // namespace

int ForwardWizard::sections() const {
    // Section count c used by every pitch, diameter, occupation and resistance law here: 1 for
    // Simple, 2 for a split winding.
    return form_.checked(Ctl::SimpleOption) ? 1 : 2;
}

double ForwardWizard::windingTypeFactor() const {
    return WindingTypeFactor(form_.checked(Ctl::FullOption));
}

void ForwardWizard::UpdateFitExponents(double fKHz) {
    // The pair is stored when the action has finished; until then the
    // design reads it from here (grade()).
    if (models::HasFrequencyDependentGrade(catalogue::shared()))
        s_.pendingFit = models::Hk41FitExponents(fKHz);
}

void ForwardWizard::ReadCoreParameters() {
    ForwardDesign& d = s_.design;
    // A custom core takes its seven values from the custom boxes. Otherwise they come from the
    // current record of the core-size set.
    if (form_.checked(Ctl::CustomOption)) {
        d.Ve = num(Ctl::Custom0);
        d.Ae = num(Ctl::Custom1);
        d.Amin = num(Ctl::Custom2);
        d.Bcf = num(Ctl::Custom3);
        d.hw = num(Ctl::Custom4);
        d.lav = num(Ctl::Custom5);
        d.bl = num(Ctl::Custom6);
    } else {
        const catalogue::CoreSizeRecord r = catalogue::readCoreSize(*s_.coreSizeSet);
        d.Ve = r.veff;
        d.Ae = r.ae;
        d.Amin = r.amin;
        d.Bcf = r.bcf;
        d.hw = r.hw;
        d.lav = r.lav;
        d.bl = r.bl;
    }
    d.cl = num(Ctl::Input8);
    // The usable winding breadth is the coil former breadth less the creepage box. For example,
    // Bcf 10 mm and cl 1.2 mm give bw 8.8 mm.
    d.bw = d.Bcf - d.cl;
    // A zero Ae makes le infinite, which throws here instead of propagating.
    d.le = finite(d.Ve / d.Ae, "ReadCoreParameters");
}

int ForwardWizard::SelectLossBand() const {
    // The frequency box holds kHz. The band search needs Hz, and an empty result is mapped to
    // offset 0.
    const auto band = models::SelectLossBand(1000 * num(Ctl::Input0), models::LossFitOf(grade()));
    return band ? static_cast<int>(*band) : 0;
}

double ForwardWizard::CalcBpeakOpt(int band) const {
    // grade() applies any exponents from UpdateFitExponents that are still pending within this
    // action.
    const catalogue::MaterialRecord g = grade();
    return OptimumFluxDensity(bandOf(g, band), s_.design.Ve, num(Ctl::Input0), num(Ctl::Input6),
                              num(Ctl::Input7), windingTypeFactor(), g.bsatLimit);
}

void ForwardWizard::CalcPrimTurns() {
    // Two turn paths exist. Primary turns can come from the flux box, with CalcSecTurns deriving
    // N2 through the turns ratio. Alternatively, N2 can come from flux, with CalcPrimTurnsFromSec
    // deriving N1 through the same ratio.
    s_.design.N1 = PrimTurnsFromFlux(s_.design.Vi, num(Ctl::Input3), num(Ctl::Input5),
                                     num(Ctl::FluxText), s_.design.Amin, num(Ctl::Input0));
}

void ForwardWizard::CalcSecTurns() {
    const double r = TurnsRatio(s_.design.Vi, num(Ctl::Input3), num(Ctl::Input5), num(Ctl::Input4),
                                s_.design.Vo);
    s_.design.N2 = SecTurnsFromRatio(s_.design.N1, r);
}

void ForwardWizard::CalcSecTurnsFromFlux() {
    s_.design.N2 = SecTurnsFromFlux(s_.design.Vo, num(Ctl::Input4), num(Ctl::FluxText),
                                    s_.design.Amin, num(Ctl::Input0));
}

void ForwardWizard::CalcPrimTurnsFromSec() {
    const double r = TurnsRatio(s_.design.Vi, num(Ctl::Input3), num(Ctl::Input5), num(Ctl::Input4),
                                s_.design.Vo);
    s_.design.N1 = PrimTurnsFromRatio(s_.design.N2, r);
}

double ForwardWizard::CalcB() const {
    return FluxDensityUsed(s_.design.Vo, num(Ctl::Input4), s_.design.N2, s_.design.Amin,
                           num(Ctl::Input0), grade().bsatLimit);
}

void ForwardWizard::CalcPrimDiameters() {
    ForwardDesign& d = s_.design;
    // CInt makes the strand count whole. With the demag winding on the primary layers, one extra
    // wire lies beside the strands, so 2 strands take a pitch of 3.
    const double strands = CInt(num(Ctl::PrimStrandsText));
    const double beside = form_.checked(Ctl::DemagOneOption) ? strands : strands + 1;
    const double layers = num(Ctl::PrimLayersText);
    const int c = sections();
    d.PrimMaxdiam = models::MaxWireDiam(models::WindingPitch(layers, d.bw, d.N1, c, beside));
    d.PrimOptdiam = models::CalcOptWireDiam(d.N1, c, layers, strands, num(Ctl::Input0), d.bl);
}

void ForwardWizard::CalcSecDiameters() {
    ForwardDesign& d = s_.design;
    const double layers = num(Ctl::SecLayerText);
    const double strands = num(Ctl::SecStrandsText);
    const int c = sections();
    d.SecMaxdiam = models::MaxWireDiam(models::WindingPitch(layers, d.bw, d.N2, c, strands));
    d.SecOptdiam = models::CalcOptWireDiam(d.N2, c, layers, strands, num(Ctl::Input0), d.bl);
}

void ForwardWizard::CalcFoilThickness() {
    ForwardDesign& d = s_.design;
    // The optimum foil thickness is rounded half up to three decimals and stored in SecOptdiam,
    // which the secondary's optimum wire diameter otherwise uses.
    d.SecOptdiam =
        RoundHalfUp(models::OptFoilThickness(d.N2, sections(), num(Ctl::Input0), d.bl, d.bw), 3);
}

double ForwardWizard::CalcOccupation(double layers, double strands, int winding) const {
    const ForwardDesign& d = s_.design;
    // Winding 1 is the primary. Any other value computes the secondary.
    if (winding == 1) {
        const double beside = form_.checked(Ctl::DemagPrimaryOption) ? strands + 1 : strands;
        return models::CalcOccupation(d.PrimOptdiam, d.N1, sections(), layers, beside, d.bw);
    }
    return models::CalcOccupation(d.SecOptdiam, d.N2, sections(), layers, strands, d.bw);
}

double ForwardWizard::CalcAuxOptdiam() {
    s_.design.DemagOptdiam = models::CalcAuxOptdiam(num(Ctl::Input0));
    return s_.design.DemagOptdiam;
}

double ForwardWizard::smallWindingTurns(double volts) const {
    // Volts per turn is proportional to f·Amin·Bpeakused. A zero product makes k infinite and
    // throws.
    const double perTurn =
        finite(num(Ctl::Input0) * s_.design.Amin * s_.design.Bpeakused, "smallWindingTurns");
    const double k = finite(1e6 / perTurn, "smallWindingTurns");
    // Turns = round((|V| + output drop)·k). For example, perTurn 1e6 gives k = 1, and 12 V with a
    // 0.7 V drop gives 13 turns. A negative output voltage counts the same as a positive one.
    return finite(std::nearbyint((std::abs(volts) + num(Ctl::Input4)) * k), "smallWindingTurns");
}

void ForwardWizard::CalcSupplyMaxdiam() {
    const double layers = num(Ctl::SupplyNrOfLayersText);
    const double turns = smallWindingTurns(num(Ctl::SupplyText));
    s_.design.SupplyMaxdiam =
        models::MaxWireDiam(models::SmallWindingPitch(layers, s_.design.bw, turns));
}

void ForwardWizard::CalcAuxMaxdiam() {
    // The outputs counted as the list's choice, which a typed count sets.
    const int n = form_.index(Ctl::NrOfOutputsCombo) + 1;
    double sum = 0;
    // Turns of all chosen outputs are summed because they share one small-winding pitch. No choice
    // (index -1) sums nothing.
    for (int i = 0; i < n; ++i)
        sum += smallWindingTurns(num(Nth(Ctl::Output0, i)));
    const double layers = num(Ctl::OutputNrOfLayersText);
    s_.design.AuxMaxdiam =
        models::MaxWireDiam(models::SmallWindingPitch(layers, s_.design.bw, sum));
}

double ForwardWizard::demagPitch() const {
    const ForwardDesign& d = s_.design;
    const int c = sections();
    // A separate demag layer is one layer of one wire over N1 turns. Otherwise the demag wire
    // shares the primary layers, using the selected primary diameter and strand count.
    if (form_.checked(Ctl::DemagOneOption))
        return models::WindingPitch(1, d.bw, d.N1, c, 1);
    return DemagPitchOnPrimary(num(Ctl::PrimLayersText), d.bw, d.N1, c, num(Ctl::WireDiam1),
                               num(Ctl::PrimStrandsText));
}

void ForwardWizard::CalcDemagMaxdiam() {
    s_.design.DemagMaxdiam = models::MaxWireDiam(demagPitch());
}

void ForwardWizard::CalcPrimRac() {
    models::WireWinding w;
    w.turns = s_.design.N1;
    w.sections = sections();
    w.layers = num(Ctl::PrimLayersText);
    w.strands = num(Ctl::PrimStrandsText);
    w.dMm = num(Ctl::WireDiam1);
    w.fKHz = num(Ctl::Input0);
    // The resistance is taken at the hot-spot temperature: ambient box plus rise box.
    w.tC = num(Ctl::Input6) + num(Ctl::Input7);
    w.blMm = s_.design.bl;
    w.bwMm = s_.design.bw;
    w.lavMm = s_.design.lav;
    const models::WindingResistance r = models::WireWindingRac(w);
    s_.design.PrimRac = r.racOhm;
    s_.design.PrimFR = r.fr;
}

void ForwardWizard::CalcSecRac() {
    models::WindingResistance r;
    const double tC = num(Ctl::Input6) + num(Ctl::Input7);
    // A foil secondary uses the foil law with the thickness box. Otherwise the wire law uses the
    // secondary list's diameter.
    if (form_.checked(Ctl::FoilOption)) {
        models::FoilWinding w;
        w.turns = s_.design.N2;
        w.sections = sections();
        w.tMm = num(Ctl::FoilText);
        w.fKHz = num(Ctl::Input0);
        w.tC = tC;
        w.blMm = s_.design.bl;
        w.bwMm = s_.design.bw;
        w.lavMm = s_.design.lav;
        r = models::FoilWindingRac(w);
    } else {
        models::WireWinding w;
        w.turns = s_.design.N2;
        w.sections = sections();
        w.layers = num(Ctl::SecLayerText);
        w.strands = num(Ctl::SecStrandsText);
        w.dMm = num(Ctl::SecondaryWireDiamCombo);
        w.fKHz = num(Ctl::Input0);
        w.tC = tC;
        w.blMm = s_.design.bl;
        w.bwMm = s_.design.bw;
        w.lavMm = s_.design.lav;
        r = models::WireWindingRac(w);
    }
    s_.design.RacSec = r.racOhm;
    s_.design.FrSec = r.fr;
}

void ForwardWizard::CalcCoreLossDesign() {
    const catalogue::MaterialRecord g = grade();
    const double f = num(Ctl::Input0);
    const double t = num(Ctl::Input6) + num(Ctl::Input7);
    // The AC flux swing comes from the input voltage, drop, duty, N1, Amin and Ae, limited by the
    // grade's saturation value.
    const double bac = CoreLossFluxAc(s_.design.Vi, num(Ctl::Input3), num(Ctl::Input5),
                                      s_.design.N1, s_.design.Amin, s_.design.Ae, f, g.bsatLimit);
    // Without the hot switch; the shared law holds the resistivity at its floor.
    const double rho = GetResistivity(f, t, g.matname, false);
    // bandOf throws when the frequency lies outside every band of the grade's fit.
    const models::CoreLossParts loss = models::DesignCoreLoss(bandOf(g, SelectLossBand()), f, bac,
                                                              t, rho, s_.design.Ae, s_.design.Ve);
    s_.design.EddyLoss = loss.eddyW;
    s_.design.HystResLoss = loss.hystW;
    // TotalCoreLoss is the sum of its two parts, which the sheet also reports separately.
    s_.design.TotalCoreLoss = loss.hystW + loss.eddyW;
}

void ForwardWizard::CalcAllowedPower() {
    // The allowable loss depends only on core volume, the rise box and the winding-type factor,
    // not on the windings.
    s_.design.TotalAllowLoss = AllowedLoss(s_.design.Ve, num(Ctl::Input7), windingTypeFactor());
}

} // namespace kelmora::forward
