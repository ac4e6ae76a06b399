#include "shell/platform/message_lines.h"

#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace kelmora::platform {

namespace {

// Qt's own limit for a message box on a screen `width` pixels wide.
int qtMessageBoxLimit(int width) {
    return width <= 1024 ? width : std::min(width - 480, 1000);
}

// Room for the window manager's frame on either side: a box as wide as a
// small screen would otherwise put its borders off the screen.
constexpr int kFrameAllowance = 2 * 8;

// The length of the longest start of `line` from `from` that fits into
// `width`, not splitting a surrogate pair; at least one character, so that a
// break always moves on.
qsizetype fittingLength(const QString& line, qsizetype from, const QFontMetricsF& metrics,
                        qreal width) {
    qsizetype fits = 0;
    for (qsizetype n = 1; from + n <= line.size(); ++n) {
        if (n < line.size() - from && line.at(from + n - 1).isHighSurrogate())
            continue;
        if (metrics.horizontalAdvance(line.mid(from, n)) > width)
            break;
        fits = n;
    }
    if (fits == 0)
        fits = line.at(from).isHighSurrogate() && from + 1 < line.size() ? 2 : 1;
    return fits;
}

QString brokenLine(const QString& line, const QFontMetricsF& metrics, qreal width) {
    QString broken;
    qsizetype from = 0;
    while (metrics.horizontalAdvance(line.mid(from)) > width) {
        const qsizetype fits = fittingLength(line, from, metrics, width);
        // The last blank that ends a part which fits gives way to the break;
        // a blank leading the rest cannot, it would leave an empty line.
        qsizetype blank = -1;
        for (qsizetype i = from + 1; i <= std::min(from + fits, line.size() - 1); ++i)
            if (line.at(i) == QLatin1Char(' '))
                blank = i;
        if (blank > from) {
            broken += line.mid(from, blank - from) + QLatin1Char('\n');
            from = blank + 1;
        } else {
            broken += line.mid(from, fits) + QLatin1Char('\n');
            from += fits;
        }
    }
    return broken + line.mid(from);
}

} // namespace

int messageBoxWidthLimit(const QScreen* screen) {
    if (!screen)
        return qtMessageBoxLimit(1024);
    // Qt sizes the box from the screen's available area; its full width
    // is taken too, whichever of the two is the smaller limit.
    const int available = screen->availableGeometry().width();
    return std::min({qtMessageBoxLimit(available), qtMessageBoxLimit(screen->geometry().width()),
                     available - kFrameAllowance});
}

QString brokenToWidth(const QString& text, const QFontMetricsF& metrics, qreal width) {
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = brokenLine(line, metrics, width);
    return lines.join(QLatin1Char('\n'));
}

} // namespace kelmora::platform
