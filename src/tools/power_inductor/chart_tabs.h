#pragma once
// SSTab1: the four tabs of the power inductor window, each with one chart (the
// current curve and the stored one as two line series) and the read-out label
// of a selected point. A chart receives its whole table at a time.

#include "tools/power_inductor/chart_data.h"

#include <QTabWidget>

#include <array>
#include <functional>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QValueAxis;

namespace kelmora::power_inductor {

class ChartTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit ChartTabs(QWidget* parent = nullptr);

    /// Draws `table` on the chart of `tab`; `note` stands over a chart without a current curve.
    void fill(int tab, const ChartTable& table);
    void setNote(const QString& note);
    void setPointText(int tab, const QString& text);

    QChartView* view(int tab) const { return pages_[static_cast<std::size_t>(tab)].view; }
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
    struct Page {
        QChartView* view = nullptr;
        QChart* chart = nullptr;
        QLineSeries* current = nullptr;
        QLineSeries* stored = nullptr;
        QValueAxis* x = nullptr;
        QValueAxis* y = nullptr;
        QLabel* label = nullptr;
        bool hasCurrent = false;
    };
    void buildPage(int tab);
    void pointClicked(int tab, int s, const QPointF& where);
    void showNote(Page& page);

    std::array<Page, kTabCount> pages_;
    QString note_;
};

} // namespace kelmora::power_inductor
