#pragma once
// The state of the power loss window without its widgets: the three input
// boxes, the grade and waveform choices, the graphs of the picture and the
// custom wave, and the window's operations (load, Draw, Reset, the waveform
// choice, the Enter chain, the entry file and the print-out). The Qt window
// shows this state and forwards the user's actions; messages go through the
// platform services.
//
// A custom Draw does not wait inside a loop for the waveform entry: it asks
// the host to show the entry window and returns; the entry's end calls
// waveEntryEnded(), which finishes the Draw. While an entry is open, Draw and
// Reset do nothing and the entry file and print-out are refused, so no
// command runs in the middle of another.

#include "common/codec/record_reader.h"
#include "tools/power_loss/catalogue_grade_fit.h"
#include "tools/power_loss/loss_curves.h"
#include "tools/power_loss/loss_graph_drawing.h"
#include "tools/power_loss/loss_graph_set.h"
#include "tools/power_loss/wave_entry_model.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace kelmora::power_loss {

enum class Waveform { Sine = 0, Custom = 1 };

/// The controls of the Enter chain.
enum class Control { Frequency, Grade, AcFlux, DcFlux, Waveform, Draw };

/// What the model asks of the window that shows it.
class PowerLossHost {
public:
    virtual ~PowerLossHost() = default;
    /// Shows the custom waveform entry without blocking; its end must call
    /// waveEntryEnded() (after SetWaveCompleted() for a complete wave).
    virtual void showWaveEntry() = 0;
    /// The graphs changed: the picture is painted again from graphs().
    virtual void pictureChanged() = 0;
};

/// The message of a command refused while the waveform entry is open.
inline const QString kWaveEntryOpen =
    QStringLiteral("Please finish or cancel the custom waveform first.");

class PowerLossModel : public WaveSink {
public:
    explicit PowerLossModel(PowerLossHost* host = nullptr) : host_(host) {}
    void setHost(PowerLossHost* host) { host_ = host; }

    /// The load step: the "power" grades of the catalogue in table order, the
    /// first one chosen, "Sine wave", no graph.
    void load();

    const QStringList& grades() const { return grades_; }
    int gradeIndex() const { return gradeIndex_; }
    void setGradeIndex(int index);
    QString grade() const;

    Waveform waveform() const { return waveform_; }
    /// The waveform choice: the three boxes are enabled for a sine only.
    void chooseWaveform(Waveform waveform);
    bool boxesEnabled() const { return waveform_ == Waveform::Sine; }

    QString frequencyText;
    QString acFluxText;
    QString dcFluxText;

    /// Where Enter in a control sends the focus, passing over disabled boxes.
    Control nextAfterEnter(Control from) const;

    /// The Draw button. Throws NumericError when a number of the sine graph
    /// cannot be computed; the graphs are then as they were.
    void draw();
    /// The Reset button: no graph, empty boxes; grade, waveform and wave kept.
    void reset();
    /// Finishes a custom Draw after its entry ended: draws when the wave was
    /// completed, nothing otherwise. Throws NumericError, with the graphs as
    /// they were, for a wave whose numbers cannot be computed.
    void waveEntryEnded();
    bool waveEntryOpen() const { return pending_.has_value(); }

    // What the waveform entry calls.
    double ReadBaclim() override;
    void SetUserPeriodTime(double periodUs) override { wave_.periodUs = periodUs; }
    void SetUserTime(int index, double value) override;
    void SetUserB(int index, double valueMT) override;
    void SetTimeMax(int index) override { wave_.timeMax = index; }
    void SetWaveCompleted() override { waveCompleted_ = true; }

    /// The record of the picture, or nothing after the refusal's message.
    std::optional<QByteArray> PVSave(const QString& header) const;
    /// The first half of PVLoad, which changes nothing: the graphs of a
    /// record, checked as Draw would have drawn them (CheckPVLogGraphs, with
    /// the grades of the list and their limits in the catalogue), with their
    /// axis maximum. Throws codec::EntryFileError for a record that does not
    /// fit; nothing, after its message, while the entry is open.
    std::optional<LossGraphSet> readPVLog(codec::RecordReader record) const;
    /// The second half: the picture shows graphs that readPVLog gave.
    void showPVLog(LossGraphSet graphs);
    /// Both halves in turn (false while the entry is open).
    bool PVLoad(codec::RecordReader record);
    /// Prints the graph in line width 2, or says there is none.
    void PVPrint(const TextMeasure& measure);

    const LossGraphSet& graphs() const { return graphs_; }
    const CustomWave& wave() const { return wave_; }
    bool waveCompleted() const { return waveCompleted_; }

private:
    struct PendingDraw {
        QString grade;
        CatalogueGradeFit row;
    };
    std::optional<models::LossFit> listedGradeFit(const QString& gradeLabel) const;
    bool startNewPictureIfFull();
    void drawSine(CatalogueGradeFit& row, const QString& grade);
    void commit(LossGraphSet next);
    void changed();

    PowerLossHost* host_ = nullptr;
    QStringList grades_;
    int gradeIndex_ = -1;
    Waveform waveform_ = Waveform::Sine;
    LossGraphSet graphs_;
    CustomWave wave_;
    bool waveCompleted_ = false;
    std::optional<PendingDraw> pending_;
};

} // namespace kelmora::power_loss
