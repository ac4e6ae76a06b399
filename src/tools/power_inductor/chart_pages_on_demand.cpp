// makeChartPages for the program: the chart module loaded from the program
// folder the first time a window asks for chart pages.
#include "tools/power_inductor/chart_pages.h"
#include "tools/power_inductor/module_entry.h"

#include <QCoreApplication>

#include <stdexcept>

namespace kelmora::power_inductor {

ChartPagesEntry loadChartModule(const QString& folder) {
    QString error;
    const auto entry = reinterpret_cast<ChartPagesEntry>(
        resolveModuleEntry(folder, kChartModuleFile, kChartPagesEntryName, error));
    if (!entry)
        throw std::runtime_error(error.toStdString());
    return entry;
}

std::unique_ptr<ChartPages> makeChartPages(QWidget* parent) {
    return std::unique_ptr<ChartPages>(
        loadChartModule(QCoreApplication::applicationDirPath())(parent));
}

} // namespace kelmora::power_inductor
