/*
 * Draws the canvas primitives with a QPainter. A user position goes to twips through
 * Canvas::toTwips, then to device units through unitsPerTwip_. stateChanged keeps the painter's
 * pen and font in step with the canvas's colour, line width and font size. The constructor runs
 * it, so the first drawing already has them. Text is measured in the device's font metrics and
 * handed back in twips, which the base class turns into user units.
 */
#include "common/report/painter_canvas.h"

#include "common/report/picture_file.h"
#include <QFontMetricsF>

#include <QImage>
#include <QPaintDevice>
#include <QPen>

namespace kelmora::report {

namespace {
constexpr double kTwipsPerInch = 1440;
constexpr double kTwipsPerPixel = 15; // one line-width step: a screen pixel
} // namespace

PainterCanvas::PainterCanvas(QPainter& painter, QSizeF deviceUnitsPerTwip, const QFont& font)
    : painter_(painter), unitsPerTwip_(deviceUnitsPerTwip), font_(font) {
    stateChanged();
}

QSizeF PainterCanvas::deviceUnitsPerTwip(const QPaintDevice& device) {
    // Example: a 600 dpi device gives 600 / 1440, about 0.417 device units per twip.
    return {device.logicalDpiX() / kTwipsPerInch, device.logicalDpiY() / kTwipsPerInch};
}

QPointF PainterCanvas::toDevice(const QPointF& user) const {
    const QPointF twips = toTwips(user);
    return {twips.x() * unitsPerTwip_.width(), twips.y() * unitsPerTwip_.height()};
}

void PainterCanvas::stateChanged() {
    QPen pen(color());
    // Each width step is 15 twips. Width 2 is 2 pixels on screen (2 * 15 / 15) and 12.5 units at
    // 600 dpi.
    pen.setWidthF(lineWidth() * kTwipsPerPixel * unitsPerTwip_.width());
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
    font_.setPointSizeF(fontSize());
    painter_.setFont(font_);
}

void PainterCanvas::drawLine(const QPointF& from, const QPointF& to) {
    painter_.drawLine(toDevice(from), toDevice(to));
}

void PainterCanvas::drawPoint(const QPointF& at) {
    painter_.drawPoint(toDevice(at));
}

void PainterCanvas::drawText(const QPointF& topLeft, const QString& text) {
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    // QPainter places text on its baseline, so the ascent is added to put the text's top at the
    // canvas position.
    painter_.drawText(toDevice(topLeft) + QPointF(0, metrics.ascent()), text);
}

QSizeF PainterCanvas::measureText(const QString& text) const {
    // A copy of the font with the canvas's size, so measuring never changes the painter's font.
    QFont font = font_;
    font.setPointSizeF(fontSize());
    const QFontMetricsF metrics(font, painter_.device());
    // Device units are divided back into twips, as Canvas::textWidth and textHeight expect.
    return {metrics.horizontalAdvance(text) / unitsPerTwip_.width(),
            metrics.height() / unitsPerTwip_.height()};
}

void PainterCanvas::drawPicture(const QString& path, const QRectF& user) {
    const QPointF topLeft = toDevice(user.topLeft());
    // The box's extent in device units; it is negative on a mirrored axis.
    const QPointF extent = toDevice(user.bottomRight()) - topLeft;
    QImage image;
    QSizeF shown;
    if (user.width() == 0 || user.height() == 0) {
        // The picture's own size, 15 twips to a pixel.
        image = readPictureToFit(path, {});
        // Each picture pixel becomes 15 twips, then device units.
        shown = QSizeF(image.width() * kTwipsPerPixel * unitsPerTwip_.width(),
                       image.height() * kTwipsPerPixel * unitsPerTwip_.height());
    } else {
        // Scaled to fit the box with its proportions, from its top-left corner.
        image = readPictureToFit(path, QSizeF(extent.x(), extent.y()).toSize());
        // The image read may already fit the box. Scaling its size into the box again keeps its
        // proportions whichever way the reader sized it.
        shown = QSizeF(image.size()).scaled(QSizeF(extent.x(), extent.y()), Qt::KeepAspectRatio);
    }
    // A file that cannot be read draws nothing.
    if (image.isNull())
        return;
    painter_.drawImage(QRectF(topLeft, shown), image);
}

void PainterCanvas::clearSurface() {
    // Fills the painter's whole window with the background; pen and font are left as they are.
    painter_.fillRect(painter_.window(), background_);
}

} // namespace kelmora::report
