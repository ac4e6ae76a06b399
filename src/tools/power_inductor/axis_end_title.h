#pragma once
// An axis title that stands at the right end of a chart's horizontal axis.
// Qt Charts centres an axis title under the plot area and has no alignment
// for it (leading blanks are dropped as the title is rich text), so the
// axis's own title is hidden and this item shows the text instead, in a band
// the chart keeps free below the axis labels, its right edge on the plot
// area's right edge whatever size the chart takes.

#include <QObject>

class QChart;
class QGraphicsSimpleTextItem;
class QValueAxis;

namespace kelmora::power_inductor {

class AxisEndTitle : public QObject {
public:
    /// Shows the title of `axis` (a horizontal axis of `chart`) at its right
    /// end, without its leading and trailing blanks, in the axis's title font
    /// and colour; the axis keeps its title text, not shown.
    AxisEndTitle(QChart* chart, QValueAxis* axis);

    /// The item that shows the title, in the chart's coordinates.
    QGraphicsSimpleTextItem* item() const { return item_; }

private:
    void place();

    QChart* chart_;
    QGraphicsSimpleTextItem* item_;
};

} // namespace kelmora::power_inductor
