#pragma once
// Printing through the system print dialog: the user picks a printer or a PDF
// file, then the report or drawing is rendered onto that QPrinter.

#include "common/report/print_service.h"

#include <QPointer>
#include <QWidget>

namespace kelmora::platform {

class QtPrintService : public PrintService {
public:
    explicit QtPrintService(QWidget* parent = nullptr) : parent_(parent) {}
    void setParentWidget(QWidget* parent) { parent_ = parent; }
    bool printReport(const report::Report& report) override;
    bool printDrawing(const std::function<void(report::Canvas&)>& draw) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace kelmora::platform
