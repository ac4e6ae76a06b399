#pragma once
// The widget-free form of a window checked for a shown NaN or infinity: every
// control's text and list entries.

#include "common/form/form_state.h"
#include "non_finite_text.h"

#include <string>

namespace kelmora::test {

/// "<control> shows <text>" for the first control that shows a NaN or an
/// infinity, "" when none does.
inline std::string NonFiniteShown(const form::FormState& form) {
    for (const std::string& name : form.names()) {
        const form::Control& c = form.control(name);
        if (ShowsNonFinite(c.text))
            return name + " shows " + c.text;
        for (const std::string& item : c.items)
            if (ShowsNonFinite(item))
                return name + " lists " + item;
    }
    return {};
}

} // namespace kelmora::test
