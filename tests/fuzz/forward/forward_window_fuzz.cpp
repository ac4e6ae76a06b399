// The forward wizard's window driven by a fuzzed sequence of typed texts and
// actions (offscreen, see driveToolWindow for the actions): no exception
// escapes a handler, Open or Print, and neither the wizard nor its result
// sheet shows a NaN or an infinity.
#include "forward_fixture.h"
#include "recording_services.h"
#include "support/fuzz_support.h"
#include "support/window_driver.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_log_record.h"
#include "tools/forward/fwd_result_window.h"
#include "top_level_windows.h"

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
    env->services.messages.clear();
    env->services.printer.clear();
    {
        ForwardWindow w;
        w.load();
        fuzz::showActive(w);
        fuzz::ToolDrive tool;
        tool.recordLength = kFwdLogRecordLength;
        tool.open = [&](const QString& path) { w.open(path); };
        tool.save = [&](const QString& path) { w.save(path); };
        tool.print = [&] { w.print(); };
        tool.check = [&] {
            if (w.resultSheet())
                fuzz::checkNothingNonFiniteShown(*w.resultSheet());
        };
        fuzz::ActionReader in(data, size);
        fuzz::driveToolWindow(w, in, tool);
    }
    kelmora::test::DeleteTopLevelWindows();
    return 0;
}
