#pragma once
// The numeric sweep through a real window: every box the user can type into
// typed with the sweep's texts and Enter, then the window's own action, and
// the window checked for a shown NaN or infinity after each.

#include "non_finite_text.h"
#include "widget_non_finite.h"

#include <QLineEdit>
#include <QList>
#include <QTest>
#include <QWidget>

#include <functional>

namespace kelmora::test {

/// Types `text` into the box as keys (replacing what it held) and presses Enter.
inline void EnterText(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

/// The boxes of `window` the user can type into now, in their creation order.
inline QList<QLineEdit*> TypeableBoxes(QWidget& window) {
    QList<QLineEdit*> boxes;
    for (QLineEdit* b : window.findChildren<QLineEdit*>())
        if (b->isVisibleTo(&window) && b->isEnabled() && !b->isReadOnly())
            boxes << b;
    return boxes;
}

/// Sweeps the boxes typeable now (there must be some): each typed with every
/// text, then `action`. `prepare` runs before each typing (a wizard goes back
/// to its first step), and each box gets its own text back after its texts.
/// Returns "" or what the first failing case showed (`shown` looks at the
/// window and what it opened).
inline QString SweepBoxes(QWidget& window, const std::function<void()>& prepare,
                          const std::function<void()>& action,
                          const std::function<QString()>& shown) {
    const QList<QLineEdit*> boxes = TypeableBoxes(window);
    if (boxes.isEmpty())
        return QStringLiteral("no box to type into");
    for (QLineEdit* box : boxes) {
        const QString kept = box->text();
        for (const std::string& t : ExtremeTexts()) {
            const QString text = QString::fromStdString(t);
            if (prepare)
                prepare();
            if (!box->isVisible() || !box->isEnabled())
                break;
            EnterText(box, text);
            action();
            const QString found = shown();
            qInfo("%s = %s", qPrintable(box->objectName()), qPrintable(text));
            if (!found.isEmpty())
                return box->objectName() + QStringLiteral(" = '") + text + QStringLiteral("': ") +
                       found;
        }
        if (box->isVisible() && box->isEnabled())
            EnterText(box, kept);
    }
    return {};
}

} // namespace kelmora::test
