#include "shell/widgets/value_width.h"

#include "common/numbers/number_in_width.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QValidator>

#include <algorithm>

namespace kelmora::widgets {

namespace {

/// The pixels a value keeps clear of its box's lines on each side, as a line
/// edit keeps its text (its own margin).
constexpr int kClear = 2;
/// A line edit scrolls its text once the text and its cursor no longer fit.
constexpr int kCursor = 2;

int widestAdvance(const QWidget* w, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(text));
    return widest;
}

int labelWidth(const QLabel* l, int text) {
    // A framed label indents its text by half an "x" from the side it is
    // aligned to, unless it has an indent of its own.
    int indent = l->indent();
    if (indent < 0)
        indent = l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    return text + 2 * l->frameWidth() + 2 * std::max(0, l->margin()) + indent + 2 * kClear;
}

int lineEditWidth(const QLineEdit* e, int text) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = QRect(0, 0, 200, std::max(1, e->height()));
    opt.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    const int frame =
        opt.rect.width() - e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).width();
    const QMargins m = e->textMargins();
    return text + frame + m.left() + m.right() + 2 * kClear + kCursor;
}

int comboWidth(const QComboBox* c, int text) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.rect = QRect(0, 0, 200, std::max(1, c->height()));
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    const int field =
        c->style()
            ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c)
            .width();
    // The edit field holds the combo's own line edit, which has no frame.
    return text + (opt.rect.width() - field) + 2 * kClear + kCursor;
}

bool fixedWidth(const QWidget* control) {
    return control->minimumWidth() == control->maximumWidth();
}

void setWidth(QWidget* control, int width) {
    if (fixedWidth(control))
        control->setFixedWidth(width);
    else
        control->setMinimumWidth(width);
}

/// Holds a box to the characters of its field. A maximum length would cut an
/// insertion to the room left ("300.12345678" pasted into ten characters gives
/// "300.123456", another number); an edit its validator calls Invalid is
/// undone by QLineEdit instead, whatever made it (a key, Paste, a drop, the
/// selection's middle-click paste): the box keeps the text it had, and for a
/// key or Paste its selection and cursor too.
class FieldWidth : public QValidator {
public:
    FieldWidth(QLineEdit* edit, int characters)
        : QValidator(edit), edit_(edit), characters_(characters) {}

    State validate(QString& text, int& position) const override {
        if (text.size() <= characters_)
            return Acceptable;
        // An edit is what the user can undo: setText() clears the undo history
        // before its text is validated, every edit adds to it first. A text
        // the program sets is cut to the field, as a maximum length cut it,
        // so that the box holds nothing it would not accept.
        if (edit_->isUndoAvailable())
            return Invalid;
        text.truncate(characters_);
        position = std::min(position, characters_);
        return Acceptable;
    }

private:
    const QLineEdit* edit_;
    int characters_;
};

} // namespace

int widthForTexts(const QWidget* control, const QStringList& texts) {
    const int text = widestAdvance(control, texts);
    if (const auto* l = qobject_cast<const QLabel*>(control))
        return labelWidth(l, text);
    if (const auto* e = qobject_cast<const QLineEdit*>(control))
        return lineEditWidth(e, text);
    if (const auto* c = qobject_cast<const QComboBox*>(control))
        return comboWidth(c, text);
    return control->width();
}

void holdTexts(QWidget* control, const QStringList& texts) {
    control->ensurePolished();
    const int needed = widthForTexts(control, texts);
    if (needed > control->minimumWidth())
        setWidth(control, needed);
}

void alignWidths(const QList<QWidget*>& column) {
    int widest = 0;
    for (const QWidget* control : column)
        widest = std::max(widest, control->minimumWidth());
    for (QWidget* control : column)
        setWidth(control, widest);
}

void fitValueColumn(const QList<QWidget*>& column, const QStringList& texts) {
    for (QWidget* control : column)
        holdTexts(control, texts);
    alignWidths(column);
}

QStringList captionLines(const QStringList& around, std::size_t room, std::size_t decimals) {
    QStringList numbers{QString(static_cast<qsizetype>(room - decimals - 1), QLatin1Char('8')) +
                        QLatin1Char('.') +
                        QString(static_cast<qsizetype>(decimals), QLatin1Char('8'))};
    for (const std::string& text : WidestENotation(room))
        numbers << QString::fromStdString(text);
    QStringList lines;
    for (const QString& number : numbers)
        lines << around.join(number);
    return lines;
}

void keepFieldWidth(QWidget* control, int characters) {
    QLineEdit* edit = qobject_cast<QLineEdit*>(control);
    if (auto* list = qobject_cast<QComboBox*>(control))
        edit = list->lineEdit();
    if (edit)
        edit->setValidator(new FieldWidth(edit, characters));
}

} // namespace kelmora::widgets
