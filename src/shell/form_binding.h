#pragma once
// The thin Qt view of a widget-free FormState (common/form/form_state.h):
// each control is bound to the widget below a root whose object name is the
// control's name. The model's values are mirrored onto the widgets (texts,
// enabled and visible states, check states, list entries and selections, the
// focus), and the user's actions go to the model: typing (QLineEdit, editable
// QComboBox), clicks (buttons, check boxes, option buttons), list choices
// (QComboBox, QListWidget), the Enter key and the focus moving in.
//
// Option buttons are not made exclusive by Qt: the model keeps one chosen per
// frame. Captions of buttons and option buttons stay as the view sets them.

#include "common/form/form_state.h"

#include <QObject>

#include <map>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

namespace kelmora::shell {

class FormBinding : public QObject {
public:
    /// Binds every control of `form` that has a widget below `root`; controls
    /// without one stay model-only (a warning label the view draws itself,
    /// for instance). `form` must outlive the binding.
    FormBinding(form::FormState& form, QWidget* root, QObject* parent = nullptr);
    ~FormBinding() override;

    /// The widget of a control, nullptr when the view has none.
    QWidget* widget(const std::string& name) const;
    /// Mirrors every control onto its widget.
    void refreshAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind(const std::string& name, QWidget* widget);
    void followShownText(const std::string& name, QLineEdit* edit);
    void refresh(const std::string& name);
    void focusModel(const std::string& name);

    form::FormState& form_;
    std::map<std::string, QWidget*> widgets_;
    std::map<const QObject*, std::string> names_;
    /// The entries last given to each list widget.
    std::map<std::string, std::vector<std::string>> items_;
    int observer_ = -1;
    bool syncing_ = false;
};

} // namespace kelmora::shell
