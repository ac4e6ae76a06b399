#pragma once
// A print service that prints nothing: it keeps every report and records every
// drawing on a RecordingCanvas, or answers as a cancelled print dialog.

#include "common/report/print_service.h"
#include "common/report/recording_canvas.h"

#include <vector>

namespace kelmora::test {

class RecordingPrinter : public platform::PrintService {
public:
    bool printReport(const report::Report& report) override;
    bool printDrawing(const std::function<void(report::Canvas&)>& draw) override;

    /// False answers every print as if the user cancelled the print dialog:
    /// nothing is recorded.
    bool accept = true;
    /// The printable area a drawing is given: A4 with margins of 10 mm.
    QSizeF pageTwips{10772, 15704};
    std::vector<report::Report> reports;
    /// One canvas per printed drawing, with its ops.
    std::vector<report::RecordingCanvas> drawings;
    void clear() { reports.clear(), drawings.clear(); }
};

} // namespace kelmora::test
