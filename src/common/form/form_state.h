#pragma once
// The state of a tool window without its widgets: every control's text,
// enabled and visible state, check state, list items and selection, the
// control with the focus, and the handlers the window runs on a change, a
// click and the Enter key. A thin Qt view (shell/form_binding.h) mirrors it
// onto real widgets and forwards the user's actions; tests drive it directly,
// so checks, Enter chains, change handlers and file replays run without widgets.
//
// Controls are named as the window's widgets are (their object names), an
// element of a control array with its index after an underscore
// ("input_text_0"). Texts are UTF-8.
//
// Events follow the rules of the classic windows the tools mirror:
// - a change handler runs on every change of a text, whether typed or set by
//   the program, and not when the text is set to what it already is;
// - a click handler of a list runs whenever its selection changes, also when
//   the program selects an entry or clears the selection;
// - an option button's click handler runs when it becomes the chosen one of
//   its group (the option buttons of one frame), by the user or the program;
//   a check box's when its state changes;
// - a button's click handler runs when it is clicked;
// - an Enter handler runs on the Enter key in the control; a button without
//   one is clicked by Enter.
// Handlers may change other controls; their handlers then run at once, inside.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kelmora::form {

enum class Kind { Frame, TextBox, Label, Button, CheckBox, Option, ComboBox, ListBox };

/// The values of one control.
struct Control {
    Kind kind = Kind::Label;
    std::string parent;  ///< the frame the control stands in, "" for the window itself
    std::string text;    ///< box text, caption, the text of a list's selection
    bool enabled = true; ///< its own state; see FormState::isEnabled for the frames'
    bool visible = true;
    bool checked = false;           ///< check box ticked, option button chosen
    std::vector<std::string> items; ///< combo box and list box entries
    int index = -1;                 ///< selected entry, -1 for none
    bool sorted = false;            ///< items kept sorted as texts
    bool editable = false;          ///< a combo box whose text can be typed
    bool operator==(const Control&) const = default;
};

class FormState {
public:
    using Handler = std::function<void()>;
    /// Called with a control's name after any of its values changed.
    using Observer = std::function<void(const std::string& name)>;

    /// Adds a control; names are unique.
    Control& add(const std::string& name, Kind kind, const std::string& parent = {});
    bool has(const std::string& name) const { return controls_.count(name) != 0; }
    /// The control's values; an unknown name is a programming fault (std::out_of_range).
    const Control& control(const std::string& name) const;

    const std::string& text(const std::string& name) const { return control(name).text; }
    /// Sets the text; runs the change handler when it differs. A list's
    /// selection is not changed by it.
    void setText(const std::string& name, const std::string& text);
    bool isEmpty(const std::string& name) const { return text(name).empty(); }

    /// The control's own enabled state.
    bool enabled(const std::string& name) const { return control(name).enabled; }
    /// Enabled with every frame it stands in.
    bool isEnabled(const std::string& name) const;
    void setEnabled(const std::string& name, bool on);
    bool visible(const std::string& name) const { return control(name).visible; }
    /// Visible with every frame it stands in.
    bool isVisible(const std::string& name) const;
    void setVisible(const std::string& name, bool on);

    bool checked(const std::string& name) const { return control(name).checked; }
    /// A check box: ticks or clears it (click handler on a change). An option
    /// button: true chooses it and clears the others of its frame (click
    /// handler when it was not chosen); false only clears it.
    void setChecked(const std::string& name, bool on);

    const std::vector<std::string>& items(const std::string& name) const {
        return control(name).items;
    }
    /// Adds an entry, in its sorted place for a sorted list, else at the end.
    void addItem(const std::string& name, const std::string& item);
    /// Adds the entries in their order, as addItem() does each; observers
    /// hear of the list once (a list of the catalogue's wires filled at load).
    void addItems(const std::string& name, const std::vector<std::string>& items);
    /// Empties the list; the selection goes with it (no click handler runs).
    void clearItems(const std::string& name);
    int index(const std::string& name) const { return control(name).index; }
    /// Selects entry i (-1: none, as does a value outside the list). The text
    /// becomes the entry's (for a list that cannot be typed in, "" for none).
    /// The click handler runs when the selection changes.
    void setIndex(const std::string& name, int i);

    /// The control with the keyboard focus ("" for none).
    const std::string& focus() const { return focus_; }
    void setFocus(const std::string& name);
    /// The first control of `frame` or of a frame inside it, in the order
    /// added, that the user can type in or choose with: an enabled, visible
    /// box, list, check box or option button; "" when it holds none.
    std::string firstInput(const std::string& frame) const;

    /// The user's actions, as the view forwards them and tests perform them.
    /// A click on a button runs its handler; on an option button chooses it;
    /// on a check box toggles it.
    void click(const std::string& name);
    /// The Enter key in a control.
    void enter(const std::string& name);
    /// Whether Enter in the control runs a handler of its own (a button
    /// without one is clicked by Enter).
    bool handlesEnter(const std::string& name) const { return enter_.count(name) != 0; }
    /// The user types a whole new text (each keystroke is one such call).
    void type(const std::string& name, const std::string& text) { setText(name, text); }

    void onChange(const std::string& name, Handler handler);
    void onClick(const std::string& name, Handler handler);
    void onEnter(const std::string& name, Handler handler);

    /// Observers are told of every change of a control's values; the focus
    /// observer of every focus move. Returns an id for unobserve.
    int observe(Observer observer);
    void unobserve(int id);
    void observeFocus(std::function<void(const std::string&)> observer) {
        focusObserver_ = std::move(observer);
    }

    /// All controls' values, for a snapshot.
    const std::map<std::string, Control>& values() const { return controls_; }
    /// Puts a snapshot back: values only, no handler runs; observers hear of
    /// every control.
    void restore(const std::map<std::string, Control>& snapshot);
    /// The names in the order they were added.
    const std::vector<std::string>& names() const { return order_; }

private:
    Control& mutableControl(const std::string& name);
    void changed(const std::string& name);
    void run(const std::map<std::string, Handler>& handlers, const std::string& name);

    std::map<std::string, Control> controls_;
    std::vector<std::string> order_;
    std::map<std::string, Handler> change_, click_, enter_;
    std::map<int, Observer> observers_;
    std::function<void(const std::string&)> focusObserver_;
    int nextObserver_ = 0;
    std::string focus_;
};

} // namespace kelmora::form
