#include "tools/power_loss/loss_graph_picture.h"

#include "common/report/painter_canvas.h"

#include <QPainter>

#include <exception>

namespace kelmora::power_loss {

LossGraphPicture::LossGraphPicture(std::function<const LossGraphSet&()> graphs, TextMeasure measure,
                                   QWidget* parent)
    : QWidget(parent), graphs_(std::move(graphs)), measure_(std::move(measure)) {
    setObjectName(QStringLiteral("Graph_Picture"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void LossGraphPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    report::PainterCanvas canvas(painter, report::PainterCanvas::screenUnitsPerTwip(), font());
    SetScreenLossGraphScale(canvas);
    GraphPen pen{canvas, measure_, Surface::Screen};
    // The graphs were checked when they were made or read, so a paint finds
    // nothing to refuse; should one still fail, the picture stays as drawn so far.
    try {
        DrawLossPicture(pen, graphs_());
    } catch (const std::exception&) {
    }
}

} // namespace kelmora::power_loss
