/*
 * Keeps each control's values in a map by name, with order_ keeping the order they were added,
 * which option groups and firstInput follow. Every setter compares the new value with the old one
 * and returns when nothing changed, so observers and handlers hear only of real changes. After a
 * change, the observers are told through changed() before the control's change or click handler
 * runs. Handlers may call the setters again, and those run at once, nested. Enabled and visible
 * states are combined up the chain of frames.
 */
#include "common/form/form_state.h"

#include <algorithm>
#include <stdexcept>

namespace kelmora::form {

Control& FormState::add(const std::string& name, Kind kind, const std::string& parent) {
    // A parent must already exist, so every chain of parents ends at the window; this is what lets
    // isEnabled, isVisible and firstInput walk upwards without a cycle.
    if (has(name))
        throw std::logic_error("FormState: control " + name + " added twice");
    if (!parent.empty() && !has(parent))
        throw std::logic_error("FormState: frame " + parent + " of " + name + " is unknown");
    // operator[] makes a Control with its default values, which kind and parent then overwrite.
    Control& c = controls_[name];
    c.kind = kind;
    c.parent = parent;
    order_.push_back(name);
    return c;
}

const Control& FormState::control(const std::string& name) const {
    const auto it = controls_.find(name);
    if (it == controls_.end())
        throw std::out_of_range("FormState: no control " + name);
    return it->second;
}

Control& FormState::mutableControl(const std::string& name) {
    // Reuses control()'s lookup and its std::out_of_range for an unknown name; the element itself
    // lives in the non-const map.
    return const_cast<Control&>(control(name));
}

void FormState::changed(const std::string& name) {
    // A copy: an observer may add or remove observers.
    const auto observers = observers_;
    for (const auto& [id, observer] : observers)
        observer(name);
}

void FormState::run(const std::map<std::string, Handler>& handlers, const std::string& name) {
    const auto it = handlers.find(name);
    if (it == handlers.end())
        return;
    // A copy, so the handler stays alive even if it replaces its own entry through onChange,
    // onClick or onEnter while it runs.
    const Handler handler = it->second;
    handler();
}

void FormState::setText(const std::string& name, const std::string& text) {
    Control& c = mutableControl(name);
    if (c.text == text)
        return;
    c.text = text;
    changed(name);
    run(change_, name);
}

bool FormState::isEnabled(const std::string& name) const {
    // Walks up the frames; for example, a box whose own state is enabled but which stands in a
    // disabled frame reads as disabled.
    for (const Control* c = &control(name);; c = &control(c->parent)) {
        if (!c->enabled)
            return false;
        if (c->parent.empty())
            return true;
    }
}

bool FormState::isVisible(const std::string& name) const {
    for (const Control* c = &control(name);; c = &control(c->parent)) {
        if (!c->visible)
            return false;
        if (c->parent.empty())
            return true;
    }
}

void FormState::setEnabled(const std::string& name, bool on) {
    Control& c = mutableControl(name);
    if (c.enabled == on)
        return;
    c.enabled = on;
    changed(name);
}

void FormState::setVisible(const std::string& name, bool on) {
    Control& c = mutableControl(name);
    if (c.visible == on)
        return;
    c.visible = on;
    changed(name);
}

void FormState::setChecked(const std::string& name, bool on) {
    Control& c = mutableControl(name);
    if (c.checked == on)
        return;
    // The group is every option button with the same parent. The others are cleared and announced
    // before this one is announced as checked.
    if (c.kind == Kind::Option && on) {
        for (const std::string& other : order_) {
            Control& o = controls_[other];
            if (other != name && o.kind == Kind::Option && o.parent == c.parent && o.checked) {
                o.checked = false;
                changed(other);
            }
        }
    }
    c.checked = on;
    changed(name);
    // Clearing an option button runs no click handler; a check box runs its handler on either
    // change.
    if (c.kind == Kind::CheckBox || on)
        run(click_, name);
}

namespace {

void insertItem(Control& c, const std::string& item) {
    if (c.sorted) {
        // upper_bound puts an item after any equal ones. The index moves up so the same entry
        // stays selected; for example, with {a, c} and index 1, inserting b at position 1 makes
        // the index 2.
        const auto at = std::upper_bound(c.items.begin(), c.items.end(), item);
        const int position = static_cast<int>(at - c.items.begin());
        c.items.insert(at, item);
        if (c.index >= position)
            ++c.index;
    } else {
        // Appending at the end leaves the selection where it was.
        c.items.push_back(item);
    }
}

} // namespace

void FormState::addItem(const std::string& name, const std::string& item) {
    insertItem(mutableControl(name), item);
    changed(name);
}

void FormState::addItems(const std::string& name, const std::vector<std::string>& items) {
    Control& c = mutableControl(name);
    for (const std::string& item : items)
        insertItem(c, item);
    changed(name);
}

void FormState::clearItems(const std::string& name) {
    Control& c = mutableControl(name);
    c.items.clear();
    c.index = -1;
    // An editable combo box keeps the text that was typed; other kinds lose it along with the
    // selection.
    if (!c.editable)
        c.text.clear();
    changed(name);
}

void FormState::setIndex(const std::string& name, int i) {
    Control& c = mutableControl(name);
    // For example, setIndex(5) on three items acts as setIndex(-1).
    if (i < 0 || i >= static_cast<int>(c.items.size()))
        i = -1;
    if (c.index == i)
        return;
    c.index = i;
    if (i >= 0)
        c.text = c.items[static_cast<std::size_t>(i)];
    else if (!c.editable)
        c.text.clear();
    changed(name);
    run(click_, name);
}

void FormState::setFocus(const std::string& name) {
    // Called only so that an unknown name throws before the focus moves.
    control(name);
    focus_ = name;
    if (focusObserver_)
        focusObserver_(name);
}

std::string FormState::firstInput(const std::string& frame) const {
    const auto inFrame = [this, &frame](const Control& c) {
        // Only ancestors are compared, so an empty frame name never matches, and the result is
        // then "".
        for (const Control* p = &c; !p->parent.empty(); p = &control(p->parent))
            if (p->parent == frame)
                return true;
        return false;
    };
    for (const std::string& name : order_) {
        const Control& c = control(name);
        const bool input = c.kind == Kind::TextBox || c.kind == Kind::ComboBox ||
                           c.kind == Kind::ListBox || c.kind == Kind::CheckBox ||
                           c.kind == Kind::Option;
        if (input && inFrame(c) && isEnabled(name) && isVisible(name))
            return name;
    }
    return {};
}

void FormState::click(const std::string& name) {
    const Control& c = control(name);
    switch (c.kind) {
    case Kind::Option:
        setChecked(name, true);
        break;
    case Kind::CheckBox:
        setChecked(name, !c.checked);
        break;
    default:
        run(click_, name);
        break;
    }
}

void FormState::enter(const std::string& name) {
    // An Enter handler comes first; failing that, a button is clicked, and any other control does
    // nothing.
    if (enter_.count(name) != 0)
        run(enter_, name);
    else if (control(name).kind == Kind::Button)
        click(name);
}

void FormState::onChange(const std::string& name, Handler handler) {
    // Called so that a handler is never stored for an unknown name.
    control(name);
    change_[name] = std::move(handler);
}

void FormState::onClick(const std::string& name, Handler handler) {
    control(name);
    click_[name] = std::move(handler);
}

void FormState::onEnter(const std::string& name, Handler handler) {
    control(name);
    enter_[name] = std::move(handler);
}

int FormState::observe(Observer observer) {
    observers_[nextObserver_] = std::move(observer);
    // Ids only grow, so an id given up by unobserve is never handed out again.
    return nextObserver_++;
}

void FormState::unobserve(int id) {
    observers_.erase(id);
}

void FormState::restore(const std::map<std::string, Control>& snapshot) {
    for (const auto& [name, values] : snapshot) {
        auto it = controls_.find(name);
        // A name the form does not have, or a control whose values are unchanged, is skipped and
        // no observer hears of it.
        if (it == controls_.end() || it->second == values)
            continue;
        it->second = values;
        changed(name);
    }
}

} // namespace kelmora::form
