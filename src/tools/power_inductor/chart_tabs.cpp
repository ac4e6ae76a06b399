/*
 * ChartTabs adds the four pages made by makeChartPages as its tabs and passes drawing, notes,
 * read-outs, views and series straight to them, while clicks on the pages reach its own callbacks.
 */
#include "tools/power_inductor/chart_tabs.h"

#include "tools/power_inductor/chart_pages.h"

namespace kelmora::power_inductor {

QColor ChartTabs::currentColor() {
    return currentCurveColor();
}

QColor ChartTabs::storedColor() {
    return storedCurveColor();
}

ChartTabs::ChartTabs(QWidget* parent) : QTabWidget(parent) {
    setObjectName(QStringLiteral("SSTab1"));
    // In the program this loads the chart module and may throw std::runtime_error before any tab
    // is added.
    pages_ = makeChartPages(this);
    // The callbacks are read at each click, so they may be set after construction; an unset one
    // drops it.
    pages_->onPointSelected = [this](int tab, int s, int point) {
        if (onPointSelected)
            onPointSelected(tab, s, point);
    };
    pages_->onChartPressed = [this](int tab) {
        if (onChartPressed)
            onChartPressed(tab);
    };
    for (int tab = 0; tab < kTabCount; ++tab)
        addTab(pages_->page(tab), tabCaption(tab));
}

// Defined here, where ChartPages is complete, so pages_ can delete it.
ChartTabs::~ChartTabs() = default;

QChartView* ChartTabs::view(int tab) const {
    return pages_->view(tab);
}

QLineSeries* ChartTabs::series(int tab, int s) const {
    return pages_->series(tab, s);
}

void ChartTabs::fill(int tab, const ChartTable& table) {
    pages_->fill(tab, table);
}

void ChartTabs::setNote(const QString& note) {
    pages_->setNote(note);
}

void ChartTabs::setPointText(int tab, const QString& text) {
    pages_->setPointText(tab, text);
}

} // namespace kelmora::power_inductor
