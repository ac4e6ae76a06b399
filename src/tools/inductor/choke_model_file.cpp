// The entry file and the print-out of the inductor window.
#include "tools/inductor/choke_model.h"

#include "catalogue/catalogue.h"
#include "common/numbers/date_time_text.h"
#include "tools/inductor/choke_catalogue.h"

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
    r.sizeIndex = d.sizeIndex;
    r.minSizeName = d.minSizeName;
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

void ChokeWindowModel::validate(const ChokeRecord& r) const {
    // Every position must exist in the lists the record selects, and the
    // minimum size in the stored type's table.
    if (r.shapeIndex >= static_cast<int>(s_.shapeList.size()))
        RefuseChokeRecord();
    const std::vector<SizeRow> rows =
        ReadSizeTable(catalogue::shared(), s_.shapeList[static_cast<std::size_t>(r.shapeIndex)]);
    if (rows.empty() || static_cast<std::size_t>(r.gradeIndex) >= CollectGrades(rows).size())
        RefuseChokeRecord();
    std::size_t first = 0;
    while (first < rows.size() && rows[first].name != r.minSizeName)
        ++first;
    if (first == rows.size() || static_cast<std::size_t>(r.sizeIndex) >= rows.size() - first)
        RefuseChokeRecord();
}

void ChokeWindowModel::apply(const ChokeRecord& r) {
    guard([&] {
        ChokeDesign& d = s_.design;
        chokeTypeClicked(r.chokeType);
        shapeClicked(r.shapeIndex);
        gradeClicked(r.gradeIndex);
        optimClicked(r.optimChoice);
        s_.reserved = r.reserved;
        windingToroidClicked(r.windingType);
        windingClicked(r.windingType);
        d.ratedCurrent = r.ratedCurrent;
        d.inductance = r.inductance;
        d.tamb = r.tamb;
        d.tmax = r.tmax;
        d.currentDensity = r.currentDensity;
        d.rdcMax = r.rdcMax;
        d.fillFactor = r.fillFactor;
        d.windHeight = r.windHeight;
        d.insulSpacing = r.insulSpacing;
        d.insulSpacingStored = r.insulSpacingStored;
        d.sizeFixed = r.sizeFixed;
        // The stored size is designed as it was, not searched for again.
        fixClicked(true);
        d.sizeIndex = r.sizeIndex;
        d.minSizeName = r.minSizeName;
        FillChokeSizeList();
        sizeClicked(r.sizeIndex);
        faceClicked(r.faceIndex);
        d.mui = r.mui;
        ShowChokeResults();
        runGo();
    });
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
