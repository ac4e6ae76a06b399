#include "tools/magnetic_regulator/regulator_design.h"

#include "common/numbers/numeric_error.h"

#include <algorithm>
#include <cmath>

namespace kelmora::regulator {

namespace {

// A bound of N rounded down, cut to the 16-bit range of the turn counts. The
// bound is a finite number (an infinite one is a numeric error, not a large N).
int ClampTurns(double bound) {
    const double whole = std::floor(Finite(bound));
    if (whole > kMostTurns)
        return kMostTurns;
    if (whole < -kMostTurns - 1)
        return -kMostTurns - 1;
    return static_cast<int>(whole);
}

} // namespace

double Finite(double x) {
    if (!std::isfinite(x))
        throw NumericError("Overflow");
    return x;
}

RingData RingDataFromMillimetres(double le, double ae, double veff, double outerDiameter,
                                 double innerDiameter, double height) {
    RingData r;
    r.CoreLe = le / 1000;
    r.CoreAe = ae / 1e6;
    r.CoreVe = veff / 1e9;
    r.CoreID = innerDiameter / 1000;
    r.CoreOD = outerDiameter / 1000;
    r.CoreHeight = height / 1000;
    return r;
}

bool UsableRing(const RingData& ring) {
    for (double v :
         {ring.CoreLe, ring.CoreAe, ring.CoreVe, ring.CoreOD, ring.CoreID, ring.CoreHeight})
        if (!(std::isfinite(v) && v > 0))
            return false;
    return true;
}

std::optional<double> CalcBlockingTime(const RegulatorInputs& in) {
    if (!(in.FreqHz > 0 && in.Vout > 0 && in.DutyFactor > 0 && in.DutyFactor < 1 && in.Vin > 0))
        return std::nullopt;
    return Finite((in.DutyFactor - Finite(in.Vout / in.Vin)) / in.FreqHz);
}

std::optional<double> CalcTonFromDuty(const RegulatorInputs& in) {
    if (!(in.FreqHz > 0 && in.DutyFactor > 0 && in.DutyFactor < 1))
        return std::nullopt;
    return Finite(in.DutyFactor / in.FreqHz);
}

std::optional<double> CalcDutyFromTon(const RegulatorInputs& in) {
    if (!(in.OnTime > 0 && in.FreqHz > 0))
        return std::nullopt;
    return Finite(in.OnTime * in.FreqHz);
}

std::optional<double> CalcPeriodFromFreq(const RegulatorInputs& in) {
    if (!(in.FreqHz > 0))
        return std::nullopt;
    return Finite(1 / in.FreqHz);
}

std::optional<double> CalcFreqFromPeriod(const RegulatorInputs& in) {
    if (!(in.CyclePeriod > 0))
        return std::nullopt;
    return Finite(1 / in.CyclePeriod);
}

double CalcCoreTemp(const RegulatorInputs& in) {
    return Finite(in.DeltaTmax + in.Tamb);
}

double SmallestWire(double Iout) {
    // √(Iout/2π) mm is the copper diameter at 8 A/mm²; 1.14·d^0.921 its
    // enamelled diameter, here with a 5 % margin and in metres, not rounded.
    return Finite(0.001 * 1.05 * 1.14 * std::pow(std::sqrt(Iout / kTwoPi), 0.921));
}

RegulatorDesign CalcRegulator(const RegulatorInputs& in, double TdTb, bool tdTbCurrent,
                              const RingData& ring) {
    RegulatorDesign d;
    // The on-time enters the copper loss: without it (its box emptied, or a
    // duty factor typed before the frequency) the loss would be negative.
    if (!(tdTbCurrent && in.FreqHz > 0 && in.Vin > 0 && TdTb > kShortestTdTb && ring.CoreAe > 0 &&
          in.Iout > 0 && in.DutyFactor > 0 && in.DutyFactor < 1 && in.OnTime > 0))
        return d;

    d.DcuMin = SmallestWire(in.Iout);

    // Nmax: the wires of diameter DcuMin that fit side by side along the inner
    // circumference, and the N whose td equals td + tb.
    // A zero wire (a current too small for a double's root) divides by zero.
    d.windingRoomBound = ClampTurns(kPi * (ring.CoreID - d.DcuMin) / d.DcuMin);
    const double voltTime = Finite(TdTb * in.Vin);
    const double perTurn = Finite(0.011 * ring.CoreAe * std::pow(in.Iout / ring.CoreLe, 0.235));
    d.voltageTimeBound = ClampTurns(std::pow(voltTime / perTurn, 1 / 1.235));
    const int Nmax = std::min(d.windingRoomBound, d.voltageTimeBound);

    // Powers in milliwatts.
    const double lturn = Finite(ring.CoreOD - ring.CoreID + 2 * ring.CoreHeight);
    const double Pk = Finite(17 * std::sqrt(1e6 * ring.CoreVe)); // per kelvin, Ve in cm³
    const double Pallow = Finite(Pk * in.DeltaTmax);
    const double Pcu1 = Finite(1000 * kCurrentDensity * in.Iout * in.FreqHz *
                               Finite(in.OnTime - TdTb) * kCopperResistivity * lturn);
    const double c = Finite(1e6 * ring.CoreVe * std::pow(in.FreqHz / 1000, 1.3) / 3250);
    const double Ga = Finite(c * (1 - 0.0048 * in.Tamb));
    const double Kt = Finite(c * 0.0048);
    // Core loss at the flux swing of one turn and at Tamb + ΔTmax.
    const double swingOfOneTurn = Finite(1000 * in.Vin * TdTb / ring.CoreAe);
    const double L = Finite(std::pow(swingOfOneTurn, 1.7) * Finite(Ga - Kt * in.DeltaTmax));

    // Nmin: the first N whose copper loss N·Pcu1 plus core loss L/N^1.7 stays
    // below Pallow. The swing here is not capped at 620 mT.
    int Nmin = 0;
    for (int N = 1; N <= Nmax + 1; ++N) {
        const double n = N;
        const double allowed = Finite(std::pow(n, 1.7) * Pallow);
        const double copper = Finite(std::pow(n, 2.7) * Pcu1);
        if (Finite(allowed - copper - L) > 0) {
            Nmin = N;
            break;
        }
    }
    if (Nmin == 0 || Nmin > Nmax) {
        d.outcome = DesignOutcome::NoAdmissibleN;
        return d;
    }

    d.outcome = DesignOutcome::Designed;
    d.Nmin = Nmin;
    d.Nmax = Nmax;
    // The ceiling caps a number, never an overflow.
    d.FluxSwingMax =
        std::min(Finite(1000 * TdTb * in.Vin / (Nmin * ring.CoreAe)), kFluxSwingCeiling);
    d.rows.reserve(static_cast<std::size_t>(Nmax - Nmin + 1));
    for (int N = Nmin; N <= Nmax; ++N) {
        const double n = N;
        RegulatorRow row;
        row.N = N;
        row.DeltaB = Finite(1000 * TdTb * in.Vin / (n * ring.CoreAe));
        if (row.DeltaB > kFluxSwingCeiling)
            row.DeltaB = kFluxSwingCeiling;
        // π(ID − d) = N·d: the wire of N turns filling the inner circumference,
        // never above a quarter of the inner diameter.
        row.DcuMax = Finite(kPi * ring.CoreID / (n + kPi));
        if (ring.CoreID / 4 < row.DcuMax)
            row.DcuMax = ring.CoreID / 4;
        row.Td = Finite(0.001 * 11 * std::pow(n, 1.235) * std::pow(in.Iout / ring.CoreLe, 0.235) *
                        ring.CoreAe / in.Vin);
        row.Tb = Finite(TdTb - row.Td);
        row.Ireset = Finite(1000 * in.Vin * row.Tb * kCoerciveField * ring.CoreLe /
                            Finite(std::pow(n, 2) * ring.CoreAe * 310));
        // Pk·ΔT = N·Pcu1 + c·ΔB^1.7·(1 − 0.0048·(Tamb + ΔT)), solved for ΔT.
        const double swing = std::pow(row.DeltaB, 1.7);
        row.DeltaT = Finite(Finite(swing * Ga + n * Pcu1) / Finite(swing * Kt + Pk));
        d.rows.push_back(row);
    }
    return d;
}

} // namespace kelmora::regulator
