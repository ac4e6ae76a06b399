// The wizard's state, its action entry points, the load step and the
// handlers of the choices and of the boxes that recompute while they change.
#include "tools/forward/forward_wizard.h"

#include "catalogue/catalogue.h"
#include "catalogue/layout.h"
#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/number_in_width.h"
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"
#include "common/numbers/whole_numbers.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "tools/forward/forward_accessors.h"

#include <algorithm>
#include <exception>

namespace kelmora::forward {

// The handlers are connected here, so every event that goes through form_.state() reaches its
// handler from the start; the lists stay empty until load() fills them.
ForwardWizard::ForwardWizard() {
    connectHandlers();
}

ForwardWizard::~ForwardWizard() = default;

// Nested calls (depth_ above zero) run their work directly: the handlers that a handler sets off
// by changing a control share the outermost action's snapshot and rollback. Only the outermost
// level copies the state, catches failures and commits.
template <class Work> bool ForwardWizard::act(Work&& work) {
    if (depth_ > 0) {
        work();
        return true;
    }
    // A control the user changed keeps its new text or choice; what its
    // handlers changed goes back when they fail.
    const State before = s_;
    // The control values are captured together with s_, so a failed action puts back the design,
    // the step, the record sets and the boxes it changed as one.
    const auto controls = form_.state().values();
    ++depth_;
    try {
        work();
        // This check after the work sends a NaN or an infinity that reached the design without
        // throwing into the same rollback as a NumericError.
        if (!IsFinite(s_.design))
            throw NumericError("a design value is not a finite number");
    } catch (const std::exception& e) {
        // restoring_ and silent_ are cleared because a failure inside a restore's replay can leave
        // them set, and a set flag would mute later change handlers or checks.
        --depth_;
        s_ = before;
        form_.state().restore(controls);
        restoring_ = silent_ = false;
        // A StepRefused shows its own what() text; every other std::exception, NumericError
        // included, shows the generic calculation message and title.
        if (const auto* refused = dynamic_cast<const StepRefused*>(&e))
            platform::showCritical(QString::fromStdString(refused->what()));
        else
            platform::showCritical(platform::kCalculationError, platform::kCalculationErrorTitle);
        return false;
    }
    --depth_;
    // commit runs only after the work has stood and depth_ is back at zero, so the catalogue write
    // and the sheet listener see the finished state and never a state that is later rolled back.
    commit();
    return true;
}

void ForwardWizard::connectHandlers() {
    form::FormState& f = form_.state();
    // Click handlers always run through act. Change handlers are skipped while restoring_ is set,
    // so texts that a restore puts back start no recalculation.
    const auto onClick = [&](Ctl c, void (ForwardWizard::*handler)()) {
        f.onClick(ForwardForm::name(c), [this, handler] { act([&] { (this->*handler)(); }); });
    };
    const auto onChange = [&](Ctl c, void (ForwardWizard::*handler)()) {
        f.onChange(ForwardForm::name(c), [this, handler] {
            if (!restoring_)
                act([&] { (this->*handler)(); });
        });
    };
    onClick(Ctl::CorefamilyCombo, &ForwardWizard::familyChosen);
    onClick(Ctl::CoretypeList, &ForwardWizard::sizeChosen);
    onClick(Ctl::FeriteCombo, &ForwardWizard::gradeChosen);
    onClick(Ctl::ExistingOption, &ForwardWizard::existingChosen);
    onClick(Ctl::CustomOption, &ForwardWizard::customChosen);
    onClick(Ctl::WireOption, &ForwardWizard::wireChosen);
    onClick(Ctl::FoilOption, &ForwardWizard::foilChosen);
    onClick(Ctl::DemagOneOption, &ForwardWizard::demagChosen);
    // Both demagnetising options share one handler, which reads the state again rather than the
    // option that was clicked.
    onClick(Ctl::DemagPrimaryOption, &ForwardWizard::demagChosen);
    onClick(Ctl::RequiredSupplyCheck, &ForwardWizard::supplyTicked);
    onClick(Ctl::RequiredOutputsCheck, &ForwardWizard::outputsTicked);
    onClick(Ctl::NrOfOutputsCombo, &ForwardWizard::outputsCountChosen);
    // The focus moves only once the step has stood: a step taken back
    // leaves it where it was.
    f.onClick(ForwardForm::name(Ctl::ContinueButton), [this] {
        const int before = s_.step;
        // act returns false on rollback; together with the step comparison, this keeps the focus
        // in place when the step failed or did not advance.
        if (act([this] { continueStep(); }) && s_.step != before)
            focusShownStep();
    });
    onClick(Ctl::ReenterButton, &ForwardWizard::reenter);
    onClick(Ctl::DatasheetButton, &ForwardWizard::datasheet);
    onChange(Ctl::Winding1Text, &ForwardWizard::turnsChanged);
    onChange(Ctl::SecLayerText, &ForwardWizard::secLayersChanged);
    onChange(Ctl::SecStrandsText, &ForwardWizard::secStrandsChanged);
    onChange(Ctl::PrimLayersText, &ForwardWizard::primLayersChanged);
    onChange(Ctl::PrimStrandsText, &ForwardWizard::primStrandsChanged);
    onChange(Ctl::NrOfOutputsCombo, &ForwardWizard::outputsTyped);
    // An Enter handler goes on each control whose chain leads elsewhere at connection time, and on
    // FeriteCombo and SecLayerText in any case. The handler calls nextInChain again when the key
    // is pressed and moves nothing when it returns the control itself.
    for (int i = 0; i < kCtlCount; ++i) {
        const Ctl c = static_cast<Ctl>(i);
        if (nextInChain(c) != c || c == Ctl::FeriteCombo || c == Ctl::SecLayerText)
            f.onEnter(ForwardForm::name(c), [this, c] {
                const Ctl next = nextInChain(c);
                if (next != c)
                    form_.state().setFocus(ForwardForm::name(next));
            });
    }
}

// The pending pair is reset before it is written, so a later commit cannot store it a second time.
// Until then only grade() sees it. The sheet flag is likewise cleared before the listener runs.
void ForwardWizard::commit() {
    if (s_.pendingFit) {
        const models::FitExponents pair = *s_.pendingFit;
        s_.pendingFit.reset();
        catalogue::shared().updateFitExponents(pair.x, pair.y);
    }
    if (s_.showSheet) {
        s_.showSheet = false;
        if (showSheet_)
            showSheet_();
    }
}

// The grade list keeps field 0 of each Materials row whose field 1 reads "power". The whole set is
// kept in the state, so gradeChosen can later move within it.
void ForwardWizard::load() {
    catalogue::Catalogue& cat = catalogue::shared();
    catalogue::RecordSet materials = cat.openTable(catalogue::kMaterials);
    std::vector<std::string> grades;
    for (materials.moveFirst(); !materials.eof(); materials.moveNext())
        if (materials.field(1).toText() == "power")
            grades.push_back(materials.field(0).toText());
    // The set is stored after the scan, with its cursor past the last row; gradeChosen rewinds it,
    // and grade() needs a grade chosen first.
    s_.materialSet = std::move(materials);
    form_.addItems(Ctl::FeriteCombo, grades);
    // The five lists keep their entries sorted as texts: 0.1, 0.15, 0.2, 1.
    catalogue::RecordSet wires = cat.openTable(catalogue::kWires);
    std::vector<std::string> diameters;
    for (wires.moveFirst(); !wires.eof(); wires.moveNext())
        diameters.push_back(wires.field(1).toText());
    for (Ctl list : {Ctl::WireDiam1, Ctl::WireDiam2, Ctl::WireDiam3, Ctl::SecondaryWireDiamCombo,
                     Ctl::DemagWireDiamCombo})
        form_.addItems(list, diameters);
    // Loading always starts the wizard over at step 1, whatever step it had reached.
    s_.step = 1;
}

// grade() reads the row under the cursor. While a rewrite is pending and that row is the rewritten
// grade, every loss band gets the pending exponents, so calculations in the same action use the
// values that commit will store.
catalogue::MaterialRecord ForwardWizard::grade() const {
    catalogue::MaterialRecord g = catalogue::readMaterial(*s_.materialSet);
    if (s_.pendingFit && g.matname == catalogue::kRewrittenGrade)
        for (catalogue::LossBand& b : g.bands) {
            b.x = s_.pendingFit->x;
            b.y = s_.pendingFit->y;
        }
    return g;
}

// The entry points drive the form as the user would, so the registered handlers, and act with its
// rollback, run exactly as for a real event.
void ForwardWizard::type(Ctl c, const std::string& text) {
    form_.state().type(ForwardForm::name(c), text);
}

void ForwardWizard::chooseOption(Ctl option) {
    form_.state().click(ForwardForm::name(option));
}

void ForwardWizard::tick(Ctl checkBox, bool ticked) {
    form_.setChecked(checkBox, ticked);
}

void ForwardWizard::chooseEntry(Ctl list, int index) {
    form_.setIndex(list, index);
}

void ForwardWizard::clickContinue() {
    form_.state().click(ForwardForm::name(Ctl::ContinueButton));
}

void ForwardWizard::clickReenter() {
    form_.state().click(ForwardForm::name(Ctl::ReenterButton));
}

void ForwardWizard::clickDatasheet() {
    form_.state().click(ForwardForm::name(Ctl::DatasheetButton));
}

// This returns without a message when no size is chosen, no size table is open or its cursor is on
// no row; otherwise the text of the size row's field 14 goes to the listener, if any.
void ForwardWizard::datasheet() {
    if (form_.index(Ctl::CoretypeList) < 0 || !s_.coreSizeSet || !s_.coreSizeSet->hasCurrent())
        return;
    if (openDatasheet_)
        openDatasheet_(s_.coreSizeSet->field(14).toText());
}

// The size list is emptied first, so clearing the family choice leaves it empty. The table opened
// is the family text plus " cores": family "E" opens "E cores".
void ForwardWizard::familyChosen() {
    form_.clearItems(Ctl::CoretypeList);
    if (form_.index(Ctl::CorefamilyCombo) < 0)
        return;
    catalogue::RecordSet rows =
        catalogue::shared().openTable(form_.text(Ctl::CorefamilyCombo) + " cores");
    std::vector<std::string> sizes;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        sizes.push_back(rows.field(1).toText());
    form_.addItems(Ctl::CoretypeList, sizes);
    // The set is rewound before it is stored, so its cursor sits on the first row until sizeChosen
    // finds the chosen size.
    rows.moveFirst();
    s_.coreSizeSet = std::move(rows);
}

void ForwardWizard::sizeChosen() {
    if (form_.index(Ctl::CoretypeList) >= 0 && s_.coreSizeSet)
        s_.coreSizeSet->findFirst("Size", form_.text(Ctl::CoretypeList));
}

// Rewinding before findFirst starts the search from the top, since the set may sit past the end
// after load or on the previous grade.
void ForwardWizard::gradeChosen() {
    if (form_.index(Ctl::FeriteCombo) < 0)
        return;
    s_.materialSet->moveFirst();
    s_.materialSet->findFirst("Matname", form_.text(Ctl::FeriteCombo));
}

void ForwardWizard::wireChosen() {
    // Choosing wire empties the foil box before disabling it, so no old thickness stays behind a
    // disabled box.
    setText(Ctl::FoilText, "");
    enable(Ctl::FoilText, false);
}

void ForwardWizard::foilChosen() {
    enable(Ctl::FoilText, true);
}

void ForwardWizard::demagChosen() {
    // Primary diameters are recomputed only at step 4, with the step's check passed, and never
    // while a restore puts entries back.
    if (!restoring_ && s_.step == 4 && CheckCurrentDataSet()) {
        CalcPrimDiameters();
        showPrimaryOccupation();
    }
}

void ForwardWizard::existingChosen() {
    enable(Ctl::CorefamilyCombo, true);
    enable(Ctl::CoretypeList, true);
    for (int i = 0; i < 7; ++i) {
        show(Nth(Ctl::CustomLabel0, i), false);
        show(Nth(Ctl::Custom0, i), false);
    }
}

void ForwardWizard::customChosen() {
    // The family choice is cleared before the lists are disabled. The seven custom boxes are shown
    // empty.
    setEntry(Ctl::CorefamilyCombo, -1);
    enable(Ctl::CorefamilyCombo, false);
    enable(Ctl::CoretypeList, false);
    for (int i = 0; i < 7; ++i) {
        show(Nth(Ctl::CustomLabel0, i), true);
        show(Nth(Ctl::Custom0, i), true);
        setText(Nth(Ctl::Custom0, i), "");
    }
}

void ForwardWizard::supplyTicked() {
    const bool on = form_.checked(Ctl::RequiredSupplyCheck);
    for (Ctl label : {Ctl::SupVoltLabel, Ctl::SupLayersLabel, Ctl::SupplyUnitLabel})
        show(label, on);
    enable(Ctl::WireDiam2, on);
    // Unticking empties both supply boxes before they are hidden, so a hidden box holds no value
    // for the checks or the file.
    if (!on) {
        setText(Ctl::SupplyText, "");
        setText(Ctl::SupplyNrOfLayersText, "");
    }
    show(Ctl::SupplyText, on);
    show(Ctl::SupplyNrOfLayersText, on);
}

void ForwardWizard::outputsTicked() {
    const bool on = form_.checked(Ctl::RequiredOutputsCheck);
    show(Ctl::NumberOfOutputsLabel, on);
    show(Ctl::OutputNrOfLayersLabel, on);
    enable(Ctl::WireDiam3, on);
    // Ticking chooses the first entry (one output) and shows only output row 0; rows 1 and 2 wait
    // for outputsCountChosen. Unticking clears the choice and empties all three rows and the
    // layers box.
    if (on) {
        setEntry(Ctl::NrOfOutputsCombo, 0);
        show(Ctl::NrOfOutputsCombo, true);
        show(Ctl::OutputNrOfLayersText, true);
        for (int i = 1; i < 3; ++i) {
            show(Nth(Ctl::OutputLabel0, i), false);
            show(Nth(Ctl::OutputUnitLabel0, i), false);
        }
        show(Ctl::OutputLabel0, true);
        show(Ctl::OutputUnitLabel0, true);
        show(Ctl::Output0, true);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        show(Nth(Ctl::OutputLabel0, i), false);
        show(Nth(Ctl::OutputUnitLabel0, i), false);
    }
    setEntry(Ctl::NrOfOutputsCombo, -1);
    show(Ctl::NrOfOutputsCombo, false);
    for (int i = 0; i < 3; ++i) {
        show(Nth(Ctl::Output0, i), false);
        setText(Nth(Ctl::Output0, i), "");
    }
    setText(Ctl::OutputNrOfLayersText, "");
    show(Ctl::OutputNrOfLayersText, false);
}

void ForwardWizard::outputsCountChosen() {
    const int index = form_.index(Ctl::NrOfOutputsCombo);
    if (index < 0)
        return;
    for (int i = 0; i < 3; ++i) {
        // Rows 0 to index show. For example, index 1 shows two rows and empties the third, so a
        // smaller count leaves no stale value.
        const bool shown = i <= index;
        show(Nth(Ctl::Output0, i), shown);
        show(Nth(Ctl::OutputLabel0, i), shown);
        show(Nth(Ctl::OutputUnitLabel0, i), shown);
        if (!shown)
            setText(Nth(Ctl::Output0, i), "");
    }
}

void ForwardWizard::outputsTyped() {
    const std::string typed = form_.text(Ctl::NrOfOutputsCombo);
    // Val reads the typed number. Above 3, the message shows and nothing changes. A count that is
    // not 1, 2 or 3, such as 0 or 2.5, is ignored.
    const double n = Val(typed);
    if (n > 3) {
        platform::showCritical(QString::fromStdString(kTooManyOutputs));
        return;
    }
    if (n != 1 && n != 2 && n != 3)
        return;
    // The count typed is the count chosen: the check, the auxiliary maximum,
    // the sheet and the file all count the outputs by the list's choice. The
    // box keeps the text as it was typed ("2.0" stays "2.0").
    setEntry(Ctl::NrOfOutputsCombo, static_cast<int>(n) - 1);
    // The text is set after the choice, so the box ends with what was typed and not the text of
    // the entry chosen.
    setText(Ctl::NrOfOutputsCombo, typed);
}

void ForwardWizard::turnsChanged() {
    if (s_.step != 3 || !CheckCurrentDataSet())
        return;
    turnsFromBox();
}

void ForwardWizard::turnsFromBox() {
    ForwardDesign& d = s_.design;
    // With a step-up (Vo > Vi), the box holds N1 and the secondary follows. Otherwise it holds N2
    // and the primary follows from it. Winding2Label then shows the computed winding.
    const bool stepUp = d.Vo > d.Vi;
    if (stepUp) {
        d.N1 = CLng(num(Ctl::Winding1Text));
        CalcSecTurns();
    } else {
        d.N2 = CLng(num(Ctl::Winding1Text));
        CalcPrimTurnsFromSec();
    }
    const bool foil = form_.checked(Ctl::FoilOption);
    if (foil) {
        // The foil layers as "#0.0###" where the box has room for it; a count
        // of nine or ten digits without its ".0", whole in the box and the file.
        const std::string layers = Format(static_cast<double>(d.N2), "#0.0###");
        setText(Ctl::SecLayerText, layers.size() <= static_cast<std::size_t>(kFwdTextWidth)
                                       ? layers
                                       : PlainTrimmed(d.N2));
    } else {
        CalcSecDiameters();
    }
    setText(Ctl::Winding2Label, BlankLed(stepUp ? d.N2 : d.N1));
    d.Bpeakused = CalcB();
    setText(Ctl::FluxText, Format(d.Bpeakused, "#0.0#"));
    if (!foil)
        showSecondaryOccupation();
}

void ForwardWizard::secondaryChanged(Ctl c) {
    // Zero or negative boxes, foil, and any step other than 3 leave the secondary as it is.
    if (num(c) <= 0 || !form_.checked(Ctl::WireOption) || s_.step != 3 || !CheckCurrentDataSet())
        return;
    CalcSecDiameters();
    showSecondaryOccupation();
    s_.design.Bpeakused = CalcB();
    setText(Ctl::FluxText, Format(s_.design.Bpeakused, "#0.0#"));
}

void ForwardWizard::primaryChanged(Ctl c) {
    // Unlike secondaryChanged, this tests no step, only a positive box and the current step's
    // check.
    if (num(c) <= 0 || !CheckCurrentDataSet())
        return;
    CalcPrimDiameters();
    showPrimaryOccupation();
}

namespace {
// Int truncates the percentage: a fraction of 0.456 gives 45, padded to 1 + kCaptionNumberRoom
// characters.
std::string occupationText(const char* winding, double fraction) {
    return std::string("The optimum wire diameter for the complete ") + winding +
           " winding occupies " +
           NumberInWidth(BlankLed(Int(100 * fraction)), 1 + kCaptionNumberRoom) +
           " % of the available breadth.";
}
} // namespace

void ForwardWizard::showPrimaryOccupation() {
    // Both occupations write StepResults[1], so it holds whichever winding was computed last.
    s_.design.StepResults[1] =
        CalcOccupation(num(Ctl::PrimLayersText), num(Ctl::PrimStrandsText), 1);
    setText(Ctl::PrimOccupationLabel, occupationText("primary", s_.design.StepResults[1]));
}

void ForwardWizard::showSecondaryOccupation() {
    s_.design.StepResults[1] = CalcOccupation(num(Ctl::SecLayerText), num(Ctl::SecStrandsText), 2);
    setText(Ctl::SecOccupationLabel, occupationText("secondary", s_.design.StepResults[1]));
}

FwdSheet ForwardWizard::fillSheet() const {
    return FillFwdSheet(accessors(), s_.sheetCaption);
}

// Accessors over the form, the design and grade(), so a pending rewrite shows on the sheet too.
ForwardAccessors ForwardWizard::accessors() const {
    return ForwardAccessors(form_, s_.design, grade());
}

} // namespace kelmora::forward
