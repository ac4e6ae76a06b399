// Speed of one flyback design: the seven wizard steps (the HK41 catalogue
// rewrite and store of step 1 included) and the fill of the result sheet,
// for a wire and a foil secondary, and of Open (checking the record on a
// scratch wizard, then the replay). Each must stay well under one frame (16 ms).
// Runs on a copy of the program's catalogue, so the rewrites leave it alone.
#include "catalogue/catalogue.h"
#include "tools/flyback/flyback_sheet.h"
#include "tools/flyback/flyback_wizard.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace kelmora;
using namespace kelmora::flyback;

namespace {

std::shared_ptr<catalogue::Catalogue> g_catalogue;

void choose(form::FormState& f, const std::string& list, const std::string& item) {
    const auto& items = f.items(list);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == item)
            f.setIndex(list, static_cast<int>(i));
}

/// MK25 on ETD29/16/10, 100 kHz, 300 V to 12 V, a supply and two outputs,
/// entered up to the Continue of step 1.
void enter(FlybackWizard& w, bool foil) {
    form::FormState& f = w.form();
    choose(f, "Ferite_combo", "MK25");
    choose(f, "Corefamily_combo", "ETD");
    choose(f, "Coretype_list", "ETD29/16/10");
    if (foil)
        f.click("foil_option");
    const char* const values[9] = {"100", "300", "12", "0.7", "1", "0.4", "60", "40", "2"};
    for (int i = 0; i < 9; ++i)
        f.type("input_text_" + std::to_string(i), values[i]);
}

/// Steps 1 to 7 (the entries of the later steps typed as the wizard reaches them).
void sevenSteps(FlybackWizard& w, bool foil) {
    form::FormState& f = w.form();
    w.Continue();
    f.type("Flux_text", "200");
    f.type("Interleaving_text", "0.05");
    f.type("Screen_text", "0.1");
    w.Continue();
    f.type("PrimLayers_text", "2");
    w.Continue();
    if (!foil)
        f.type("SecStrands_text", "3");
    w.Continue();
    f.setChecked("RequiredSupply_check", true);
    f.type("Supply_text", "15");
    f.type("SupplyNrOfLayers_text", "1");
    f.setChecked("RequiredOutputs_check", true);
    f.setIndex("NrOfOutputs_combo", 1);
    f.type("Output_text_0", "5");
    f.type("Output_text_1", "12");
    f.type("OutputNrOfLayers_text", "1");
    w.Continue();
    f.type("PrimaryWireDiameter_combo", "0.315");
    f.type(foil ? "foil_text" : "WireDiameter_combo_1", foil ? "0.1" : "0.8");
    f.type("WireDiameter_combo_2", "0.2");
    f.type("WireDiameter_combo_3", "0.2");
    w.Continue();
    f.type("Airgap_text", "0.5");
    w.Continue();
}

void StepsAndSheet(benchmark::State& state) {
    const bool foil = state.range(0) == 1;
    FlybackWizard wizard(*g_catalogue);
    FlybackSheet sheet;
    wizard.setHooks({[](const platform::Message&) { return platform::Answer::No; },
                     {},
                     [&] { sheet.fill(wizard); }});
    wizard.load();
    enter(wizard, foil);
    for (auto _ : state) {
        wizard.Reenter();
        sevenSteps(wizard, foil);
        benchmark::DoNotOptimize(sheet.table().data());
    }
    if (wizard.DesignStep() != 7 || sheet.form().text("Pout_label").empty())
        state.SkipWithError("the design did not reach its result sheet");
}
BENCHMARK(StepsAndSheet)->Arg(0)->Arg(1)->ArgNames({"foil"})->Unit(benchmark::kMillisecond);

void Open(benchmark::State& state) {
    FlybackWizard designed(*g_catalogue);
    designed.setHooks({[](const platform::Message&) { return platform::Answer::No; }, {}, {}});
    designed.load();
    enter(designed, false);
    sevenSteps(designed, false);
    const auto record = designed.FBSave(QStringLiteral("Flyback transformer design"));
    if (!record) {
        state.SkipWithError("the design was not saved");
        return;
    }
    const FBEntries entries = DecodeFBLogRecord(*record);
    FlybackWizard wizard(*g_catalogue);
    FlybackSheet sheet;
    wizard.setHooks({[](const platform::Message&) { return platform::Answer::No; },
                     {},
                     [&] { sheet.fill(wizard); }});
    wizard.load();
    for (auto _ : state) {
        if (wizard.FBRefusal(entries) || !wizard.FBLoad(entries))
            state.SkipWithError("the record did not open");
        benchmark::DoNotOptimize(sheet.table().data());
    }
}
BENCHMARK(Open)->Unit(benchmark::kMillisecond);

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
