// Speed of the power inductor calculation: the model alone (BH table, µe
// limits, gap, curves), the whole chain of a grade choice over the program's
// catalogue with its chart table, and the chain with the chart refilled (the
// 1002-point loop or a 249-point curve). All must stay well under one frame
// (16 ms). The catalogue is only read. Last, the workbook export of a stored
// and a current curve, which must stay under 300 ms.
#include "catalogue/catalogue.h"
#include "tools/power_inductor/bh_model.h"
#include "tools/power_inductor/chart_tabs.h"
#include "tools/power_inductor/gap_laws.h"
#include "tools/power_inductor/gapped_curves.h"
#include "tools/power_inductor/graph_workbook.h"
#include "tools/power_inductor/power_inductor_state.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineSeries>
#include <QTemporaryDir>

#include <memory>

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

// An E30/15/7-sized core, 6.3 µm minimum gap.
const CoreDimensions kCore{0.067f, 60e-6f, 49e-6f, 0.0194f};

void Model(benchmark::State& state) {
    catalogue::RecordSet rows = catalogue::shared().openTable(catalogue::kBHmath);
    if (!rows.findFirst("Material", "025_MK22")) {
        state.SkipWithError("no 025_MK22 row");
        return;
    }
    const BHRow row = readBHRow(rows);
    for (auto _ : state) {
        const BHTable table = MakeBHTable(row);
        const auto max = static_cast<float>(PermeabilityOfGap(minGap(), table.initialPerm, kCore));
        const float mue = 0.5f * max;
        double gap = 0;
        SolveFringedGap(gap, IdealGap(mue, table.initialPerm, kCore), kCore);
        const GappedCurves curves =
            CalcGappedCurves(table, {mue, table.initialPerm, kCore.effLength, kCore.effArea, true});
        benchmark::DoNotOptimize(curves.curveI2L.data());
        benchmark::DoNotOptimize(gap);
    }
}
BENCHMARK(Model)->Unit(benchmark::kMicrosecond);

// The first size of the first family, at 25 °C, alternating between its first two grades.
std::unique_ptr<PowerInductorState> loadedState(benchmark::State& state) {
    auto s = std::make_unique<PowerInductorState>();
    s->load();
    if (s->grades().items.size() < 2) {
        state.SkipWithError("the first size lists fewer than two grades");
        return nullptr;
    }
    return s;
}

void Chain(benchmark::State& state) {
    auto s = loadedState(state);
    if (!s)
        return;
    s->clickTab(static_cast<int>(state.range(0)));
    int grade = 0;
    for (auto _ : state) {
        grade = 1 - grade;
        s->clickGrade(grade);
        benchmark::DoNotOptimize(s->chart(s->currentTab()).current.data());
    }
}
BENCHMARK(Chain)->Arg(0)->Arg(1)->ArgNames({"tab"})->Unit(benchmark::kMicrosecond);

void ChainWithChartRefill(benchmark::State& state) {
    auto s = loadedState(state);
    if (!s)
        return;
    const int tab = static_cast<int>(state.range(0));
    s->clickTab(tab);
    ChartTabs tabs;
    tabs.resize(537, 297);
    int grade = 0;
    for (auto _ : state) {
        grade = 1 - grade;
        s->clickGrade(grade);
        tabs.fill(tab, s->chart(tab));
        benchmark::DoNotOptimize(tabs.series(tab, 0)->count());
    }
}
BENCHMARK(ChainWithChartRefill)->Arg(0)->Arg(1)->ArgNames({"tab"})->Unit(benchmark::kMicrosecond);

// The workbook export of a stored and a current curve: the sheet taken from
// the window's state, the workbook with its four charts written and put in
// place (goal: under 300 ms).
void Export(benchmark::State& state) {
    auto s = loadedState(state);
    if (!s)
        return;
    s->clickStore();
    s->clickGrade(1);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("graphs.xlsx"));
    for (auto _ : state)
        writeGraphWorkbook(graphSheet(*s), path);
}
BENCHMARK(Export)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString path = QStringLiteral(KELMORA_PROGRAM_DIR "/Zuzaruza.db");
    if (!QFile::exists(path)) {
        fprintf(stderr, "No catalogue at %s: build the target catalogue_db first.\n",
                qPrintable(path));
        return 1;
    }
    catalogue::installShared(
        catalogue::Catalogue::open(path, catalogue::programLayout(), catalogue::Access::ReadOnly));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    catalogue::installShared(nullptr);
    return 0;
}
