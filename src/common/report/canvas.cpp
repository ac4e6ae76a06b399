/*
 * Keeps the canvas's user scale, current position and drawing state, and turns the tools' calls
 * into the protected primitives that each concrete canvas draws. setScale and fitToSurface set an
 * origin and a twips-per-unit that toTwips applies to every position, and resetScale returns to
 * plain twips. Line, point and print move the current position after they draw. Every change of
 * state or scale is passed on to the subclass through stateChanged or scaleChanged.
 */
#include "common/report/canvas.h"

#include <algorithm>
#include <cmath>

namespace kelmora::report {

void Canvas::setScale(const QRectF& user, const QSizeF& surfaceTwips) {
    const double w = user.width();
    const double h = user.height();
    // A scale of no extent would divide by zero: it is ignored.
    if (w == 0 || h == 0 || !std::isfinite(w) || !std::isfinite(h))
        return;
    origin_ = user.topLeft();
    // Example: user (0, 0)-(100, 50) on a 14400 by 7200 twip surface gives 144 twips per unit
    // across and down; a reversed corner (x2 < x1) gives a negative width and so a mirrored axis.
    twipsPerUnit_ = QSizeF(surfaceTwips.width() / w, surfaceTwips.height() / h);
    scaleChanged();
}

void Canvas::fitToSurface(const QSizeF& extent) {
    const QSizeF surface = surfaceTwips_;
    if (surface.isEmpty() || !(extent.width() > 0) || !(extent.height() > 0))
        return;
    // Example: a surface of 14400 by 9600 twips and an extent of 100 by 50 give factors 144 and
    // 192; the smaller, 144, makes a scale of 100 by about 66.7 units, so the drawing fills the
    // width and leaves room below.
    const double factor =
        std::min(surface.width() / extent.width(), surface.height() / extent.height());
    if (!std::isfinite(factor) || factor <= 0)
        return;
    setScale(QRectF(0, 0, surface.width() / factor, surface.height() / factor), surface);
}

void Canvas::resetScale() {
    origin_ = {0, 0};
    twipsPerUnit_ = {1, 1};
    scaleChanged();
}

QPointF Canvas::toTwips(const QPointF& user) const {
    return {(user.x() - origin_.x()) * twipsPerUnit_.width(),
            (user.y() - origin_.y()) * twipsPerUnit_.height()};
}

void Canvas::line(double x1, double y1, double x2, double y2) {
    drawLine({x1, y1}, {x2, y2});
    current_ = {x2, y2};
}

void Canvas::point(double x, double y) {
    drawPoint({x, y});
    current_ = {x, y};
}

void Canvas::print(const QString& text, bool stay) {
    drawText(current_, text);
    // With `stay` the position moves right by the text's width in user units; otherwise it returns
    // to the scale's left edge, one text line down.
    if (stay)
        current_.rx() += textWidth(text);
    else
        current_ = {origin_.x(), current_.y() + textHeight(text)};
}

double Canvas::textWidth(const QString& text) const {
    // The absolute value keeps extents positive under a mirrored scale; for example, 1200 twips at
    // 120 twips per unit is 10 units.
    return measureText(text).width() / std::abs(twipsPerUnit_.width());
}

double Canvas::textHeight(const QString& text) const {
    return measureText(text).height() / std::abs(twipsPerUnit_.height());
}

void Canvas::picture(const QString& path, double x, double y, double width, double height) {
    drawPicture(path, QRectF(x, y, width, height));
}

void Canvas::setColor(const QColor& color) {
    color_ = color;
    stateChanged();
}

void Canvas::setLineWidth(int width) {
    // Widths below 1 are raised to 1.
    lineWidth_ = width < 1 ? 1 : width;
    stateChanged();
}

void Canvas::setFontSize(double points) {
    // A size that is zero, negative or not finite leaves the old size, but the subclass is still
    // told.
    if (points > 0 && std::isfinite(points))
        fontSize_ = points;
    stateChanged();
}

void Canvas::clear() {
    // Only the surface and the position are reset; the scale, colour, line width and font size
    // stay.
    clearSurface();
    current_ = {0, 0};
}

} // namespace kelmora::report
