/*
 * Forwards both print calls to services().printer. When no printer service is installed, they
 * return false and nothing is printed.
 */
#include "common/report/print_service.h"

#include "common/platform/services.h"

namespace kelmora::platform {

bool printReport(const report::Report& report) {
    PrintService* printer = services().printer;
    return printer && printer->printReport(report);
}

bool printDrawing(const std::function<void(report::Canvas&)>& draw) {
    PrintService* printer = services().printer;
    return printer && printer->printDrawing(draw);
}

} // namespace kelmora::platform
