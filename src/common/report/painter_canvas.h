#pragma once
// The canvas over a QPainter: a widget's paintEvent, a QPrinter or a QPdfWriter.

#include "common/report/canvas.h"

#include <QFont>
#include <QPainter>

namespace kelmora::report {

class PainterCanvas : public Canvas {
public:
    /// `deviceUnitsPerTwip`: device units across and down per twip; `font`
    /// gives the family, its size is the canvas's font size (10 points at
    /// first). The painter must stay active for the canvas's lifetime.
    PainterCanvas(QPainter& painter, QSizeF deviceUnitsPerTwip, const QFont& font);

    /// For a widget: 15 twips to a pixel, the application's font.
    static QSizeF screenUnitsPerTwip() { return {1.0 / 15, 1.0 / 15}; }
    /// For a printer or a PDF: the device's resolution.
    static QSizeF deviceUnitsPerTwip(const QPaintDevice& device);

    /// Fill colour of clear().
    void setBackground(const QColor& color) { background_ = color; }

protected:
    void drawLine(const QPointF& from, const QPointF& to) override;
    void drawPoint(const QPointF& at) override;
    void drawText(const QPointF& topLeft, const QString& text) override;
    QSizeF measureText(const QString& text) const override;
    void drawPicture(const QString& path, const QRectF& user) override;
    void clearSurface() override;
    void stateChanged() override;

private:
    QPointF toDevice(const QPointF& user) const;
    QPainter& painter_;
    QSizeF unitsPerTwip_;
    QFont font_;
    QColor background_ = Qt::white;
};

} // namespace kelmora::report
