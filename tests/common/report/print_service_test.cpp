// Guards the road of a print-out through the platform services: what a tool
// prints reaches the installed printer whole, a cancelled print dialog or a
// missing printer service reports false and records nothing.

#include "common/report/print_service.h"

#include "recording_services.h"

#include <gtest/gtest.h>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace print_service_test {

using namespace kelmora;
using report::Tab;
using report::Zone;

namespace {

report::Report sample() {
    report::Report r;
    r.setY(300).print({Tab(3), "Magnetic Regulator", Zone(), "Mar 4 2010"});
    return r;
}

TEST(PrintService, ReportReachesTheInstalledPrinterWhole) {
    test::ScopedRecordingServices services;
    EXPECT_TRUE(platform::printReport(sample()));
    ASSERT_EQ(services.printer.reports.size(), 1u);
    EXPECT_EQ(services.printer.reports[0], sample());
}

TEST(PrintService, DrawingIsRecordedOnACanvas) {
    test::ScopedRecordingServices services;
    EXPECT_TRUE(platform::printDrawing([](report::Canvas& c) {
        c.setLineWidth(2);
        c.line(1000, 1000, 6500, 1000);
    }));
    ASSERT_EQ(services.printer.drawings.size(), 1u);
    const auto& ops = services.printer.drawings[0].ops;
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].lineWidth, 2);
    EXPECT_EQ(ops[0].to, QPointF(6500, 1000));
}

TEST(PrintService, CancelledOrMissingPrinterPrintsNothing) {
    {
        test::ScopedRecordingServices services;
        services.printer.accept = false;
        bool drawn = false;
        EXPECT_FALSE(platform::printReport(sample()));
        EXPECT_FALSE(platform::printDrawing([&](report::Canvas&) { drawn = true; }));
        EXPECT_TRUE(services.printer.reports.empty());
        EXPECT_FALSE(drawn);
    }
    platform::PrintService* saved = platform::services().printer;
    platform::services().printer = nullptr;
    EXPECT_FALSE(platform::printReport(sample()));
    platform::services().printer = saved;
}

} // namespace
} // namespace print_service_test
