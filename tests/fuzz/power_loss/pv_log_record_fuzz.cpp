// The power loss record decoder on any bytes: it refuses with the entry-file
// error or gives graphs the window can show (at most six, every real finite,
// no drawn point above the cap, an axis maximum above every counted point),
// which draw without an error and encode back to the same bytes after the
// header.

#include "common/codec/entry_file_error.h"
#include "common/report/recording_canvas.h"
#include "support/fuzz_support.h"
#include "tools/power_loss/loss_graph_drawing.h"
#include "tools/power_loss/pv_log_record.h"

#include <cmath>
#include <exception>

using namespace kelmora;
using namespace kelmora::power_loss;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::bytes(data, size);
    LossGraphSet set;
    try {
        set = DecodePVLogRecord(input);
    } catch (const codec::EntryFileError&) {
        return 0;
    }
    fuzz::check(size == kPVLogRecordLength, "a record of another length was read");
    fuzz::check(set.graphCount >= 0 && set.graphCount <= kGraphSlots,
                "a graph count beyond the six slots was accepted");
    for (const LossGraph& g : set.graphs)
        fuzz::check(std::isfinite(g.freqKHz) && std::isfinite(g.dcFlux) && std::isfinite(g.acFlux),
                    "a non-finite slot value was accepted");
    fuzz::check(std::isfinite(set.axisMax) && set.axisMax >= 0, "the axis maximum is not usable");
    for (int i = 0; i < kGraphSlots; ++i)
        for (int j = 0; j < kCurvePoints; ++j) {
            const double p = set.curves[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
            fuzz::check(std::isfinite(p), "a non-finite curve point was accepted");
            if (j < kComputedPoints) {
                fuzz::check(p <= kLossDensityCap, "a point above the cap was accepted");
                if (i < set.graphCount)
                    fuzz::check(p <= set.axisMax, "a counted point reaches above the axis");
            }
        }
    if (set.graphCount > 0)
        fuzz::check(set.axisMax > 0, "graphs without an axis maximum");

    try {
        report::RecordingCanvas canvas;
        const TextMeasure measure = FixedTextMeasure(96, 195);
        GraphPen pen{canvas, measure, Surface::Screen};
        DrawLossPicture(pen, set);
    } catch (const std::exception&) {
        fuzz::fail("an accepted record could not be drawn");
    }

    const QByteArray again = EncodePVLogRecord(set, QStringLiteral("Power loss calculation"));
    fuzz::check(again.size() == kPVLogRecordLength, "the record encodes to another length");
    fuzz::check(again.mid(40) == input.mid(40), "the record does not encode to its own bytes");
    return 0;
}
