/*
 * Builds the named controls of the wizard windows and result sheets. These are boxes and combos
 * sized from twip widths and the font's line height, wrapped and value labels, red warnings, and
 * frames with compact grids. It also fills rows of caption, control and unit into such a grid. The
 * row helpers take their parent from the grid's widget, so grid() must run on a frame before
 * boxRow or valueRow. keepRoomWhenHidden affects only the children that exist when it runs, so it
 * belongs after the window's controls are built.
 */
#include "shell/widgets/form_layout.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>

namespace kelmora::widgets {

QLabel* caption(QWidget* parent, const QString& text) {
    return new QLabel(text, parent);
}

int rowHeight(const QWidget* w) {
    // One line of text plus 6 pixels for frame and margins; for example, a font 16 pixels high
    // gives rows 22 pixels high.
    return w->fontMetrics().height() + 6;
}

QLineEdit* box(QWidget* parent, const QString& name, int widthTwips) {
    auto* b = make<QLineEdit>(parent, name);
    b->setAlignment(Qt::AlignRight);
    // Width and height are both fixed; the default 660 twips make a box 44 pixels wide.
    b->setFixedSize(px(widthTwips), rowHeight(b));
    return b;
}

QComboBox* combo(QWidget* parent, const QString& name, bool editable, int widthTwips) {
    auto* c = make<QComboBox>(parent, name);
    c->setEditable(editable);
    // No inline completion: a typed value is never rewritten into an entry.
    if (editable)
        c->setCompleter(nullptr);
    // NoInsert keeps typed texts out of the entries, so the list changes only when the program
    // fills it.
    c->setInsertPolicy(QComboBox::NoInsert);
    // Only a minimum width: the default 1035 twips give 69 pixels, and AdjustToContents lets the
    // combo grow to its longest entry.
    c->setMinimumWidth(px(widthTwips));
    c->setFixedHeight(rowHeight(c));
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

QLabel* wrapped(QWidget* parent, const QString& name, const QStringList& lines) {
    auto* l = make<QLabel>(parent, name);
    l->setWordWrap(true);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, l->fontMetrics().horizontalAdvance(line) + 1);
    l->setMinimumWidth(widest);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& title) {
    auto* g = make<QGroupBox>(parent, name);
    g->setTitle(title);
    return g;
}

QGridLayout* grid(QGroupBox* frame, const QMargins& margins, int vertical, int horizontal) {
    // Constructed with the frame, the grid becomes the frame's layout and the frame becomes the
    // grid's parentWidget.
    auto* g = new QGridLayout(frame);
    g->setContentsMargins(margins);
    if (horizontal >= 0)
        g->setHorizontalSpacing(horizontal);
    if (vertical >= 0)
        g->setVerticalSpacing(vertical);
    return g;
}

QLineEdit* boxRow(QGridLayout* g, int r, const QString& text, const QString& name,
                  const QString& unit) {
    // The grid's widget is the frame it was built on, so the caption, box and unit become children
    // of that frame.
    QWidget* parent = g->parentWidget();
    g->addWidget(caption(parent, text), r, 0);
    QLineEdit* b = box(parent, name);
    g->addWidget(b, r, 1);
    if (!unit.isEmpty())
        g->addWidget(caption(parent, unit), r, 2);
    return b;
}

QLabel* valueLabel(QWidget* parent, const QString& name, int widthTwips) {
    auto* v = make<QLabel>(parent, name);
    // Only the width is fixed; the height follows the font and the layout.
    v->setFixedWidth(px(widthTwips));
    v->setFrameShape(QFrame::Box);
    v->setAutoFillBackground(true);
    v->setStyleSheet(QStringLiteral("background: white;"));
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return v;
}

void valueRow(QGridLayout* g, int r, int c, const QString& text, const QString& name,
              const QString& unit, int widthTwips, const QString& unitName) {
    QWidget* parent = g->parentWidget();
    g->addWidget(caption(parent, text), r, c);
    g->addWidget(valueLabel(parent, name, widthTwips), r, c + 1);
    QLabel* u = caption(parent, unit);
    // The unit label carries unitName so the sheet can find and rewrite it; an empty unitName
    // leaves it unnamed like any caption.
    u->setObjectName(unitName);
    g->addWidget(u, r, c + 2);
}

QLabel* warning(QWidget* parent, const QString& name, bool wordWrap) {
    auto* w = make<QLabel>(parent, name);
    w->setWordWrap(wordWrap);
    w->setStyleSheet(QStringLiteral("color: red;"));
    return w;
}

void widenForEntries(QListWidget* list, const QStringList& entries) {
    int widest = 0;
    for (const QString& entry : entries)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(entry));
    // Room for the scroll bar, the frame on both sides and 8 pixels more; for example, a 120-pixel
    // entry, a 16-pixel bar and a 1-pixel frame need 146 pixels.
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    list->setMinimumWidth(
        std::max(list->minimumWidth(), widest + scrollBar + 2 * list->frameWidth() + 8));
}

void keepRoomWhenHidden(QWidget* root) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        // A list's drop-down is a window of its own: its scroll arrows take
        // room only while they show, else the popup hides its last entry.
        if (w->window() != root->window())
            continue;
        QSizePolicy policy = w->sizePolicy();
        // With retainSizeWhenHidden the layout keeps a hidden control's space instead of closing
        // the gap.
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
}

} // namespace kelmora::widgets
