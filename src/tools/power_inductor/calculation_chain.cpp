#include "tools/power_inductor/power_inductor_state.h"

#include "catalogue/catalogue.h"
#include "common/codec/entry_file_error.h"
#include "common/numbers/numeric_error.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"

#include <algorithm>
#include <cmath>

namespace kelmora::power_inductor {

namespace {

void requireFinite(double x) {
    if (!std::isfinite(x))
        throw NumericError("Overflow");
}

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

void PowerInductorState::notice(const QString& text) {
    if (checking_)
        throw codec::EntryFileError::corrupted();
    platform::showMessage(text, platform::Buttons::Ok, platform::Icon::Exclamation);
}

void PowerInductorState::runChain(bool solveGap) {
    ++calculations_;
    if (checking_) {
        chainSteps(solveGap);
        return;
    }
    // Computed in place and put back whole when a value turns out not finite,
    // so that no box and no chart shows a value of a failed calculation.
    const Design savedDesign = design_;
    const std::array<QString, kBoxCount> savedTexts = texts_;
    const bool done = platform::guardedCalculation([&] { chainSteps(solveGap); });
    if (!done) {
        design_ = savedDesign;
        texts_ = savedTexts;
        dropCurve(noCurveNote());
    }
}

void PowerInductorState::chainSteps(bool solveGap) {
    catalogue::RecordSet rows = catalogue::shared().openTable(catalogue::kBHmath);
    if (!rows.findFirst("Material", bhKey_.toStdString()))
        throw NumericError("no BH row " + bhKey_.toStdString());
    design_.table = MakeBHTable(readBHRow(rows));
    design_.tableKey = bhKey_;
    // With AL held, µe follows AL over the new dimensions before its limits apply.
    if (!fixPermeability_ && loadDone_ && design_.calculated)
        design_.effPerm = PermeabilityFromAL(design_.indFactor, design_.dims);
    const bool clamped = SetPermeabilityLimits();
    if (fixPermeability_ || clamped) {
        design_.indFactor = ALFromPermeability(design_.effPerm, design_.dims);
        requireFinite(design_.indFactor);
        setBox(Box::Al, design_.indFactor);
    } else {
        setBox(Box::Mue, design_.effPerm);
    }
    recalculate(solveGap || clamped);
    design_.calculated = true;
}

void PowerInductorState::recalculate(bool solveGap) {
    if (solveGap)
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

bool PowerInductorState::SetPermeabilityLimits() {
    Design& d = design_;
    d.initialPerm = d.table.initialPerm;
    setBox(Box::Mui, d.initialPerm);
    d.effPermMax = static_cast<float>(PermeabilityOfGap(minGap(), d.initialPerm, d.dims));
    requireFinite(d.effPermMax);
    d.indFactorMax = ALFromPermeability(d.effPermMax, d.dims);
    requireFinite(d.indFactorMax);
    // An AL held at its maximum needs µe max; read back through AL, µe may lie
    // above it by the last digit of a 32-bit real, which asks nothing.
    if (!fixPermeability_ && loadDone_ && d.indFactor == d.indFactorMax)
        d.effPerm = std::min(d.effPerm, d.effPermMax);
    // The first calculation, the load's (or the first after a load that found
    // no calculable grade), starts µe at half its maximum.
    if (!loadDone_ || !d.calculated) {
        d.effPerm = static_cast<float>(0.5 * d.effPermMax);
        setBox(Box::Mue, d.effPerm);
        return true;
    }
    if (d.effPerm < 0 || d.effPerm > d.effPermMax) {
        notice(permeabilityMaximumMessage());
        d.effPerm = d.effPermMax;
        setBox(Box::Mue, d.effPerm);
        return true;
    }
    return false;
}

void PowerInductorState::CalcGapFromPermeability() {
    Design& d = design_;
    const float ideal = IdealGap(d.effPerm, d.initialPerm, d.dims);
    requireFinite(ideal);
    if (SolveFringedGap(d.gapLength, ideal, d.dims) == GapSolve::LimitedByLeg) {
        // The gap cannot be longer than its leg: µe and AL become what that gap gives.
        notice(gapLimitedMessage());
        d.effPerm = static_cast<float>(PermeabilityOfGap(d.gapLength, d.initialPerm, d.dims));
        requireFinite(d.effPerm);
        d.indFactor = ALFromPermeability(d.effPerm, d.dims);
        setBox(Box::Mue, d.effPerm);
        setBox(Box::Al, d.indFactor);
    }
    setBox(Box::Lg, d.gapLength);
}

void PowerInductorState::dropCurve(const QString& note) {
    design_.hasCurve = false;
    curveNote_ = note;
    ShowGraph(currentTab_);
}

} // namespace kelmora::power_inductor
