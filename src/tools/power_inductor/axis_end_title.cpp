#include "tools/power_inductor/axis_end_title.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QValueAxis>

#include <cmath>

namespace kelmora::power_inductor {

namespace {

// Between the axis labels and the title.
constexpr int kTitleGap = 2;

} // namespace

AxisEndTitle::AxisEndTitle(QChart* chart, QValueAxis* axis)
    : QObject(chart), chart_(chart),
      item_(new QGraphicsSimpleTextItem(axis->titleText().trimmed(), chart)) {
    item_->setFont(axis->titleFont());
    item_->setBrush(axis->titleBrush());
    item_->setZValue(1); // over the chart's background
    axis->setTitleVisible(false);
    // The hidden title takes no room, so the chart keeps a band for this one.
    const int band = static_cast<int>(std::ceil(QFontMetricsF(item_->font()).height())) + kTitleGap;
    QMargins margins = chart->margins();
    margins.setBottom(margins.bottom() + band);
    chart->setMargins(margins);
    connect(chart, &QChart::plotAreaChanged, this, [this] { place(); });
    connect(chart, &QGraphicsWidget::geometryChanged, this, [this] { place(); });
    place();
}

void AxisEndTitle::place() {
    // The axis labels end where the chart's margin begins; the title stands
    // in the band of that margin kept for it, flush with the plot area's right.
    qreal left = 0, top = 0, right = 0, bottom = 0;
    if (QGraphicsLayout* layout = chart_->layout())
        layout->getContentsMargins(&left, &top, &right, &bottom);
    const qreal contentsBottom = chart_->rect().bottom() - bottom - chart_->margins().bottom();
    const QRectF text = item_->boundingRect();
    item_->setPos(chart_->plotArea().right() - text.width(), contentsBottom + kTitleGap);
}

} // namespace kelmora::power_inductor
