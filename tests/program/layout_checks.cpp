/*
 * Walks the visible, non-exempt widgets under a window and turns each text or placement that would
 * not fit into one line of a returned list. captionFaults() matches each widget to a class and
 * runs that class's width check. Each check measures the text in the widget's own font and
 * compares it with the room left after the style's or fixed margins. layoutFaults() adds the
 * window-edge check, then runs the overlap, caption-gap and group-box frame checks for the window
 * and every shown group box. gridFaults() runs the table check only on views that are not
 * QTableWidget, because captionFaults() already reaches those. Every check appends to one list
 * owned by the caller, so faults keep the order in which widgets are found.
 */
#include "layout_checks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTableWidget>
#include <QTextDocument>

namespace kelmora::test {

namespace {

QString name(const QWidget* w) {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                       w->objectName());
}

// A widget counts as shown only when it would be visible once the window is and has a nonzero
// width and height, so collapsed widgets are skipped by every check.
bool shown(const QWidget* w, const QWidget* window) {
    return w->isVisibleTo(window) && !w->size().isEmpty();
}

bool exempted(const QWidget* w, const QList<const QWidget*>& exempt) {
    // Exempting a widget also exempts everything below it, through isAncestorOf().
    for (const QWidget* e : exempt)
        if (e == w || e->isAncestorOf(w))
            return true;
    return false;
}

/// The pixels a value keeps between its text and the lines of its box.
constexpr int kValueClearance = 2;
/// The least room between a caption and the box beside it.
constexpr int kCaptionGap = 3;

QString fault(const QWidget* w, const QString& text, int needed, int width) {
    return QStringLiteral("%1: '%2' needs %3 px, has %4").arg(name(w), text).arg(needed).arg(width);
}

// Returns the widest line in the widget's font, with every '&' removed before measuring because a
// mnemonic marker is not drawn; for 'Save\n&All' it returns the wider of 'Save' and 'All'.
int advance(const QWidget* w, const QString& text) {
    int widest = 0;
    for (const QString& line : QString(text).remove(QLatin1Char('&')).split(QLatin1Char('\n')))
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    return widest;
}

/// The width of a label's text on one line, rich text as its document lays it out.
int labelTextWidth(const QLabel* l) {
    // Rich text is laid out by a document with the label's font and no margin, and its ideal width
    // is rounded up, so a width of 10.2 counts as 11 px.
    if (Qt::mightBeRichText(l->text())) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        return static_cast<int>(std::ceil(doc.idealWidth()));
    }
    return advance(l, l->text());
}

void checkLabel(const QLabel* l, QStringList& out) {
    // Empty text needs no room, and a wrapping label breaks its lines instead of cutting them, so
    // neither is measured.
    if (l->text().isEmpty() || l->wordWrap())
        return;
    const int needed = labelTextWidth(l);
    // A value in a box keeps clear of the box's lines, as a line edit keeps
    // its text: touching the frame it reads as cut at the first digit.
    const int clear = l->frameShape() == QFrame::NoFrame ? 0 : 2 * kValueClearance;
    // The room for the text is the contents rect less the margin on both sides, the indent once
    // and the clearance, with a negative margin or indent counted as zero; a framed label 100 px
    // wide inside with margin 3 and indent 0 leaves 100 - 6 - 0 - 4 = 90 px.
    const int width =
        l->contentsRect().width() - 2 * std::max(0, l->margin()) - std::max(0, l->indent()) - clear;
    if (needed > width)
        out << fault(l, l->text(), needed, width);
}

void checkButton(const QAbstractButton* b, QStringList& out) {
    if (b->text().isEmpty())
        return;
    int needed = 0;
    // Check boxes and radio buttons need the width their size hint asks for, which includes the
    // indicator. Other buttons need the text width plus the style's button margin plus one frame
    // width on each side.
    if (qobject_cast<const QCheckBox*>(b) || qobject_cast<const QRadioButton*>(b)) {
        needed = b->sizeHint().width();
    } else {
        const QStyle* s = b->style();
        needed = advance(b, b->text()) + s->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) +
                 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
    }
    if (needed > b->width())
        out << fault(b, b->text(), needed, b->width());
}

void checkCombo(const QComboBox* c, QStringList& out) {
    // The edit field's rect comes from the style, given an option that matches the combo's
    // editable and framed state, so the arrow and the frame are already left out of its width.
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    const int field =
        c->style()
            ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)
            .width();
    // Every item is measured, not only the current one, because any item can be chosen and shown
    // in the field.
    for (int i = 0; i < c->count(); ++i)
        if (advance(c, c->itemText(i)) > field)
            out << fault(c, c->itemText(i), advance(c, c->itemText(i)), field);
}

void checkGroupBox(const QGroupBox* g, const QWidget* window, QStringList& out) {
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    // The option is filled by hand with a line width of 1 and both the frame and label
    // sub-controls, so the style can place the title and the contents area from it.
    opt.lineWidth = 1;
    opt.textAlignment = g->alignment();
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QStyle* s = g->style();
    const QRect label = s->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
    const QRect contents =
        s->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, g);
    // A title whose right edge lies within 8 px of the box's right side is reported, with the
    // needed width given as that right edge plus 8.
    if (!g->title().isEmpty() && label.right() > g->width() - 8)
        out << fault(g, g->title(), label.right() + 8, g->width());
    // Inside the frame, below its caption: never on its border line.
    const QRect inside =
        contents.adjusted(0, std::max(0, label.bottom() + 1 - contents.top()), 0, 0);
    // Each shown direct child must lie wholly within the contents rect, whose top is moved down
    // below the title when the title reaches into it.
    for (const QWidget* c : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!shown(c, window))
            continue;
        if (!inside.contains(c->geometry()))
            out << QStringLiteral("%1 in '%2': %3,%4 %5x%6 not inside the frame's %7,%8 %9x%10")
                       .arg(name(c), g->title())
                       .arg(c->x())
                       .arg(c->y())
                       .arg(c->width())
                       .arg(c->height())
                       .arg(inside.x())
                       .arg(inside.y())
                       .arg(inside.width())
                       .arg(inside.height());
    }
}

void checkLineEdit(const QLineEdit* e, QStringList& out) {
    if (e->text().isEmpty())
        return;
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const QMargins m = e->textMargins();
    constexpr int kInnerMargin = 2; // the line edit's own margin on each side
    // The width for text is the style's contents rect for a frame of the right line width, less
    // the user's text margins and the inner margin on each side.
    const int width = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width() -
                      m.left() - m.right() - 2 * kInnerMargin;
    const int needed = e->fontMetrics().horizontalAdvance(e->text());
    if (needed > width)
        out << fault(e, e->text(), needed, width);
}

int itemMargin(const QWidget* view) {
    // Gives the room an item view leaves around a cell's text: the focus frame's horizontal margin
    // plus one, on each side; a margin of 2 gives 6 px.
    return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
}

void checkList(const QListWidget* l, QStringList& out) {
    const int width = l->viewport()->width();
    for (int i = 0; i < l->count(); ++i) {
        const QString text = l->item(i)->text();
        // Items are measured against the viewport, which excludes the frame and any vertical
        // scroll bar.
        const int needed = advance(l, text) + itemMargin(l);
        if (needed > width)
            out << fault(l, text, needed, width);
    }
}

// The font a cell or heading is drawn in: its own where the model gives one.
QFontMetrics cellMetrics(const QVariant& font, const QFontMetrics& fallback) {
    return font.canConvert<QFont>() ? QFontMetrics(font.value<QFont>()) : fallback;
}

// Any grid, a QTableWidget or a view over a model: every heading and cell
// whole in its column, the row headings whole in theirs.
void checkTable(const QTableView* t, QStringList& out) {
    // A view without a model has nothing to check.
    const QAbstractItemModel* model = t->model();
    if (!model)
        return;
    const QHeaderView* header = t->horizontalHeader();
    // The header margin is counted on both sides of each heading.
    const int headerMargin = 2 * t->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int columns = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        // Hidden columns are not checked and add no width to the total, which is compared with the
        // viewport's width at the end.
        if (t->isColumnHidden(c))
            continue;
        columns += t->columnWidth(c);
        const QString heading = model->headerData(c, Qt::Horizontal).toString();
        if (header->isVisible() && !heading.isEmpty()) {
            const QFontMetrics metrics = cellMetrics(
                model->headerData(c, Qt::Horizontal, Qt::FontRole), header->fontMetrics());
            int needed = 0;
            // A heading with several lines needs the width of its widest line.
            for (const QString& line : heading.split(QLatin1Char('\n')))
                needed = std::max(needed, metrics.horizontalAdvance(line) + headerMargin);
            if (needed > t->columnWidth(c))
                out << fault(t, heading, needed, t->columnWidth(c));
        }
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex cell = model->index(r, c);
            const QString text = cell.data().toString();
            // Cells with no display text and cells in hidden rows are skipped.
            if (text.isEmpty() || t->isRowHidden(r))
                continue;
            // A cell whose FontRole converts to QFont is measured in that font; any other cell is
            // measured in the view's font.
            const QFontMetrics metrics = cellMetrics(cell.data(Qt::FontRole), t->fontMetrics());
            const int needed = metrics.horizontalAdvance(text) + itemMargin(t);
            if (needed > t->columnWidth(c))
                out << fault(t, text, needed, t->columnWidth(c));
        }
    }
    // Row headings are measured against the vertical header's width, which all rows share.
    const QHeaderView* rows = t->verticalHeader();
    if (rows->isVisible())
        for (int r = 0; r < model->rowCount(); ++r) {
            const QString heading = model->headerData(r, Qt::Vertical).toString();
            const int needed = rows->fontMetrics().horizontalAdvance(heading) + headerMargin;
            if (!heading.isEmpty() && needed > rows->width())
                out << fault(t, heading, needed, rows->width());
        }
    // The grid is as wide as its columns: no blank stretch, no column hidden
    // beyond its right edge.
    if (model->columnCount() > 0 && columns != t->viewport()->width())
        out << QStringLiteral("%1: columns %2 px in a grid of %3 px")
                   .arg(name(t))
                   .arg(columns)
                   .arg(t->viewport()->width());
}

/// Visible controls of one container must not cover each other.
void checkOverlaps(const QWidget* container, const QWidget* window,
                   const QList<const QWidget*>& exempt, QStringList& out) {
    // Only direct children of the container are compared, and top-level windows and exempt widgets
    // are left out, so a widget nested deeper is compared only when its parent is a group box.
    QList<const QWidget*> controls;
    for (const QWidget* c : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (shown(c, window) && !c->isWindow() && !exempted(c, exempt))
            controls << c;
    // Each unordered pair is tested once. Geometries share the container's coordinates, so one
    // shared pixel is enough to report the pair.
    for (int i = 0; i < controls.size(); ++i)
        for (int j = i + 1; j < controls.size(); ++j)
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                out << QStringLiteral("%1 and %2 cover each other in %3")
                           .arg(name(controls[i]), name(controls[j]), name(container));
}

// A value box is a line edit, a combo box or a label drawn with a frame.
bool isValueBox(const QWidget* w) {
    if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w))
        return true;
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && l->frameShape() != QFrame::NoFrame;
}

bool isCaption(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    // A caption is a label with no frame, non-empty text and no pixmap, so value labels with a
    // frame never count as captions.
    return l && l->frameShape() == QFrame::NoFrame && !l->text().isEmpty() && l->pixmap().isNull();
}

/// Where the text of a caption ends or starts as drawn in its label.
int captionTextEdge(const QLabel* l, bool right) {
    const QRect r = l->contentsRect();
    const int text = std::min(labelTextWidth(l), r.width()); // a wrapped text fills its label
    // Horizontal alignment places the text inside the contents rect: in a rect from 0 to 99, a
    // right-aligned 40 px text starts at 99 + 1 - 40 = 60 and a centred one at (100 - 40) / 2 =
    // 30.
    const Qt::Alignment h = l->alignment() & Qt::AlignHorizontal_Mask;
    int left = r.left();
    if (h & Qt::AlignRight)
        left = r.right() + 1 - text;
    else if (h & Qt::AlignHCenter)
        left = r.left() + (r.width() - text) / 2;
    // The edge is returned in the parent's coordinates by adding the label's x, and the right edge
    // is one past the last pixel of the text.
    return l->x() + (right ? left + text : left);
}

/// A caption beside a box on the same line keeps a gap from it: a caption
/// that runs into its box ("Ve:[box]Ae:") reads as part of the value.
void checkCaptionGaps(const QWidget* container, const QWidget* window,
                      const QList<const QWidget*>& exempt, QStringList& out) {
    QList<const QLabel*> captions;
    QList<const QWidget*> boxes;
    for (const QWidget* c : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!shown(c, window) || c->isWindow() || exempted(c, exempt))
            continue;
        if (isCaption(c))
            captions << qobject_cast<const QLabel*>(c);
        else if (isValueBox(c))
            boxes << c;
    }
    for (const QLabel* caption : captions)
        for (const QWidget* box : boxes) {
            const QRect b = box->geometry();
            const QRect c = caption->geometry();
            // Vertical overlap in pixels; a pair overlapping by less than half the shorter height
            // counts as on different lines. A 20 px caption at top 10 and a 24 px box at top 8
            // overlap by min(29, 31) - max(10, 8) = 19, which is at least 10.
            const int overlap = std::min(b.bottom(), c.bottom()) - std::max(b.top(), c.top());
            if (overlap < std::min(b.height(), c.height()) / 2)
                continue; // not on one line
            int gap = 0;
            // A caption whose centre lies left of the box's centre is measured from the end of its
            // text to the box's left edge. Otherwise it is measured from the box's right edge to
            // the start of its text.
            if (c.center().x() < b.center().x())
                gap = b.left() - captionTextEdge(caption, true);
            else
                gap = captionTextEdge(caption, false) - (b.right() + 1);
            // A negative gap means the text runs into the box. Gaps below kCaptionGap are reported
            // only while they are greater than minus the caption's width.
            if (gap < kCaptionGap && gap > -c.width())
                out << QStringLiteral("%1 '%2' stands %3 px from %4, needs %5")
                           .arg(name(caption), caption->text())
                           .arg(gap)
                           .arg(name(box))
                           .arg(kCaptionGap);
        }
}

/// Visible controls of a window stand inside it: one placed beyond its edge is
/// cut off where the window ends.
void checkInside(const QWidget* window, const QList<const QWidget*>& exempt, QStringList& out) {
    // Only direct children are tested, because their geometry is in the window's own coordinates
    // and can be compared with its rect.
    for (const QWidget* c : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (shown(c, window) && !c->isWindow() && !exempted(c, exempt) &&
            !window->rect().contains(c->geometry()))
            out << QStringLiteral("%1: %2,%3 %4x%5 beyond the window's %6x%7")
                       .arg(name(c))
                       .arg(c->x())
                       .arg(c->y())
                       .arg(c->width())
                       .arg(c->height())
                       .arg(window->width())
                       .arg(window->height());
}

} // namespace

QStringList captionFaults(const QWidget* window, const QList<const QWidget*>& exempt) {
    QStringList out;
    // Every descendant at any depth is checked once, by the first class in the chain that it
    // matches; a QTableView that is not a QTableWidget matches none of them and is left to
    // gridFaults().
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!shown(w, window) || exempted(w, exempt))
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            checkLabel(l, out);
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            checkButton(b, out);
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            checkCombo(c, out);
        else if (const auto* e = qobject_cast<const QLineEdit*>(w))
            checkLineEdit(e, out);
        else if (const auto* lw = qobject_cast<const QListWidget*>(w))
            checkList(lw, out);
        else if (const auto* t = qobject_cast<const QTableWidget*>(w))
            checkTable(t, out);
    }
    return out;
}

QStringList gridFaults(const QWidget* window, const QList<const QWidget*>& exempt) {
    QStringList out;
    for (const QTableView* t : window->findChildren<QTableView*>())
        if (!qobject_cast<const QTableWidget*>(t) && shown(t, window) && !exempted(t, exempt))
            checkTable(t, out);
    return out;
}

QStringList layoutFaults(const QWidget* window, const QList<const QWidget*>& exempt) {
    // The containers are the window and every shown group box at any depth; direct children of
    // other widgets are not checked for overlap or caption gaps.
    QStringList out = captionFaults(window, exempt);
    checkInside(window, exempt, out);
    QList<const QWidget*> containers{window};
    for (const QWidget* w : window->findChildren<QWidget*>())
        if (shown(w, window) && (qobject_cast<const QGroupBox*>(w)))
            containers << w;
    for (const QWidget* c : containers) {
        checkOverlaps(c, window, exempt, out);
        checkCaptionGaps(c, window, exempt, out);
        if (const auto* g = qobject_cast<const QGroupBox*>(c))
            checkGroupBox(g, window, out);
    }
    return out;
}

} // namespace kelmora::test
