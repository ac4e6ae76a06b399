// The power loss window and its custom waveform entry driven by a fuzzed
// sequence of typed texts and actions (offscreen, see driveToolWindow for the
// actions; each step first picks the entry window while it is open, by its
// byte's lowest bit): no exception escapes a handler, Open or Print, no box
// shows a NaN or an infinity, and every drawn text and position is finite.
#include "open_entry_file.h"
#include "fixture_catalogue.h"
#include "non_finite_text.h"
#include "recording_services.h"
#include "support/fuzz_support.h"
#include "support/window_driver.h"
#include "tools/power_loss/loss_graph_drawing.h"
#include "tools/power_loss/power_loss_window.h"
#include "tools/power_loss/pv_log_record.h"
#include "tools/power_loss/wave_window.h"
#include "top_level_windows.h"

#include "common/report/recording_canvas.h"

#include <QTemporaryDir>

#include <cmath>

using namespace kelmora;
using namespace kelmora::power_loss;

namespace {

struct Environment {
    Environment() { catalogue::installShared(power_loss::test::OpenPowerLossCatalogue(dir)); }
    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
};

void checkOps(const std::vector<report::CanvasOp>& ops) {
    for (const report::CanvasOp& op : ops) {
        fuzz::check(!kelmora::test::ShowsNonFinite(op.text.toStdString()),
                    "a drawn text shows NaN or infinity");
        for (const QPointF& p : {op.from, op.to})
            fuzz::check(std::isfinite(p.x()) && std::isfinite(p.y()),
                        "a drawing position is not finite");
    }
}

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
        PowerLossWindow w;
        w.load();
        fuzz::showActive(w);
        fuzz::ToolDrive tool;
        tool.recordLength = kPVLogRecordLength;
        tool.open = [&](const QString& path) { kelmora::test::openEntryFile(w, path); };
        tool.save = [&](const QString& path) { w.save(path); };
        tool.print = [&] { w.print(); };
        tool.check = [&] {
            if (w.waveWindow())
                fuzz::checkNothingNonFiniteShown(*w.waveWindow());
            report::RecordingCanvas canvas;
            const TextMeasure measure = FixedTextMeasure(120, 240);
            GraphPen pen{canvas, measure};
            DrawLossPicture(pen, w.model().graphs());
            checkOps(canvas.ops);
            for (const report::RecordingCanvas& page : env->services.printer.drawings)
                checkOps(page.ops);
            env->services.printer.clear();
        };
        fuzz::ActionReader in(data, size);
        for (int step = 0; step < 24 && !in.atEnd(); ++step) {
            const bool entry = w.waveWindow() && in.byte() % 2 == 1;
            fuzz::driveToolWindow(entry ? static_cast<QWidget&>(*w.waveWindow()) : w, in, tool, 1);
        }
    }
    kelmora::test::DeleteTopLevelWindows();
    return 0;
}
