// The magnetic regulator window driven by a fuzzed sequence of typed texts and
// actions (offscreen, see driveToolWindow for the actions) on two rings: no
// exception escapes a handler, Open or Print, and no box, warning or grid cell
// shows a NaN or an infinity.
#include "catalogue/catalogue.h"
#include "fixture.h"
#include "recording_services.h"
#include "regulator_rings_sql.h"
#include "support/fuzz_support.h"
#include "support/window_driver.h"
#include "tools/magnetic_regulator/regulator_record.h"
#include "tools/magnetic_regulator/regulator_window.h"
#include "top_level_windows.h"

using namespace kelmora;
using namespace kelmora::regulator;

namespace {

struct Environment {
    Environment() {
        catalogue::installShared(catalogue::Catalogue::open(
            kelmora::test::makeCatalogueFile(dir, regulator::test::TwoRingsSql()), {}));
    }
    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Environment* env = new Environment;
    env->services.messages.clear();
    env->services.printer.clear();
    {
        RegulatorWindow w;
        w.load();
        fuzz::showActive(w);
        fuzz::ToolDrive tool;
        tool.recordLength = kRegulatorRecordLength;
        tool.open = [&](const QString& path) { w.open(path); };
        tool.save = [&](const QString& path) { w.save(path); };
        tool.print = [&] { w.print(); };
        fuzz::ActionReader in(data, size);
        fuzz::driveToolWindow(w, in, tool);
    }
    kelmora::test::DeleteTopLevelWindows();
    return 0;
}
