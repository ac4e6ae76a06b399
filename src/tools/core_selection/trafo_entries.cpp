#include "tools/core_selection/trafo_entries.h"

#include "common/numbers/leading_number.h"

namespace kelmora::coresel {

CoreSelectionInputs InputsOf(const TrafoEntries& e, const std::string& ferite) {
    CoreSelectionInputs in;
    in.minPowerW = Val(e.minPower);
    in.maxPowerW = Val(e.maxPower);
    in.fKHz = Val(e.frequency);
    in.tAmbC = Val(e.temperature);
    in.dTK = Val(e.tempRise);
    in.creepageMm = Val(e.creepage);
    in.copperFill = Val(e.copperFill);
    in.type = ConverterTypeOf(e.typeIndex);
    // Only the box of the type is read: the other one is disabled and keeps
    // whatever text it held, which no rule and no law of this type looks at.
    if (in.type != ConverterType::Flyback)
        in.duty = Val(e.duty);
    else
        in.preferredGapUm = PreferredGapOf(e.airgap);
    in.ferrite = ferite;
    in.families = e.families;
    return in;
}

ConverterType ConverterTypeOf(int typeIndex) {
    return typeIndex == 1 || typeIndex == 2 ? static_cast<ConverterType>(typeIndex)
                                            : ConverterType::Flyback;
}

std::optional<double> PreferredGapOf(const std::string& airgap) {
    if (airgap == "MAX")
        return std::nullopt;
    return Val(airgap);
}

TrafoEntries StartTexts() {
    TrafoEntries e;
    e.maxPower = "1000000";
    e.temperature = "60";
    e.tempRise = "40";
    e.creepage = "1.5";
    e.copperFill = "0.5";
    e.duty = "0.4";
    e.airgap = "MAX";
    return e;
}

} // namespace kelmora::coresel
