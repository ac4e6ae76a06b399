// What the inductor window shows: the result display, the clearing of the
// results and the enabling of the controls each core and choke type needs.
#include "tools/inductor/choke_model.h"

#include "common/numbers/format_mask.h"

namespace kelmora::inductor {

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
    const ResultTexts shown = ShowTexts(d, s_.enables.fill);
    for (int i = 0; i < kBoxCount; ++i) {
        const Box b = static_cast<Box>(i);
        if (b != Box::ParGap || !shown.keepParGap)
            setText(b, shown[b]);
    }
    s_.gapTotUnit = shown.gapUnit;
    s_.rdcRed = shown.rdcRed;
    s_.tempRed = shown.tempRed;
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
        const GapText gap = TotalGapText(d);
        s_.gapTotUnit = gap.unit;
        setText(Box::GapTot, gap.text);
    } else {
        setText(Box::GapTot, {});
    }
    e.toroidWinding = d.ring();
    e.fill = !d.ring() || d.windingType >= 1;
    // The display empties the fill-factor box while it is disabled; enabled
    // again, it shows the fill factor the design goes on using.
    if (e.fill && box(Box::WindFactor).text.empty())
        setText(Box::WindFactor, MaskedInBox(100 * d.fillFactor, "####0"));
    e.spacing = d.chokeType > 0;
}

} // namespace kelmora::inductor
