// makeChartPages for the program: the chart module loaded from the program
// folder the first time a window asks for chart pages.
#include "tools/power_inductor/chart_pages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <map>
#include <stdexcept>

namespace kelmora::power_inductor {

ChartPagesEntry loadChartModule(const QString& folder) {
    // A QLibrary leaves its library loaded when it goes: the entry stays
    // valid for the whole run.
    static std::map<QString, ChartPagesEntry> loaded;
    const auto found = loaded.find(folder);
    if (found != loaded.end())
        return found->second;
    QLibrary module(QDir(folder).filePath(QString::fromLatin1(kChartModuleFile)));
    if (!module.load())
        throw std::runtime_error(module.errorString().toStdString());
    const auto entry = reinterpret_cast<ChartPagesEntry>(module.resolve(kChartPagesEntryName));
    if (!entry)
        throw std::runtime_error(module.errorString().toStdString());
    loaded.emplace(folder, entry);
    return entry;
}

std::unique_ptr<ChartPages> makeChartPages(QWidget* parent) {
    return std::unique_ptr<ChartPages>(
        loadChartModule(QCoreApplication::applicationDirPath())(parent));
}

} // namespace kelmora::power_inductor
