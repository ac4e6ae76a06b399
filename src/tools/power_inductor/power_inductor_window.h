#pragma once
// frmBHcalc, the window of tool 7 "Power inductor properties": thin widgets
// over PowerInductorState. Each user event calls one action of the state and
// then shows the state again; the four charts are refilled only when the
// state has filled their tables anew.

#include "shell/tool_window.h"
#include "tools/power_inductor/power_inductor_state.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace kelmora::power_inductor {

class ChartTabs;

class PowerInductorWindow : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit PowerInductorWindow(QWidget* parent = nullptr);
    ~PowerInductorWindow() override;

    /// The load step: lists from the catalogue, the first core calculated.
    void load() override;
    /// BHload: the design of an entry file, with the busy pointer, worked out in full
    /// on a copy of the state before the window takes it; a file that is not one,
    /// does not fit the catalogue or holds a value typing would refuse gives the one
    /// refusal and changes nothing.
    shell::OpenedFile open(const QString& path) override;
    /// BHsave: the entry record of the window, written atomically, after the check
    /// of a box typed in and not left.
    void save(const QString& path) override;
    /// BHprint: the "Graphs" page, the core block and the four charts.
    void print() override;

    const PowerInductorState& state() const { return state_; }
    ChartTabs* charts() const { return charts_; }

private:
    void buildControls();
    void connectControls();
    /// The lists and the stored values as wide as the names they can hold.
    void fitLists();
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Runs one action of the state, then shows the state.
    template <class Action> void act(Action&& action) {
        if (syncing_)
            return;
        action();
        sync();
    }
    void sync();

    PowerInductorState state_;
    bool syncing_ = false;

    QListWidget *lstShapes_ = nullptr, *lstSizes_ = nullptr, *lstMat_ = nullptr;
    QRadioButton *opt25_ = nullptr, *opt100_ = nullptr, *opt140_ = nullptr;
    QRadioButton *optBrevandel_ = nullptr, *optUserdef_ = nullptr;
    std::array<QLineEdit*, kBoxCount> boxes_{};
    QCheckBox *modfixper2_ = nullptr, *modfixind2_ = nullptr, *modenbgap2_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QComboBox* combo1_ = nullptr;
    QGroupBox* dims_ = nullptr;
    QPushButton *cmdShowpdf_ = nullptr, *cmdstore_ = nullptr, *cmdexport_ = nullptr,
                *cmdclear_ = nullptr;
    std::array<QLabel*, 12> label1_{};
    std::array<QLabel*, 12> value_{};
    ChartTabs* charts_ = nullptr;
    std::array<int, kTabCount> drawnFills_{};
};

} // namespace kelmora::power_inductor
