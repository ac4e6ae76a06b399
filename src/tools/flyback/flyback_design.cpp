/*
 * Computes a flyback transformer design step by step into the state s_, from FlybackInputs, a
 * core's dimensions and grade_ with its loss fit. ReadCoreParameters comes first, since Acp, Ae,
 * bw, le, bl and lav feed every later formula. The diameter and Rac steps fill PrimRac and RacSec,
 * which the power, loss and temperature steps divide by. CalcMaxAirgap runs the resistances, core
 * loss and allowed power in that order, and CalcTempRiseAndCoreLoss needs TotalAllowLoss from
 * CalcAllowedPower and PrimLoss and SecLoss from CalcWindingLosses. A non-finite intermediate, a
 * frequency with no loss band or a missing amplitude permeability throws NumericError.
 */
#include "tools/flyback/flyback_design.h"

#include "common/numbers/gapped_core.h"
#include "common/numbers/material_tables.h"
#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"
#include "models/design_core_loss.h"
#include "models/thermal.h"
#include "models/winding_resistance.h"
#include "models/wire_laws.h"

#include <cmath>

namespace kelmora::flyback {

namespace {

double finite(double x) {
    if (!std::isfinite(x))
        throw NumericError("The flyback design gives a value that is not a finite number");
    return x;
}

/// The frequency in whole kHz, halves to even.
double wholeKHz(const FlybackInputs& in) {
    // CalcBpeakOpt, CalcB, CalcPrimTurns and CalcAuxMaxdiam use this whole kHz, while DesignFlux,
    // CalcSupplyMaxdiam and the loss steps take fKHz as it is, so 100.4 kHz enters the former as
    // 100. A tie such as 100.5 becomes 100.
    return std::nearbyint(finite(in.fKHz));
}

/// µ0 of the flyback's energy law, H/m.
constexpr double kMu0 = 1e-7 * 12.5664;

} // namespace

double WindingTypeConstant(bool fullyWound) {
    return fullyWound ? 1e-3 * 30.5 : 1e-3 * 35.1;
}

double WholeCount(double value) {
    return CInt(value);
}

void FlybackDesign::ReadCoreParameters(const FlybackInputs& in, const CoreValues& core) {
    // Works on a copy and stores it only at the end, so if le = Ve / Ae is not finite, for example
    // with Ae zero, the throw leaves s_ as it was.
    FlybackDesignState s = s_;
    s.Ve = core.ve;
    s.Ae = core.ae;
    s.Acp = core.acp;
    s.Bcf = core.bcf;
    s.hw = core.hw;
    s.lav = core.lav;
    s.bl = core.bl;
    s.cl = in.creepage;
    // This is the breadth left to wind on after the creepage: Bcf 12 with a creepage of 2.5 leaves
    // 9.5.
    s.bw = s.Bcf - s.cl;
    s.le = finite(s.Ve / s.Ae);
    s_ = s;
}

std::optional<models::BandOffset> FlybackDesign::SelectLossBand(const FlybackInputs& in) const {
    return models::SelectLossBand(1000 * in.fKHz, grade_.fit);
}

double FlybackDesign::CalcBpeakOpt(const FlybackInputs& in, models::BandOffset band) const {
    const models::ThermalOptimumInputs t{s_.Ve, 1000 * wholeKHz(in), in.tAmb, in.dTMax,
                                         WindingTypeConstant(in.fullyWound)};
    // The thermal optimum is doubled and scaled by 1000, capped at the grade's limit, then rounded
    // to one decimal.
    double b = 2 * 1000 * finite(models::ThermalOptimumPeak(grade_.fit.band(band), t));
    if (b > grade_.bsatLimitMt())
        b = grade_.bsatLimitMt();
    return RoundHalfUp(b, 1);
}

double FlybackDesign::CalcB(const FlybackInputs& in) const {
    // Unlike DesignFlux, this uses n1 as given and the whole kHz.
    double b = finite(1e6 * (in.vi - in.vidrop) * in.duty / (in.n1 * s_.Acp * wholeKHz(in)));
    if (b > grade_.bsatLimitMt())
        b = grade_.bsatLimitMt();
    return b;
}

double FlybackDesign::CalcPrimTurns(const FlybackInputs& in) const {
    // Adding 0.999 before taking the whole part rounds up any excess above 0.001: 41.2 gives
    // 42.199 and 42 turns, while 41.0005 gives 41.9995 and stays 41.
    return Int(1e6 * (in.vi - in.vidrop) * in.duty / (in.flux * s_.Acp * wholeKHz(in)) + 0.999);
}

double FlybackDesign::CalcSecTurns(const FlybackInputs& in, double n1Whole) const {
    const double r = (in.vi - in.vidrop) * in.duty / ((in.vo + in.vodrop) * (1 - in.duty));
    // Takes the nearest whole count of n1 / r, with r the same ratio that CheckDataSet3 tests.
    return Int(n1Whole / r + 0.5);
}

// capped chooses whether the grade's limit applies. Core loss uses the capped value; the airgap,
// winding loss and throughput steps use the raw one.
double FlybackDesign::DesignFlux(const FlybackInputs& in, bool capped) const {
    double b = finite(1e6 * (in.vi - in.vidrop) * in.duty / (WholeCount(in.n1) * s_.Acp * in.fKHz));
    if (capped && b > grade_.bsatLimitMt())
        b = grade_.bsatLimitMt();
    return b;
}

void FlybackDesign::CalcPrimDiameters(const FlybackInputs& in) {
    const double n1 = WholeCount(in.n1);
    const double strands = WholeCount(in.primStrands);
    const double maxD =
        models::MaxWireDiam(models::WindingPitch(in.primLayers, s_.bw, n1, in.sections, strands));
    const double optD =
        models::CalcOptWireDiam(n1, in.sections, in.primLayers, strands, in.fKHz, s_.bl);
    s_.PrimMaxdiam = maxD;
    s_.PrimOptdiam = optD;
}

void FlybackDesign::CalcSecDiameters(const FlybackInputs& in) {
    const double n2 = WholeCount(in.n2);
    const double maxD = models::MaxWireDiam(
        models::WindingPitch(in.secLayers, s_.bw, n2, in.sections, in.secStrands));
    const double optD =
        models::CalcOptWireDiam(n2, in.sections, in.secLayers, in.secStrands, in.fKHz, s_.bl);
    s_.SecMaxdiam = maxD;
    s_.SecOptdiam = optD;
}

double FlybackDesign::CalcFoilThickness(const FlybackInputs& in) {
    const double t = RoundHalfUp(
        models::OptFoilThickness(WholeCount(in.n2), in.sections, in.fKHz, s_.bl, s_.bw), 3);
    // The foil thickness is stored in SecOptdiam, where a wire secondary keeps its optimal
    // diameter.
    s_.SecOptdiam = t;
    return t;
}

void FlybackDesign::CalcSupplyMaxdiam(const FlybackInputs& in) {
    // k is turns per volt; with Bpeakused still zero the division is infinite and finite throws. A
    // negative supply counts by its size, plus the output drop.
    const double k = finite(1e6 / (in.fKHz * s_.Acp * s_.Bpeakused));
    const double turns = WholeCount((std::abs(in.supplyV) + in.vodrop) * k);
    s_.SupplyMaxdiam =
        models::MaxWireDiam(models::SmallWindingPitch(in.supplyLayers, s_.bw, turns));
}

void FlybackDesign::CalcAuxMaxdiam(const FlybackInputs& in) {
    const double k = finite(1e6 / (wholeKHz(in) * s_.Acp * s_.Bpeakused));
    double sum = 0;
    // At most three outputs are summed whatever outputCount says, so outputV is read only at 0 to
    // 2.
    for (int i = 0; i < in.outputCount && i < 3; ++i)
        sum += WholeCount((std::abs(in.outputV[static_cast<std::size_t>(i)]) + in.vodrop) * k);
    s_.AuxMaxdiam = models::MaxWireDiam(models::SmallWindingPitch(in.outputLayers, s_.bw, sum));
}

double FlybackDesign::CalcOccupation(const FlybackInputs& in, double layers, double strands,
                                     int kind) const {
    // kind 1 picks the primary diameter and turns; any other value picks the secondary.
    const bool primary = kind == 1;
    return models::CalcOccupation(primary ? s_.PrimOptdiam : s_.SecOptdiam, primary ? in.n1 : in.n2,
                                  in.sections, layers, strands, s_.bw);
}

void FlybackDesign::CalcPrimRac(const FlybackInputs& in) {
    const models::WindingResistance r = models::WireWindingRac(
        {WholeCount(in.n1), static_cast<double>(in.sections), in.primLayers, in.primStrands,
         in.primWire, in.fKHz, in.tAmb + in.dTMax, s_.bl, s_.bw, s_.lav});
    s_.PrimRac = r.racOhm;
    s_.PrimFR = r.fr;
}

void FlybackDesign::CalcSecRac(const FlybackInputs& in) {
    const double n2 = WholeCount(in.n2);
    const double t = in.tAmb + in.dTMax;
    const models::WindingResistance r =
        in.foil
            ? models::FoilWindingRac({n2, static_cast<double>(in.sections), in.foilT, in.fKHz, t,
                                      s_.bl, s_.bw, s_.lav})
            : models::WireWindingRac({n2, static_cast<double>(in.sections), in.secLayers,
                                      in.secStrands, in.secWire, in.fKHz, t, s_.bl, s_.bw, s_.lav});
    s_.RacSec = r.racOhm;
    s_.FrSec = r.fr;
}

FlybackDesign::Loss FlybackDesign::coreLossAt(const FlybackInputs& in, double tC, bool hot) const {
    const auto band = SelectLossBand(in);
    if (!band)
        throw NumericError("The frequency lies outside the grade's loss fit");
    // The loss fit is fed half the capped flux, scaled by Acp / Ae.
    const double bac = (s_.Acp / s_.Ae) * DesignFlux(in, true) / 2;
    const double rho = GetResistivity(in.fKHz, tC, grade_.name, hot);
    const models::CoreLossParts p =
        models::DesignCoreLoss(grade_.fit.band(*band), in.fKHz, bac, tC, rho, s_.Ae, s_.Ve);
    return {p.eddyW, p.hystW};
}

void FlybackDesign::CalcCoreLossDesign(const FlybackInputs& in) {
    const Loss l = coreLossAt(in, in.tAmb + in.dTMax, false);
    s_.TotalCoreLoss = finite(l.eddy + l.hyst);
}

// Needs TotalCoreLoss, PrimRac and RacSec from the earlier steps. TotalAllowLoss is stored even
// when the core loss exceeds it and 0 is returned; when the two are equal, the square root gives 0
// as well.
double FlybackDesign::CalcAllowedPower(const FlybackInputs& in) {
    s_.TotalAllowLoss =
        finite(in.dTMax / models::CalcThermalRes(s_.Ve, WindingTypeConstant(in.fullyWound)));
    if (s_.TotalCoreLoss > s_.TotalAllowLoss)
        return 0;
    const double n = finite(WholeCount(in.n2) / WholeCount(in.n1));
    return finite((in.vo + in.vodrop) *
                  std::sqrt((s_.TotalAllowLoss - s_.TotalCoreLoss) /
                            (n * n * in.duty * s_.PrimRac + (1 - in.duty) * s_.RacSec)));
}

double FlybackDesign::amplitudePermeability(double bMt) const {
    const double mua = GetMuAmplitude(grade_.name, bMt / 1000);
    if (!(mua > 0) || !std::isfinite(mua))
        throw NumericError("The grade has no amplitude permeability");
    return mua;
}

double FlybackDesign::energyFactor(const FlybackInputs& in, double bMt) const {
    const double b = bMt / 1000;
    return finite(2000 * kMu0 / (1e-6 * s_.Ae * (1000 * in.fKHz) * (b * b)));
}

double FlybackDesign::CalcAirgapForPower(const FlybackInputs& in, double powerW) const {
    const double b = DesignFlux(in, false);
    const double mua = amplitudePermeability(b);
    double lg = finite(energyFactor(in, b) * powerW - s_.le / mua);
    // A zero or negative gap, as from power 0 where only -le / mua remains, is raised to 0.01
    // before rounding to three decimals.
    if (lg <= 0.01)
        lg = 0.01;
    return RoundHalfUp(lg, 3);
}

double FlybackDesign::CalcMaxAirgap(const FlybackInputs& in) {
    CalcPrimRac(in);
    CalcSecRac(in);
    CalcCoreLossDesign(in);
    const double p = CalcAllowedPower(in);
    return CalcAirgapForPower(in, p);
}

void FlybackDesign::CalcWindingLosses(const FlybackInputs& in) {
    const double b = DesignFlux(in, false);
    const double mua = amplitudePermeability(b);
    const double k = energyFactor(in, b);
    const double n = finite(WholeCount(in.n2) / WholeCount(in.n1));
    const double io = (s_.le / mua + in.airgap) / ((in.vo + in.vodrop) * k);
    const double share = std::sqrt((n * n * in.duty * s_.PrimRac + (1 - in.duty) * s_.RacSec) /
                                   (n * n * s_.PrimRac + s_.RacSec));
    const double i = finite(io * share);
    // Each loss is rounded to hundredths: 0.1234 W gives 12.34 + 0.5, whole part 12, so 0.12.
    const double primLoss = Int(100 * (i * i) * s_.PrimRac * (n * n) + 0.5) / 100;
    const double secLoss = Int(100 * (i * i) * s_.RacSec + 0.5) / 100;
    s_.PrimLoss = primLoss;
    s_.SecLoss = secLoss;
}

void FlybackDesign::CalcTempRiseAndCoreLoss(const FlybackInputs& in) {
    if (!(s_.TotalAllowLoss > s_.TotalCoreLoss)) {
        // No allowable loss is left for the windings: there is no rise to
        // scale and no final temperature; the core loss stays the one that
        // exceeded the budget.
        const Loss l = coreLossAt(in, in.tAmb + in.dTMax, false);
        s_.EddyLoss = l.eddy;
        s_.HystResLoss = l.hyst;
        s_.riseComputed = false;
        return;
    }
    const double n = finite(WholeCount(in.n2) / WholeCount(in.n1));
    const double i = finite(
        std::sqrt((s_.TotalAllowLoss - s_.TotalCoreLoss) / (n * n * s_.PrimRac + s_.RacSec)));
    const double p1 = Int(100 * (i * i) * s_.PrimRac * (n * n) + 0.5) / 100;
    const double p2 = Int(100 * (i * i) * s_.RacSec + 0.5) / 100;
    // k compares the winding and core losses of the chosen design with those the whole budget
    // would allow. The rise scales dTMax by k to tenths, so 40 with k = 0.8 gives 32.0. The core
    // loss is then taken again at Tamb + rise with the hot flag set.
    const double k =
        finite((s_.PrimLoss + s_.SecLoss + s_.TotalCoreLoss) / (s_.TotalCoreLoss + p1 + p2));
    const double rise = Int(10 * in.dTMax * k + 0.5) / 10;
    const Loss l = coreLossAt(in, rise + in.tAmb, true);
    s_.Trise = rise;
    s_.EddyLoss = l.eddy;
    s_.HystResLoss = l.hyst;
    s_.riseComputed = true;
}

FlybackDesign::Powers FlybackDesign::ThroughputPower(const FlybackInputs& in) const {
    const double lg = in.airgap;
    const double b = DesignFlux(in, false);
    const double mua = amplitudePermeability(b);
    const double k = energyFactor(in, b);
    // A zero gap skips the fringing term, whose Ln(2 bl / lg) would divide by zero, and a negative
    // lg / f adds nothing to the path.
    const double f = lg == 0 ? 1 : 1 + (lg / std::sqrt(s_.Ae)) * Ln(2 * s_.bl / lg);
    const double io =
        finite((s_.le / mua + std::max(finite(lg / f), 0.0)) / ((in.vo + in.vodrop) * k));
    // Throughput counts the output drop; output power does not.
    return {finite((in.vo + in.vodrop) * io), finite(in.vo * io)};
}

} // namespace kelmora::flyback
