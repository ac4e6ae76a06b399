#include "shell/platform/qt_print_service.h"

#include "common/platform/services.h"
#include "common/report/report_renderer.h"

#include <QPrintDialog>
#include <QPrinter>

namespace kelmora::platform {

namespace {

const QString kPrintFailed = QStringLiteral("The print-out could not be made on this printer.");

// Shows the print dialog; true when the user chose to print.
bool choosePrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

bool QtPrintService::printReport(const report::Report& report) {
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(printer, parent_))
        return false;
    if (!report::renderReport(report, printer)) {
        showCritical(kPrintFailed);
        return false;
    }
    return true;
}

bool QtPrintService::printDrawing(const std::function<void(report::Canvas&)>& draw) {
    QPrinter printer(QPrinter::HighResolution);
    if (!choosePrinter(printer, parent_))
        return false;
    if (!report::renderDrawing(draw, printer)) {
        showCritical(kPrintFailed);
        return false;
    }
    return true;
}

} // namespace kelmora::platform
