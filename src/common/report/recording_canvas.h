#pragma once
// A canvas that draws nothing and records every drawing operation, in the user
// units the tool gave, with the colour, line width and font size in force.
// Text extents come from fixed metrics, so a test knows every position.

#include "common/report/canvas.h"

#include <QStringList>
#include <vector>

namespace kelmora::report {

struct CanvasOp {
    enum class Kind { Line, Point, Text, Picture, Clear };
    Kind kind = Kind::Line;
    QPointF from;      ///< line start, point, text top-left, picture top-left
    QPointF to;        ///< line end; for a picture its width and height
    QString text;      ///< text, or the picture's path
    QPointF fromTwips; ///< `from` on the surface, in twips from its top-left corner
    QPointF toTwips;   ///< `to` on the surface (for a picture: its size in twips)
    QColor color;
    int lineWidth = 1;
    double fontSize = 10;
    bool operator==(const CanvasOp&) const = default;
};

class RecordingCanvas : public Canvas {
public:
    /// Metrics in twips per point of font size: at 10 points a character is
    /// 120 twips wide and a text line 240 twips high.
    double charWidthPerPoint = 12;
    double lineHeightPerPoint = 24;

    std::vector<CanvasOp> ops;
    /// The ops of one kind, in order.
    std::vector<CanvasOp> opsOf(CanvasOp::Kind kind) const;
    /// The printed texts, in order.
    QStringList texts() const;
    /// Draws every recorded op again onto `target` (in twips), so that a
    /// window can keep a drawing and paint it whenever it is uncovered.
    void replay(Canvas& target) const;

protected:
    void drawLine(const QPointF& from, const QPointF& to) override;
    void drawPoint(const QPointF& at) override;
    void drawText(const QPointF& topLeft, const QString& text) override;
    QSizeF measureText(const QString& text) const override;
    void drawPicture(const QString& path, const QRectF& user) override;
    void clearSurface() override;

private:
    CanvasOp make(CanvasOp::Kind kind) const;
};

} // namespace kelmora::report
