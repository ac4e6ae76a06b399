// The power inductor window driven by a fuzzed sequence of typed texts and
// actions (offscreen, see driveToolWindow for the actions): no exception
// escapes a handler, Open or Print, no box, label or list shows a NaN or an
// infinity, and every point of the charts' tables is finite.
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "shell/shell_host.h"
#include "support/fuzz_support.h"
#include "support/tool_window_session.h"
#include "support/window_driver.h"
#include "tools/power_inductor/bh_log_record.h"
#include "tools/power_inductor/power_inductor_window.h"

#include <QTemporaryDir>

#include <cmath>

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

struct Environment {
    Environment() { catalogue::installShared(power_inductor::test::OpenFixtureCatalogue(dir)); }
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
    return fuzz::runToolWindowSession<PowerInductorWindow>(
        env->services, data, size, kBHLogRecordLength, [](PowerInductorWindow& w) {
            // The stored graph's titles are texts of the entry file.
            for (int tab = 0; tab < kTabCount; ++tab)
                for (int series = 0; series < 2; ++series)
                    for (const ChartPoint& p : w.state().chart(tab).series(series))
                        fuzz::check(std::isfinite(p.x) && std::isfinite(p.y),
                                    "a chart point is not finite");
        });
}
