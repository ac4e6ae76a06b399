// Opening the program's catalogue: reading every table into memory and
// checking the layout, what start-up pays once for the whole program.
#include "catalogue/catalogue.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

using namespace kelmora;

namespace {

void OpenCatalogue(benchmark::State& state) {
    const QString path = QStringLiteral(KELMORA_PROGRAM_DIR "/Zuzaruza.db");
    for (auto _ : state) {
        auto catalogue = catalogue::Catalogue::open(path, catalogue::programLayout(),
                                                    catalogue::Access::ReadOnly);
        benchmark::DoNotOptimize(catalogue.get());
    }
}
BENCHMARK(OpenCatalogue)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
