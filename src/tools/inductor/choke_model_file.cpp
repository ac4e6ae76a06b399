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
    if (r.shapeIndex >= static_cast<int>(s_.shapeList.size()))
        RefuseChokeRecord(QStringLiteral("it names core type %1 of the list, which has %2")
                              .arg(r.shapeIndex + 1)
                              .arg(s_.shapeList.size()));
    const std::string& shape = s_.shapeList[static_cast<std::size_t>(r.shapeIndex)];
    const std::vector<SizeRow> rows = ReadSizeTable(catalogue::shared(), shape);
    const QString type = QString::fromStdString(shape);
    if (rows.empty())
        RefuseChokeRecord(
            QStringLiteral("the catalogue has no sizes of its core type %1").arg(type));
    const std::size_t grades = CollectGrades(rows).size();
    if (static_cast<std::size_t>(r.gradeIndex) >= grades)
        RefuseChokeRecord(QStringLiteral("it names material grade %1 of the %2 list, which has %3")
                              .arg(r.gradeIndex + 1)
                              .arg(type)
                              .arg(grades));
    std::size_t first = 0;
    while (first < rows.size() && rows[first].name != r.minSizeName)
        ++first;
    if (first == rows.size())
        RefuseChokeRecord(QStringLiteral("its core size %1 is not in the %2 table")
                              .arg(QString::fromStdString(r.minSizeName), type));
    if (static_cast<std::size_t>(r.sizeIndex) >= rows.size() - first)
        RefuseChokeRecord(
            QStringLiteral("it names size %1 from %2 on, but the %3 table has only %4 from there")
                .arg(r.sizeIndex + 1)
                .arg(QString::fromStdString(r.minSizeName), type)
                .arg(rows.size() - first));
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
