/*
 * Checks the transformer entries before a search and returns the message of the first broken rule.
 * Each rule is a negated comparison, so a box whose value is NaN fails its rule just as an
 * out-of-range value does. The duty rule applies to forward and push-pull only, and the air-gap
 * rule to flyback only.
 */
#include "tools/core_selection/input_check.h"

#include "common/numbers/leading_number.h"
#include "tools/core_selection/trafo_entries.h"

#include <algorithm>

namespace kelmora::coresel {

std::optional<std::string> CheckTrafoInput(const TrafoEntries& e) {
    // The type index is mapped the same way the search maps it, so the check and the search agree
    // on which of the duty and air-gap boxes counts.
    const bool flyback = ConverterTypeOf(e.typeIndex) == ConverterType::Flyback;
    const double tAmbC = Val(e.temperature);
    const double dTK = Val(e.tempRise);
    // The rise is tested before the ambient temperature, and both are read before any test because
    // the third rule needs their sum.
    if (!(dTK > 0))
        return "Allowed temperature rise has to be greater than 0.";
    if (!(tAmbC > 0))
        return "Ambient temperature has to be greater than 0.";
    if (!(tAmbC + dTK <= 140))
        return "'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!";
    // An empty minimum-power box gets its own message. The maximum power has no empty test, so an
    // empty maximum box reads 0 and gets the "greater than zero" message.
    if (e.minPower.empty())
        return "Please enter a value for the minimum throughput power.";
    if (!(Val(e.minPower) > 0))
        return "The minimum throughput power has to be greater than zero.";
    if (!(Val(e.maxPower) > 0))
        return "The maximum throughput power has to be greater than zero.";
    if (e.frequency.empty())
        return "Please enter a value for the converter operating frequency.";
    // The frequency is in kHz and must be strictly above 1, so exactly 1 is refused.
    if (!(Val(e.frequency) > 1))
        return "The operating frequency has to be greater than 1 kHz.";
    if (!flyback) {
        const double duty = Val(e.duty);
        if (!(duty > 0 && duty <= 0.5))
            return "The Dutyfactor has to be greater than 0, and less than 0.5.";
    }
    if (!(Val(e.creepage) >= 0))
        return "The creepage distance has to be greater than 0.";
    if (e.copperFill.empty())
        return "Please enter a value for the copperfill factor.";
    const double fill = Val(e.copperFill);
    if (!(fill > 0 && fill < 1))
        return "please enter a value less than one and greater than zero for the copperfill "
               "factor.";
    // "MAX" gives no preferred gap, which value_or turns into 0, so it passes this rule.
    if (flyback && !(PreferredGapOf(e.airgap).value_or(0) >= 0))
        return "The airgap has to be greater than 0.";
    // At least one family must be ticked; the search goes through no other list of families.
    if (std::none_of(e.families.begin(), e.families.end(), [](bool ticked) { return ticked; }))
        return "Please select a core family.";
    return std::nullopt;
}

} // namespace kelmora::coresel
