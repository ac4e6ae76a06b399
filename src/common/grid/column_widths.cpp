#include "common/grid/column_widths.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <algorithm>
#include <cmath>

namespace kelmora::grid {

namespace {

// A view elides a text whose laid-out width (a fraction of a pixel finer than
// QFontMetrics' whole pixels) exceeds its room: measure as finely, round up.
int pixelsUp(qreal width) {
    return static_cast<int>(std::ceil(width));
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

int widestCellText(const TextGrid& grid, int column, const QFont& font) {
    const std::unordered_set<std::string>& shapes = grid.textShapes(column);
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
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return pixelsUp(widest);
}

std::vector<int> fittedColumnWidths(const TextGrid& grid, const QFont& cellFont, int cellMargin,
                                    const QFont& headingFont, int headingMargin) {
    const QFontMetricsF headings(headingFont);
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(grid.columns()));
    for (int c = 0; c < grid.columns(); ++c) {
        const int heading = pixelsUp(headings.horizontalAdvance(fromUtf8(grid.text(0, c))));
        widths.push_back(std::max(widestCellText(grid, c, cellFont) + cellMargin,
                                  heading + headingMargin));
    }
    return widths;
}

} // namespace kelmora::grid
