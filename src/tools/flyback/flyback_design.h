#pragma once
// The calculation core of the flyback transformer design: the quantities the
// wizard keeps between its steps and the routines that fill them: core data,
// thermal-optimum and design flux, turns, wire diameters, AC resistances,
// core losses, the allowable loss and throughput, the air gap, the winding
// losses and the temperature rise. Widget-free: every routine reads the
// entries it is given (FlybackInputs) and the chosen grade.
//
// Frequencies: the turns, CalcBpeakOpt, CalcB and CalcAuxMaxdiam use the
// frequency rounded to whole kHz (halves to even); the losses, the air gap,
// the resistances, the wire diameters and CalcSupplyMaxdiam the exact one.
// A count read "as a whole number" (turns, the primary strands) is the
// nearest 16-bit integer, halves to even.
//
// Every routine throws NumericError when a result or an intermediate is not
// a finite number (a zero area, frequency or turn count, a grade without
// amplitude permeability), so a step ends with a message instead of a NaN.

#include "tools/flyback/flyback_inputs.h"

#include <optional>

namespace kelmora::flyback {

/// The design quantities, all 0 until a routine sets them.
struct FlybackDesignState {
    double Ve = 0, Ae = 0, Acp = 0, Bcf = 0, hw = 0, lav = 0, bl = 0; ///< core, mm, mm², mm³
    double cl = 0;                                                    ///< creepage path, mm
    double bw = 0;                            ///< winding breadth Bcf − cl, mm
    double le = 0;                            ///< effective path length Ve/Ae, mm
    double Bpeakopt = 0;                      ///< thermal-optimum peak flux, mT
    double Bpeakused = 0;                     ///< peak flux of the design, mT
    double PrimOptdiam = 0, PrimMaxdiam = 0;  ///< mm
    double SecOptdiam = 0, SecMaxdiam = 0;    ///< mm; SecOptdiam holds the foil thickness of a foil
    double SupplyMaxdiam = 0, AuxMaxdiam = 0; ///< mm
    double AirgapMax = 0;                     ///< maximum (and recommended) air gap, mm
    double TotalAllowLoss = 0;                ///< W
    double TotalCoreLoss = 0;                 ///< at Tamb + dTmax, W
    double EddyLoss = 0, HystResLoss = 0;     ///< at the final temperature, W
    double PrimRac = 0, PrimFR = 0, RacSec = 0, FrSec = 0; ///< Ω, -
    double PrimLoss = 0, SecLoss = 0;                      ///< W
    double Trise = 0;                                      ///< K
    /// Whether the last step 7 computed a temperature rise: it does not when
    /// the core loss at Tamb + dTmax leaves no allowable loss for the windings.
    bool riseComputed = false;
    bool operator==(const FlybackDesignState&) const = default;
};

/// The thermal resistance constant of the winding type, K/W at 1 m³.
double WindingTypeConstant(bool fullyWound);

/// A whole number of a count read from a box (nearest, halves to even, 16 bits).
double WholeCount(double value);

class FlybackDesign {
public:
    FlybackDesignState& state() { return s_; }
    const FlybackDesignState& state() const { return s_; }

    /// The grade the routines use (its fit as stored, HK41 with its exponents for the frequency).
    void setGrade(GradeData grade) { grade_ = std::move(grade); }
    const GradeData& grade() const { return grade_; }

    /// Ve, Ae, Acp, Bcf, hw, lav, bl from the core; cl, bw = Bcf − cl, le = Ve/Ae.
    void ReadCoreParameters(const FlybackInputs& in, const CoreValues& core);
    /// The loss band of the exact frequency; none outside the grade's range.
    std::optional<models::BandOffset> SelectLossBand(const FlybackInputs& in) const;
    /// Thermal-optimum peak flux, mT, capped at the grade's limit, rounded to 0.1.
    double CalcBpeakOpt(const FlybackInputs& in, models::BandOffset band) const;
    /// 10⁶·(Vi − Vidrop)·D/(N1·Acp·f_whole), N1 as written, capped at the limit, mT.
    double CalcB(const FlybackInputs& in) const;
    /// Int(10⁶·(Vi − Vidrop)·D/(Bflux·Acp·f_whole) + 0.999).
    double CalcPrimTurns(const FlybackInputs& in) const;
    /// Int(N1/r + 0.5), r = (Vi − Vidrop)·D/((Vo + Vodrop)·(1 − D)).
    double CalcSecTurns(const FlybackInputs& in, double n1Whole) const;

    void CalcPrimDiameters(const FlybackInputs& in);
    void CalcSecDiameters(const FlybackInputs& in);
    /// Stores the optimum foil thickness (rounded to 0.001 mm) in SecOptdiam and returns it.
    double CalcFoilThickness(const FlybackInputs& in);
    void CalcSupplyMaxdiam(const FlybackInputs& in);
    void CalcAuxMaxdiam(const FlybackInputs& in);
    /// The occupied fraction of the breadth: kind 1 the primary, else the secondary.
    double CalcOccupation(const FlybackInputs& in, double layers, double strands, int kind) const;

    void CalcPrimRac(const FlybackInputs& in);
    void CalcSecRac(const FlybackInputs& in);
    /// TotalCoreLoss at Tamb + dTmax.
    void CalcCoreLossDesign(const FlybackInputs& in);
    /// Sets TotalAllowLoss; returns the throughput power the windings allow, W.
    double CalcAllowedPower(const FlybackInputs& in);
    /// The air gap that stores P, mm, at least 0.01, rounded to 0.001.
    double CalcAirgapForPower(const FlybackInputs& in, double powerW) const;
    /// The resistances, the core loss, the allowed power and its air gap.
    double CalcMaxAirgap(const FlybackInputs& in);
    void CalcWindingLosses(const FlybackInputs& in);
    void CalcTempRiseAndCoreLoss(const FlybackInputs& in);

    /// The throughput and output power through the chosen gap with fringing, W, unrounded.
    struct Powers {
        double throughput = 0;
        double output = 0;
    };
    Powers ThroughputPower(const FlybackInputs& in) const;

    /// The design flux with N1 whole and the exact frequency, mT; capped at the
    /// grade's limit when asked.
    double DesignFlux(const FlybackInputs& in, bool capped) const;

private:
    double amplitudePermeability(double bMt) const;
    double energyFactor(const FlybackInputs& in, double bMt) const;
    struct Loss {
        double eddy = 0, hyst = 0;
    };
    Loss coreLossAt(const FlybackInputs& in, double tC, bool hot) const;

    FlybackDesignState s_;
    GradeData grade_;
};

} // namespace kelmora::flyback
