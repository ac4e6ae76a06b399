// What the inductor window shows: the result display, the clearing of the
// results and the enabling of the controls each core and choke type needs.
#include "tools/inductor/choke_model.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/format_significant.h"

namespace kelmora::inductor {

namespace {

std::string fs(double x, int digits) {
    return FormatSignificant(x, digits);
}

struct GapText {
    std::string text;
    std::string unit;
};

/// The total gap beyond the parasitic one, in µm below 1 mm and in mm from
/// there; empty (unit µm) when the core has no gap beyond its mating faces.
GapText totalGapText(const ChokeDesign& d) {
    if (d.parasiticGap() >= d.totalGap || !d.gappable)
        return {"", "\u00B5m"};
    if (d.totalGap < 1e-3)
        return {fs(1e6 * d.totalGap, 2), "\u00B5m"};
    return {fs(1e3 * d.totalGap, 2), "mm"};
}

const char* gapTypeText(int gapMode) {
    if (gapMode == 0)
        return "No airgaps";
    if (gapMode == 1)
        return "Single airgap in center leg";
    return "Spacer airgap in both legs";
}

} // namespace

void ChokeWindowModel::ShowChokeResults() {
    ChokeDesign& d = s_.design;
    // The designed size in the size list first: choosing it reads its data,
    // which every box below then shows.
    if (!s_.fixTicked && !s_.sizeList.empty()) {
        const int last = static_cast<int>(s_.sizeList.size()) - 1;
        if (d.sizeIndex > last)
            d.sizeIndex = static_cast<std::int16_t>(last);
        selectSize(d.sizeIndex);
    }
    setText(Box::L, fs(1e3 * d.inductance, 3));
    setText(Box::Current, fs(d.ratedCurrent, 3));
    setText(Box::Mui, fs(d.mui, 3));
    setText(Box::TempAmb, Format(d.tamb, "####0"));
    setText(Box::Tmax, Format(d.tmax, "####0"));
    setText(Box::InsSpacing,
            d.chokeType < 1 ? std::string() : Format(1e3 * d.insulSpacing, "####0.0"));
    // Only the value that stands for "no limit" shows as an empty box, so that
    // leaving the box never removes a limit the user typed.
    setText(Box::RdcMax, d.rdcMax == kNoResistanceLimit ? std::string() : fs(d.rdcMax, 3));
    setText(Box::WindFactor, s_.enables.fill ? Format(100 * d.fillFactor, "####0") : std::string());
    setText(Box::GapType, gapTypeText(d.gapMode));
    setText(Box::AL, Format(1e9 * d.alValue, "###0"));
    if (d.gappable)
        setText(Box::ParGap, Format(1e6 * d.parGap, "####0.0"));
    setText(Box::Le, fs(1e3 * d.coreLe, 3));
    setText(Box::Ae, fs(1e6 * d.coreAe, 3));
    setText(Box::Ve, fs(1e9 * d.coreVe, 3));
    setText(Box::Mue, d.gappable ? Format(d.mue, "####0") : std::string());
    const GapText gap = totalGapText(d);
    s_.gapTotUnit = gap.unit;
    setText(Box::GapTot, gap.text);
    setText(Box::N, Format(d.turns, "###0"));
    setText(Box::DiamCopper, Format(1e3 * d.wireCopper, "###0.000"));
    s_.rdcRed = d.rdc > d.rdcMax;
    setText(Box::Rdc, fs(d.rdc, 2));
    setText(Box::DissipCopper, fs(d.dissipation, 2));
    s_.tempRed = d.tempOper > d.tmax;
    setText(Box::TempChoke, Format(d.tempOper, "###0"));
    setText(Box::B, d.bbias > 0.4 ? std::string("Satur.") : fs(1e3 * d.bbias, 3));
}

void ChokeWindowModel::ClearChokeResults() {
    ChokeDesign& d = s_.design;
    d.alValue = 0;
    // The size list's selection changes, and its Click shows the results.
    if (s_.fixTicked) {
        if (d.sizeIndex >= 0 && d.sizeIndex < static_cast<int>(s_.sizeList.size())) {
            s_.sizeSel = d.sizeIndex;
            ChokeSizeChanged();
            ShowChokeResults();
        }
    } else if (s_.sizeSel >= 0) {
        s_.sizeSel = -1;
        ShowChokeResults();
    }
    d.coreLe = d.coreAe = d.coreVe = 0;
    d.totalGap = d.mue = d.wireCopper = d.rdc = d.dissipation = d.tempOper = d.bbias = 0;
    d.turns = 0;
}

void ChokeWindowModel::EnableDisableObjects() {
    const ChokeDesign& d = s_.design;
    Enables& e = s_.enables;
    e.parGap = e.mue = e.matFace = e.optim = d.gappable;
    setText(Box::ParGap, d.gappable ? Format(1e6 * d.parGap, "####0.0") : std::string());
    e.gapTot = d.gapMode != 0;
    if (e.gapTot) {
        // The number and its unit together, as the result display shows them.
        const GapText gap = totalGapText(d);
        s_.gapTotUnit = gap.unit;
        setText(Box::GapTot, gap.text);
    } else {
        setText(Box::GapTot, {});
    }
    e.toroidWinding = d.ring();
    e.fill = !d.ring() || d.windingType >= 1;
    e.spacing = d.chokeType > 0;
}

} // namespace kelmora::inductor
