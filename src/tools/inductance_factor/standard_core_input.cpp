// The input handlers of the standard-core window.
#include "tools/inductance_factor/standard_core_window.h"

#include "common/numbers/numeric_error.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "shell/app_state.h"
#include "shell/shell_host.h"
#include "tools/inductance_factor/al_box_rules.h"
#include "tools/inductance_factor/al_chain.h"
#include "tools/inductance_factor/al_display.h"
#include "tools/inductance_factor/list_helpers.h"
#include "tools/inductance_factor/value_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

namespace kelmora::inductance_factor {

// Each of the eleven value boxes is routed to onBox: Enter passes enter = true, and leaving an
// edited box passes false.
void StandardCoreWindow::connectControls() {
    for (ValueBox* box :
         {txtMui_, calc_.txtAL, calc_.txtGapTot, calc_.txtL, calc_.txtN, calc_.txtvrms,
          calc_.txtFreq, calc_.txtBpeak, calc_.txtIdc, calc_.txtHbias, calc_.txtBbias}) {
        connect(box, &ValueBox::enterPressed, this, [this, box] { onBox(box, true); });
        connect(box, &ValueBox::leftEdited, this, [this, box] { onBox(box, false); });
    }
    // Focusing the µi box clears the grade selection, so a typed µi is not tied to a grade, and
    // gradeRecalc then does nothing.
    new FocusInFilter(txtMui_, [this] { selectRowQuietly(lstMatGrade_, -1); });

    // Each handler loads and calculates inside the window boundary.
    auto recalc = [this](const std::function<void()>& load) {
        guarded(
            [this, &load] {
                load();
                CalcALResults(d_);
            },
            true);
    };
    // A plain row change only loads; the calculation waits for a double click or the key filter.
    // While busy_ is set (a record being applied or a box being handled), row changes made by the
    // program are ignored.
    connect(lstShape_, &QListWidget::currentRowChanged, this, [this] {
        if (busy_)
            return;
        guarded([this] {
            LoadShapeSizes();
            EnableGapControls();
        });
    });
    auto shapeRecalc = [this, recalc] {
        recalc([this] {
            LoadShapeSizes();
            EnableGapControls();
        });
    };
    connect(lstShape_, &QListWidget::itemDoubleClicked, this, shapeRecalc);
    new KeyFocusFilter(lstShape_, shapeRecalc, {});

    connect(lstSize_, &QListWidget::currentRowChanged, this, [this] {
        if (!busy_)
            guarded([this] { LoadSizeData(); });
    });
    auto sizeRecalc = [this, recalc] { recalc([this] { LoadSizeData(); }); };
    connect(lstSize_, &QListWidget::itemDoubleClicked, this, sizeRecalc);
    new KeyFocusFilter(lstSize_, sizeRecalc, {});

    connect(lstMatGrade_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Row −1 comes from the µi box clearing the selection, and nothing is loaded for it.
        if (!busy_ && row >= 0)
            guarded([this] { LoadMaterialData(); });
    });
    auto gradeRecalc = [this, recalc] {
        if (lstMatGrade_->currentRow() < 0)
            return;
        recalc([this] { LoadMaterialData(); });
    };
    connect(lstMatGrade_, &QListWidget::itemDoubleClicked, this, gradeRecalc);
    new KeyFocusFilter(lstMatGrade_, gradeRecalc, {});

    connect(cboMatFaceIn_, &QComboBox::activated, this, [this](int i) { chooseFace(i); });
    // The combo box's recalculation is passed as the filter's second action, whereas the lists
    // pass theirs as the first.
    new KeyFocusFilter(cboMatFaceIn_, {}, [this, recalc] {
        recalc([this] { chooseFace(cboMatFaceIn_->currentIndex()); });
    });
    connect(calc_.chkNFix, &QCheckBox::toggled, this,
            [this](bool on) { calc_.txtN->setLockedGrey(on); });
    connect(cmdGo_, &QPushButton::clicked, this, [recalc] { recalc([] {}); });
    connect(cmdShow_, &QPushButton::clicked, this,
            [this] { shell::OpenDatasheet(QString::fromStdString(datasheetFile_)); });
    connect(cmdGoUserdef_, &QPushButton::clicked, this, [] {
        if (shell::ShellHost* host = shell::shellHost())
            shell::PlaceToolForm(host->userDefinedCoreWindow());
        // The flag is set even when no shell host is found.
        shell::appState().UserDefALActive = true;
    });
}

// Saves d_ before work, so a failure leaves the design as it was. Returns whether both the work
// and the showability check passed.
bool StandardCoreWindow::guarded(const std::function<void()>& work, bool show) {
    const ALCoreData before = d_;
    const bool done = platform::guarded(
        [&] {
            work();
            // This check runs inside the boundary, so a non-finite or unshowable result counts as
            // a failure of the work.
            requireShowable(d_);
            if (show)
                ShowALResults();
        },
        platform::kCalculationError, platform::kCalculationErrorTitle);
    // On failure, d_ is restored and shown again; an exception while showing it is swallowed so
    // the boundary itself never throws.
    if (!done) {
        d_ = before;
        // These quantities were shown before; the failed work may have written
        // over some of their boxes.
        try {
            ShowALResults();
        } catch (const std::exception&) {
        }
    }
    return done;
}

void StandardCoreWindow::requireShowable(const ALCoreData& d) {
    if (!d.allFinite())
        throw NumericError("a result is not finite");
    // The result of ChainTexts is dropped; the call is made so that any exception from forming the
    // gap-mask texts fails the check.
    ChainTexts(d, kGapMask);
}

bool StandardCoreWindow::designIsFinite() const {
    // Runs the full standard steps on a copy, leaving d_ untouched.
    ALCoreData copy = d_;
    try {
        ALSteps(copy, Variant::Standard);
        requireShowable(copy);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void StandardCoreWindow::requireFiniteDesign() const {
    if (!designIsFinite())
        throw NumericError("the calculation of the stored values is not finite");
}

void StandardCoreWindow::onBox(ValueBox* box, bool enter) {
    if (busy_)
        return;
    // busy_ also makes the list row handlers ignore any changes while a box is being handled.
    busy_ = true;
    bool show = true;
    guarded([&] {
        // The typed number, or in a box the user has not changed the value
        // held, not the rounded number the box shows of it.
        auto entry = [&](ALBox which) {
            // HeldValue supplies the value used when the box is unchanged, so leaving a box that
            // shows a rounded number does not replace the exact value.
            return EntryOf(*box, RuleOf(which).unit, HeldValue(d_, which));
        };
        // A failed check shows its message; the focus goes back into the box.
        auto refused = [&](ALBox which, bool refocus = true) {
            if (!Refuses(RuleOf(which), entry(which).number))
                return false;
            if (refocus)
                box->setFocus();
            return true;
        };
        // The value in the design's unit; this window takes typed turns as
        // they stand.
        auto value = [&](ALBox which) { return entry(which).value; };
        if (box == calc_.txtvrms || box == calc_.txtFreq) {
            const ALBox which = box == calc_.txtvrms ? ALBox::Vrms : ALBox::Freq;
            if (refused(which))
                return;
            (box == calc_.txtvrms ? d_.Vrms : d_.freq) = value(which);
            // Bpeak is recomputed from the new Vrms or frequency, and the rest follows only when
            // that step returns 0.
            if (CalcBpeak(d_) == 0)
                CalcALResults(d_);
        } else if (box == calc_.txtBpeak) {
            if (refused(ALBox::Bpeak))
                return;
            d_.Bpeak = value(ALBox::Bpeak);
            // Vrms is solved from the typed Bpeak, and then all results follow.
            CalcVrmsFromBpeak(d_);
            CalcALResults(d_);
        } else if (box == calc_.txtIdc || box == calc_.txtHbias || box == calc_.txtBbias) {
            const ALBox which = box == calc_.txtIdc     ? ALBox::Idc
                                : box == calc_.txtHbias ? ALBox::Hbias
                                                        : ALBox::Bbias;
            if (refused(which))
                return;
            // s holds the status of whichever step turns the typed quantity into Hbias or Idc; a
            // nonzero status skips the full calculation.
            int s = 0;
            if (which == ALBox::Idc) {
                d_.Idc = value(which);
                s = CalcHbias(d_);
            } else if (which == ALBox::Hbias) {
                d_.Hbias = value(which);
                s = CalcIdcFromHbias(d_);
            } else {
                d_.Bbias = value(which);
                s = CalcIdcFromBbias(d_);
            }
            if (s == 0)
                CalcALResults(d_);
        } else if (box == calc_.txtN) {
            if (refused(ALBox::N))
                return;
            d_.N = value(ALBox::N);
            // N = 0 leaves the flux without a value: said, not shown stale.
            if (CalcLFromN(d_) == 0 && CalcBpeak(d_) == 0)
                CalcALResults(d_);
            else
                ShowCalculationError();
        } else if (box == calc_.txtL) {
            if (refused(ALBox::L))
                return;
            d_.L = value(ALBox::L);
            // A hidden check box counts as unchecked, so N is then solved from L.
            if (!calc_.chkNFix->isHidden() && calc_.chkNFix->isChecked()) {
                CalcGapFromLN(d_);
                CalcALFromGap(d_, Variant::Standard);
                CalcALResults(d_);
            } else if (CalcNFromL(d_) == 0 && CalcBpeak(d_) == 0) {
                CalcALResults(d_);
            }
        } else if (box == calc_.txtAL) {
            // An ungapped core's AL cannot be typed: the box gets its computed value back, and the
            // results are not reshown.
            if (!d_.gapped) {
                calc_.txtAL->setProgramText(significant3(d_.AL));
                show = false;
                return;
            }
            if (refused(ALBox::AL))
                return;
            d_.AL = value(ALBox::AL);
            if (CalcGapFromAL(d_, Variant::Standard) == 0)
                CalcALResults(d_);
        } else if (box == calc_.txtGapTot) {
            if (refused(ALBox::GapTot))
                return;
            d_.lg = value(ALBox::GapTot);
            CalcALFromGap(d_, Variant::Standard);
            CalcALResults(d_);
        } else if (box == txtMui_) {
            // A refused µi does not take the focus back, so it stays where the user moved it.
            if (refused(ALBox::Mui, false))
                return;
            d_.mui = value(ALBox::Mui);
            // On Enter the full calculation runs. On leaving the box, the new µi is only tested by
            // a dry run, and a failure throws so that guarded restores d_.
            if (enter)
                CalcALResults(d_);
            else
                requireFiniteDesign();
        }
    });
    // Results are reshown after every handled box, including after a refusal, so the boxes show
    // the values d_ holds.
    if (show)
        guarded([] {}, true);
    busy_ = false;
}

} // namespace kelmora::inductance_factor
