// The magnetic regulator window driven by a fuzzed sequence of typed texts and
// actions (offscreen, see driveToolWindow for the actions) on two rings: no
// exception escapes a handler, Open or Print, and no box, warning or grid cell
// shows a NaN or an infinity.
#include "catalogue/catalogue.h"
#include "fixture.h"
#include "recording_services.h"
#include "regulator_rings_sql.h"
#include "support/fuzz_support.h"
#include "support/tool_window_session.h"
#include "support/window_driver.h"
#include "tools/magnetic_regulator/regulator_record.h"
#include "tools/magnetic_regulator/regulator_window.h"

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
    return fuzz::runToolWindowSession<RegulatorWindow>(env->services, data, size,
                                                       kRegulatorRecordLength);
}
