// Speed of "Go" over the full catalogue with every family ticked, for each
// converter type, and of one full graph (501 points and the drawing), the
// HK41 catalogue rewrite included. Both must stay well under one frame (16 ms).
// Runs on a copy of the program's catalogue, so the rewrites leave it alone.
#include "catalogue/catalogue.h"
#include "common/numbers/material_tables.h"
#include "common/report/recording_canvas.h"
#include "tools/core_selection/catalogue_search_source.h"
#include "tools/core_selection/trafo_graph.h"
#include "tools/core_selection/trafo_graph_drawing.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace kelmora;
using namespace kelmora::coresel;

namespace {

std::shared_ptr<catalogue::Catalogue> g_catalogue;

CoreSelectionInputs everyFamily(ConverterType type) {
    CoreSelectionInputs in;
    in.minPowerW = 1;
    in.maxPowerW = 1000000;
    in.fKHz = 100;
    in.tAmbC = 60;
    in.dTK = 40;
    in.creepageMm = 1.5;
    in.copperFill = 0.5;
    in.duty = 0.4;
    in.type = type;
    in.families.fill(true);
    return in;
}

void Go(benchmark::State& state) {
    const CoreSelectionInputs in = everyFamily(static_cast<ConverterType>(state.range(0)));
    std::size_t rows = 0;
    for (auto _ : state) {
        CatalogueSearchSource source(*g_catalogue, catalogue::Persist::Later);
        const auto results = SearchCores(in, source, GetMuAmplitude);
        g_catalogue->storeFitExponents();
        rows = results.size();
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(Go)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"type"})->Unit(benchmark::kMillisecond);

void FullGraph(benchmark::State& state) {
    const auto type = static_cast<ConverterType>(state.range(0));
    CatalogueSearchSource source(*g_catalogue, catalogue::Persist::Later);
    const auto results = SearchCores(everyFamily(type), source, GetMuAmplitude);
    if (results.empty()) {
        state.SkipWithError("the catalogue lists no core");
        return;
    }
    GraphRequest request;
    request.type = type;
    request.inputs = everyFamily(type);
    request.baseFrequencyKHz = 100;
    request.bmaxMT = 200;
    request.pthrW = 100;
    for (const CoreRow& row : source.sizeRows(results.front().table))
        if (row.size == results.front().size)
            request.core = row;
    request.grade = *source.findGrade(results.front().grade);
    const auto range = MakeFrequencyRange(request.grade.fit);
    if (!range) {
        state.SkipWithError("no frequency range");
        return;
    }
    for (auto _ : state) {
        const GraphData data = ComputeGraph(request, *range, [](const models::FitExponents& e) {
            g_catalogue->updateFitExponents(e.x, e.y, catalogue::Persist::Later);
        });
        g_catalogue->storeFitExponents();
        report::RecordingCanvas canvas;
        DrawTrafoGraph(canvas, data, type, {QStringLiteral("core"), QStringLiteral("grade"), 100});
        benchmark::DoNotOptimize(canvas.ops.data());
    }
}
BENCHMARK(FullGraph)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"type"})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("Zuzaruza.db"));
    if (!QFile::copy(QStringLiteral(KELMORA_PROGRAM_DIR "/Zuzaruza.db"), copy)) {
        fprintf(stderr, "No catalogue at %s/Zuzaruza.db: build the target catalogue_db first.\n",
                KELMORA_PROGRAM_DIR);
        return 1;
    }
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    g_catalogue = catalogue::Catalogue::open(copy);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_catalogue.reset();
    return 0;
}
