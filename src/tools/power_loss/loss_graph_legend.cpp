// The legend of the loss density graph. Its texts are measured in the font
// the surface draws them in, so the legend stands clear of the plot however
// wide that font writes: the legend line of each graph starts a gap right of
// the plot's frame, its texts end at one right edge just past the widest of
// them, and their units stand out beyond it. A legend that would then run
// past the surface's right or bottom edge is written in a smaller size, as
// far as it must be.
#include "tools/power_loss/loss_graph_drawing.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/number_text.h"
#include "tools/power_loss/loss_graph_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace kelmora::power_loss {

namespace {

constexpr double kFrameRight = kGraphOriginX + 7000;
constexpr double kLegendGap = 120;  // from the plot's frame to the legend
constexpr double kEdgeGap = 60;     // from the legend to the surface's edge
constexpr double kLineLength = 500; // the graph's line
constexpr double kLineToText = 60;  // from the line to its grade label
constexpr double kLegendFontSize = 9;
constexpr double kSmallestFontSize = 0.5;
constexpr double kEntryPitch = 1000;

/// One text line of an entry: placed by `aligned`, written as `written`
/// (which may end in a unit standing out to the right).
struct LegendText {
    QString aligned;
    QString written;
};

struct LegendEntry {
    QColor colour;
    double y = 0; ///< the line's height, an absolute y
    std::array<LegendText, 3> texts;
};

std::vector<LegendEntry> entriesOf(const LossGraphSet& set, int lastGraph) {
    std::vector<LegendEntry> out;
    for (int i = 0; i <= lastGraph && i < kGraphSlots; ++i) {
        const LossGraph& g = set.graphs[static_cast<std::size_t>(i)];
        LegendEntry e;
        e.colour = GraphColour(i);
        e.y = kEntryPitch + kEntryPitch * i;
        const QString grade = ShownLabel(g.gradeLabel);
        const QString wave = ShownLabel(g.waveLabel);
        e.texts[0] = {grade, grade};
        if (g.isCustom != 0) {
            e.texts[1] = {wave, wave};
            const QString bias =
                QStringLiteral("bias ") + QString::fromStdString(Format(g.dcFlux, "#0.0#"));
            e.texts[2] = {bias, bias + QStringLiteral(" mT")};
        } else {
            const QString frequency = wave + blankLed(g.freqKHz);
            e.texts[1] = {frequency, frequency + QStringLiteral(" kHz")};
            const QString flux = blankLed(g.acFlux) + QStringLiteral("/") + blankLed(g.dcFlux);
            e.texts[2] = {flux, flux + QStringLiteral(" mT")};
        }
        out.push_back(e);
    }
    return out;
}

/// The extents of the legend in the canvas's current font size, user units.
struct LegendExtent {
    double aligned = 0;  ///< from the line's start to the texts' right edge
    double overhang = 0; ///< of the units beyond that edge
    double lineHeight = 0;
};

LegendExtent measure(const report::Canvas& c, const std::vector<LegendEntry>& entries) {
    LegendExtent e;
    for (const LegendEntry& entry : entries) {
        const double grade = c.textWidth(entry.texts[0].aligned);
        e.aligned = std::max(e.aligned, kLineLength + kLineToText + grade);
        for (const LegendText& t : entry.texts) {
            const double width = c.textWidth(t.aligned);
            e.aligned = std::max(e.aligned, width);
            e.overhang = std::max(e.overhang, c.textWidth(t.written) - width);
        }
        e.lineHeight = std::max(e.lineHeight, c.textHeight(entry.texts[0].aligned));
    }
    return e;
}

/// The right and bottom edges the legend must keep within, user units:
/// a gap inside the surface, or none on a canvas that does not know it.
QPointF roomOf(const report::Canvas& c) {
    const QSizeF surface = c.surfaceTwips();
    if (surface.isEmpty())
        return {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    const QPointF origin = c.toTwips({0, 0});
    const QSizeF perUnit = c.twipsPerUnit();
    return {(surface.width() - origin.x()) / perUnit.width() - kEdgeGap,
            (surface.height() - origin.y()) / perUnit.height() - kEdgeGap};
}

/// How far the legend must shrink to fit: 1 or more when it fits.
double fitOf(const LegendExtent& e, const QPointF& room, double lastY) {
    const double left = kFrameRight + kLegendGap;
    const double wide = (room.x() - left) / (e.aligned + e.overhang);
    // Three text lines from half a line above the entry's line; entries one pitch apart.
    const double tall = (room.y() - lastY) / (2.5 * e.lineHeight);
    const double apart = kEntryPitch / (3 * e.lineHeight);
    return std::min({wide, tall, apart});
}

/// Sets the largest font size, up to 9 points, in which the legend fits its
/// room, and returns the legend's extent in it.
LegendExtent fitFont(report::Canvas& c, const std::vector<LegendEntry>& entries) {
    const QPointF room = roomOf(c);
    const double lastY = entries.back().y;
    double size = kLegendFontSize;
    c.setFontSize(size);
    LegendExtent e = measure(c, entries);
    // Texts narrow about in proportion to their size; the line does not, so
    // a few rounds may be needed.
    for (int round = 0; round < 60 && size > kSmallestFontSize; ++round) {
        const double fit = fitOf(e, room, lastY);
        if (!(fit < 1))
            break;
        size = std::max(kSmallestFontSize, size * std::min(fit, 0.999));
        c.setFontSize(size);
        e = measure(c, entries);
    }
    return e;
}

} // namespace

void DrawLossLegend(GraphPen& p, const LossGraphSet& set, int lastGraph) {
    const std::vector<LegendEntry> entries = entriesOf(set, lastGraph);
    if (entries.empty())
        return;
    report::Canvas& c = p.canvas;
    const LegendExtent e = fitFont(c, entries);
    const double left = kFrameRight + kLegendGap;
    const double right = left + e.aligned;
    const double h = e.lineHeight;
    for (const LegendEntry& entry : entries) {
        c.setColor(entry.colour);
        c.line(left, entry.y, left + kLineLength, entry.y);
        double top = entry.y - h / 2;
        for (const LegendText& t : entry.texts) {
            c.moveTo(right - c.textWidth(t.aligned), top);
            c.print(t.written);
            top += h;
        }
    }
}

} // namespace kelmora::power_loss
