/*
 * Searches a window's line edits, labels, combo items and item views' models, in that order, for
 * text showing a NaN or infinity, and describes the first one found, or returns empty. Widgets are
 * named by their nearest named ancestor, so an unnamed inner widget is reported, and skipped,
 * under its owner's name.
 */
#include "widget_non_finite.h"

#include "non_finite_text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace kelmora::test {

namespace {

/// The named owner of an unnamed child (a combo's edit field, a view's viewport).
QString ownerName(const QWidget* w) {
    // Starts at the widget itself; empty when nothing up to the top is named.
    for (; w; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            return w->objectName();
    return {};
}

QString shown(const QWidget* w, const QString& text) {
    return ownerName(w) + QStringLiteral(" (") + QString::fromLatin1(w->metaObject()->className()) +
           QStringLiteral(") shows ") + text;
}

bool nonFinite(const QString& text) {
    return ShowsNonFinite(text.toStdString());
}

} // namespace

QString NonFiniteShown(const QWidget& window, const QStringList& passedOver) {
    // Matched on owner name, so passing over a combo box also passes over its inner edit field.
    const auto passed = [&](const QWidget* w) { return passedOver.contains(ownerName(w)); };
    for (const QLineEdit* b : window.findChildren<QLineEdit*>())
        if (!passed(b) && nonFinite(b->text()))
            return shown(b, b->text());
    for (const QLabel* l : window.findChildren<QLabel*>())
        if (!passed(l) && nonFinite(l->text()))
            return shown(l, l->text());
    for (const QComboBox* c : window.findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i)
            if (!passed(c) && nonFinite(c->itemText(i)))
                return shown(c, c->itemText(i));
    // Only the model's top-level rows are read, each cell's default data converted to text.
    for (const QAbstractItemView* v : window.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* m = v->model();
        if (!m || passed(v))
            continue;
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                const QString t = m->data(m->index(r, c)).toString();
                if (nonFinite(t))
                    return shown(v, t);
            }
    }
    return {};
}

} // namespace kelmora::test
