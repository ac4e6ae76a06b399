#include "tools/core_selection/input_check.h"

#include <algorithm>

namespace kelmora::coresel {

std::optional<std::string> CheckTrafoInput(const CoreSelectionInputs& in,
                                           const FilledBoxes& filled) {
    const bool flyback = in.type == ConverterType::Flyback;
    if (!(in.dTK > 0))
        return "Allowed temperature rise has to be greater than 0.";
    if (!(in.tAmbC > 0))
        return "Ambient temperature has to be greater than 0.";
    if (!(in.tAmbC + in.dTK <= 140))
        return "'Temperature rise' + 'Ambient temperature' cannot exceed 140\u00B0!";
    if (!filled.minPower)
        return "Please enter a value for the minimum throughput power.";
    if (!(in.minPowerW > 0))
        return "The minimum throughput power has to be greater than zero.";
    if (!(in.maxPowerW > 0))
        return "The maximum throughput power has to be greater than zero.";
    if (!filled.frequency)
        return "Please enter a value for the converter operating frequency.";
    if (!(in.fKHz > 1))
        return "The operating frequency has to be greater than 1 kHz.";
    if (!flyback && !(in.duty > 0 && in.duty <= 0.5))
        return "The Dutyfactor has to be greater than 0, and less than 0.5.";
    if (!(in.creepageMm >= 0))
        return "The creepage distance has to be greater than 0.";
    if (!filled.copperFill)
        return "Please enter a value for the copperfill factor.";
    if (!(in.copperFill > 0 && in.copperFill < 1))
        return "please enter a value less than one and greater than zero for the copperfill "
               "factor.";
    if (flyback && !(in.preferredGapUm.value_or(0) >= 0))
        return "The airgap has to be greater than 0.";
    if (std::none_of(in.families.begin(), in.families.end(), [](bool ticked) { return ticked; }))
        return "Please select a core family.";
    return std::nullopt;
}

} // namespace kelmora::coresel
