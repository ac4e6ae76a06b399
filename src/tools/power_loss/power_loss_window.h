#pragma once
// PVGrafiek_form, the window of tool 6 "Power loss calculation": the loss
// density picture, the frequency, grade, flux density and waveform inputs,
// and the Draw and Reset buttons; a thin view of PowerLossModel. It is the
// one place that shows the messages of its handlers' failures.

#include "shell/tool_window.h"
#include "tools/power_loss/power_loss_model.h"

#include <QPointer>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kelmora::power_loss {

class LossGraphPicture;
class WaveWindow;

class PowerLossWindow : public shell::ToolWindow, private PowerLossHost {
    Q_OBJECT
public:
    explicit PowerLossWindow(QWidget* parent = nullptr);
    ~PowerLossWindow() override;

    void load() override;
    /// PVLoad: reads and checks the file, changing nothing (a file holding a
    /// graph Draw could not have drawn is refused whole); the step it returns
    /// shows the file's graphs.
    shell::OpenedFile open(const QString& path) override;
    /// PVSave.
    void save(const QString& path) override;
    /// PVPrint: the graph alone.
    void print() override;

    PowerLossModel& model() { return model_; }
    /// The waveform entry window while it is open.
    WaveWindow* waveWindow() const { return wave_; }
    /// Text metrics of the window's own font, which place the graph's texts.
    TextMeasure textMeasure() const;

    /// The Draw and Reset buttons.
    void draw();
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showBoxes();
    void showWaveEntry() override;
    void pictureChanged() override;
    void waveEntryEnded();
    QWidget* controlWidget(Control control) const;

    PowerLossModel model_;
    LossGraphPicture* picture_ = nullptr;
    QLineEdit* frequency_ = nullptr;
    QComboBox* ferite_ = nullptr;
    QLineEdit* acFlux_ = nullptr;
    QLineEdit* dcFlux_ = nullptr;
    QComboBox* waveform_ = nullptr;
    QPushButton* drawButton_ = nullptr;
    QPushButton* resetButton_ = nullptr;
    QPointer<WaveWindow> wave_;
};

} // namespace kelmora::power_loss
