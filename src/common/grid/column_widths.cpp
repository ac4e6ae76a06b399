#include "common/grid/column_widths.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QString>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

namespace kelmora::grid {

namespace {

// A view elides a text whose laid-out width (a fraction of a pixel finer than
// QFontMetrics' whole pixels) exceeds its room: measure as finely, round up.
int pixelsUp(qreal width) {
    return static_cast<int>(std::ceil(width));
}

// The room a text needs on one line: its advance and, where its last glyph
// reaches beyond its advance (the "T" of "E64/10/50/PLT"), that overhang too;
// with less, a view's text layout breaks the line at the last '/' and elides
// the rest.
qreal lineWidth(const QFontMetricsF& metrics, const QString& text) {
    if (text.isEmpty())
        return 0;
    return metrics.horizontalAdvance(text) + std::max<qreal>(0, -metrics.rightBearing(text.back()));
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The texts of a column below its heading with every digit as '0', each once.
std::unordered_set<std::string> columnShapes(const TextGrid& grid, int column) {
    std::unordered_set<std::string> shapes;
    std::string shape;
    std::string last; // most cells repeat the shape of the one above
    for (int r = 1; r < grid.rows(); ++r) {
        shape.assign(grid.text(r, column));
        for (char& ch : shape)
            if (ch >= '0' && ch <= '9')
                ch = '0';
        if (shape.empty() || shape == last)
            continue;
        shapes.insert(shape);
        last.swap(shape);
    }
    return shapes;
}

} // namespace

int widestCellText(const TextGrid& grid, int column, const QFont& font) {
    const std::unordered_set<std::string> shapes = columnShapes(grid, column);
    if (shapes.empty())
        return 0;
    const QFontMetricsF metrics(font);
    QChar widestDigit = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (metrics.horizontalAdvance(QLatin1Char(d)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QLatin1Char(d);
    qreal widest = 0;
    for (const std::string& shape : shapes) {
        QString text = fromUtf8(shape);
        if (widestDigit != QLatin1Char('0'))
            text.replace(QLatin1Char('0'), widestDigit);
        widest = std::max(widest, lineWidth(metrics, text));
    }
    return pixelsUp(widest);
}

std::vector<int> fittedColumnWidths(const TextGrid& grid, const QTableView& view) {
    const QStyle* style = view.style();
    const QHeaderView* header = view.horizontalHeader();
    const int cellMargin =
        2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) +
        (view.showGrid() ? 1 : 0);
    const int headingMargin = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetricsF headings(header->font());
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(grid.columns()));
    for (int c = 0; c < grid.columns(); ++c) {
        const int heading = pixelsUp(lineWidth(headings, fromUtf8(grid.text(0, c))));
        widths.push_back(
            std::max(widestCellText(grid, c, view.font()) + cellMargin, heading + headingMargin));
    }
    return widths;
}

} // namespace kelmora::grid
