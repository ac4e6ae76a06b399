/*
 * Carries out the power loss window's commands on the model's state. A sine Draw checks the
 * entries, computes a curve into a copy of the graph set and commits it. A custom Draw writes the
 * slot's wave label, keeps the grade's catalogue row in pending_ and returns; waveEntryEnded
 * finishes it. Every change to the graphs ends in changed(), which asks the host to repaint. While
 * pending_ holds a draw, Draw and Reset return early and save, load and print are refused.
 */
#include "tools/power_loss/power_loss_model.h"

#include "catalogue/catalogue.h"
#include "catalogue/layout.h"
#include "common/numbers/leading_number.h"
#include "common/platform/services.h"
#include "common/report/print_service.h"
#include "tools/power_loss/bias_factor.h"
#include "tools/power_loss/pv_log_check.h"
#include "tools/power_loss/pv_log_record.h"
#include "tools/power_loss/sine_check.h"

#include <algorithm>
#include <stdexcept>

namespace kelmora::power_loss {

namespace {

const QString kPowerType = QStringLiteral("power");

void tellOverflow() {
    platform::showCritical(QStringLiteral("Overflow occured. Graph may not be accurate."));
}

// Points 0..140 of a computed curve into a row, point 141 kept as held; the
// axis maximum rises with every point above it.
template <typename Points> void storeCurve(LossGraphSet& set, int slot, const Points& points) {
    LossCurve& row = set.curves[static_cast<std::size_t>(slot)];
    for (int j = 0; j < kComputedPoints; ++j) {
        row[static_cast<std::size_t>(j)] = points[static_cast<std::size_t>(j)];
        RaiseAxisMax(set.axisMax, row[static_cast<std::size_t>(j)]);
    }
    // Drawing the value axis makes a maximum of 0 (no point above 0) into 10.
    if (set.axisMax == 0)
        set.axisMax = 10;
    // slot is the count before this graph, so the count advances by exactly one.
    set.graphCount = slot + 1;
}

// Throws before any write, so an index outside 0..kWavePoints−1 leaves the wave unchanged.
void checkPointIndex(int index) {
    if (index < 0 || index >= kWavePoints)
        throw std::out_of_range("custom wave point index out of range");
}

} // namespace

// Lists field 0 of every materials row whose field 1 reads "power". It clears the graphs but not
// the boxes, the wave or a pending draw.
void PowerLossModel::load() {
    catalogue::RecordSet materials = catalogue::shared().openTable(catalogue::kMaterials);
    grades_.clear();
    for (materials.moveFirst(); !materials.eof(); materials.moveNext())
        if (materials.field(1).toText() == kPowerType.toStdString())
            grades_ << QString::fromStdString(materials.field(0).toText());
    graphs_ = LossGraphSet{};
    gradeIndex_ = grades_.isEmpty() ? -1 : 0;
    chooseWaveform(Waveform::Sine);
    changed();
}

// Values outside −1..size−1 are ignored; −1 means no grade, and grade() then returns an empty
// text.
void PowerLossModel::setGradeIndex(int index) {
    if (index >= -1 && index < grades_.size())
        gradeIndex_ = index;
}

QString PowerLossModel::grade() const {
    return gradeIndex_ >= 0 ? grades_[gradeIndex_] : QString();
}

void PowerLossModel::chooseWaveform(Waveform waveform) {
    waveform_ = waveform;
}

// The chain runs Frequency, Grade, AcFlux, DcFlux, Waveform, Draw. With the boxes disabled
// (custom), Grade and AcFlux jump straight to Waveform. Waveform and Draw both lead to Draw.
Control PowerLossModel::nextAfterEnter(Control from) const {
    switch (from) {
    case Control::Frequency:
        return Control::Grade;
    case Control::Grade:
        return boxesEnabled() ? Control::AcFlux : Control::Waveform;
    case Control::AcFlux:
        return boxesEnabled() ? Control::DcFlux : Control::Waveform;
    case Control::DcFlux:
        return Control::Waveform;
    case Control::Waveform:
    case Control::Draw:
        break;
    }
    return Control::Draw;
}

// At five graphs the user chooses. OK zeroes the count and maximum but leaves the slots' labels
// and curves, which later draws overwrite. Cancel returns false, so the Draw stops.
bool PowerLossModel::startNewPictureIfFull() {
    if (graphs_.graphCount < kGraphsPerPicture)
        return true;
    const platform::Answer answer = platform::showMessage(
        QStringLiteral("Maximum number of graphs reached.\rIf you wish to continue, click "
                       "'OK'.\rAll previously drawn graphs will be deleted."),
        platform::Buttons::OkCancel);
    if (answer != platform::Answer::Ok)
        return false;
    graphs_.axisMax = 0;
    graphs_.graphCount = 0;
    changed();
    return true;
}

void PowerLossModel::draw() {
    if (pending_)
        return;
    const QString chosen = grade();
    std::optional<CatalogueGradeFit> row;
    if (!chosen.isEmpty())
        row = CatalogueGradeFit::find(catalogue::shared(), chosen);
    if (!row) {
        platform::showCritical(
            chosen.isEmpty()
                ? QStringLiteral("The catalogue holds no power ferrite to draw a graph for.")
                : QStringLiteral("The ferrite %1 is not in the catalogue.").arg(chosen));
        return;
    }
    // Cleared here so that only a SetWaveCompleted from this entry counts as complete.
    waveCompleted_ = false;
    if (waveform_ == Waveform::Custom) {
        if (!startNewPictureIfFull())
            return;
        // Written into graphs_ directly, before the entry opens. graphCount does not change, so
        // the picture does not show it yet.
        graphs_.graphs[static_cast<std::size_t>(graphs_.graphCount)].waveLabel =
            FixedLabel(kCustomWaveLabel);
        pending_.emplace(PendingDraw{chosen, std::move(*row)});
        // Without a host no entry can end and call waveEntryEnded, so the pending draw is dropped
        // at once.
        if (host_)
            host_->showWaveEntry();
        else
            pending_.reset();
        return;
    }
    // Entries are checked before the full-picture question, so bad entries never clear the
    // picture.
    if (const auto message =
            CheckSineEntries({frequencyText, acFluxText, dcFluxText}, row->fit())) {
        platform::showCritical(*message);
        return;
    }
    if (!startNewPictureIfFull())
        return;
    drawSine(*row, chosen);
}

void PowerLossModel::drawSine(CatalogueGradeFit& row, const QString& chosen) {
    // Works on a copy that only commit publishes, so a NumericError thrown below leaves graphs_ as
    // they were.
    LossGraphSet next = graphs_;
    const int slot = next.graphCount;
    LossGraph& g = next.graphs[static_cast<std::size_t>(slot)];
    g.isCustom = 0;
    const double fKHz = Val(frequencyText);
    const models::LossFit fit = row.rewriteNowAndRead(fKHz);
    // The frequency was checked exactly against the fit's range: it has a band.
    const auto band = models::SelectLossBand(1000 * fKHz, fit);
    // Without a band nothing is committed and the picture stays unchanged.
    if (!band)
        return;
    g.waveLabel = FixedLabel(kSineWaveLabel);
    g.gradeLabel = FixedLabel(chosen);
    g.freqKHz = fKHz;
    g.acFlux = Val(acFluxText);
    g.dcFlux = Val(dcFluxText);
    // Without DC flux the bias factor is 1.
    const double k = g.dcFlux == 0 ? 1.0 : CalcBiasFactor(g.acFlux, g.dcFlux);
    // The entries are scaled on the way in: kHz × 1000 gives Hz and mT × 0.001 gives T.
    const SineCurve curve = CalcSineLossCurve(fit.band(*band), 1000 * fKHz, g.acFlux * 0.001, k);
    if (curve.overflowed)
        tellOverflow();
    storeCurve(next, slot, curve.points);
    commit(std::move(next));
}

void PowerLossModel::waveEntryEnded() {
    if (!pending_)
        return;
    // The pending draw is taken out first, so the entry counts as closed even if the computation
    // below throws.
    PendingDraw pending = std::move(*pending_);
    pending_.reset();
    // An unfinished wave draws nothing. The wave label written by draw() stays in the uncounted
    // slot.
    if (!waveCompleted_)
        return;
    LossGraphSet next = graphs_;
    const int slot = next.graphCount;
    LossGraph& g = next.graphs[static_cast<std::size_t>(slot)];
    g.gradeLabel = FixedLabel(pending.grade);
    g.isCustom = -1;
    const CustomCurve curve = CalcCustomLossCurve(wave_, pending.row);
    // Every ramp rewrote the pair in memory; only the last one is stored.
    pending.row.store();
    // One message for each ramp that overflowed.
    for (int r = 0; r < curve.overflowRamps; ++r)
        tellOverflow();
    // A custom graph writes only its mean flux; its frequency and AC flux keep their earlier
    // content.
    g.dcFlux = curve.meanMT;
    storeCurve(next, slot, curve.points);
    commit(std::move(next));
}

void PowerLossModel::reset() {
    if (pending_)
        return;
    // Clears one slot past the drawn graphs, up to slot 5: a count of 2 clears slots 0 to 2. Wave
    // labels and point 141 are kept.
    const int last = std::min(graphs_.graphCount, kGraphsPerPicture);
    for (int i = 0; i <= last; ++i) {
        LossGraph& g = graphs_.graphs[static_cast<std::size_t>(i)];
        g.gradeLabel = FixedLabel(QString());
        g.freqKHz = g.dcFlux = g.acFlux = 0;
        g.isCustom = 0;
        LossCurve& row = graphs_.curves[static_cast<std::size_t>(i)];
        std::fill(row.begin(), row.begin() + kComputedPoints, 0.0);
    }
    graphs_.axisMax = 0;
    graphs_.graphCount = 0;
    frequencyText.clear();
    acFluxText.clear();
    dcFluxText.clear();
    changed();
}

// 0 when no custom draw is pending.
double PowerLossModel::ReadBaclim() {
    return pending_ ? pending_->row.bsatLimitT() : 0;
}

void PowerLossModel::SetUserTime(int index, double value) {
    checkPointIndex(index);
    wave_.time[static_cast<std::size_t>(index)] = value;
}

void PowerLossModel::SetUserB(int index, double valueMT) {
    checkPointIndex(index);
    wave_.flux[static_cast<std::size_t>(index)] = valueMT;
}

std::optional<QByteArray> PowerLossModel::PVSave(const QString& header) const {
    if (pending_) {
        platform::showCritical(kWaveEntryOpen);
        return std::nullopt;
    }
    return EncodePVLogRecord(graphs_, header);
}

// Matches a file label to the first listed grade whose 15-character form trims to the same text,
// so only the first 15 characters of a longer name count.
std::optional<models::LossFit> PowerLossModel::listedGradeFit(const QString& gradeLabel) const {
    const QString shown = ShownLabel(gradeLabel);
    if (shown.isEmpty())
        return std::nullopt;
    for (const QString& listed : grades_)
        if (ShownLabel(FixedLabel(listed)) == shown) {
            const auto row = CatalogueGradeFit::find(catalogue::shared(), listed);
            return row ? std::optional(row->fit()) : std::nullopt;
        }
    return std::nullopt;
}

std::optional<LossGraphSet> PowerLossModel::readPVLog(codec::RecordReader record) const {
    if (pending_) {
        platform::showCritical(kWaveEntryOpen);
        return std::nullopt;
    }
    // Decoding or checking errors propagate as exceptions, and nothing in the model has changed by
    // then.
    LossGraphSet graphs = DecodePVLogRecord(std::move(record));
    CheckPVLogGraphs(graphs, [this](const QString& label) { return listedGradeFit(label); });
    return graphs;
}

void PowerLossModel::showPVLog(LossGraphSet graphs) {
    commit(std::move(graphs));
}

bool PowerLossModel::PVLoad(codec::RecordReader record) {
    std::optional<LossGraphSet> graphs = readPVLog(std::move(record));
    if (!graphs)
        return false;
    showPVLog(std::move(*graphs));
    return true;
}

void PowerLossModel::PVPrint(const TextMeasure& measure) {
    if (pending_) {
        platform::showCritical(kWaveEntryOpen);
        return;
    }
    if (graphs_.graphCount == 0) {
        platform::showCritical(QStringLiteral("Please draw a graph before bolprinting."));
        return;
    }
    // Draws the same grid, axes and curves as DrawLossPicture, but on the printer surface in line
    // width 2.
    platform::printDrawing([&](report::Canvas& canvas) {
        canvas.setLineWidth(2);
        GraphPen pen{canvas, measure, Surface::Printer};
        DrawLossGrid(pen);
        DrawLossAxes(pen);
        RedrawLossCurves(pen, graphs_);
    });
}

void PowerLossModel::commit(LossGraphSet next) {
    graphs_ = std::move(next);
    changed();
}

// Without a host, changes are kept but not shown.
void PowerLossModel::changed() {
    if (host_)
        host_->pictureChanged();
}

} // namespace kelmora::power_loss
