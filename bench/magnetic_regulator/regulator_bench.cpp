// The regulator reruns its design after every keystroke: one design with
// about a thousand admissible N, its grid filled with texts, and one typed
// edit through the window state (the whole change cascade) must each stay
// well under a frame (16 ms). The worst case, 32767 turns from a tiny
// current, is measured too.
#include "tools/magnetic_regulator/regulator_design.h"
#include "tools/magnetic_regulator/regulator_grid.h"
#include "tools/magnetic_regulator/regulator_state.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kelmora::regulator;

// A 60/40/20 mm ring at 300 V in, 5 V out, 40 mA, 10 kHz, duty factor 0.5,
// 60 K allowed rise: Nmin 103, Nmax 1074, 972 rows.
RingData LargeRing() {
    return RingDataFromMillimetres(157, 200, 31400, 60, 40, 20);
}

RegulatorInputs Inputs(double Iout) {
    RegulatorInputs in;
    in.Vin = 300;
    in.Vout = 5;
    in.Iout = Iout;
    in.FreqHz = 10e3;
    in.CyclePeriod = 1 / in.FreqHz;
    in.DutyFactor = 0.5;
    in.OnTime = in.DutyFactor / in.FreqHz;
    in.Tamb = 60;
    in.DeltaTmax = 60;
    return in;
}

RegulatorDesign Design(const RegulatorInputs& in) {
    return CalcRegulator(in, *CalcBlockingTime(in), true, LargeRing());
}

void BM_Design(benchmark::State& state) {
    const RegulatorInputs in = Inputs(0.04);
    for (auto _ : state)
        benchmark::DoNotOptimize(Design(in));
    state.counters["rows"] = static_cast<double>(Design(in).rows.size());
}
BENCHMARK(BM_Design)->Unit(benchmark::kMillisecond);

void BM_DesignAndGridFill(benchmark::State& state) {
    const RegulatorInputs in = Inputs(state.range(0) == 0 ? 0.04 : 1e-30);
    for (auto _ : state) {
        const RegulatorDesign d = Design(in);
        benchmark::DoNotOptimize(RegulatorGrid(d, "T60/40/20"));
    }
    state.counters["rows"] = static_cast<double>(Design(in).rows.size());
}
BENCHMARK(BM_DesignAndGridFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One keystroke in the output current box: the text changes, the design
// reruns and the grid is filled again.
void BM_TypedCurrent(benchmark::State& state) {
    RegulatorState s;
    s.Load({{"T60/40/20", LargeRing()}});
    s.Type(Box::Voltage, "300");
    s.Type(Box::VoltageOut, "5");
    s.Type(Box::Freq, "10");
    s.Type(Box::Duty, "0.5");
    s.Type(Box::DeltaTmax, "60");
    bool flip = false;
    for (auto _ : state) {
        s.Type(Box::Current, flip ? "0.04" : "0.040");
        flip = !flip;
    }
    state.counters["rows"] = static_cast<double>(s.grid().rows() - 1);
}
BENCHMARK(BM_TypedCurrent)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
