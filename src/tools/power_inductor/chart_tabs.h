#pragma once
// SSTab1: the four tabs of the power inductor window, each with one chart (the
// current curve and the stored one as two line series) and the read-out label
// of a selected point. A chart receives its whole table at a time. The pages
// themselves are ChartPages (chart_pages.h).

#include "tools/power_inductor/chart_data.h"

#include <QTabWidget>

#include <functional>
#include <memory>

class QChartView;
class QLineSeries;

namespace kelmora::power_inductor {

class ChartPages;

class ChartTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit ChartTabs(QWidget* parent = nullptr);
    ~ChartTabs() override;

    /// Draws `table` on the chart of `tab`; `note` stands over a chart without a current curve.
    void fill(int tab, const ChartTable& table);
    void setNote(const QString& note);
    void setPointText(int tab, const QString& text);

    QChartView* view(int tab) const;
    QLineSeries* series(int tab, int s) const;

    /// A point of a curve was clicked: tab, series (0 current, 1 stored), index of
    /// the nearest point of that series.
    std::function<void(int, int, int)> onPointSelected;
    /// The chart was pressed (before any point of it is selected).
    std::function<void(int)> onChartPressed;

    /// The colours of the current and the stored curve.
    static QColor currentColor();
    static QColor storedColor();

private:
    std::unique_ptr<ChartPages> pages_;
};

} // namespace kelmora::power_inductor
