/*
 * Draws the loss graph on a report::Canvas in fixed design units: a 7000 × 4500 plot at
 * kGraphOriginX/Y, a grey grid of 15 × 10 cells, temperature labels 0..140, value labels from
 * axisMax down to 0, and one coloured line per pair of neighbouring curve points. Curve values are
 * divided by axisMax, so 0..1 spans the plot height. SetScreenLossGraphScale fits the design to a
 * screen picture, and StretchedTextMeasure rescales text sizes to the same stretch.
 */
#include "tools/power_loss/loss_graph_drawing.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/number_text.h"
#include "tools/power_loss/loss_graph_texts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelmora::power_loss {

namespace {

constexpr double kX0 = kGraphOriginX;
constexpr double kY0 = kGraphOriginY;
constexpr double kPlotWidth = 7000;
constexpr double kPlotHeight = 4500;
const QColor kGridGrey(192, 192, 192);

void printAt(report::Canvas& c, double x, double y, const QString& text) {
    c.moveTo(x, y);
    c.print(text);
}

double widthOf(const GraphPen& p, const QString& text) {
    return p.measure(text).width();
}

double heightOf(const GraphPen& p, const QString& text) {
    return p.measure(text).height();
}

// 16-bit rounding, halves to even, held within range instead of overflowing.
int rounded16(double v) {
    // NaN becomes 0. Values beyond the 16-bit range are pinned to its limits, e.g. 40000 gives
    // 32767.
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v);
    return static_cast<int>(std::clamp(r, static_cast<double>(std::numeric_limits<qint16>::min()),
                                       static_cast<double>(std::numeric_limits<qint16>::max())));
}

void printAxisLabel(GraphPen& p, const QString& text, double y) {
    p.canvas.setFontSize(9);
    p.canvas.setColor(Qt::black);
    const double gap = p.surface == Surface::Printer ? 150 : 50;
    printAt(p.canvas, kX0 - widthOf(p, text) - gap, y, text);
}

} // namespace

QColor GraphColour(int graph) {
    return report::colorFromBgr(kGraphColours[static_cast<std::size_t>(graph)]);
}

TextMeasure FixedTextMeasure(double charWidth, double lineHeight) {
    return [charWidth, lineHeight](const QString& text) {
        return QSizeF(charWidth * static_cast<double>(text.size()), lineHeight);
    };
}

void DrawLossGrid(GraphPen& p) {
    report::Canvas& c = p.canvas;
    c.setColor(kGridGrey);
    // Vertical lines every 500 units mark 10 °C, i.e. ten points at 50 units each in
    // DrawLossSegment. Horizontal lines every 450 units split the height into ten steps.
    for (int k = 1; k <= 14; ++k)
        c.line(kX0 + 500 * k, kY0, kX0 + 500 * k, kY0 + kPlotHeight);
    for (int k = 1; k <= 9; ++k)
        c.line(kX0, kY0 + 450 * k, kX0 + kPlotWidth, kY0 + 450 * k);
    c.setColor(Qt::black);
    c.line(kX0, kY0, kX0, kY0 + kPlotHeight);
    c.line(kX0, kY0 + kPlotHeight, kX0 + kPlotWidth, kY0 + kPlotHeight);
    c.line(kX0 + kPlotWidth, kY0 + kPlotHeight, kX0 + kPlotWidth, kY0);
    c.line(kX0 + kPlotWidth, kY0, kX0, kY0);
}

void DrawLossAxes(GraphPen& p) {
    report::Canvas& c = p.canvas;
    c.setColor(Qt::black);
    c.setFontSize(9);
    printAt(c, kX0 + 2750, kY0 + 5000, QStringLiteral("Temperature (\u00B0C)"));
    for (int i = 0; i <= 14; ++i) {
        const QString label = blankLed(10 * i);
        // Each label is centred under its grid line by subtracting half its measured width.
        printAt(c, kX0 + 500 * i - widthOf(p, label) / 2, kY0 + 4600, label);
    }
    const QString title = QStringLiteral("Curve of power loss density (kW/m\u00B3 or mW/cm\u00B3)");
    const double width = widthOf(p, title);
    c.setFontSize(13);
    printAt(c, kX0 + 2750 - width / 2, kY0 - 700, title);
}

void DrawLossValueAxis(GraphPen& p, double& max) {
    // A zero maximum is replaced by 10 in the caller's variable, so the labels run 10..0 instead
    // of all zeros.
    if (max == 0)
        max = 10;
    const double step = max / 10;
    // Above 1e7 the labels use E notation ("0.0e+00"); at or below it they show the floored value.
    const bool exponent = max > 1e7;
    // The first label is raised by half its height so it centres on the top border; each following
    // label is one 450-unit grid row lower.
    double y = rounded16(kY0 - heightOf(p, blankLed(max)) / 2);
    for (int i = 0; i <= 10; ++i) {
        // Each grid line's own value: counting down by repeated subtraction
        // drifts below the last step for large maxima.
        const double v = i == 0 ? max : (10 - i) * step;
        const QString label =
            exponent ? QString::fromStdString(Format(v, "0.0e+00")) : blankLed(std::floor(v));
        printAxisLabel(p, label, y);
        y += 450;
    }
}

int LossAxisY(double v) {
    // v is a fraction of axisMax: 0 maps to the bottom border kY0 + 4500, 1 to the top kY0, and
    // 0.5 to kY0 + 2250.
    return rounded16((kY0 + kPlotHeight) - kPlotHeight * v);
}

void DrawLossSegment(GraphPen& p, double a, double b, int j, const QColor& colour) {
    p.canvas.setColor(colour);
    p.canvas.line(kX0 + 50 * j, LossAxisY(a), kX0 + 50 * j + 50, LossAxisY(b));
}

void DrawLossCurves(GraphPen& p, const LossGraphSet& set, int lastGraph) {
    for (int i = 0; i <= lastGraph && i < kGraphSlots; ++i) {
        const LossCurve& points = set.curves[static_cast<std::size_t>(i)];
        for (int j = 0; j < kComputedPoints - 1; ++j) {
            double a = 0;
            double b = 0;
            // With axisMax 0, every curve is drawn flat along the bottom instead of dividing by
            // zero.
            if (set.axisMax != 0) {
                a = points[static_cast<std::size_t>(j)] / set.axisMax;
                b = points[static_cast<std::size_t>(j + 1)] / set.axisMax;
            }
            DrawLossSegment(p, a, b, j, GraphColour(i));
        }
    }
}

void RedrawLossCurves(GraphPen& p, LossGraphSet& set) {
    if (set.graphCount <= 0)
        return;
    const int last = set.graphCount - 1;
    DrawLossCurves(p, set, last);
    DrawLossValueAxis(p, set.axisMax);
    DrawLossLegend(p, set, last);
}

void DrawLossPicture(GraphPen& p, const LossGraphSet& set) {
    DrawLossGrid(p);
    DrawLossAxes(p);
    // A copy is drawn so that the value axis's replacement of a zero maximum does not reach the
    // caller's const set.
    LossGraphSet shown = set;
    RedrawLossCurves(p, shown);
}

void SetScreenLossGraphScale(report::Canvas& canvas, QSizeF pictureTwips) {
    const QSizeF designed = kLossPictureTwips;
    canvas.setSurfaceTwips(pictureTwips);
    // Maps the designed picture, converted from twips to units with the screen's twips per unit,
    // onto the actual picture size. The same design coordinates therefore fill any picture size.
    canvas.setScale(QRectF(0, 0, designed.width() / kScreenTwipsPerUnit.width(),
                           designed.height() / kScreenTwipsPerUnit.height()),
                    pictureTwips);
}

TextMeasure StretchedTextMeasure(TextMeasure measure, const report::Canvas& canvas) {
    const QSizeF perUnit = canvas.twipsPerUnit();
    // across and down are the ratios of the screen's twips per unit to the canvas's current ones;
    // every measured size is multiplied by them.
    const double across = kScreenTwipsPerUnit.width() / perUnit.width();
    const double down = kScreenTwipsPerUnit.height() / perUnit.height();
    return [measure = std::move(measure), across, down](const QString& text) {
        const QSizeF size = measure(text);
        return QSizeF(size.width() * across, size.height() * down);
    };
}

} // namespace kelmora::power_loss
