#pragma once
// The one drawing surface of the graphs, in the manner of a picture box or the
// printer object: a current position, a drawing colour, a line width, a font
// size, lines, points, text at the current position with its extents, pictures
// and clearing. Coordinates are twips from the top-left corner, or the units of
// a user scale set with setScale(). Tools draw only through this class, so the
// screen (PainterCanvas over a widget), the paper (PainterCanvas over a
// printer or a PDF) and tests (RecordingCanvas) run the same drawing code.

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace kelmora::report {

/// A colour written as the original's 32-bit value 0x00BBGGRR.
inline QColor colorFromBgr(quint32 bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

class Canvas {
public:
    virtual ~Canvas() = default;

    /// Scale (x1, y1)-(x2, y2): the user coordinates of the surface's top-left
    /// and bottom-right corners. `surface` is the surface's size in twips.
    void setScale(const QRectF& user, const QSizeF& surfaceTwips);
    /// The size of the whole surface in twips (a printer's printable area);
    /// empty when the canvas does not know it.
    QSizeF surfaceTwips() const { return surfaceTwips_; }
    void setSurfaceTwips(const QSizeF& size) { surfaceTwips_ = size; }
    /// A user scale in which a drawing of `extent` user units, from (0, 0),
    /// fills the surface as far as its proportions allow (a graph printed on
    /// the page). Does nothing on a canvas that does not know its surface.
    void fitToSurface(const QSizeF& extent);
    /// Back to twips from the top-left corner.
    void resetScale();
    /// Twips per user unit across and down.
    QSizeF twipsPerUnit() const { return twipsPerUnit_; }
    /// A point in user units as twips from the surface's top-left corner.
    QPointF toTwips(const QPointF& user) const;

    /// CurrentX, CurrentY in user units.
    void moveTo(double x, double y) { current_ = {x, y}; }
    double currentX() const { return current_.x(); }
    double currentY() const { return current_.y(); }

    /// Line (x1, y1)-(x2, y2) in the drawing colour; the current position
    /// becomes (x2, y2).
    void line(double x1, double y1, double x2, double y2);
    /// Line -(x, y): from the current position.
    void lineTo(double x, double y) { line(current_.x(), current_.y(), x, y); }
    /// PSet (x, y): one point in the drawing colour; it becomes the current position.
    void point(double x, double y);

    /// Print text with its top-left corner at the current position. Then, as
    /// Print does, the position goes to the left edge of the next text line;
    /// with `stay` (the trailing ";") it moves right by the text's width.
    void print(const QString& text, bool stay = false);
    /// TextWidth and TextHeight in user units, in the current font size.
    double textWidth(const QString& text) const;
    double textHeight(const QString& text) const;

    /// Paints a picture file into the rectangle (user units): scaled to fit it
    /// with its proportions kept, from its top-left corner; a width or height
    /// of 0 paints the picture at its own size. A picture that cannot be read
    /// paints nothing.
    void picture(const QString& path, double x, double y, double width, double height);

    /// ForeColor, DrawWidth (in pixels of 15 twips), FontSize (points).
    void setColor(const QColor& color);
    QColor color() const { return color_; }
    void setLineWidth(int width);
    int lineWidth() const { return lineWidth_; }
    void setFontSize(double points);
    double fontSize() const { return fontSize_; }

    /// Cls: clears the surface; the current position goes back to (0, 0).
    void clear();

protected:
    // The primitives, in user units as the tool gave them; toTwips() maps a
    // position onto the surface.
    virtual void drawLine(const QPointF& from, const QPointF& to) = 0;
    virtual void drawPoint(const QPointF& at) = 0;
    virtual void drawText(const QPointF& topLeft, const QString& text) = 0;
    /// Width and height of a text line in twips (not user units).
    virtual QSizeF measureText(const QString& text) const = 0;
    virtual void drawPicture(const QString& path, const QRectF& user) = 0;
    virtual void clearSurface() = 0;
    /// Told after every change of colour, line width or font size.
    virtual void stateChanged() {}
    /// Told after every change of the user scale.
    virtual void scaleChanged() {}

private:
    QSizeF surfaceTwips_;
    QPointF origin_{0, 0}; // user coordinates of the top-left corner
    QSizeF twipsPerUnit_{1, 1};
    QPointF current_{0, 0};
    QColor color_ = Qt::black;
    int lineWidth_ = 1;
    double fontSize_ = 10;
};

} // namespace kelmora::report
