#pragma once
// The check each input box of the inductor window gives a typed value, in
// one place for typing and for opening an entry file: a stored value is
// refused exactly when the same value typed into its box would be.

#include "tools/inductor/choke_design.h"
#include "tools/inductor/choke_display.h"

namespace kelmora::inductor {

/// CheckRange's name, mode and bounds for a box, the bounds in the box's unit.
struct BoxRule {
    const char* name = "";
    int mode = 0;
    double low = 0;
    double high = 0;
    /// The box's unit in the design's: the design holds the typed value / perUnit.
    double perUnit = 1;
    /// A refused value puts the focus back on the box.
    bool refocus = true;
    /// Where the check above has no upper bound (or none the window can
    /// use), the range beyond which the window could neither show the value
    /// whole nor design with it: a value the check passes and that lies
    /// outside (lowest, highest] gets CheckRange's mode 3 message with these
    /// bounds. Sized far beyond any ferrite choke: inductances of 1 nH to
    /// 100 kH, currents of 1 µA to 10 kA.
    bool bounded = false;
    double lowest = 0;
    double highest = 0;
};

/// The rule of an input box (L to µi) with the bounds the design gives now:
/// Tamb below Tmax, Tmax above Tamb and at most the grade's highest.
BoxRule RuleOf(Box box, const ChokeDesign& d);

/// Whether CheckRange passes `value` under the rule, without a message: a
/// finite number within the mode's bounds and the window's range.
bool Passes(const BoxRule& rule, double value);

/// The check of a typed value as its box makes it: CheckRange under the
/// rule, then the window's range. True (after the message) when refused.
bool Refuses(const BoxRule& rule, double value);

/// The design's value of an input box, in the design's unit.
double& DesignValue(Box box, ChokeDesign& d);

} // namespace kelmora::inductor
