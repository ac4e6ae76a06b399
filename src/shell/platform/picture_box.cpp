/*
 * Holds what tools draw as recorded operations and replays them onto a fresh screen canvas at each
 * paint, so the drawing survives the widget being covered.
 */
#include "shell/platform/picture_box.h"

#include "common/report/painter_canvas.h"

#include <QPainter>

namespace kelmora::platform {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void PictureBox::clearDrawing() {
    // With no recorded operations, the next paint shows only the white background.
    canvas_.ops.clear();
    canvas_.moveTo(0, 0);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    report::PainterCanvas screen(painter, report::PainterCanvas::screenUnitsPerTwip(), font());
    canvas_.replay(screen);
}

} // namespace kelmora::platform
