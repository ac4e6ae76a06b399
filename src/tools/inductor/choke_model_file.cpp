// What the inductor window saves and prints.
#include "tools/inductor/choke_model.h"

#include "common/numbers/date_time_text.h"

namespace kelmora::inductor {

ChokeRecord ChokeWindowModel::record() const {
    const ChokeDesign& d = s_.design;
    ChokeRecord r;
    r.chokeType = d.chokeType;
    r.shapeIndex = s_.shapeIndex;
    r.gradeIndex = s_.gradeIndex;
    r.faceIndex = s_.faceIndex;
    r.optimChoice = d.optimChoice;
    r.reserved = s_.reserved;
    r.windingType = d.windingType;
    // The size the list shows, counted from its first entry (the minimum size
    // of the search that filled it). None while it shows none: before the
    // first design, after a type change, after a search that found no size.
    if (s_.sizeSel >= 0) {
        r.minSizeName = s_.sizeList.front();
        r.sizeIndex = static_cast<std::int16_t>(s_.sizeSel);
    }
    r.currentDensity = d.currentDensity;
    r.sizeFixed = d.sizeFixed;
    r.ratedCurrent = d.ratedCurrent;
    r.inductance = d.inductance;
    r.tamb = d.tamb;
    r.tmax = d.tmax;
    r.rdcMax = d.rdcMax;
    r.fillFactor = d.fillFactor;
    r.windHeight = d.windHeight;
    r.insulSpacing = d.insulSpacing;
    r.insulSpacingStored = d.insulSpacingStored;
    r.mui = d.mui;
    return r;
}

ChokeReportInput ChokeWindowModel::reportInput() const {
    const ChokeDesign& d = s_.design;
    ChokeReportInput in;
    in.when = Now();
    in.design = d;
    in.chokeTypeText = kChokeTypeItems[d.chokeType == kCommonModeChoke ? 1 : 0];
    if (s_.gradeSel >= 0)
        in.gradeName = s_.gradeName;
    in.matingFaceText = s_.matingFaceText;
    const auto& winding = d.ring() ? kWindingToroidItems : kWindingItems;
    in.windingTypeText = winding[d.windingType == 1 ? 1 : 0];
    in.optimText = kOptimItems[d.optimChoice == kWithoutAirgap ? 1 : 0];
    return in;
}

} // namespace kelmora::inductor
