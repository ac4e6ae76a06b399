#pragma once
// frmChokeDesign, "Inductor design": the window of tool 4. It forwards each
// event to its ChokeWindowModel and then shows the model's state; it holds
// no design state of its own.

#include "shell/tool_window.h"
#include "tools/inductor/choke_model.h"

#include <QList>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace kelmora::widgets {
class ValueBox;
}

namespace kelmora::inductor {

class ChokeWindow : public shell::ToolWindow {
    Q_OBJECT
public:
    explicit ChokeWindow(QWidget* parent = nullptr);
    ~ChokeWindow() override;

    /// The load step: defaults and the lists from the catalogue.
    void load() override;
    /// OpenChoke: reads and checks the whole record, then applies it and designs
    /// the stored size. A bad file gives one message and changes nothing.
    shell::OpenedFile open(const QString& path) override;
    /// SaveChoke.
    void save(const QString& path) override;
    /// PrintChoke: the inputs and the last design.
    void print() override;

    const ChokeWindowModel& model() const { return model_; }

private:
    void buildControls();
    void connectControls();
    /// Shows the model's state: texts the model wrote, lists, selections,
    /// enabled and shown controls, labels, colours and the focus it asks for.
    void refresh();
    void onGo();
    void onBoxLeft(Box box);
    /// Checks the input box whose typed text no check has taken yet (left for
    /// Go, or still focused when a shortcut or the File menu acts), as
    /// leaving it would: Go, Save and Print use the text each box shows.
    /// False when the check refused the value.
    bool settleTyping();

    ChokeWindowModel model_;
    std::array<widgets::ValueBox*, kBoxCount> boxes_{};
    std::array<unsigned, kBoxCount> shownSerial_{};
    /// An input box left for the Go button: Go checks it first, so that a
    /// refused value gives one message and no design with the old value.
    std::optional<Box> leftForGo_;

    QListWidget *lstShape_ = nullptr, *lstMatGrade_ = nullptr;
    QComboBox *cboChokeType_ = nullptr, *cboWindingCrit_ = nullptr,
              *cboWindingCritToroid_ = nullptr, *cboOptimCrit_ = nullptr, *cboMatFace_ = nullptr,
              *cboSize_ = nullptr;
    QCheckBox* chkSizeFix_ = nullptr;
    QPushButton *cmdGo_ = nullptr, *cmdShow_ = nullptr;
    QLabel *lblCurrent_ = nullptr, *lblGapTotUnit_ = nullptr;
    QList<QWidget*> parGapControls_, mueControls_, matFaceControls_, optimControls_,
        gapTotControls_, fillControls_, spacingControls_;
};

} // namespace kelmora::inductor
