#pragma once
// Printing goes through this service, like every other dialog: the program
// installs the Qt one (the system print dialog, then a printer or a PDF file),
// tests install tests/support's RecordingPrinter.

#include "common/report/canvas.h"
#include "common/report/report.h"

#include <functional>

namespace kelmora::platform {

class PrintService {
public:
    virtual ~PrintService() = default;
    /// Prints the report as one document. False when the user cancelled the
    /// print dialog or nothing could be printed (the service has then said so).
    virtual bool printReport(const report::Report& report) = 0;
    /// Prints one page drawn by `draw` on a canvas in twips from the page's
    /// printable top-left corner; the canvas's surface is the printable area,
    /// so a drawing can fill it (Canvas::fitToSurface). The caller sets the
    /// line width it wants (the graphs print with line width 2). False as for
    /// printReport.
    virtual bool printDrawing(const std::function<void(report::Canvas&)>& draw) = 0;
};

/// Short forms through services().printer; false when no printer service is installed.
bool printReport(const report::Report& report);
bool printDrawing(const std::function<void(report::Canvas&)>& draw);

} // namespace kelmora::platform
