// Speed of "Go" with every family ticked, for each converter type, over the
// program's catalogue and over the benchmark catalogues whose size tables are
// 10 and 100 times as long: the search, the HK41 rewrite and the result grid,
// everything the window does but drawing its table. Go must stay well under
// one frame (16 ms) over the program's catalogue, take at most 4 ms over the
// tenfold one and grow no faster than the catalogue. Also one full graph (501
// points and the drawing). Runs on copies of the catalogues, so the rewrites
// leave them alone.
#include "catalogue/catalogue.h"
#include "common/numbers/material_tables.h"
#include "common/report/recording_canvas.h"
#include "tools/core_selection/catalogue_search_source.h"
#include "tools/core_selection/result_grid.h"
#include "tools/core_selection/trafo_graph.h"
#include "tools/core_selection/trafo_graph_drawing.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <memory>

using namespace kelmora;
using namespace kelmora::coresel;

namespace {

// The program's catalogue, the tenfold and the hundredfold one.
std::array<std::shared_ptr<catalogue::Catalogue>, 3> g_catalogues;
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

// One result grid per catalogue and type, as a window keeps its grid from one
// Go to the next: the room of its rows is taken once, at the first Go, and
// not again at every repetition of the benchmark.
std::array<std::array<ResultGrid, 3>, 3> g_grids;

void Go(benchmark::State& state) {
    const CoreSelectionInputs in = everyFamily(static_cast<ConverterType>(state.range(1)));
    catalogue::Catalogue& cat = *g_catalogues[static_cast<std::size_t>(state.range(0))];
    ResultGrid& grid =
        g_grids[static_cast<std::size_t>(state.range(0))][static_cast<std::size_t>(state.range(1))];
    for (auto _ : state) {
        grid.reset(in.type);
        CatalogueSearchSource source(cat, catalogue::Persist::Later);
        SearchCores(in, source, GetMuAmplitude,
                    [&](const CoreFamily& family, const CoreRow& core, const GradeRow& grade,
                        const CoreResult& result) {
                        grid.append(family.table, core.shapeCode, core.size, grade.name, result,
                                    in.type);
                    });
        cat.storeFitExponents();
        benchmark::DoNotOptimize(grid.rowCount());
    }
    state.counters["rows"] = static_cast<double>(grid.resultCount());
}
// catalogue: 0 the program's, 1 tenfold, 2 hundredfold; type: 0 flyback, 1 forward, 2 push-pull.
BENCHMARK(Go)
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->ArgNames({"catalogue", "type"})
    ->Unit(benchmark::kMillisecond);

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
    source.forEachSize(results.front().table, [&](const CoreRow& row) {
        if (row.size == results.front().size)
            request.core = row;
    });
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
    const QString sources[] = {QStringLiteral(KELMORA_PROGRAM_DIR "/Zuzaruza.db"),
                               QStringLiteral(KELMORA_BENCH_DIR "/Zuzaruza-x10.db"),
                               QStringLiteral(KELMORA_BENCH_DIR "/Zuzaruza-x100.db")};
    for (std::size_t i = 0; i < g_catalogues.size(); ++i) {
        const QString copy = dir.filePath(QStringLiteral("catalogue%1.db").arg(i));
        if (!QFile::copy(sources[i], copy)) {
            fprintf(stderr, "No catalogue %s: build the target bench_core_selection first.\n",
                    qPrintable(sources[i]));
            return 1;
        }
        QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        g_catalogues[i] = catalogue::Catalogue::open(copy);
    }
    g_catalogue = g_catalogues[0];
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_catalogue.reset();
    for (auto& c : g_catalogues)
        c.reset();
    return 0;
}
