// Input handling of the user-defined-core window: value boxes of the core,
// direct-input and rod frames, lists, choices and buttons.
#include "tools/inductance_factor/user_core_window.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/numeric_error.h"
#include "common/platform/guard.h"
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
#include <QRadioButton>
#include <initializer_list>

namespace kelmora::inductance_factor {

// Wires every control to its handler. The constructor calls it after buildControls, because each
// connect needs the widget pointers set there.
void UserCoreWindow::connectControls() {
    // Both signals of the ten calculation boxes go to onBox. onBox does not use its Enter flag, so
    // pressing Enter and leaving an edited box solve alike.
    for (ValueBox* box :
         {calc_.txtAL, calc_.txtGapTot, calc_.txtL, calc_.txtN, calc_.txtvrms, calc_.txtFreq,
          calc_.txtBpeak, calc_.txtIdc, calc_.txtHbias, calc_.txtBbias}) {
        connect(box, &ValueBox::enterPressed, this, [this, box] { onBox(box, true); });
        connect(box, &ValueBox::leftEdited, this, [this, box] { onBox(box, false); });
    }
    // The rod boxes send both signals to one handler, which ends with the finiteness check rather
    // than the full calculation.
    for (ValueBox* box : {txtlcoil_, txtLRod_, txtNRod_}) {
        connect(box, &ValueBox::enterPressed, this, [this, box] { onRodBox(box); });
        connect(box, &ValueBox::leftEdited, this, [this, box] { onRodBox(box); });
    }
    // Enter in a direct-input box runs the full calculation; leaving it only stores the value and
    // checks that the design stays finite.
    for (ValueBox* box : {txtleIn_, txtAeIn_, txtWinHeightIn_}) {
        connect(box, &ValueBox::enterPressed, this, [this, box] { onDirectBox(box, true); });
        connect(box, &ValueBox::leftEdited, this, [this, box] { onDirectBox(box, false); });
    }
    // µi follows the same split: Enter recalculates, while leaving stores the value and checks it.
    connect(txtMui_, &ValueBox::enterPressed, this, [this] { onMui(true); });
    connect(txtMui_, &ValueBox::leftEdited, this, [this] { onMui(false); });
    for (ValueBox* box : txtDimensions_) {
        connect(box, &ValueBox::enterPressed, this, [this] {
            // busy_ is held across the work, so any handler reached meanwhile returns at once
            // instead of acting on half-updated values.
            if (busy_)
                return;
            busy_ = true;
            guarded(
                [this] {
                    // true reads only the boxes the user changed, so untouched dimensions keep
                    // their full held value rather than the rounded text they show.
                    ReadDimensions(true);
                    // In rod mode the last used dimension is the coil length. With dimCount_ 4,
                    // box D (dims_[3]) becomes rod_.lcoil and is echoed into the coil length box.
                    if (rodMode_ && dimCount_ > 0) {
                        rod_.lcoil = dims_[dimCount_ - 1];
                        txtlcoil_->setProgramText(boxText(Format(rod_.lcoil, "###0.0")));
                    }
                    CalcALResults();
                },
                true);
            busy_ = false;
        });
        // Leaving a dimension box only reads and checks; the full calculation waits for Enter or
        // Go.
        connect(box, &ValueBox::leftEdited, this, [this] { leaveDimension(); });
    }
    // Fixing N locks its box grey; onBox and onRodBox read the check boxes to choose which
    // quantity to solve.
    connect(calc_.chkNFix, &QCheckBox::toggled, this,
            [this](bool on) { calc_.txtN->setLockedGrey(on); });
    connect(chkNFixRod_, &QCheckBox::toggled, this,
            [this](bool on) { txtNRod_->setLockedGrey(on); });
    connect(cmdGo_, &QPushButton::clicked, this,
            [this] { guarded([this] { CalcALResults(); }, true); });
    // Leaves for the standard-core tool: hides this window, shows tool slot 0 and clears the
    // user-defined flag in the shared app state.
    connect(cmdGoStandard_, &QPushButton::clicked, this, [this] {
        hide();
        shell::ShowTool(0);
        shell::appState().UserDefALActive = false;
    });
    connectShapeInputs();
}

void UserCoreWindow::connectShapeInputs() {
    // A plain selection change only reloads the shape and the input mode. Double-click and the key
    // filter also run the full calculation and show it.
    connect(lstShape_, &QListWidget::currentRowChanged, this, [this] {
        if (busy_)
            return;
        guarded([this] {
            LoadUdShape();
            UpdateInputMode();
        });
    });
    auto shapeRecalc = [this] {
        guarded(
            [this] {
                LoadUdShape();
                UpdateInputMode();
                CalcALResults();
            },
            true);
    };
    connect(lstShape_, &QListWidget::itemDoubleClicked, this, shapeRecalc);
    new KeyFocusFilter(lstShape_, shapeRecalc, {});

    // A row of -1 means no grade is selected, as after a typed µi or a chosen face, so nothing is
    // loaded then. Results are not redisplayed here.
    connect(lstMatGrade_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!busy_ && row >= 0)
            guarded([this] { LoadMaterialData(); });
    });
    connect(lstMatGrade_, &QListWidget::itemDoubleClicked, this, [this] {
        // Loading sits outside guarded here, so only a failed calculation rolls the quantities
        // back.
        LoadMaterialData();
        guarded([this] { CalcALResults(); }, true);
    });
    new KeyFocusFilter(lstMatGrade_,
                       [this] {
                           if (lstMatGrade_->currentRow() < 0)
                               return;
                           guarded([this] { LoadMaterialData(); }, true);
                       },
                       {});
    // A typed µi or a chosen mating face is the user's own, not the grade's.
    new FocusInFilter(txtMui_, [this] { selectRowQuietly(lstMatGrade_, -1); });
    new FocusInFilter(cboMatFaceIn_, [this] { selectRowQuietly(lstMatGrade_, -1); });
    connect(cboMatFaceIn_, &QComboBox::activated, this, [this](int i) { chooseFace(i); });
    new KeyFocusFilter(cboMatFaceIn_, {}, [this] {
        chooseFace(cboMatFaceIn_->currentIndex());
        // The empty work only validates the held quantities and redisplays them after the face
        // choice.
        guarded([] {}, true);
    });
    connect(cboShapeType_, &QComboBox::activated, this, [this](int i) { chooseShapeType(i); });
    connect(cboGapType_, &QComboBox::activated, this, [this](int i) { chooseGapType(i); });
    connect(cboGapPosIn_, &QComboBox::activated, this, [this](int i) { chooseGapPosition(i); });
    // Back to dimension input. LoadUdShape runs before UpdateInputMode so that faces, gaps and rod
    // mode come from the shape record again, since direct input cleared rod mode.
    connect(optDimensions_, &QRadioButton::clicked, this, [this] {
        setDirectInput(false);
        LoadUdShape();
        UpdateInputMode();
        guarded([] {}, true);
        lstShape_->setFocus();
    });
    connect(optDirect_, &QRadioButton::clicked, this, [this] {
        setDirectInput(true);
        // Closed core (index 0) has no faces or gaps. Two halves (index 1) have two faces, with
        // one gap when ground (gap type 0) or two with a spacer (gap type 1).
        d_.faceCount = shapeTypeIndex_ == 1 ? 2 : 0;
        d_.gapCount = shapeTypeIndex_ == 1 ? gapTypeIndex_ + 1 : 0;
        // The gap position is kept trimmed of spaces, as chooseGapPosition keeps it.
        d_.gapPosition = cboGapPosIn_->itemText(gapPositionIndex_).trimmed().toStdString();
        UpdateInputMode();
        guarded([] {}, true);
        txtleIn_->setFocus();
    });
}

// Snapshot of every quantity a calculation reads or writes. guarded takes it for rollback, and
// CalcALResults hands it to the core calculation.
UserCoreWindow::Quantities UserCoreWindow::quantities() const {
    return {d_, dims_, rod_, leIn_, AeIn_, windowHeightIn_, directInput_, rodMode_};
}

// Writes a snapshot back field by field, the inverse of quantities().
void UserCoreWindow::restore(const Quantities& q) {
    d_ = q.d;
    dims_ = q.dims;
    rod_ = q.rod;
    leIn_ = q.leIn;
    AeIn_ = q.AeIn;
    windowHeightIn_ = q.windowHeightIn;
    directInput_ = q.directInput;
    rodMode_ = q.rodMode;
}

// Runs work so that a failure leaves no partial state. The quantities are saved first. If the
// work, the showability check or the display fails, platform::guarded reports it with the
// calculation error message and the snapshot is restored. With show false the results are checked
// but not redisplayed. Returns whether the work completed.
bool UserCoreWindow::guarded(const std::function<void()>& work, bool show) {
    const Quantities before = quantities();
    const bool done = platform::guarded(
        [&] {
            work();
            // Checked after every piece of work, shown or not, so that no handler leaves
            // quantities that ShowALResults could not display.
            RequireUserCoreShowable(quantities(), shape());
            if (show)
                ShowALResults();
        },
        platform::kCalculationError, platform::kCalculationErrorTitle);
    if (!done) {
        restore(before);
        // These quantities were shown before; the failed work may have written
        // over some of their boxes.
        try {
            ShowALResults();
        } catch (const std::exception&) {
        }
    }
    return done;
}

void UserCoreWindow::requireFiniteDesign() const {
    // Thrown inside guarded, NumericError is reported and the quantities are rolled back.
    if (!designIsFinite())
        throw NumericError("the calculation of the stored values is not finite");
}

// Reads the edited dimensions and keeps the rod coil length in step, then only checks finiteness
// instead of running the full calculation.
void UserCoreWindow::leaveDimension() {
    if (busy_)
        return;
    guarded([this] {
        ReadDimensions(true);
        if (rodMode_ && dimCount_ > 0) {
            rod_.lcoil = dims_[dimCount_ - 1];
            txtlcoil_->setProgramText(boxText(Format(rod_.lcoil, "###0.0")));
        }
        requireFiniteDesign();
    });
}

void UserCoreWindow::onBox(ValueBox* box, bool enter) {
    Q_UNUSED(enter);
    if (busy_)
        return;
    // An ungapped core has no gap to solve from AL, so a typed AL is dropped.
    if (box == calc_.txtAL && !d_.gapped) {
        // Nothing is taken; the box shows the AL the calculation holds.
        calc_.txtAL->setProgramText(significant3(d_.AL));
        return;
    }
    // A read-only total gap box takes no input.
    if (box == calc_.txtGapTot && box->isReadOnly())
        return;
    busy_ = true;
    guarded(
        [&] {
            // A missing dimension or direct value ends the work after the message from
            // CheckUdInputs.
            if (CheckUdInputs())
                return;
            // The typed number, or in a box the user has not changed the
            // value held, not the rounded number the box shows of it.
            auto entry = [&](ALBox which) {
                return EntryOf(*box, RuleOf(which).unit, HeldValue(d_, which));
            };
            // A failed check shows its message; the focus goes back into the box.
            auto refused = [&](ALBox which) {
                if (!Refuses(RuleOf(which), entry(which).number))
                    return false;
                box->setFocus();
                return true;
            };
            // The value in the design's unit.
            auto value = [&](ALBox which) { return entry(which).value; };
            // s is the status of the last solve; any non-zero value skips the full calculation at
            // the end.
            int s = 0;
            // Each box sets its quantity and solves the chain from it. AL gives the gap, the gap
            // gives AL, N gives L then Bpeak, Bpeak gives Vrms, and Hbias or Bbias gives Idc.
            if (box == calc_.txtAL) {
                if (refused(ALBox::AL))
                    return;
                d_.AL = value(ALBox::AL);
                s = CalcGapFromAL(d_, Variant::UserDefined);
            } else if (box == calc_.txtGapTot) {
                if (refused(ALBox::GapTot))
                    return;
                d_.lg = value(ALBox::GapTot);
                s = CalcALFromGap(d_, Variant::UserDefined);
            } else if (box == calc_.txtL) {
                if (refused(ALBox::L))
                    return;
                d_.L = value(ALBox::L);
                // On a gapped core with N fixed, the new L is met by changing the gap instead of
                // N: gap from L and N, AL from the gap, then the full calculation. chkNFix is
                // hidden on ungapped cores, so a checked but hidden box has no effect.
                if (!calc_.chkNFix->isHidden() && calc_.chkNFix->isChecked() && d_.gapped) {
                    if (CalcGapFromLN(d_) == 0) {
                        CalcALFromGap(d_, Variant::UserDefined);
                        CalcALResults();
                    }
                    // This branch runs its own full calculation, so it returns before the shared
                    // one below. A failed gap solve skips that calculation.
                    return;
                }
                // Otherwise N follows from L, and Bpeak from the new N.
                s = CalcNFromL(d_);
                if (s == 0)
                    s = CalcBpeak(d_);
            } else if (box == calc_.txtN) {
                if (refused(ALBox::N))
                    return;
                // This window keeps whole turns: a root solved from L that
                // the box shows whole becomes the turns it shows.
                d_.N = WholeTurns(entry(ALBox::N).number);
                s = CalcLFromN(d_);
                if (s == 0)
                    s = CalcBpeak(d_);
            } else if (box == calc_.txtvrms || box == calc_.txtFreq) {
                const ALBox which = box == calc_.txtvrms ? ALBox::Vrms : ALBox::Freq;
                if (refused(which))
                    return;
                (box == calc_.txtvrms ? d_.Vrms : d_.freq) = value(which);
                s = CalcBpeak(d_);
            } else if (box == calc_.txtBpeak) {
                if (refused(ALBox::Bpeak))
                    return;
                d_.Bpeak = value(ALBox::Bpeak);
                s = CalcVrmsFromBpeak(d_);
            } else if (box == calc_.txtIdc) {
                if (refused(ALBox::Idc))
                    return;
                d_.Idc = value(ALBox::Idc);
                s = CalcHbias();
            } else if (box == calc_.txtHbias) {
                if (refused(ALBox::Hbias))
                    return;
                d_.Hbias = value(ALBox::Hbias);
                s = CalcIdcFromHbias(d_);
            } else if (box == calc_.txtBbias) {
                if (refused(ALBox::Bbias))
                    return;
                d_.Bbias = value(ALBox::Bbias);
                s = CalcIdcFromBbias(d_);
            }
            if (s == 0)
                CalcALResults();
        },
        true);
    busy_ = false;
}

// Each branch first recomputes the rod permeability from the material µi. It then derives the
// remaining one of L, N and coil length, with chkNFixRod_ deciding whether N stays.
void UserCoreWindow::onRodBox(ValueBox* box) {
    if (busy_)
        return;
    busy_ = true;
    guarded(
        [&] {
            if (CheckUdInputs())
                return;
            // The typed number, or in a box the user has not changed the
            // value held.
            if (box == txtLRod_) {
                const BoxRule rule = RuleOf(ALBox::LRod);
                const BoxEntry e = EntryOf(*box, rule.unit, rod_.L);
                if (Refuses(rule, e.number))
                    return;
                rod_.L = e.value;
                CalcRodPermeability(rod_, d_.mui);
                // With N fixed, the coil length is solved to meet the new L; otherwise N is.
                if (chkNFixRod_->isChecked())
                    CalcCoilLengthFromL(rod_);
                else
                    CalcRodNFromL(rod_);
            } else if (box == txtNRod_) {
                const BoxRule rule = RuleOf(ALBox::NRod);
                const BoxEntry e = EntryOf(*box, rule.unit, rod_.N);
                if (Refuses(rule, e.number))
                    return;
                // Turns are whole here, as in onBox.
                rod_.N = WholeTurns(e.number);
                CalcRodPermeability(rod_, d_.mui);
                CalcRodLFromN(rod_);
            } else {
                // The coil length rule is built with the rod length rod_.lrod.
                const BoxRule rule = RuleOf(ALBox::CoilLength, rod_.lrod);
                const BoxEntry e = EntryOf(*box, rule.unit, rod_.lcoil);
                if (Refuses(rule, e.number))
                    return;
                rod_.lcoil = e.value;
                CalcRodPermeability(rod_, d_.mui);
                if (chkNFixRod_->isChecked())
                    CalcRodLFromN(rod_);
                else
                    CalcRodNFromL(rod_);
            }
            // The rod solves stop short of the full calculation Go and Open run.
            requireFiniteDesign();
        },
        true);
    busy_ = false;
}

void UserCoreWindow::onDirectBox(ValueBox* box, bool enter) {
    if (busy_)
        return;
    busy_ = true;
    guarded(
        [&] {
            // Maps the box to its rule and held value, so an unchanged box gives back the held
            // value rather than its rounded text.
            const ALBox which = box == txtWinHeightIn_ ? ALBox::WindowHeight
                                : box == txtleIn_      ? ALBox::LeIn
                                                       : ALBox::AeIn;
            const BoxRule rule = RuleOf(which);
            const double held = which == ALBox::WindowHeight ? windowHeightIn_
                                : which == ALBox::LeIn       ? leIn_
                                                             : AeIn_;
            const BoxEntry e = EntryOf(*box, rule.unit, held);
            if (Refuses(rule, e.number)) {
                box->setFocus();
                return;
            }
            const double value = e.value;
            // The window height only feeds d_.G and is checked for finiteness, even on Enter.
            if (which == ALBox::WindowHeight) {
                windowHeightIn_ = value;
                d_.G = value;
                requireFiniteDesign();
                return;
            }
            // le and Ae are kept both as direct-input values and in the design, and
            // UpdateInputMode copies leIn_ and AeIn_ into d_ again.
            if (which == ALBox::LeIn)
                d_.le = leIn_ = value;
            else
                d_.Ae = AeIn_ = value;
            if (enter)
                CalcALResults();
            else
                requireFiniteDesign();
        },
        true);
    busy_ = false;
}

// µi is stored on either signal, but only Enter recalculates. In dimension mode, any edited
// dimensions are read first so the calculation uses them.
void UserCoreWindow::onMui(bool enter) {
    if (busy_)
        return;
    busy_ = true;
    guarded([&] {
        const BoxRule rule = RuleOf(ALBox::Mui);
        const BoxEntry e = EntryOf(*txtMui_, rule.unit, d_.mui);
        if (Refuses(rule, e.number)) {
            // Focus returns to the box only when the user is leaving it.
            if (!enter)
                txtMui_->setFocus();
            return;
        }
        d_.mui = e.value;
        if (!enter) {
            requireFiniteDesign();
            return;
        }
        if (!directInput_)
            ReadDimensions(true);
        CalcALResults();
    });
    // Whatever the check or the calculation said, the boxes show what the
    // window holds: a refused µi is not left standing beside the one in use.
    guarded([] {}, true);
    busy_ = false;
}

} // namespace kelmora::inductance_factor
