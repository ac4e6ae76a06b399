#include "shell/platform/qt_print_service.h"

#include "common/platform/services.h"
#include "common/report/report_renderer.h"

#include <QPrintDialog>
#include <QPrinter>

namespace kelmora::platform {

namespace {

const QString kPrintFailed = QStringLiteral("The print-out could not be made on this printer.");

// Shows the print dialog and, when the user chose to print, renders onto the
// chosen printer; a printer that cannot be painted on is said so.
bool printWith(QWidget* parent, const std::function<bool(QPrinter&)>& render) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (!render(printer)) {
        showCritical(kPrintFailed);
        return false;
    }
    return true;
}

} // namespace

bool QtPrintService::printReport(const report::Report& report) {
    return printWith(
        parent_, [&report](QPrinter& printer) { return report::renderReport(report, printer); });
}

bool QtPrintService::printDrawing(const std::function<void(report::Canvas&)>& draw) {
    return printWith(parent_,
                     [&draw](QPrinter& printer) { return report::renderDrawing(draw, printer); });
}

} // namespace kelmora::platform
