// The power inductor window driven by a fuzzed sequence of typed texts and
// actions (offscreen, see driveToolWindow for the actions): no exception
// escapes a handler, Open or Print, no box, label or list shows a NaN or an
// infinity, and every point of the charts' tables is finite.
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "shell/shell_host.h"
#include "support/fuzz_support.h"
#include "support/window_driver.h"
#include "tools/power_inductor/bh_log_record.h"
#include "tools/power_inductor/power_inductor_window.h"
#include "top_level_windows.h"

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
    env->services.messages.clear();
    env->services.printer.clear();
    {
        PowerInductorWindow w;
        w.load();
        fuzz::showActive(w);
        fuzz::ToolDrive tool;
        tool.recordLength = kBHLogRecordLength;
        tool.open = [&](const QString& path) { w.open(path); };
        tool.save = [&](const QString& path) { w.save(path); };
        tool.print = [&] { w.print(); };
        // The stored graph's titles are texts of the entry file.
        tool.check = [&] {
            for (int tab = 0; tab < kTabCount; ++tab)
                for (int series = 0; series < 2; ++series)
                    for (const ChartPoint& p : w.state().chart(tab).series(series))
                        fuzz::check(std::isfinite(p.x) && std::isfinite(p.y),
                                    "a chart point is not finite");
        };
        fuzz::ActionReader in(data, size);
        fuzz::driveToolWindow(w, in, tool);
    }
    kelmora::test::DeleteTopLevelWindows();
    return 0;
}
