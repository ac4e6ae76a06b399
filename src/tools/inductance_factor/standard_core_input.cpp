// The input handlers, entry file and print-out of the standard-core window.
#include "tools/inductance_factor/standard_core_window.h"

#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/numbers/check_range.h"
#include "common/numbers/date_time_text.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/numeric_error.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "common/report/print_service.h"
#include "shell/app_state.h"
#include "shell/shell_host.h"
#include "shell/tool_captions.h"
#include "tools/inductance_factor/al_chain.h"
#include "tools/inductance_factor/al_reports.h"
#include "tools/inductance_factor/list_helpers.h"
#include "tools/inductance_factor/value_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

namespace kelmora::inductance_factor {

void StandardCoreWindow::connectControls() {
    for (ValueBox* box :
         {txtMui_, calc_.txtAL, calc_.txtGapTot, calc_.txtL, calc_.txtN, calc_.txtvrms,
          calc_.txtFreq, calc_.txtBpeak, calc_.txtIdc, calc_.txtHbias, calc_.txtBbias}) {
        connect(box, &ValueBox::enterPressed, this, [this, box] { onBox(box, true); });
        connect(box, &ValueBox::leftEdited, this, [this, box] { onBox(box, false); });
    }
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
        shell::appState().UserDefALActive = true;
    });
}

bool StandardCoreWindow::guarded(const std::function<void()>& work, bool show) {
    const ALCoreData before = d_;
    const bool done = platform::guarded(
        [&] {
            work();
            if (!d_.allFinite())
                throw NumericError("a result is not finite");
            if (show)
                ShowALResults();
        },
        platform::kCalculationError, platform::kCalculationErrorTitle);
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

void StandardCoreWindow::onBox(ValueBox* box, bool enter) {
    if (busy_)
        return;
    busy_ = true;
    bool show = true;
    guarded([&] {
        const double value = Val(box->text());
        // A failed check shows its message; the focus goes back into the box.
        auto refused = [&](int mode, double low, bool refocus = true) {
            if (!CheckRange("", mode, value, low))
                return false;
            if (refocus)
                box->setFocus();
            return true;
        };
        if (box == calc_.txtvrms || box == calc_.txtFreq) {
            if (refused(box == calc_.txtvrms ? 1 : 0, 0))
                return;
            (box == calc_.txtvrms ? d_.Vrms : d_.freq) = value;
            if (CalcBpeak(d_) == 0)
                CalcALResults(d_);
        } else if (box == calc_.txtBpeak) {
            if (refused(0, 0))
                return;
            d_.Bpeak = value;
            CalcVrmsFromBpeak(d_);
            CalcALResults(d_);
        } else if (box == calc_.txtIdc || box == calc_.txtHbias || box == calc_.txtBbias) {
            if (refused(1, 0))
                return;
            int s = 0;
            if (box == calc_.txtIdc) {
                d_.Idc = value;
                s = CalcHbias(d_);
            } else if (box == calc_.txtHbias) {
                d_.Hbias = value;
                s = CalcIdcFromHbias(d_);
            } else {
                d_.Bbias = value / 1000;
                s = CalcIdcFromBbias(d_);
            }
            if (s == 0)
                CalcALResults(d_);
        } else if (box == calc_.txtN) {
            d_.N = std::nearbyint(value);
            // N = 0 leaves the flux without a value: said, not shown stale.
            if (CalcLFromN(d_) == 0 && CalcBpeak(d_) == 0)
                CalcALResults(d_);
            else
                ShowCalculationError();
        } else if (box == calc_.txtL) {
            if (refused(0, 0))
                return;
            d_.L = 1000 * value;
            if (!calc_.chkNFix->isHidden() && calc_.chkNFix->isChecked()) {
                CalcGapFromLN(d_);
                CalcALFromGap(d_, Variant::Standard);
                CalcALResults(d_);
            } else if (CalcNFromL(d_) == 0 && CalcBpeak(d_) == 0) {
                CalcALResults(d_);
            }
        } else if (box == calc_.txtAL) {
            if (!d_.gapped) {
                calc_.txtAL->setProgramText(significant3(d_.AL));
                show = false;
                return;
            }
            if (refused(0, 0))
                return;
            d_.AL = value;
            if (CalcGapFromAL(d_, Variant::Standard) == 0)
                CalcALResults(d_);
        } else if (box == calc_.txtGapTot) {
            if (refused(1, 0))
                return;
            d_.lg = value / 1000;
            CalcALFromGap(d_, Variant::Standard);
            CalcALResults(d_);
        } else if (box == txtMui_) {
            if (refused(0, 1, false))
                return;
            d_.mui = value;
            if (enter)
                CalcALResults(d_);
        }
    });
    if (show)
        guarded([] {}, true);
    busy_ = false;
}

ALStandardRecord StandardCoreWindow::record() const {
    ALStandardRecord r;
    r.header = shell::inductanceFactorHeader(false).toStdString();
    r.shapeIndex = shapeIndex_;
    r.sizeIndex = sizeIndex_;
    r.gradeIndex = gradeIndex_;
    r.faceIndex = faceIndex_;
    r.mui = d_.mui;
    r.gapped = d_.gapped;
    r.lg = d_.lg;
    r.N = d_.N;
    r.Vrms = d_.Vrms;
    r.freq = d_.freq;
    r.Idc = d_.Idc;
    return r;
}

void StandardCoreWindow::save(const QString& path) {
    codec::writeEntryFile(path, encodeALStandard(record()));
}

shell::OpenedFile StandardCoreWindow::open(const QString& path) {
    return shell::checkedOpen([&]() -> shell::OpenedFile {
        const ALStandardRecord r =
            decodeALStandard(codec::readEntryFile(path, kALStandardRecordLength));
        // Every list position must exist in the lists the record will select.
        if (r.shapeIndex >= lstShape_->count())
            throw codec::EntryFileError::corrupted();
        const QString type = lstShape_->item(r.shapeIndex)->text();
        catalogue::RecordSet sizes = catalogue::shared().openSource(
            QStringLiteral("SELECT * FROM [%1] ORDER BY Veff ASC").arg(type));
        if (r.sizeIndex >= sizes.recordCount())
            throw codec::EntryFileError::corrupted();
        sizes.setAbsolutePosition(r.sizeIndex);
        const bool ring = type.toStdString() == catalogue::kRingShapeName;
        const auto grades = catalogue::splitGradeList(sizes.field(ring ? 10 : 13).toText(), true);
        if (r.gradeIndex >= static_cast<int>(grades.size()))
            throw codec::EntryFileError::corrupted();
        return [this, r] { applyRecord(r); };
    });
}

void StandardCoreWindow::applySelections(const ALStandardRecord& r) {
    selectRowQuietly(lstShape_, r.shapeIndex);
    LoadShapeSizes();
    EnableGapControls();
    selectRowQuietly(lstSize_, r.sizeIndex);
    LoadSizeData();
    selectRowQuietly(lstMatGrade_, r.gradeIndex);
    LoadMaterialData();
    d_.mui = r.mui;
    d_.lg = r.lg;
    d_.N = r.N;
    d_.Vrms = r.Vrms;
    d_.freq = r.freq;
    d_.Idc = r.Idc;
    chooseFace(r.faceIndex);
    EnableGapControls();
}

void StandardCoreWindow::applyRecord(const ALStandardRecord& r) {
    busy_ = true;
    const ALStandardRecord previousRecord = record();
    const ALCoreData previous = d_;
    const bool done = guarded([&] {
        applySelections(r);
        if (CalcALResults(d_) == 0)
            ShowALResults();
    });
    if (!done) {
        // A record that cannot be calculated or shown leaves the window as it was.
        try {
            applySelections(previousRecord);
            d_ = previous;
            ShowALResults();
        } catch (const std::exception&) {
        }
    }
    busy_ = false;
}

void StandardCoreWindow::print() {
    StandardReportInput in;
    in.when = Now();
    in.shapeName = shapeName_;
    in.sizeName = sizeName_;
    in.gradeName = lstMatGrade_->currentRow() >= 0 ? gradeName_ : std::string();
    in.matingFace = faceText_;
    in.core = d_;
    // The report is built whole before anything is printed.
    platform::guarded([&] { platform::printReport(BuildStandardReport(in)); },
                      platform::kCalculationError, platform::kCalculationErrorTitle);
}

} // namespace kelmora::inductance_factor
