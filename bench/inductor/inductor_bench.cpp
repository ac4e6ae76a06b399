// Speed of the inductor's Go over the program's catalogue: the search (with
// and without a ground gap) on the largest two-part family and on the ring
// cores, and one Go on every core type in turn. Each Go must stay well under
// one frame (16 ms). The catalogue is only read.
#include "catalogue/catalogue.h"
#include "tools/inductor/choke_model.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

using namespace kelmora;
using namespace kelmora::inductor;

namespace {

/// A window after load with 1 mH at 1 A and the given magnetic circuit choice.
ChokeWindowModel window(int optim, const std::string& type = "E cores") {
    ChokeWindowModel m;
    m.load();
    const auto& list = m.state().shapeList;
    m.shapeClicked(static_cast<int>(std::find(list.begin(), list.end(), type) - list.begin()));
    m.optimClicked(optim);
    m.typed(Box::L, "1");
    m.enterPressed(Box::L);
    m.typed(Box::Current, "1");
    m.enterPressed(Box::Current);
    return m;
}

void GoOneType(benchmark::State& state, const char* type) {
    ChokeWindowModel m = window(static_cast<int>(state.range(0)), type);
    for (auto _ : state) {
        m.go();
        benchmark::DoNotOptimize(m.design().bbias);
    }
    state.counters["sizes listed"] = static_cast<double>(m.state().sizeList.size());
}
BENCHMARK_CAPTURE(GoOneType, E, "E cores")
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"without_gap"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GoOneType, Ring, "RING cores")->Arg(0)->Unit(benchmark::kMillisecond);

/// Every core type chosen and designed once: one iteration is 23 Go.
void GoEveryType(benchmark::State& state) {
    ChokeWindowModel m = window(static_cast<int>(state.range(0)));
    const int types = static_cast<int>(m.state().shapeList.size());
    for (auto _ : state) {
        for (int t = 0; t < types; ++t) {
            m.shapeClicked(t);
            m.go();
        }
        benchmark::DoNotOptimize(m.design().bbias);
    }
    state.counters["types"] = types;
}
BENCHMARK(GoEveryType)->Arg(0)->Arg(1)->ArgNames({"without_gap"})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString file = QStringLiteral(KELMORA_PROGRAM_DIR "/Zuzaruza.db");
    if (!QFile::exists(file)) {
        fprintf(stderr, "No catalogue at %s: build the target catalogue_db first.\n",
                qPrintable(file));
        return 1;
    }
    catalogue::installShared(
        catalogue::Catalogue::open(file, catalogue::programLayout(), catalogue::Access::ReadOnly));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    catalogue::installShared(nullptr);
    return 0;
}
