/*
 * Records each primitive as a CanvasOp stamped with the colour, line width and font size then in
 * force. Each op keeps both the tool's user units and their twips on the surface. Text is measured
 * from the fixed per-point metrics instead of a font. replay draws the ops onto another canvas in
 * twips, so that canvas's own scale at the time of the call plays no part.
 */
#include "common/report/recording_canvas.h"

#include <QStringList>

namespace kelmora::report {

// Stamps the op with the drawing state at the moment of the call.
CanvasOp RecordingCanvas::make(CanvasOp::Kind kind) const {
    CanvasOp op;
    op.kind = kind;
    op.color = color();
    op.lineWidth = lineWidth();
    op.fontSize = fontSize();
    return op;
}

void RecordingCanvas::drawLine(const QPointF& from, const QPointF& to) {
    CanvasOp op = make(CanvasOp::Kind::Line);
    op.from = from;
    op.to = to;
    // Twips are taken with the scale in force when drawn, so a later scale change does not move
    // recorded ops.
    op.fromTwips = toTwips(from);
    op.toTwips = toTwips(to);
    ops.push_back(op);
}

void RecordingCanvas::drawPoint(const QPointF& at) {
    CanvasOp op = make(CanvasOp::Kind::Point);
    op.from = at;
    op.fromTwips = toTwips(at);
    ops.push_back(op);
}

void RecordingCanvas::drawText(const QPointF& topLeft, const QString& text) {
    CanvasOp op = make(CanvasOp::Kind::Text);
    op.from = topLeft;
    op.fromTwips = toTwips(topLeft);
    op.text = text;
    ops.push_back(op);
}

QSizeF RecordingCanvas::measureText(const QString& text) const {
    // Example: "abc" at 10 points is 12 * 10 * 3 = 360 twips wide and 240 twips high. The count is
    // of UTF-16 units.
    return {charWidthPerPoint * fontSize() * text.size(), lineHeightPerPoint * fontSize()};
}

void RecordingCanvas::drawPicture(const QString& path, const QRectF& user) {
    CanvasOp op = make(CanvasOp::Kind::Picture);
    op.from = user.topLeft();
    op.to = QPointF(user.width(), user.height());
    op.fromTwips = toTwips(user.topLeft());
    // For a picture, toTwips holds its size, not its far corner. A width or height of 0 stays 0,
    // so replay paints it at its own size.
    op.toTwips = toTwips(user.bottomRight()) - op.fromTwips;
    op.text = path;
    ops.push_back(op);
}

void RecordingCanvas::clearSurface() {
    ops.push_back(make(CanvasOp::Kind::Clear));
}

// Returns copies, in recording order.
std::vector<CanvasOp> RecordingCanvas::opsOf(CanvasOp::Kind kind) const {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : ops)
        if (op.kind == kind)
            out.push_back(op);
    return out;
}

QStringList RecordingCanvas::texts() const {
    QStringList out;
    for (const CanvasOp& op : ops)
        if (op.kind == CanvasOp::Kind::Text)
            out << op.text;
    return out;
}

} // namespace kelmora::report

namespace kelmora::report {

void RecordingCanvas::replay(Canvas& target) const {
    // With the scale reset, each op's twips land at the same place on the target's surface.
    target.resetScale();
    for (const CanvasOp& op : ops) {
        // Each op carries its own state, so the state is set again before every op.
        target.setColor(op.color);
        target.setLineWidth(op.lineWidth);
        target.setFontSize(op.fontSize);
        switch (op.kind) {
        case CanvasOp::Kind::Line:
            target.line(op.fromTwips.x(), op.fromTwips.y(), op.toTwips.x(), op.toTwips.y());
            break;
        case CanvasOp::Kind::Point:
            target.point(op.fromTwips.x(), op.fromTwips.y());
            break;
        case CanvasOp::Kind::Text:
            target.moveTo(op.fromTwips.x(), op.fromTwips.y());
            // `stay` leaves the position beside the text; it was just set by moveTo.
            target.print(op.text, true);
            break;
        case CanvasOp::Kind::Picture:
            target.picture(op.text, op.fromTwips.x(), op.fromTwips.y(), op.toTwips.x(),
                           op.toTwips.y());
            break;
        case CanvasOp::Kind::Clear:
            target.clear();
            break;
        }
    }
}

} // namespace kelmora::report
