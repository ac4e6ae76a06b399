// The power loss window and its custom waveform entry driven by a fuzzed
// sequence of typed texts and actions (offscreen, see driveToolWindow for the
// actions; each step first picks the entry window while it is open, by its
// byte's lowest bit): no exception escapes a handler, Open or Print, no box
// shows a NaN or an infinity, and every drawn text and position is finite.
// After every action each box shows the text the window's state holds, each
// list its choice, each value the waveform entry took over reads back from
// the locked box it was typed in, and a sine graph just drawn holds the
// numbers its three boxes show.
#include "fixture_catalogue.h"
#include "non_finite_text.h"
#include "open_entry_file.h"
#include "recording_services.h"
#include "support/fuzz_support.h"
#include "support/lasting_environment.h"
#include "support/window_driver.h"
#include "tools/power_loss/loss_graph_drawing.h"
#include "tools/power_loss/power_loss_window.h"
#include "tools/power_loss/pv_log_record.h"
#include "tools/power_loss/wave_window.h"
#include "top_level_windows.h"

#include "common/numbers/leading_number.h"
#include "common/report/recording_canvas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>

#include <cmath>
#include <utility>
#include <vector>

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

QString shownText(QWidget& window, const char* name) {
    auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    fuzz::check(box != nullptr, "a box of the window is missing");
    return box->text();
}

int shownIndex(QWidget& window, const char* name) {
    auto* list = window.findChild<QComboBox*>(QString::fromLatin1(name));
    fuzz::check(list != nullptr, "a list of the window is missing");
    return list->currentIndex();
}

// The boxes and lists of the power loss window show its state.
void checkWindowReadsBack(PowerLossWindow& w) {
    const PowerLossModel& m = w.model();
    fuzz::check(shownText(w, "frequency_text") == m.frequencyText &&
                    shownText(w, "ACFlux_text") == m.acFluxText &&
                    shownText(w, "DCFlux_text") == m.dcFluxText,
                "a box of the power loss window shows another text than its state holds");
    fuzz::check(shownIndex(w, "Ferite_combo") == m.gradeIndex(),
                "the grade list shows another grade than the state holds");
    fuzz::check(shownIndex(w, "Waveform_Combo") == static_cast<int>(m.waveform()),
                "the waveform list shows another choice than the state holds");
}

// The boxes of the entry show its state, and a box locked after its value
// was taken over reads back to the value the power loss window holds.
void checkEntryReadsBack(WaveWindow& wave, const CustomWave& held) {
    const WaveEntryModel& e = wave.model();
    if (e.ended())
        return;
    std::vector<std::pair<WaveBox, double>> boxes{{WaveBox::period(), held.periodUs}};
    for (int i = 0; i < kTimeBoxes; ++i)
        boxes.emplace_back(WaveBox::time(i), held.time[static_cast<std::size_t>(i + 1)]);
    for (int k = 0; k < kFluxBoxes; ++k)
        boxes.emplace_back(WaveBox::flux(k), held.flux[static_cast<std::size_t>(k)]);
    for (const auto& [box, value] : boxes) {
        fuzz::check(wave.boxWidget(box)->text() == e.text(box),
                    "a box of the waveform entry shows another text than its state holds");
        if (!e.isEnabled(box) && !e.text(box).isEmpty())
            fuzz::check(Val(e.text(box)) == value,
                        "a value taken over does not read back from the box it was typed in");
    }
}

// What the picture held after the action before, to tell a Draw's new graph.
struct Picture {
    LossGraphSet before;
    bool fileAction = false;
};

// A sine graph that the last action drew holds the numbers its boxes show.
void checkDrawnFromTheBoxes(PowerLossWindow& w, Picture& picture) {
    const LossGraphSet& now = w.model().graphs();
    const int before = picture.before.graphCount;
    const int n = now.graphCount;
    const bool added = n == before + 1 || (before >= kGraphsPerPicture && n == 1);
    if (!picture.fileAction && now != picture.before && added) {
        const LossGraph& g = now.graphs[static_cast<std::size_t>(n - 1)];
        if (g.isCustom == 0)
            fuzz::check(g.freqKHz == Val(shownText(w, "frequency_text")) &&
                            g.acFlux == Val(shownText(w, "ACFlux_text")) &&
                            g.dcFlux == Val(shownText(w, "DCFlux_text")),
                        "a sine graph holds other numbers than its boxes show");
    }
    picture.before = now;
    picture.fileAction = false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Environment* env = fuzz::lastingEnvironment<Environment>();
    env->services.messages.clear();
    env->services.printer.clear();
    {
        PowerLossWindow w;
        w.load();
        fuzz::showActive(w);
        fuzz::ToolDrive tool;
        tool.recordLength = kPVLogRecordLength;
        Picture picture;
        tool.open = [&](const QString& path) {
            picture.fileAction = true;
            kelmora::test::openEntryFile(w, path);
        };
        tool.save = [&](const QString& path) {
            picture.fileAction = true;
            w.save(path);
        };
        tool.print = [&] { w.print(); };
        tool.check = [&] {
            checkWindowReadsBack(w);
            checkDrawnFromTheBoxes(w, picture);
            if (w.waveWindow()) {
                fuzz::checkNothingNonFiniteShown(*w.waveWindow());
                checkEntryReadsBack(*w.waveWindow(), w.model().wave());
            }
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
