/*
 * Draws the graph through a report::Canvas in fixed drawing units. DrawTrafoGraph fills a Plot
 * with the canvas, the top-left corner of the plot area and the flyback flag, then draws the grid,
 * the frequency axis with the title, the value scales, the curves and the legend, in that order.
 * The plot area is 5500 × 4500 units, split into ten columns of 550 and ten rows of 450. The 500
 * curve segments are 11 units wide each, so 50 points span one column. The legend sets no font
 * size, so its texts use the 9 points left by drawValueAxes.
 */
#include "tools/core_selection/trafo_graph_drawing.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/number_text.h"

#include <cmath>

namespace kelmora::coresel {

namespace {

const QColor kGrey(192, 192, 192);
const QColor kFluxRed(255, 0, 0);
const QColor kPowerBlue(0, 0, 255);
const QColor kDutyGreen(0, 128, 0);
// The duty value at the top of the plot. The duty scale runs from 0.6 down to 0 in steps of 0.06.
constexpr double kDutyScale = 0.6;

// The canvas and the top-left corner of the plot area. flyback adds the duty scale, the duty
// curve, the duty legend entry and the airgap in the title.
struct Plot {
    report::Canvas& c;
    double left;
    double top;
    bool flyback;
};

// Draws ten vertical lines (the tenth lies on the right edge) and nine horizontal lines in grey,
// then the black frame over them.
void drawGrid(Plot& p) {
    p.c.setColor(kGrey);
    for (int k = 1; k <= 10; ++k)
        p.c.line(p.left + 550 * k, p.top, p.left + 550 * k, p.top + 4500);
    for (int k = 1; k <= 9; ++k)
        p.c.line(p.left, p.top + 450 * k, p.left + 5500, p.top + 450 * k);
    p.c.setColor(Qt::black);
    p.c.line(p.left, p.top, p.left, p.top + 4500);
    p.c.line(p.left, p.top + 4500, p.left + 5500, p.top + 4500);
    p.c.line(p.left + 5500, p.top + 4500, p.left + 5500, p.top);
    p.c.line(p.left + 5500, p.top, p.left, p.top);
}

void printAt(report::Canvas& c, double x, double y, const QString& text) {
    c.moveTo(x, y);
    c.print(text);
}

void drawFrequencyAxis(Plot& p, const FrequencyRange& range, const GraphTitle& title) {
    p.c.setFontSize(9);
    printAt(p.c, p.left + 2500, p.top + 5000, QStringLiteral("f (kHz)"));
    // Labels every 50th point, so each label sits on a vertical grid line and k = 10 is point 500,
    // the last one. For example, startHz 25000 and stepHz 150 give labels at 25, 32.5, … 100 kHz.
    for (int k = 0; k <= 10; ++k) {
        const std::int64_t hz = range.startHz + 50 * k * range.stepHz;
        const QString label = QString::fromStdString(GeneralNumber(static_cast<double>(hz) / 1000));
        printAt(p.c, p.left + 550 * k - p.c.textWidth(label) / 2, p.top + 4600, label);
    }
    QString text = QStringLiteral("Core: ") + title.core + QStringLiteral("    ") +
                   QStringLiteral("Ferrite: ") + title.grade;
    if (p.flyback)
        text += QStringLiteral("     ") + QStringLiteral("Airgap: ") +
                QString::number(title.gapUm) + QStringLiteral(" ") + QStringLiteral("\u00B5m");
    // Measured before the font grows to 13 points, so the title sits as designed.
    const double width = p.c.textWidth(text);
    p.c.setFontSize(13);
    printAt(p.c, p.left + 2100 - width / 2, p.top - 700, text);
}

// Right-aligns the text so that it ends offset units left of the plot edge.
void drawScaleLabel(Plot& p, double offset, const QString& text, double y, const QColor& colour) {
    p.c.setFontSize(9);
    p.c.setColor(colour);
    printAt(p.c, p.left - offset - p.c.textWidth(text), y, text);
}

// Draws eleven rows of labels, one on each horizontal grid line, counting down from the scale at
// the top. Scales from RoundUpScale are multiples of 10, so the tenth of a scale divides exactly
// and the bottom row reads 0. For example, 300 gives 300, 270, … 0.
void drawValueAxes(Plot& p, std::int64_t powerScale, std::int64_t fluxScale) {
    const std::int64_t dP = powerScale / 10;
    const std::int64_t dB = fluxScale / 10;
    std::int64_t power = powerScale;
    std::int64_t flux = fluxScale;
    double duty = kDutyScale;
    // Centres the first label vertically on the top edge of the plot.
    double y = std::nearbyint(p.top - p.c.textHeight(QString::number(powerScale)) / 2);
    for (int row = 0; row < 11; ++row) {
        drawScaleLabel(p, 100, QString::number(power), y, kPowerBlue);
        drawScaleLabel(p, 600, QString::number(flux), y, kFluxRed);
        if (p.flyback) {
            drawScaleLabel(p, 1100, QString::fromStdString(Format(duty, "#0.0##")), y, kDutyGreen);
            duty -= 0.06;
        }
        power -= dP;
        flux -= dB;
        y += 450;
    }
    p.c.setFontSize(9);
    p.c.setColor(kFluxRed);
    printAt(p.c, p.left - 900, p.top - 400, QStringLiteral("Bpeak"));
    p.c.setColor(kPowerBlue);
    printAt(p.c, p.left - 300, p.top - 400, QStringLiteral("Pthr"));
    if (p.flyback) {
        p.c.setColor(kDutyGreen);
        printAt(p.c, p.left - 1400, p.top - 400, QStringLiteral("Duty"));
    }
}

// start and end are fractions of the scale: 0 lies on the bottom edge and 1 on the top edge. The y
// coordinate is flipped because canvas y grows downward.
void drawSegment(Plot& p, double start, double end, int k, const QColor& colour) {
    p.c.setColor(colour);
    p.c.line(p.left + 11 * k, p.top + 4500 - 4500 * start, p.left + 11 * k + 11,
             p.top + 4500 - 4500 * end);
}

void drawCurves(Plot& p, const GraphData& d) {
    const double ps = static_cast<double>(d.powerScale);
    const double bs = static_cast<double>(d.fluxScale);
    for (int k = 0; k < kGraphPointCount - 1; ++k) {
        const GraphPoint& a = d.points[static_cast<std::size_t>(k)];
        const GraphPoint& b = d.points[static_cast<std::size_t>(k + 1)];
        // A segment with either end not computed is left out, which leaves a gap in all the curves
        // there.
        if (!a.computed || !b.computed)
            continue;
        // b is in tesla and the flux scale is in mT, hence the factor 1000. For example, 0.2 T on
        // a 300 mT scale lies at 200 / 300 ≈ 0.67 of the height.
        drawSegment(p, 1000 * a.b / bs, 1000 * b.b / bs, k, kFluxRed);
        drawSegment(p, a.pthr / ps, b.pthr / ps, k, kPowerBlue);
        if (p.flyback)
            drawSegment(p, a.duty / kDutyScale, b.duty / kDutyScale, k, kDutyGreen);
    }
}

// Draws a short line in the curve's colour right of the plot, with its name vertically centred
// after it.
void drawLegendEntry(Plot& p, const QString& name, double offset, const QColor& colour) {
    p.c.setColor(colour);
    p.c.line(p.left + 6000, p.top + offset, p.left + 6500, p.top + offset);
    printAt(p.c, p.left + 6550, p.top + offset - p.c.textHeight(name) / 2, name);
}

void drawLegend(Plot& p) {
    drawLegendEntry(p, QStringLiteral("Bpeak (mT)"), 500, kFluxRed);
    drawLegendEntry(p, QStringLiteral("Pthr (W)"), 1500, kPowerBlue);
    if (p.flyback)
        drawLegendEntry(p, QStringLiteral("Dutyfactor"), 2500, kDutyGreen);
}

} // namespace

int GraphLeft(ConverterType type) {
    // Flyback needs room for a third scale column, the duty.
    return type == ConverterType::Flyback ? 1500 : 1000;
}

void DrawTrafoGraph(report::Canvas& canvas, const GraphData& data, ConverterType type,
                    const GraphTitle& title) {
    Plot p{canvas, static_cast<double>(GraphLeft(type)), kGraphTop, type == ConverterType::Flyback};
    drawGrid(p);
    drawFrequencyAxis(p, data.range, title);
    drawValueAxes(p, data.powerScale, data.fluxScale);
    drawCurves(p, data);
    drawLegend(p);
}

QSizeF TrafoGraphExtent() {
    // The 9375 × 5775 twip box divided by the twips per unit gives about 9648 × 6458 units, wide
    // enough for the legend texts and tall enough for the title above the plot.
    return {9375 / 0.9716522, 5775 / 0.8942179};
}

void SetScreenGraphScale(report::Canvas& canvas) {
    canvas.setScale(QRectF(QPointF(0, 0), TrafoGraphExtent()), QSizeF(9375, 5775));
}

} // namespace kelmora::coresel
