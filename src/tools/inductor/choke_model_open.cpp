// Opening an entry file in the inductor window: the check that refuses what
// typing would refuse, changing nothing, and the application of an accepted
// record.
#include "tools/inductor/choke_model.h"

#include "catalogue/catalogue.h"
#include "tools/inductor/choke_box_rules.h"
#include "tools/inductor/choke_catalogue.h"

namespace kelmora::inductor {

namespace {

/// Typing into the box could have left the stored value.
bool typeable(Box box, double stored, const ChokeDesign& bounds) {
    return Typeable(RuleOf(box, bounds), stored);
}

/// Every stored input as its box checks a typed value, with the bounds the
/// stored values and the stored grade give (an inductance of 0 is what a
/// typed 1e-320 mH leaves). The values the window holds without typing them
/// pass as well: a current of 0 before any design (the window starts with
/// it; Go refuses it), and the grade's own µi and Tmax (choosing a grade sets
/// them whatever the other inputs are, so Tmax may stand at or below a Tamb
/// typed earlier against a higher Tmax, which was never above the cap).
void checkStoredInputs(const ChokeRecord& r, const catalogue::MaterialRecord& grade) {
    ChokeDesign bounds;
    bounds.tamb = r.tamb;
    bounds.tmax = r.tmax;
    bounds.curieTemp = grade.curieTemp;
    const bool gradeTmax = r.tmax == HighestTmax(bounds);
    ChokeDesign capped = bounds;
    capped.tmax = kTmaxCap;
    const bool spacing = r.chokeType == kCommonModeChoke
                             ? typeable(Box::InsSpacing, r.insulSpacing, bounds)
                             : r.insulSpacing == 0; // an inductor has no spacing
    const bool unset = !HoldsDesign(r);
    const bool ok =
        typeable(Box::L, r.inductance, bounds) &&
        (typeable(Box::Current, r.ratedCurrent, bounds) || (unset && r.ratedCurrent == 0)) &&
        (typeable(Box::TempAmb, r.tamb, bounds) ||
         (gradeTmax && typeable(Box::TempAmb, r.tamb, capped))) &&
        (typeable(Box::Tmax, r.tmax, bounds) || gradeTmax) &&
        typeable(Box::RdcMax, r.rdcMax, bounds) &&
        typeable(Box::WindFactor, r.fillFactor, bounds) && spacing &&
        typeable(Box::InsSpacing, r.insulSpacingStored, bounds) &&
        (typeable(Box::Mui, r.mui, bounds) || r.mui == grade.muInitial);
    if (!ok)
        RefuseChokeRecord();
}

} // namespace

bool HoldsDesign(const ChokeRecord& r) {
    return r.minSizeName.find_first_not_of(' ') != std::string::npos;
}

void ChokeWindowModel::validate(const ChokeRecord& r) const {
    // Every position must exist in the lists the record selects, the grades
    // it applies in the catalogue (choosing the type applies its first grade
    // before the stored one), and a stored size in the type's table.
    if (r.shapeIndex >= static_cast<int>(s_.shapeList.size()))
        RefuseChokeRecord();
    catalogue::Catalogue& cat = catalogue::shared();
    const std::vector<SizeRow> rows =
        ReadSizeTable(cat, s_.shapeList[static_cast<std::size_t>(r.shapeIndex)]);
    const std::vector<std::string> grades = CollectGrades(rows);
    if (rows.empty() || static_cast<std::size_t>(r.gradeIndex) >= grades.size())
        RefuseChokeRecord();
    const std::optional<catalogue::MaterialRecord> grade =
        FindGrade(cat, grades[static_cast<std::size_t>(r.gradeIndex)]);
    if (!grade || !FindGrade(cat, grades.front()))
        RefuseChokeRecord();
    if (HoldsDesign(r)) {
        std::size_t first = 0;
        while (first < rows.size() && rows[first].name != r.minSizeName)
            ++first;
        if (first == rows.size() || static_cast<std::size_t>(r.sizeIndex) >= rows.size() - first)
            RefuseChokeRecord();
    }
    // What the stored inputs design is not checked: Go tells it when the
    // window has taken them, as after typing them.
    checkStoredInputs(r, *grade);
}

void ChokeWindowModel::apply(const ChokeRecord& r) {
    guard([&] { applyRecord(r); });
}

void ChokeWindowModel::applyRecord(const ChokeRecord& r) {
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
    d.sizeIndex = r.sizeIndex;
    d.minSizeName = r.minSizeName;
    const bool designed = HoldsDesign(r);
    if (designed) {
        // The stored size is designed as it was, not searched for again.
        fixClicked(true);
        FillChokeSizeList();
        sizeClicked(r.sizeIndex);
    } else {
        fixClicked(r.sizeFixed);
    }
    faceClicked(r.faceIndex);
    d.mui = r.mui;
    if (designed) {
        ShowChokeResults();
        goAfterOpen();
    } else {
        // Saved before any design: the window shows the inputs and no result,
        // as it did then.
        d.sizeName.clear();
        ClearChokeResults();
        ShowChokeResults();
    }
}

void ChokeWindowModel::goAfterOpen() {
    // The file's inputs stay, as typed inputs stay when Go fails on them, so
    // that Save writes the file again; what the window showed of an earlier
    // design does not stand beside them.
    if (!guardAlways([this] { runGo(); })) {
        ClearChokeResults();
        ShowChokeResults();
    }
}

} // namespace kelmora::inductor
