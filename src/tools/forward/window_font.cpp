/*
 * Shrinks a window's font in half-point steps from its own size until every unwrapped label text
 * and each line of every button caption fits its control's present width, then applies the size
 * reached.
 */
#include "tools/forward/window_font.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace kelmora::forward {

void FitCaptionFont(QWidget& window) {
    QFont f = window.font();
    for (qreal size = f.pointSizeF(); size >= 6.5; size -= 0.5) {
        f.setPointSizeF(size);
        const QFontMetrics m(f);
        bool fits = true;
        for (const QLabel* l : window.findChildren<QLabel*>())
            fits = fits && (l->wordWrap() || m.horizontalAdvance(l->text()) <= l->width());
        for (const QAbstractButton* b : window.findChildren<QAbstractButton*>())
            for (const QString& line : QString(b->text()).remove(QLatin1Char('&')).split('\n'))
                fits = fits &&
                       m.horizontalAdvance(line) + (qobject_cast<const QPushButton*>(b) ? 8 : 22) <=
                           b->width();
        if (fits)
            break;
    }
    // When no size fits, the last one tried stays: from 9 pt the loop tries 9, 8.5 and so on down
    // to 6.5, and keeps 6.5.
    window.setFont(f);
}

} // namespace kelmora::forward
