/*
 * Builds the input column and the loss picture, copies every box and list change into model_, and
 * leaves drawing, resetting, reading, saving and printing to the model. model_ gets the window as
 * its host at construction, calls back through showWaveEntry and pictureChanged, and loses the
 * host in the destructor. Draw, the end of wave entry and printing run inside
 * platform::guardedCalculation. Enter in an input moves focus to the control the model names. load
 * refills the grade list with its signals blocked before it sets the waveform.
 */
#include "tools/power_loss/power_loss_window.h"

#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/platform/guard.h"
#include "shell/tool_captions.h"
#include "shell/tool_registry.h"
#include "shell/widgets/window_going.h"
#include "tools/power_loss/loss_graph_picture.h"
#include "tools/power_loss/number_box.h"
#include "tools/power_loss/pv_log_record.h"
#include "tools/power_loss/wave_window.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelmora::power_loss {

namespace {

// Built during static initialisation with tool number 6 and a factory that makes a new window on
// each call.
const shell::ToolRegistration registration(6, [] { return std::make_unique<PowerLossWindow>(); });

} // namespace

// model_ is given this window, as its PowerLossHost, for its callbacks.
PowerLossWindow::PowerLossWindow(QWidget* parent) : shell::ToolWindow(parent), model_(this) {
    setObjectName(QStringLiteral("PVGrafiek_form"));
    setWindowTitle(QStringLiteral("Power loss density"));
    // The design size in twips over 15 twips per pixel, in integer division: 11832/15 gives 788
    // and 6982/15 gives 465.
    resize(11832 / 15, 6982 / 15);
    buildControls();
}

PowerLossWindow::~PowerLossWindow() {
    // The host is cleared first, so nothing the model does while members are torn down calls back
    // into this window.
    model_.setHost(nullptr);
    // wave_ is a QPointer and is null once the wave window has been deleted, so only a live window
    // is deleted here.
    if (wave_)
        delete wave_.data();
}

void PowerLossWindow::buildControls() {
    // The picture reads the graphs through this lambda each time it needs them, so it shows the
    // model's current set without holding a copy.
    picture_ = new LossGraphPicture([this]() -> const LossGraphSet& { return model_.graphs(); },
                                    textMeasure(), this);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    // The inputs keep their designed size (or what their texts need) in any window.
    frame->setMinimumSize(1815 / 15, 4215 / 15);
    frame->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* inputs = new QVBoxLayout(frame);
    const auto caption = [frame, inputs](const char* name, const char* text) {
        auto* label = new QLabel(QString::fromUtf8(text), frame);
        label->setObjectName(QString::fromLatin1(name));
        inputs->addWidget(label);
    };
    // Each number box has a fixed width of 1095/15 = 73 pixels and its unit label to its right. It
    // also gets this window's event filter, so Enter can move focus.
    const auto box = [this, frame, inputs](const char* name, const char* unitName,
                                           const char* unit) {
        auto* b = new QLineEdit(frame);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedWidth(1095 / 15);
        holdAnyNumber(b);
        b->installEventFilter(this);
        auto* u = new QLabel(QString::fromUtf8(unit), frame);
        u->setObjectName(QString::fromLatin1(unitName));
        auto* row = new QHBoxLayout;
        row->addWidget(b);
        row->addWidget(u);
        row->addStretch();
        inputs->addLayout(row);
        inputs->addSpacing(8);
        return b;
    };
    // Lists get the same event filter as the boxes, so Enter on them moves focus too.
    const auto list = [this, frame, inputs](const char* name) {
        auto* c = new QComboBox(frame);
        c->setObjectName(QString::fromLatin1(name));
        c->installEventFilter(this);
        inputs->addWidget(c);
        inputs->addSpacing(8);
        return c;
    };
    caption("Label1", "Frequency:");
    frequency_ = box("frequency_text", "Label5", "kHz");
    caption("Label2", "Ferrite:");
    ferite_ = list("Ferite_combo");
    caption("Label3", "AC flux density:");
    acFlux_ = box("ACFlux_text", "Label7", "mT");
    caption("Label4", "DC flux density:");
    dcFlux_ = box("DCFlux_text", "Label6", "mT");
    caption("Label8", "Waveform:");
    waveform_ = list("Waveform_Combo");
    // The order matters: index 1 must be Custom for the handler below, and load sets this index
    // from the model's Waveform value cast to int.
    waveform_->addItems({QStringLiteral("Sine wave"), QStringLiteral("Custom")});
    inputs->addStretch();

    drawButton_ = new QPushButton(QStringLiteral("&Draw"), this);
    drawButton_->setObjectName(QStringLiteral("Draw_button"));
    resetButton_ = new QPushButton(QStringLiteral("&Reset"), this);
    resetButton_->setObjectName(QStringLiteral("Reset_button"));

    auto* column = new QVBoxLayout;
    column->addWidget(frame);
    column->addWidget(drawButton_);
    column->addWidget(resetButton_);
    column->addStretch(1);
    auto* top = new QHBoxLayout(this);
    // Margins of 16, 8, 8 and 8 pixels, from twips over 15.
    top->setContentsMargins(240 / 15, 120 / 15, 120 / 15, 120 / 15);
    // Stretch 1 gives the picture all the width the fixed input column does not take.
    top->addWidget(picture_, 1);
    top->addSpacing(225 / 15);
    top->addLayout(column);

    // Each edit writes the model's text at once, so the model always holds what is typed and draw
    // needs nothing read from the boxes.
    connect(frequency_, &QLineEdit::textChanged, this,
            [this](const QString& t) { model_.frequencyText = t; });
    connect(acFlux_, &QLineEdit::textChanged, this,
            [this](const QString& t) { model_.acFluxText = t; });
    connect(dcFlux_, &QLineEdit::textChanged, this,
            [this](const QString& t) { model_.dcFluxText = t; });
    connect(ferite_, &QComboBox::currentIndexChanged, this,
            [this](int index) { model_.setGradeIndex(index); });
    // The model decides which boxes are enabled and what they hold for each waveform, so the boxes
    // are shown again after the change.
    connect(waveform_, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_.chooseWaveform(index == 1 ? Waveform::Custom : Waveform::Sine);
        showBoxes();
    });
    connect(drawButton_, &QPushButton::clicked, this, &PowerLossWindow::draw);
    connect(resetButton_, &QPushButton::clicked, this, &PowerLossWindow::reset);
}

TextMeasure PowerLossWindow::textMeasure() const {
    return [this](const QString& text) {
        const QFontMetricsF m(font());
        // Sizes come back in twips (pixels times 15) to match the picture's twip layout: a text 40
        // pixels wide measures 600.
        return QSizeF(m.horizontalAdvance(text) * 15, m.height() * 15);
    };
}

void PowerLossWindow::load() {
    model_.load();
    {
        // Blocked so that clearing the list (index -1) and refilling it do not push passing
        // indices into model_.setGradeIndex. The model's own index is set afterwards.
        const QSignalBlocker block(ferite_);
        ferite_->clear();
        ferite_->addItems(model_.grades());
        ferite_->setCurrentIndex(model_.gradeIndex());
    }
    // Not blocked: a changed index runs the handler above. showBoxes still follows for when the
    // index is unchanged and no signal fires.
    waveform_->setCurrentIndex(static_cast<int>(model_.waveform()));
    showBoxes();
}

void PowerLossWindow::showBoxes() {
    const auto show = [](QLineEdit* box, const QString& text, bool enabled) {
        if (box->text() != text)
            box->setText(text);
        box->setEnabled(enabled);
    };
    show(frequency_, model_.frequencyText, model_.boxesEnabled());
    show(acFlux_, model_.acFluxText, model_.boxesEnabled());
    show(dcFlux_, model_.dcFluxText, model_.boxesEnabled());
}

// Control::Draw, and any value outside the listed cases, map to the Draw button.
QWidget* PowerLossWindow::controlWidget(Control control) const {
    switch (control) {
    case Control::Frequency:
        return frequency_;
    case Control::Grade:
        return ferite_;
    case Control::AcFlux:
        return acFlux_;
    case Control::DcFlux:
        return dcFlux_;
    case Control::Waveform:
        return waveform_;
    case Control::Draw:
        break;
    }
    return drawButton_;
}

bool PowerLossWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on a watched input other than the Draw button count, and none while the
    // window is going. Every other event goes to the base filter.
    if (event->type() == QEvent::KeyPress && watched != drawButton_ && !widgets::isGoing(this)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (Control c : {Control::Frequency, Control::Grade, Control::AcFlux, Control::DcFlux,
                              Control::Waveform})
                if (watched == controlWidget(c)) {
                    // Focus moves to the control the model picks after c, and the Enter press is
                    // consumed.
                    controlWidget(model_.nextAfterEnter(c))->setFocus(Qt::TabFocusReason);
                    return true;
                }
        }
    }
    return shell::ToolWindow::eventFilter(watched, event);
}

void PowerLossWindow::draw() {
    platform::guardedCalculation([this] { model_.draw(); });
}

void PowerLossWindow::reset() {
    model_.reset();
    showBoxes();
}

void PowerLossWindow::showWaveEntry() {
    // wave_ tracks the entry window. The callback passes the end of entry back to the model under
    // the guard.
    auto* wave = new WaveWindow(
        model_, [this] { waveEntryEnded(); }, this);
    wave_ = wave;
    wave->show();
    wave->raise();
    wave->activateWindow();
}

void PowerLossWindow::waveEntryEnded() {
    platform::guardedCalculation([this] { model_.waveEntryEnded(); });
}

void PowerLossWindow::pictureChanged() {
    picture_->update();
}

shell::OpenedFile PowerLossWindow::open(const QString& path) {
    // Reading and checking change nothing. An empty OpenedFile comes back when readPVLog gives no
    // graphs; otherwise a step that shows them comes back.
    return shell::checkedOpen([&]() -> shell::OpenedFile {
        std::optional<LossGraphSet> graphs =
            model_.readPVLog(codec::readEntryFile(path, kPVLogRecordLength));
        if (!graphs)
            return {};
        // The graphs are moved into the step, so it owns them until it is run.
        return [this, shown = std::move(*graphs)] { model_.showPVLog(shown); };
    });
}

void PowerLossWindow::save(const QString& path) {
    // An empty path writes nothing, and neither does a PVSave that returns no record.
    if (path.isEmpty())
        return;
    if (const auto record = model_.PVSave(shell::toolHeader()))
        codec::writeEntryFile(path, *record);
}

void PowerLossWindow::print() {
    // Printing uses the same window-font measure as the picture.
    platform::guardedCalculation([this] { model_.PVPrint(textMeasure()); });
}

} // namespace kelmora::power_loss
