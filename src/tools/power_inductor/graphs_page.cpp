/*
 * Draws the printed Graphs page in twips: a text block of labels, current and stored entries, then
 * one framed chart per tab. The charts are laid out in a two-column grid. Each chart reads its
 * current series and, when `hasStored` is set, its stored series from the sheet. It fits
 * round-ticked axes to the combined range of both series, then draws a legend and the curves in
 * the current and stored colours. Drawing calls leave the canvas black at line width 1, which the
 * next chart relies on.
 */
#include "tools/power_inductor/graphs_page.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace kelmora::power_inductor {

namespace {

// Vertical spacing of the block's rows, so block row r prints at y = r * 250.
constexpr double kRowHeight = 250;
// Left edges of the block's label, current and stored columns.
constexpr double kLabelX = 0, kCurrentX = 2500, kStoredX = 5500;
// The chart grid starts below the block; column and row pitch are size plus gap, 5400 across and
// 5300 down.
constexpr double kChartTop = 3500, kChartWidth = 5100, kChartHeight = 5000, kChartGap = 300;

struct Axis {
    double low = 0, high = 1, step = 1;
};

/// A range with round ticks: about five steps of 1, 2 or 5 times a power of ten.
Axis niceAxis(double low, double high) {
    // An empty or inverted range (for example a single point) is widened by one on each side, so
    // the step below is positive.
    if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    // Example: low 0 and high 7 give raw 1.4 and magnitude 1, so step 2 is the first of 1, 2 and 5
    // that reaches it; the axis becomes 0 to 8 in steps of 2.
    const double raw = (high - low) / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * magnitude;
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * magnitude) {
            step = m * magnitude;
            break;
        }
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

QString tickText(double v, double step) {
    // Snapping to the step and zeroing anything within a millionth of a step removes residue left
    // by repeated additions, such as 1e-17 printed instead of 0.
    const double rounded = std::round(v / step) * step;
    return QString::number(std::abs(rounded) < step / 1e6 ? 0.0 : rounded, 'g', 6);
}

std::vector<QPointF> seriesPoints(const GraphSheet& g, const SheetChart& c, int series) {
    std::vector<QPointF> out;
    // Each series takes two adjacent columns, x then y: series 0 uses xColumn and xColumn+1,
    // series 1 uses xColumn+2 and xColumn+3.
    const int x = c.xColumn + 2 * series;
    for (int row = kFirstDataRow; row <= c.lastRow; ++row) {
        double vx = 0, vy = 0;
        // A row is skipped unless both of its cells yield a value.
        if (g.value(row, x, vx) && g.value(row, x + 1, vy))
            out.emplace_back(vx, vy);
    }
    return out;
}

void rectangle(report::Canvas& canvas, const QRectF& r) {
    // Draws a closed outline as one line followed by three joined segments back to the top-left
    // corner.
    canvas.line(r.left(), r.top(), r.right(), r.top());
    canvas.lineTo(r.right(), r.bottom());
    canvas.lineTo(r.left(), r.bottom());
    canvas.lineTo(r.left(), r.top());
}

void printAt(report::Canvas& canvas, double x, double y, const QString& s) {
    canvas.moveTo(x, y);
    canvas.print(s);
}

void drawBlock(report::Canvas& canvas, const GraphSheet& g) {
    canvas.setFontSize(9);
    for (int r = 0; r < kBlockRows; ++r) {
        const auto u = static_cast<std::size_t>(r);
        const double y = r * kRowHeight;
        // Empty cells print nothing; current and stored entries are printed through `shownEntry`.
        if (!g.labels[u].isEmpty())
            printAt(canvas, kLabelX, y, g.labels[u]);
        if (!g.current[u].isEmpty())
            printAt(canvas, kCurrentX, y, shownEntry(g.current[u]));
        if (!g.stored[u].isEmpty())
            printAt(canvas, kStoredX, y, shownEntry(g.stored[u]));
    }
}

void drawChart(report::Canvas& canvas, const GraphSheet& g, int tab) {
    const SheetChart c = sheetChart(tab);
    const QRectF frame = pageChartPlace(tab);
    const QRectF plot = pagePlotArea(tab);
    canvas.setColor(Qt::black);
    canvas.setLineWidth(1);
    rectangle(canvas, frame);

    canvas.setFontSize(9);
    printAt(canvas, frame.left() + (frame.width() - canvas.textWidth(c.title)) / 2,
            frame.top() + 60, c.title);
    canvas.setFontSize(7);
    printAt(canvas, frame.left() + 120, plot.top() - 300, c.yTitle);
    printAt(canvas, plot.left() + (plot.width() - canvas.textWidth(c.xTitle)) / 2,
            plot.bottom() + 300, c.xTitle);

    const std::vector<QPointF> series[2] = {
        seriesPoints(g, c, 0), g.hasStored ? seriesPoints(g, c, 1) : std::vector<QPointF>{}};
    // The bounds start at plus and minus infinity, so the first point sets all four of them.
    double x0 = std::numeric_limits<double>::infinity(), x1 = -x0, y0 = x0, y1 = -x0;
    for (const auto& s : series)
        for (const QPointF& p : s) {
            x0 = std::min(x0, p.x());
            x1 = std::max(x1, p.x());
            y0 = std::min(y0, p.y());
            y1 = std::max(y1, p.y());
        }
    // With no points in either series the bounds stay infinite and fall back to 0 to 1.
    if (!std::isfinite(x0))
        x0 = y0 = 0, x1 = y1 = 1;
    const Axis ax = niceAxis(x0, x1);
    const Axis ay = niceAxis(y0, y1);
    const auto mapX = [&](double x) {
        return plot.left() + (x - ax.low) / (ax.high - ax.low) * plot.width();
    };
    const auto mapY = [&](double y) {
        // Page y grows downward, so the axis low value maps to the plot's bottom edge.
        return plot.bottom() - (y - ay.low) / (ay.high - ay.low) * plot.height();
    };

    rectangle(canvas, plot);
    // The half-step tolerance keeps the last tick when accumulated additions land just above
    // `high`.
    for (double v = ax.low; v <= ax.high + ax.step / 2; v += ax.step) {
        const double x = mapX(v);
        canvas.line(x, plot.bottom(), x, plot.bottom() + 60);
        const QString t = tickText(v, ax.step);
        printAt(canvas, x - canvas.textWidth(t) / 2, plot.bottom() + 80, t);
    }
    for (double v = ay.low; v <= ay.high + ay.step / 2; v += ay.step) {
        const double y = mapY(v);
        canvas.line(plot.left() - 60, y, plot.left(), y);
        const QString t = tickText(v, ay.step);
        printAt(canvas, plot.left() - 100 - canvas.textWidth(t), y - canvas.textHeight(t) / 2, t);
    }

    // The legend names the series as the header row does; the stored one only when stored.
    const QColor colours[2] = {pageCurrentColor(), pageStoredColor()};
    double legendX = frame.left() + 300;
    const double legendY = frame.bottom() - 260;
    for (int s = 0; s < 2; ++s) {
        if (s == 1 && !g.hasStored)
            break;
        // The legend name is the header of the series' y column.
        const QString name = g.headers[static_cast<std::size_t>(c.xColumn + 2 * s + 1)];
        canvas.setColor(colours[s]);
        canvas.setLineWidth(2);
        canvas.line(legendX, legendY + 90, legendX + 300, legendY + 90);
        canvas.setColor(Qt::black);
        printAt(canvas, legendX + 380, legendY, name);
        // The next legend entry starts past this one's line sample, gap and text.
        legendX += 600 + canvas.textWidth(name);
    }

    for (int s = 0; s < 2; ++s) {
        const std::vector<QPointF>& points = series[s];
        if (points.empty())
            continue;
        canvas.setColor(colours[s]);
        canvas.setLineWidth(2);
        // Starts the path at the first point; the loop then draws through every point, including
        // that first one.
        canvas.moveTo(mapX(points[0].x()), mapY(points[0].y()));
        for (const QPointF& p : points)
            canvas.lineTo(mapX(p.x()), mapY(p.y()));
    }
    // Restores black at width 1 for the next chart or caller.
    canvas.setColor(Qt::black);
    canvas.setLineWidth(1);
}

} // namespace

QRectF pageChartPlace(int tab) {
    // Even tabs go in the left column and odd tabs in the right. Example: tab 3 gives column 1 and
    // row 1, placed at (5400, 8800) with size 5100 by 5000.
    const int column = tab % 2;
    const int row = tab / 2;
    return {column * (kChartWidth + kChartGap), kChartTop + row * (kChartHeight + kChartGap),
            kChartWidth, kChartHeight};
}

QRectF pagePlotArea(int tab) {
    const QRectF f = pageChartPlace(tab);
    // Insets of 1000 left, 700 top, 250 right and 1000 bottom leave room for tick labels and
    // titles; a 5100 by 5000 frame gives a 3850 by 3300 plot.
    return {f.left() + 1000, f.top() + 700, f.width() - 1250, f.height() - 1700};
}

QColor pageCurrentColor() {
    return QColor(0, 0, 255);
}

QColor pageStoredColor() {
    return QColor(255, 0, 0);
}

void drawGraphsPage(report::Canvas& canvas, const GraphSheet& sheet) {
    canvas.resetScale();
    canvas.setColor(Qt::black);
    // The block is drawn first, then charts for tabs 0 up to kTabCount − 1 in order.
    drawBlock(canvas, sheet);
    for (int tab = 0; tab < kTabCount; ++tab)
        drawChart(canvas, sheet, tab);
}

} // namespace kelmora::power_inductor
