#include "tools/power_loss/loss_graph_picture.h"

#include "common/report/painter_canvas.h"
#include "tools/power_loss/screen_twips.h"

#include <QPainter>

#include <exception>

namespace kelmora::power_loss {

namespace {

QSize designedSize() {
    return (kLossPictureTwips / kTwipsPerPixel).toSize();
}

} // namespace

LossGraphPicture::LossGraphPicture(std::function<const LossGraphSet&()> graphs, TextMeasure measure,
                                   QWidget* parent)
    : QWidget(parent), graphs_(std::move(graphs)), measure_(std::move(measure)) {
    setObjectName(QStringLiteral("Graph_Picture"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // Never smaller than designed; the room a larger window gives goes to the graph.
    setMinimumSize(designedSize());
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize LossGraphPicture::sizeHint() const {
    return designedSize();
}

void LossGraphPicture::drawOn(report::Canvas& canvas) const {
    SetScreenLossGraphScale(canvas, QSizeF(size()) * kTwipsPerPixel);
    const TextMeasure measure = StretchedTextMeasure(measure_, canvas);
    GraphPen pen{canvas, measure, Surface::Screen};
    DrawLossPicture(pen, graphs_());
}

void LossGraphPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    report::PainterCanvas canvas(painter, report::PainterCanvas::screenUnitsPerTwip(), font());
    // The graphs were checked when they were made or read, so a paint finds
    // nothing to refuse; should one still fail, the picture stays as drawn so far.
    try {
        drawOn(canvas);
    } catch (const std::exception&) {
    }
}

} // namespace kelmora::power_loss
