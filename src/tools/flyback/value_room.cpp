#include "tools/flyback/value_room.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>

#include <algorithm>

namespace kelmora::flyback {

namespace {

/// What a value keeps clear of the lines of its box on each side.
constexpr int kClearance = 2;

int widestAdvance(const QWidget* control, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, control->fontMetrics().horizontalAdvance(text));
    return widest;
}

/// The pixels of a control's width that its text cannot use: frame, margins
/// and, for a list, its arrow.
int overhead(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return 2 * label->frameWidth() + 2 * std::max(0, label->margin()) +
               std::max(0, label->indent()) + 2 * kClearance;
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        QStyleOptionComboBox opt;
        opt.initFrom(list);
        opt.editable = list->isEditable();
        opt.frame = list->hasFrame();
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                                          QStyle::SC_ComboBoxEditField, list);
        // The list's line edit keeps its own 2 px on each side.
        return opt.rect.width() - field.width() + 2 * kClearance;
    }
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        QStyleOptionFrame opt;
        opt.initFrom(box);
        opt.lineWidth = box->hasFrame()
                            ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box)
                            : 0;
        const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box);
        const QMargins m = box->textMargins();
        return opt.rect.width() - contents.width() + m.left() + m.right() + 2 * kClearance;
    }
    return 0;
}

bool fixedWidth(const QWidget* control) {
    return control->minimumWidth() == control->maximumWidth();
}

/// The width the window gave the control: its fixed width, or its least one.
int designedWidth(const QWidget* control) {
    return control->minimumWidth();
}

void setWidth(QWidget* control, int width) {
    if (fixedWidth(control))
        control->setFixedWidth(width);
    else
        control->setMinimumWidth(width);
}

} // namespace

void holdValues(QWidget* control, const QStringList& widest) {
    control->ensurePolished();
    const int needed = widestAdvance(control, widest) + overhead(control);
    if (needed > designedWidth(control))
        setWidth(control, needed);
}

void alignColumn(const QList<QWidget*>& column) {
    int widest = 0;
    for (const QWidget* control : column)
        widest = std::max(widest, designedWidth(control));
    for (QWidget* control : column)
        setWidth(control, widest);
}

} // namespace kelmora::flyback
