#include "common/report/recording_canvas.h"

#include <QStringList>

namespace kelmora::report {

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
    ops.push_back(op);
}

void RecordingCanvas::drawPoint(const QPointF& at) {
    CanvasOp op = make(CanvasOp::Kind::Point);
    op.from = at;
    ops.push_back(op);
}

void RecordingCanvas::drawText(const QPointF& topLeft, const QString& text) {
    CanvasOp op = make(CanvasOp::Kind::Text);
    op.from = topLeft;
    op.text = text;
    ops.push_back(op);
}

QSizeF RecordingCanvas::measureText(const QString& text) const {
    return {charWidthPerPoint * fontSize() * text.size(), lineHeightPerPoint * fontSize()};
}

void RecordingCanvas::drawPicture(const QString& path, const QRectF& user) {
    CanvasOp op = make(CanvasOp::Kind::Picture);
    op.from = user.topLeft();
    op.to = QPointF(user.width(), user.height());
    op.text = path;
    ops.push_back(op);
}

void RecordingCanvas::clearSurface() {
    ops.push_back(make(CanvasOp::Kind::Clear));
}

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
