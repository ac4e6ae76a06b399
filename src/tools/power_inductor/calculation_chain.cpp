#include "tools/power_inductor/power_inductor_state.h"

#include "catalogue/catalogue.h"
#include "common/codec/entry_file_error.h"
#include "common/numbers/numeric_error.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "tools/power_inductor/box_limits.h"
#include "tools/power_inductor/finite_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelmora::power_inductor {

namespace {

/// Every value a calculation leaves in the design is finite: an infinite or
/// NaN intermediate that a law would pass on is the numeric error it is.
void requireFiniteDesign(const Design& d) {
    for (const double x :
         {double(d.dims.effLength), double(d.dims.effArea), double(d.dims.minArea),
          double(d.dims.legLength), double(d.initialPerm), double(d.effPerm), double(d.effPermMax),
          double(d.indFactor), double(d.indFactorMax), d.gapLength})
        requireFinite(x);
}

} // namespace

QString permeabilityMaximumMessage() {
    return QStringLiteral("The effective permeability exceeds maximum\r\n"
                          "in case of minimum parasitic gap of %1 \u00B5m!!\r\n\n"
                          "The effective permeability is set to maximum !!")
        .arg(QString::fromLatin1(kMinGapText));
}

QString gapLimitedMessage() {
    return QStringLiteral("The effective permeability cannot be reached:\r\n"
                          "its gap would be longer than the total leg length.\r\n\n"
                          "The gap is limited to the total leg length !!");
}

QString noCurveNote() {
    return QStringLiteral("No curves: the BH data of this grade or the core dimensions give "
                          "values out of range");
}

void PowerInductorState::clickGrade(int row) {
    if (row < 0 || row >= grades_.items.size())
        return;
    grades_.current = row;
    gradeName_ = grades_.currentText();
    bhKey_ = tempPrefix() + gradeName_;
    runChain();
}

void PowerInductorState::notice(const QString& text, bool fileMayCarry) {
    if (checking_) {
        if (!warnings_ || !fileMayCarry)
            throw codec::EntryFileError::corrupted();
        warnings_->push_back({text, platform::Buttons::Ok, platform::Icon::Exclamation, {}});
        return;
    }
    platform::showMessage(text, platform::Buttons::Ok, platform::Icon::Exclamation);
}

void PowerInductorState::runChain(bool keepGap) {
    ++calculations_;
    if (checking_) {
        chainSteps(keepGap);
        return;
    }
    // A box typed in and not left: its text is checked as leaving it would,
    // before the chain reads the boxes.
    commitTyping();
    // Computed in place and put back whole when a value turns out not finite,
    // so that no box and no chart shows a value of a failed calculation.
    const Design savedDesign = design_;
    const std::array<QString, kBoxCount> savedTexts = texts_;
    const bool done = platform::guardedCalculation([&] { chainSteps(keepGap); });
    if (!done) {
        design_ = savedDesign;
        texts_ = savedTexts;
        dropCurve(noCurveNote());
    }
}

void PowerInductorState::chainSteps(bool keepGap) {
    buildTable();
    followTable(keepGap);
}

void PowerInductorState::buildTable() {
    catalogue::RecordSet rows = catalogue::shared().openTable(catalogue::kBHmath);
    if (!rows.findFirst("Material", bhKey_.toStdString()))
        throw NumericError("no BH row " + bhKey_.toStdString());
    design_.table = MakeBHTable(readBHRow(rows));
    design_.tableKey = bhKey_;
    SetPermeabilityLimits();
}

bool PowerInductorState::buildTableWhereItHasValues() {
    const Design design = design_;
    const std::array<QString, kBoxCount> texts = texts_;
    try {
        buildTable();
        return true;
    } catch (const NumericError&) {
        design_ = design;
        texts_ = texts;
        return false;
    }
}

void PowerInductorState::followTable(bool keepGap) {
    // The gap is solved again for the new grade: the held value takes over.
    if (!keepGap && design_.input == Box::Lg)
        design_.input = heldBox();
    // A µe carried over a change of grade, size or temperature is held to the
    // maximum itself; a file put back holds its µe as it was typed.
    followInput(true, checking_ ? Maximum::Typed : Maximum::Exact);
    recalculate();
    design_.calculated = true;
}

void PowerInductorState::recalculate() {
    if (design_.input != Box::Lg)
        CalcGapFromPermeability();
    requireFiniteDesign(design_);
    // The values follow a typed box while no grade is listed; the curves wait
    // for a grade and its table.
    if (grades_.current < 0 || design_.tableKey != bhKey_)
        return;
    design_.curves =
        CalcGappedCurves(design_.table, {design_.effPerm, design_.initialPerm,
                                         design_.dims.effLength, design_.dims.effArea, corrected_});
    design_.hasCurve = true;
    curveNote_.clear();
    ShowGraph(currentTab_);
}

void PowerInductorState::SetPermeabilityLimits() {
    Design& d = design_;
    d.initialPerm = d.table.initialPerm;
    setBox(Box::Mui, d.initialPerm);
    d.effPermMax = static_cast<float>(PermeabilityOfGap(minGap(), d.initialPerm, d.dims));
    requireFinite(d.effPermMax);
    d.indFactorMax = ALFromPermeability(d.effPermMax, d.dims);
    requireFinite(d.indFactorMax);
    // The first calculation, the load's (or the first after a load that found
    // no calculable grade), starts µe at half its maximum: the exact half, which
    // its box shows rounded to a whole number.
    if (!loadDone_ || !d.calculated) {
        d.effPerm = 0.5f * d.effPermMax;
        setBox(Box::Mue, d.effPerm);
        d.input = Box::Mue;
    }
}

PowerInductorState::Asked PowerInductorState::askedPermeability(Maximum limit) const {
    const Design& d = design_;
    Asked a;
    switch (d.input) {
    case Box::Lg:
        a.mue = gapPermeability(d.gapLength, d.initialPerm, d.effPermMax, d.dims);
        a.within = true; // a typed gap passed its own limits
        break;
    case Box::Al:
        a.mue = PermeabilityFromAL(d.indFactor, d.dims);
        a.within = a.mue > 0 && a.mue <= d.effPermMax;
        break;
    default:
        // µe as the design holds it: as typed, or the value the window set (the
        // load's half of the maximum, the maximum), which its box shows rounded.
        a.mue = d.effPerm;
        a.within = a.mue > 0 && (limit == Maximum::Exact ? a.mue <= d.effPermMax
                                                         : permeabilityWithin(a.mue, d.effPermMax));
    }
    // A held AL that asks for a µe no 32-bit real holds asks for one beyond
    // every maximum, as the AL box's own check takes it; any other µe that is
    // not a number is the numeric error.
    if (!(d.input == Box::Al && a.mue == std::numeric_limits<float>::infinity()))
        requireFinite(a.mue);
    return a;
}

void PowerInductorState::takeMaximum() {
    design_.input = Box::Mue;
    design_.effPerm = design_.effPermMax;
    setBox(Box::Mue, design_.effPerm);
}

void PowerInductorState::followInput(bool announce, Maximum limit) {
    Design& d = design_;
    Asked a = askedPermeability(limit);
    if (!a.within) {
        if (announce)
            notice(permeabilityMaximumMessage());
        takeMaximum();
        a = askedPermeability(limit);
    }
    d.effPerm = a.mue;
    // A held AL stays as the design holds it; µe follows from it.
    if (d.input != Box::Al)
        d.indFactor = ALFromPermeability(d.effPerm, d.dims);
    requireFinite(d.indFactor);
    if (d.input != Box::Mue)
        setBox(Box::Mue, d.effPerm);
    if (d.input != Box::Al)
        setBox(Box::Al, d.indFactor);
}

void PowerInductorState::holdOverNewDimensions(const CoreDimensions& before) {
    if (design_.dims != before)
        design_.input = heldBox();
}

void PowerInductorState::CalcGapFromPermeability() {
    Design& d = design_;
    const float ideal = IdealGap(d.effPerm, d.initialPerm, d.dims);
    requireFinite(ideal);
    if (SolveFringedGap(d.gapLength, ideal, d.dims) == GapSolve::LimitedByLeg) {
        // The gap cannot be longer than its leg: the gap at the leg becomes the
        // input, and µe and AL what it gives.
        notice(gapLimitedMessage(), true);
        setBox(Box::Lg, d.gapLength);
        d.input = Box::Lg;
        followInput(false);
        return;
    }
    setBox(Box::Lg, d.gapLength);
}

void PowerInductorState::dropCurve(const QString& note) {
    design_.hasCurve = false;
    curveNote_ = note;
    ShowGraph(currentTab_);
}

} // namespace kelmora::power_inductor
