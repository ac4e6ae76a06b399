// Speed of the forward design's seven wizard steps (the HK41 rewrite stored
// at step 1 included) and of filling its result sheet, on ETD34/17/11 in MK22
// from the program's catalogue. Both must stay well under one frame (16 ms).
// Runs on a copy of the program's catalogue, so the rewrites leave it alone.
#include "catalogue/catalogue.h"
#include "common/numbers/format_mask.h"
#include "tools/forward/forward_wizard.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

using namespace kelmora;
using namespace kelmora::forward;

namespace {

int indexOf(const std::vector<std::string>& items, const std::string& item) {
    const auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

/// A wizard with the design entered and taken through all seven steps once.
bool design(ForwardWizard& w) {
    w.load();
    w.chooseEntry(Ctl::FeriteCombo, indexOf(w.form().items(Ctl::FeriteCombo), "MK22"));
    w.chooseEntry(Ctl::CorefamilyCombo, indexOf(w.form().items(Ctl::CorefamilyCombo), "ETD"));
    w.chooseEntry(Ctl::CoretypeList, indexOf(w.form().items(Ctl::CoretypeList), "ETD34/17/11"));
    const char* const inputs[9] = {"100", "48", "5", "0.5", "0.7", "0.4", "60", "40", "1"};
    for (int i = 0; i < 9; ++i)
        w.type(Nth(Ctl::Input0, i), inputs[i]);
    w.clickContinue();
    w.type(Ctl::FluxText, Format(w.design().Bpeakopt, "0.0"));
    for (int step = 2; step <= 5; ++step)
        w.clickContinue();
    w.type(Ctl::WireDiam1, Format(w.design().PrimOptdiam, "0.000"));
    w.type(Ctl::SecondaryWireDiamCombo,
           Format(std::min(w.design().SecOptdiam, w.design().SecMaxdiam), "0.000"));
    w.clickContinue();
    w.clickContinue();
    return w.hasDesign();
}

void SevenSteps(benchmark::State& state) {
    ForwardWizard w;
    if (!design(w)) {
        state.SkipWithError("the design does not pass its steps");
        return;
    }
    for (auto _ : state) {
        w.clickReenter();
        for (int step = 1; step <= 7; ++step)
            w.clickContinue();
        benchmark::DoNotOptimize(w.design().TotalCoreLoss);
    }
    if (!w.hasDesign() || w.designStep() != 7)
        state.SkipWithError("a step was refused");
}
BENCHMARK(SevenSteps)->Unit(benchmark::kMillisecond);

void SheetFill(benchmark::State& state) {
    ForwardWizard w;
    if (!design(w)) {
        state.SkipWithError("the design does not pass its steps");
        return;
    }
    for (auto _ : state) {
        const FwdSheet sheet = w.fillSheet();
        benchmark::DoNotOptimize(sheet.fields.data());
    }
}
BENCHMARK(SheetFill)->Unit(benchmark::kMicrosecond);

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
    catalogue::installShared(catalogue::Catalogue::open(copy));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    catalogue::installShared(nullptr);
    return 0;
}
