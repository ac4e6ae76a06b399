// Speed of the routines the tools call in their inner loops: the gap solve of
// every core size of a search, and the significant-digit display of every
// table cell.
#include "common/numbers/format_significant.h"
#include "common/numbers/gapped_core.h"

#include <benchmark/benchmark.h>

namespace {

void GapLength(benchmark::State& state) {
    double lg = 0, F = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            kelmora::CalcGapLength(200, 2000, 100, 100, 10, "middle", 1, 2, lg, F));
        benchmark::DoNotOptimize(lg);
    }
}
BENCHMARK(GapLength);

void SignificantDigits(benchmark::State& state) {
    const double values[] = {0.012345, 1.2345, 357.14, -0.3207, 12345.0, 9.996};
    for (auto _ : state)
        for (double v : values)
            benchmark::DoNotOptimize(kelmora::FormatSignificant(v, 3));
}
BENCHMARK(SignificantDigits);

} // namespace
