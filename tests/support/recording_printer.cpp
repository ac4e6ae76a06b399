/*
 * Refuses every print while accept is false; otherwise stores a copy of the report, or runs the
 * drawing on a new canvas given pageTwips first and keeps it.
 */
#include "recording_printer.h"

namespace kelmora::test {

bool RecordingPrinter::printReport(const report::Report& report) {
    if (!accept)
        return false;
    reports.push_back(report);
    return true;
}

bool RecordingPrinter::printDrawing(const std::function<void(report::Canvas&)>& draw) {
    if (!accept)
        return false;
    report::RecordingCanvas canvas;
    canvas.setSurfaceTwips(pageTwips);
    draw(canvas);
    drawings.push_back(std::move(canvas));
    return true;
}

} // namespace kelmora::test
