#pragma once
// frmMagneticRegulator, the window of tool 5 "Magnetic regulator": the ring
// list, the input boxes, the ring drawing, the result boxes and the grid. It
// shows a RegulatorState and hands it every edit; the state reruns the
// design after each one. The window is the one place that shows messages
// for these actions.

#include "shell/tool_window.h"
#include "tools/magnetic_regulator/regulator_state.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTableView;

namespace kelmora::grid {
class TextGridModel;
}

namespace kelmora::regulator {

class RegulatorWindow : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit RegulatorWindow(QWidget* parent = nullptr);
    ~RegulatorWindow() override;

    /// The drawing, the ring list from the catalogue, the defaults and the
    /// first (empty) design.
    void load() override;
    /// OpenMagnetic: reads and checks the file and works out the whole Open
    /// on a copy of the state; a file that is refused changes nothing.
    shell::OpenedFile open(const QString& path) override;
    /// SaveMagnetic: the stored inputs, not the box texts.
    void save(const QString& path) override;
    /// PrintMagnetic.
    void print() override;

    const RegulatorState& state() const { return state_; }
    /// The drawing's file in the program folder.
    static QString pictureFile();

protected:
    /// The duty warning sizes itself to its text, whoever sets it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    /// Places the boxes, each as wide as its widest figure in the window's
    /// font, with what follows moved along, and the frames as wide as their
    /// contents and the grid's headings need.
    void layOut();
    /// The grid's width beside its columns: its frame and scroll bar.
    int gridOverhead() const;
    /// Runs an action on the state; a numeric error shows the message and
    /// leaves the state as it was. The controls then show the state.
    template <typename Action> void act(Action&& action);
    /// Puts the state into the controls, without running their events.
    void showState();
    void showWarning(QLabel* label, const WarningLabel& warning);
    /// Every column of the grid whole, the grid as wide as its columns
    /// within its frame.
    void fitGrid();

    /// An input or result box with its caption and unit (none: nullptr).
    struct BoxLine {
        QLabel* caption = nullptr;
        QLineEdit* box = nullptr;
        QLabel* unit = nullptr;
    };

    RegulatorState state_;
    std::array<QLineEdit*, kBoxCount> boxes_{};
    std::array<BoxLine, kBoxCount> lines_{};
    QListWidget* lstSize_ = nullptr;
    QGroupBox* input_ = nullptr;
    QGroupBox* output_ = nullptr;
    QLabel* lblDutyWarning_ = nullptr;
    QLabel* lblNWarning_ = nullptr;
    QLabel* picture_ = nullptr;
    QTableView* grdOutput_ = nullptr;
    grid::TextGridModel* gridModel_ = nullptr;
};

} // namespace kelmora::regulator
