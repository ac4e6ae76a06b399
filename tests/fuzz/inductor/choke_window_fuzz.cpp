// The inductor window driven by a fuzzed sequence of typed texts and actions
// (offscreen, see driveToolWindow for the actions): no exception escapes a
// handler, Open or Print, and no box or list shows a NaN or an infinity.
#include "model_fixture.h"
#include "recording_services.h"
#include "support/fuzz_support.h"
#include "support/tool_window_session.h"
#include "support/window_driver.h"
#include "tools/inductor/choke_record.h"
#include "tools/inductor/choke_window.h"

using namespace kelmora;
using namespace kelmora::inductor;

namespace {

struct Environment {
    kelmora::test::ScopedRecordingServices services;
    inductor::test::ChokeCatalogueFixture catalogue;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Environment* env = new Environment;
    return fuzz::runToolWindowSession<ChokeWindow>(env->services, data, size, kChokeRecordLength);
}
