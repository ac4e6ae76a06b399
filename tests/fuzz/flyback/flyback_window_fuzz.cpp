// The flyback wizard's window driven by a fuzzed sequence of typed texts and
// actions (offscreen, see driveToolWindow for the actions): no exception
// escapes a handler, Open or Print, and neither the wizard nor its result
// sheet shows a NaN or an infinity.
#include "flyback_fixture.h"
#include "recording_services.h"
#include "support/fuzz_support.h"
#include "support/tool_window_session.h"
#include "support/window_driver.h"
#include "tools/flyback/flyback_log_record.h"
#include "tools/flyback/flyback_window.h"

using namespace kelmora;
using namespace kelmora::flyback;

namespace {

struct Environment {
    kelmora::test::ScopedRecordingServices services;
    flyback::test::ScopedFixtureCatalogue catalogue;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Environment* env = new Environment;
    return fuzz::runToolWindowSession<FlybackWindow>(
        env->services, data, size, kFBLogRecordLength, [](FlybackWindow& w) {
            if (w.resultSheet())
                fuzz::checkNothingNonFiniteShown(*w.resultSheet());
        });
}
