// Open's check: a record is taken only when typing its entries would have
// been taken. The list positions must name entries of the lists; then a
// wizard of its own restores the record and runs every step check at its
// step, between the calculations the steps run, so that a value its box
// refuses, a text that reads as no number where a number is needed, and a
// design that is not finite all refuse the file. That wizard writes nothing
// (HK41's fit exponents are applied in memory) and asks nothing (the
// foil-height question is answered No, as the user did to get past step 6),
// so neither this wizard, its sheet nor the catalogue changes.
#include "tools/flyback/flyback_wizard.h"

#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"

#include <cmath>

namespace kelmora::flyback {

namespace {

/// Why a record's list positions cannot be applied, or nothing.
std::optional<std::string> listRefusal(const FBEntries& e, int grades,
                                       const std::function<int(int family)>& sizesOf) {
    if (e.grade < 0 || e.grade >= grades)
        return "grade position " + std::to_string(e.grade) + " of " + std::to_string(grades);
    const bool standard = e.standardCore == -1;
    if ((e.family != -1 || standard) && (e.family < 0 || e.family >= 15))
        return "family position " + std::to_string(e.family);
    if (e.size != -1 || standard) {
        const int sizes = e.family < 0 || e.family >= 15 ? 0 : sizesOf(e.family);
        if (e.size < 0 || e.size >= sizes)
            return "size position " + std::to_string(e.size) + " of " + std::to_string(sizes);
    }
    if (e.outputs == -1 && (e.outputPosition < 0 || e.outputPosition > 2))
        return "outputs position " + std::to_string(e.outputPosition);
    return std::nullopt;
}

} // namespace

std::optional<std::string> FlybackWizard::FBRefusal(const FBEntries& e) const {
    const auto sizesOf = [this](int family) {
        return catalogue_.openTable(std::string(kFlybackFamilies[family]) + " cores").recordCount();
    };
    if (auto refusal =
            listRefusal(e, static_cast<int>(form_.items("Ferite_combo").size()), sizesOf))
        return refusal;

    FlybackWizard scratch(catalogue_);
    scratch.dryRun_ = true;
    std::string first;
    scratch.hooks_.show = [&first](const platform::Message& m) {
        if (m.buttons == platform::Buttons::YesNo)
            return platform::Answer::No;
        if (first.empty())
            first = m.text.toStdString();
        return platform::Answer::Ok;
    };
    scratch.load();
    const auto passes = [&scratch](int step) {
        scratch.step_ = step;
        return scratch.CheckCurrentDataSet();
    };
    try {
        scratch.replaying_ = true;
        scratch.restore(e);
        if (!passes(1))
            return first;
        scratch.replayCore();
        if (!passes(2))
            return first;
        // Step 2 proposes the primary turns from the flux: a flux they cannot
        // be computed from refuses the file as it refuses the step.
        static_cast<void>(scratch.design_.CalcPrimTurns(scratch.inputs()));
        if (!passes(3))
            return first;
        // The secondary turns are not typed but computed by step 3 (and
        // again whenever the primary turns change): a whole count of at
        // least one, the one the primary turns and the voltages give.
        const std::string& shown = scratch.form_.text("secondaryWinding_label");
        const double n2 = Val(shown);
        if (!(n2 >= 1) || std::floor(n2) != n2)
            return "secondary turns " + shown;
        const FlybackInputs in = scratch.inputs();
        const double computed = scratch.design_.CalcSecTurns(in, WholeCount(in.n1));
        if (n2 != computed)
            return "secondary turns " + shown + " where step 3 gives " + PlainTrimmed(computed);
        for (int step = 4; step <= 5; ++step)
            if (!passes(step))
                return first;
        scratch.replayWires();
        if (!passes(6))
            return first;
        scratch.replayAirgap();
        if (!passes(7))
            return first;
    } catch (const NumericError&) {
        return platform::kCalculationError.toStdString();
    }
    // A numeric error of the last step is what its Continue gives for the
    // same entries: the wizard stays at step 7 and saves them, so the file
    // is sound, and Open says what that Continue said.
    try {
        scratch.replayLosses();
    } catch (const NumericError&) {
    }
    return std::nullopt;
}

} // namespace kelmora::flyback
