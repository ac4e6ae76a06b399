// The forward wizard's window driven by a fuzzed sequence of typed texts and
// actions (offscreen, see driveToolWindow for the actions): no exception
// escapes a handler, Open or Print, and neither the wizard nor its result
// sheet shows a NaN or an infinity.
#include "forward_fixture.h"
#include "recording_services.h"
#include "support/fuzz_support.h"
#include "support/tool_window_session.h"
#include "support/window_driver.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_log_record.h"
#include "tools/forward/fwd_result_window.h"

using namespace kelmora;
using namespace kelmora::forward;

namespace {

struct Environment {
    kelmora::test::ScopedRecordingServices services;
    forward::test::ForwardCatalogue catalogue;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Environment* env = new Environment;
    return fuzz::runToolWindowSession<ForwardWindow>(
        env->services, data, size, kFwdLogRecordLength, [](ForwardWindow& w) {
            if (w.resultSheet())
                fuzz::checkNothingNonFiniteShown(*w.resultSheet());
        });
}
