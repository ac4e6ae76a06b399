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
};

/// The rule of an input box (L to µi) with the bounds the design gives now:
/// Tamb below Tmax, Tmax above Tamb and at most the grade's highest.
BoxRule RuleOf(Box box, const ChokeDesign& d);

/// Whether CheckRange passes `value` under the rule, without a message: a
/// finite number within the mode's bounds.
bool Passes(const BoxRule& rule, double value);

/// The check of a typed value as its box makes it: CheckRange under the
/// rule. True (after the message) when refused.
bool Refuses(const BoxRule& rule, double value);

/// Whether typing some value the rule passes leaves `stored` in the design:
/// `stored` in the box's unit passes, or it is the 0 that a value too small
/// for the design's unit gives (1e-320 mH is 0 H).
bool Typeable(const BoxRule& rule, double stored);

/// The design's value of an input box, in the design's unit.
double& DesignValue(Box box, ChokeDesign& d);

} // namespace kelmora::inductor
