// The inputs of the inductor window: the box checks, the choice lists, "fix",
// Go and the data-sheet button.
#include "tools/inductor/choke_model.h"

#include "common/numbers/check_range.h"
#include "common/numbers/leading_number.h"
#include "common/platform/services.h"
#include "tools/inductor/choke_box_rules.h"
#include "tools/inductor/size_design.h"

namespace kelmora::inductor {

namespace {

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

bool inputBox(Box box) {
    return static_cast<int>(box) <= static_cast<int>(Box::Mui);
}

/// A disabled box takes no typing: an inductor keeps no spacing, and a
/// single-layer ring winding no fill factor of its own.
bool enabled(Box box, const Enables& e) {
    return (box != Box::InsSpacing || e.spacing) && (box != Box::WindFactor || e.fill);
}

} // namespace

void ChokeWindowModel::typed(Box box, const std::string& text) {
    if (!enabled(box, s_.enables))
        return;
    BoxState& b = boxState(box);
    b.text = text;
    b.edited = true;
}

bool ChokeWindowModel::enterPressed(Box box) {
    if (!inputBox(box) || !enabled(box, s_.enables))
        return true;
    bool accepted = false;
    if (!guard([&] { accepted = runCheck(box); }))
        showValueInForce(box);
    return accepted;
}

void ChokeWindowModel::showValueInForce(Box box) {
    // A text the window cannot read as a number ("1e309") is refused as a
    // value out of range is: the box shows the value in force again, so that
    // leaving it checks nothing more and Go, Save and Print use that value.
    const ChokeDesign& d = s_.design;
    setText(box, box == Box::RdcMax ? RdcMaxText(d) : ShowTexts(d, s_.enables.fill)[box]);
    if (RuleOf(box, d).refocus)
        s_.focus = box;
}

bool ChokeWindowModel::leftBox(Box box) {
    if (!inputBox(box) || !this->box(box).edited)
        return true;
    return enterPressed(box);
}

bool ChokeWindowModel::runCheck(Box box) {
    ChokeDesign& d = s_.design;
    // A box the user has not changed since the window wrote it shows the
    // value the design holds, rounded or in E notation (a T ambient of 1e-320
    // shows "0", the largest double "1.7E+308"): its check is that of the
    // value held, which stays as it is, not of the number the text reads.
    const bool edited = this->box(box).edited;
    const std::string text = this->box(box).text;
    boxState(box).edited = false;
    // An empty resistance box takes away the limit without a check; an
    // unchanged one shows no limit only while there is none.
    if (box == Box::RdcMax && (edited ? isBlank(text) : d.rdcMax == kNoResistanceLimit)) {
        d.rdcMax = kNoResistanceLimit;
        return true;
    }
    const BoxRule rule = RuleOf(box, d);
    // The held value in the box's unit is the number Open checks of a stored
    // value too; only a typed value is read from the text.
    const double value = edited ? Val(text) : DesignValue(box, d) * rule.perUnit;
    if (Refuses(rule, value)) {
        // The old value stays, and the box shows it again: the display does
        // for every box but the resistance limit, which shows only its own.
        if (rule.refocus)
            s_.focus = box;
        if (box == Box::RdcMax)
            setText(box, RdcMaxText(d));
        else
            ShowChokeResults();
        return false;
    }
    if (edited)
        DesignValue(box, d) = value / rule.perUnit;
    if (box == Box::InsSpacing)
        d.insulSpacingStored = d.insulSpacing;
    // A limit taken keeps the text as typed.
    if (box != Box::RdcMax)
        ShowChokeResults();
    return true;
}

void ChokeWindowModel::chokeTypeClicked(int index) {
    if (index != kInductor && index != kCommonModeChoke)
        return;
    guard([&] {
        ChokeDesign& d = s_.design;
        s_.chokeTypeSel = index;
        d.chokeType = static_cast<std::int16_t>(index);
        s_.currentLabel = index == kCommonModeChoke ? "Irms" : "Idc";
        d.insulSpacing = index == kCommonModeChoke ? d.insulSpacingStored : 0;
        EnableDisableObjects();
        ShowChokeResults();
    });
}

void ChokeWindowModel::windingClicked(int index) {
    if (index != 0 && index != 1)
        return;
    guard([&] {
        // One winding type for both lists: the list of the other core family,
        // shown after a type change, shows the winding the design goes on
        // with, as Open sets both.
        s_.windingSel = s_.windingToroidSel = index;
        s_.design.windingType = static_cast<std::int16_t>(index);
        EnableDisableObjects();
    });
}

void ChokeWindowModel::windingToroidClicked(int index) {
    if (index != 0 && index != 1)
        return;
    guard([&] {
        s_.windingToroidSel = s_.windingSel = index;
        s_.design.windingType = static_cast<std::int16_t>(index);
        EnableDisableObjects();
        ShowChokeResults();
    });
}

void ChokeWindowModel::optimClicked(int index) {
    if (index != kWithAirgap && index != kWithoutAirgap)
        return;
    guard([&] {
        ChokeDesign& d = s_.design;
        s_.optimSel = index;
        d.optimChoice = static_cast<std::int16_t>(index);
        d.gapMode = index == kWithoutAirgap ? std::int16_t{0} : d.gapCount;
        EnableDisableObjects();
        ShowChokeResults();
    });
}

void ChokeWindowModel::fixClicked(bool ticked) {
    s_.fixTicked = ticked;
    s_.design.sizeFixed = ticked;
}

void ChokeWindowModel::go() {
    guard([this] { runGo(); });
}

void ChokeWindowModel::runGo() {
    ChokeDesign& d = s_.design;
    if (CheckRange("Induction", 0, d.inductance, 0)) {
        s_.focus = Box::L;
        return;
    }
    if (CheckRange("Current ", 0, d.ratedCurrent, 0)) {
        s_.focus = Box::Current;
        return;
    }
    const bool search = !d.sizeFixed;
    finishDesign(search ? SearchCoreSize(d, s_.wires) : DesignFixedSize(d, s_.wires), search);
}

void ChokeWindowModel::finishDesign(const DesignOutcome& outcome, bool search) {
    if (outcome.stop != DesignStop::None) {
        platform::showCritical(QString::fromStdString(outcome.message), QStringLiteral("warning"));
        ClearChokeResults();
        ShowChokeResults();
    } else if (search) {
        FillChokeSizeList();
    }
    if (outcome.status == 0)
        ShowChokeResults();
}

std::optional<std::string> ChokeWindowModel::datasheetToOpen() {
    if (s_.sizeSel >= 0)
        if (const SizeRow* row =
                s_.design.sizes.find(s_.sizeList[static_cast<std::size_t>(s_.sizeSel)]))
            return row->datasheetFile;
    platform::showMessage(QStringLiteral("No size selected yet, click Go button"),
                          platform::Buttons::Ok, platform::Icon::None, QStringLiteral("Datasheet"));
    return std::nullopt;
}

} // namespace kelmora::inductor
