#pragma once
// The worked example of the regulator: its ring (le 25 mm, Ae 8 mm², Veff
// 200 mm³, OD 10 mm, ID 6 mm, height 4 mm) and its inputs (20 V in, 5 V out,
// 2 A, 100 kHz, duty factor 0.45, 60 °C ambient, 40 K allowed rise).

#include "tools/magnetic_regulator/regulator_design.h"

namespace kelmora::regulator::test {

inline RingData ExampleRing() {
    return RingDataFromMillimetres(25, 8, 200, 10, 6, 4);
}

inline RegulatorInputs ExampleInputs() {
    RegulatorInputs in;
    in.Vin = 20;
    in.Vout = 5;
    in.Iout = 2;
    in.FreqHz = 100e3;
    in.CyclePeriod = 1 / in.FreqHz;
    in.DutyFactor = 0.45;
    in.OnTime = in.DutyFactor / in.FreqHz;
    in.Tamb = 60;
    in.DeltaTmax = 40;
    return in;
}

/// The design of `in` on `ring` with td + tb from the inputs, as the window runs it.
inline RegulatorDesign Design(const RegulatorInputs& in, const RingData& ring = ExampleRing()) {
    const std::optional<double> t = CalcBlockingTime(in);
    return CalcRegulator(in, t.value_or(0), t.has_value(), ring);
}

} // namespace kelmora::regulator::test
