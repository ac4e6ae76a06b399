#pragma once
// Wave_form: the top-level window in which the custom flux wave is typed, a
// thin view of WaveEntryModel. It closes when its entry ends, on Cancel, on
// its close box, and when another window of the program takes the activation
// from it; its own message boxes do not close it.

#include "common/report/recording_canvas.h"
#include "tools/power_loss/wave_entry_model.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWindow;

namespace kelmora::power_loss {

/// Shape1: the preview of the wave typed so far.
class WavePreview : public QWidget {
public:
    WavePreview(const WaveEntryModel& model, QWidget* parent);

    /// What the last paint put on the screen, in twips of the designed window
    /// (the preview's lines as the model gives them).
    const report::RecordingCanvas& shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const WaveEntryModel& model_;
    report::RecordingCanvas shown_;
};

class WaveWindow : public QWidget {
    Q_OBJECT
public:
    /// `ended` runs once when the entry ends, after the window has hidden itself.
    WaveWindow(WaveSink& sink, std::function<void()> ended, QWidget* owner);
    ~WaveWindow() override;

    WaveEntryModel& model() { return model_; }
    QLineEdit* boxWidget(WaveBox box) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    /// Runs a model operation as the window's own: messages it shows do not
    /// close the window; then shows the model's state.
    void run(const std::function<void()>& action);
    void showState();
    void activationMoved(QWindow* now);
    std::optional<WaveBox> boxOf(QObject* widget) const;

    WaveEntryModel model_;
    std::function<void()> ended_;
    QLineEdit* period_ = nullptr;
    QLabel* periodUnit_ = nullptr;
    std::array<QLineEdit*, kTimeBoxes> times_{};
    std::array<QLineEdit*, kFluxBoxes> fluxes_{};
    QPushButton* cancel_ = nullptr;
    QPushButton* reset_ = nullptr;
    WavePreview* preview_ = nullptr;
    int shownFocusMoves_ = 0;
    int ownActions_ = 0;
    bool activated_ = false;
    /// The entry window, or a window of its own, has had the activation.
    bool hadActivation_ = false;
};

} // namespace kelmora::power_loss
