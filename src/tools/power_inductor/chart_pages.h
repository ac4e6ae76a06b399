#pragma once
// The four chart pages of the power inductor window (the chart with the
// current and the stored curve, and the read-out label of a selected point),
// built with Qt Charts. Qt Charts and the libraries it needs take a few
// milliseconds to load, and only tool 7 draws charts, so the program does not
// link them: it loads the pages from the module libkelmora_charts.so in the
// program folder when it builds tool 7's window, after the first paint
// (chart_pages_on_demand.cpp). Tests link them in (chart_pages.cpp). The
// module and the program come from one build, so they share these layouts.

#include "tools/power_inductor/chart_data.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

class QChartView;
class QLineSeries;
class QWidget;

namespace kelmora::power_inductor {

/// The colours of the current and the stored curve.
inline QColor currentCurveColor() {
    return QColor(0, 0, 255);
}
inline QColor storedCurveColor() {
    return QColor(255, 0, 0);
}

class ChartPages {
public:
    virtual ~ChartPages() = default;

    /// The page of `tab`, a child of the parent the pages were made for.
    virtual QWidget* page(int tab) const = 0;
    /// Draws `table` on the chart of `tab`.
    virtual void fill(int tab, const ChartTable& table) = 0;
    /// Stands over every chart without a current curve.
    virtual void setNote(const QString& note) = 0;
    virtual void setPointText(int tab, const QString& text) = 0;
    virtual QChartView* view(int tab) const = 0;
    virtual QLineSeries* series(int tab, int s) const = 0;

    /// A point of a curve was clicked: tab, series (0 current, 1 stored),
    /// index of the nearest point of that series.
    std::function<void(int, int, int)> onPointSelected;
    /// A chart was pressed (before any point of it is selected).
    std::function<void(int)> onChartPressed;
};

/// The pages, as children of `parent` (whose font their texts follow).
/// The program's form throws std::runtime_error when the module cannot be loaded.
std::unique_ptr<ChartPages> makeChartPages(QWidget* parent);

/// The module's entry: makeChartPages(parent), released to the caller.
using ChartPagesEntry = ChartPages* (*)(QWidget* parent);
inline constexpr const char* kChartPagesEntryName = "kelmora_make_chart_pages";
inline constexpr const char* kChartModuleFile = "libkelmora_charts.so";

/// The entry of the module in `folder`, loaded once per folder and kept
/// loaded; std::runtime_error (the loader's description) when the module is
/// missing or has no entry.
ChartPagesEntry loadChartModule(const QString& folder);

} // namespace kelmora::power_inductor
