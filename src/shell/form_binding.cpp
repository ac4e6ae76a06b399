#include "shell/form_binding.h"

#include "shell/widgets/window_going.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QWidget>

namespace kelmora::shell {

namespace {

QString qtext(const std::string& s) {
    return QString::fromStdString(s);
}

/// A carriage return breaks a caption's line, as it does in the classic labels.
QString caption(const std::string& s) {
    QString text = qtext(s);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QStringList qitems(std::vector<std::string>::const_iterator from,
                   std::vector<std::string>::const_iterator to) {
    QStringList list;
    for (auto it = from; it != to; ++it)
        list << qtext(*it);
    return list;
}

/// Brings a list widget's entries from `shown` (what it was last given) to
/// `items` by removing and inserting only the entries between the two
/// lists' common start and end. A list the program fills an entry at a time
/// (the catalogue's wires at load, a sorted insert) is so filled in linear
/// time rather than rebuilt once per entry. `count` is the widget's number of
/// entries: where something else changed them, the list is rebuilt whole.
template <typename Remove, typename Insert, typename Clear>
void mirrorItems(std::vector<std::string>& shown, const std::vector<std::string>& items, int count,
                 Remove remove, Insert insert, Clear clear) {
    if (count != static_cast<int>(shown.size())) {
        clear();
        insert(0, qitems(items.begin(), items.end()));
        shown = items;
        return;
    }
    std::size_t head = 0;
    while (head < shown.size() && head < items.size() && shown[head] == items[head])
        ++head;
    std::size_t tail = 0;
    while (tail < shown.size() - head && tail < items.size() - head &&
           shown[shown.size() - 1 - tail] == items[items.size() - 1 - tail])
        ++tail;
    const auto at = static_cast<int>(head);
    for (std::size_t i = head; i < shown.size() - tail; ++i)
        remove(at);
    if (head < items.size() - tail)
        insert(at, qitems(items.begin() + static_cast<std::ptrdiff_t>(head),
                          items.end() - static_cast<std::ptrdiff_t>(tail)));
    shown = items;
}

} // namespace

FormBinding::FormBinding(form::FormState& form, QWidget* root, QObject* parent)
    : QObject(parent), form_(form) {
    for (const std::string& name : form_.names())
        if (auto* w = root->findChild<QWidget*>(qtext(name)))
            bind(name, w);
    observer_ = form_.observe([this](const std::string& name) {
        if (widgets_.count(name) != 0)
            refresh(name);
    });
    form_.observeFocus([this](const std::string& name) {
        if (syncing_)
            return;
        if (QWidget* w = widget(name))
            w->setFocus(Qt::OtherFocusReason);
    });
    refreshAll();
}

FormBinding::~FormBinding() {
    form_.unobserve(observer_);
    form_.observeFocus(nullptr);
}

QWidget* FormBinding::widget(const std::string& name) const {
    const auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

void FormBinding::refreshAll() {
    for (const auto& [name, w] : widgets_)
        refresh(name);
}

void FormBinding::focusModel(const std::string& name) {
    const bool was = syncing_;
    syncing_ = true;
    form_.setFocus(name);
    syncing_ = was;
}

void FormBinding::bind(const std::string& name, QWidget* w) {
    widgets_[name] = w;
    names_[w] = name;
    w->installEventFilter(this);
    switch (form_.control(name).kind) {
    case form::Kind::TextBox:
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            followShownText(name, edit);
        break;
    case form::Kind::Button:
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            connect(button, &QAbstractButton::clicked, this, [this, name] { form_.click(name); });
        break;
    case form::Kind::CheckBox:
        if (auto* box = qobject_cast<QAbstractButton*>(w))
            connect(box, &QAbstractButton::clicked, this, [this, name](bool on) {
                form_.setChecked(name, on);
                refresh(name);
            });
        break;
    case form::Kind::Option:
        if (auto* option = qobject_cast<QAbstractButton*>(w)) {
            option->setAutoExclusive(false);
            connect(option, &QAbstractButton::clicked, this, [this, name] {
                form_.setChecked(name, true);
                refresh(name);
            });
        }
        break;
    case form::Kind::ComboBox:
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            connect(combo, &QComboBox::activated, this, [this, name](int i) {
                if (!syncing_)
                    form_.setIndex(name, i);
                refresh(name);
            });
            if (QLineEdit* edit = combo->lineEdit()) {
                // Qt's inline completion would turn a typed "0.3" into the
                // entry "0.315": what the user types stays as typed.
                combo->setCompleter(nullptr);
                edit->installEventFilter(this);
                names_[edit] = name;
                followShownText(name, edit);
            }
        }
        break;
    case form::Kind::ListBox:
        if (auto* list = qobject_cast<QListWidget*>(w))
            connect(list, &QListWidget::currentRowChanged, this, [this, name](int row) {
                if (!syncing_)
                    form_.setIndex(name, row);
            });
        break;
    case form::Kind::Frame:
    case form::Kind::Label:
        break;
    }
}

void FormBinding::followShownText(const std::string& name, QLineEdit* edit) {
    // Every change of the shown text, typed or not (a list choice, an undo),
    // reaches the model, so that a step, the sheet, Save and Print use the
    // text the box shows. The binding's own mirroring does not echo back.
    connect(edit, &QLineEdit::textChanged, this, [this, name](const QString& text) {
        if (!syncing_)
            form_.type(name, text.toStdString());
    });
}

void FormBinding::refresh(const std::string& name) {
    QWidget* w = widget(name);
    const form::Control& c = form_.control(name);
    const bool was = syncing_;
    syncing_ = true;
    w->setEnabled(c.enabled);
    w->setHidden(!c.visible);
    switch (c.kind) {
    case form::Kind::TextBox:
        if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->text() != qtext(c.text))
            edit->setText(qtext(c.text));
        break;
    case form::Kind::Label:
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(caption(c.text));
        break;
    case form::Kind::CheckBox:
    case form::Kind::Option:
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            button->setChecked(c.checked);
        break;
    case form::Kind::ComboBox:
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            mirrorItems(
                items_[name], c.items, combo->count(), [combo](int i) { combo->removeItem(i); },
                [combo](int i, const QStringList& added) { combo->insertItems(i, added); },
                [combo] { combo->clear(); });
            combo->setCurrentIndex(c.index);
            if (combo->isEditable() && combo->currentText() != qtext(c.text))
                combo->setEditText(qtext(c.text));
        }
        break;
    case form::Kind::ListBox:
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            mirrorItems(
                items_[name], c.items, list->count(), [list](int i) { delete list->takeItem(i); },
                [list](int i, const QStringList& added) { list->insertItems(i, added); },
                [list] { list->clear(); });
            list->setCurrentRow(c.index);
        }
        break;
    case form::Kind::Button:
    case form::Kind::Frame:
        break;
    }
    syncing_ = was;
}

bool FormBinding::eventFilter(QObject* watched, QEvent* event) {
    if (widgets::isGoing(watched))
        return QObject::eventFilter(watched, event);
    const auto it = names_.find(watched);
    if (it != names_.end()) {
        const std::string name = it->second;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // A command button that Enter clicks clicks as a Qt button
                // too, as in the windows without a model.
                auto* button = qobject_cast<QAbstractButton*>(watched);
                if (button && form_.control(name).kind == form::Kind::Button &&
                    !form_.handlesEnter(name))
                    button->click();
                else
                    form_.enter(name);
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            focusModel(name);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kelmora::shell
