#include "tools/power_loss/wave_window.h"

#include "common/platform/guard.h"
#include "common/report/painter_canvas.h"
#include "shell/command_button_enter.h"
#include "shell/widgets/window_going.h"
#include "tools/power_loss/number_box.h"
#include "tools/power_loss/screen_twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <vector>

namespace kelmora::power_loss {

namespace {

// Shape1, the preview area, in twips.
const QRect kPreviewArea(3360, 1680, 3735, 2415);

// A window that belongs to `owner`: one of its dialogs or message boxes.
bool ownedBy(const QWindow* window, const QWindow* owner) {
    for (const QWindow* w = window; w != nullptr; w = w->transientParent())
        if (w == owner)
            return true;
    return false;
}

} // namespace

WavePreview::WavePreview(const WaveEntryModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("Shape1"));
    setFixedSize(kPreviewArea.width() / 15 + 1, kPreviewArea.height() / 15 + 1);
}

void WavePreview::paintEvent(QPaintEvent*) {
    // The lines are in twips of the designed window; the area starts at its top-left corner.
    report::RecordingCanvas drawing;
    const QSizeF twips = QSizeF(size()) * kTwipsPerPixel;
    drawing.setSurfaceTwips(twips);
    drawing.setScale(QRectF(kPreviewArea.topLeft(), twips), twips);
    drawing.clear();
    const double left = kPreviewArea.left();
    const double top = kPreviewArea.top();
    const double right = left + twips.width() - kTwipsPerPixel;
    const double bottom = top + twips.height() - kTwipsPerPixel;
    drawing.setColor(Qt::gray);
    drawing.line(left, top, right, top);
    drawing.lineTo(right, bottom);
    drawing.lineTo(left, bottom);
    drawing.lineTo(left, top);
    drawing.setColor(Qt::black);
    for (const PreviewLine& l : model_.preview())
        if (l.visible)
            drawing.line(l.line.x1(), l.line.y1(), l.line.x2(), l.line.y2());
    shown_ = std::move(drawing);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    report::PainterCanvas canvas(painter, report::PainterCanvas::screenUnitsPerTwip(), font());
    shown_.replay(canvas);
}

WaveWindow::WaveWindow(WaveSink& sink, std::function<void()> ended, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      model_(sink), ended_(std::move(ended)) {
    setObjectName(QStringLiteral("Wave_form"));
    setWindowTitle(QStringLiteral("Custom Waveform"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    move(3640 / 15, 1876 / 15);
    buildControls();
    // Painted at once: a message that follows (a complete cycle) waits for
    // the user with the last point in sight.
    model_.onPreviewChanged = [this] { preview_->repaint(); };
    model_.onEnded = [this] {
        // The entry gives the activation back to the window it came from, so
        // that the keyboard goes on in the tool (at the control that drew),
        // whether or not the window system hands it on by itself.
        const bool active = isActiveWindow();
        hide();
        if (active && parentWidget())
            parentWidget()->window()->activateWindow();
        if (ended_)
            ended_();
        deleteLater();
    };
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &WaveWindow::activationMoved);
    showState();
}

WaveWindow::~WaveWindow() = default;

void WaveWindow::buildControls() {
    const auto label = [this](const QString& text, const QString& name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    const auto box = [this](const QString& name) {
        auto* b = new QLineEdit(this);
        b->setObjectName(name);
        b->setFixedWidth(1095 / 15);
        holdAnyNumber(b);
        b->installEventFilter(this);
        return b;
    };
    auto* period = new QHBoxLayout;
    period->addWidget(label(QStringLiteral("Period time:"), QStringLiteral("Label15")));
    period_ = box(QStringLiteral("PeriodTime_text"));
    period->addWidget(period_);
    periodUnit_ = label(QString(), QStringLiteral("Label16"));
    period->addWidget(periodUnit_);
    period->addStretch();

    auto* points = new QGridLayout;
    points->setVerticalSpacing(2);
    points->addWidget(label(QStringLiteral("Number:"), QStringLiteral("Label11")), 0, 0);
    points->addWidget(label(QStringLiteral("t/T:"), QStringLiteral("Label12")), 0, 1);
    points->addWidget(label(QStringLiteral("B (mT):"), QStringLiteral("Label14")), 0, 2);
    points->addWidget(label(QStringLiteral("0"), QStringLiteral("Label13")), 1, 0);
    fluxes_[0] = box(QStringLiteral("B0_text(0)"));
    points->addWidget(fluxes_[0], 1, 2);
    for (int k = 1; k <= kTimeBoxes; ++k) {
        points->addWidget(label(QString::number(k), QStringLiteral("Label%1").arg(k)), k + 1, 0);
        times_[static_cast<std::size_t>(k - 1)] = box(QStringLiteral("t1_text(%1)").arg(k - 1));
        points->addWidget(times_[static_cast<std::size_t>(k - 1)], k + 1, 1);
        fluxes_[static_cast<std::size_t>(k)] = box(QStringLiteral("B0_text(%1)").arg(k));
        points->addWidget(fluxes_[static_cast<std::size_t>(k)], k + 1, 2);
    }

    preview_ = new WavePreview(model_, this);

    auto* note = new QGroupBox(this);
    note->setObjectName(QStringLiteral("Frame1"));
    auto* noteLayout = new QVBoxLayout(note);
    auto* noteText =
        new QLabel(QStringLiteral("After you have entered a value, please press 'return'"), note);
    noteText->setObjectName(QStringLiteral("Label17"));
    noteText->setWordWrap(true);
    noteLayout->addWidget(noteText);
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Cancel_button"));
    reset_ = new QPushButton(QStringLiteral("&Reset"), this);
    reset_->setObjectName(QStringLiteral("Reset_button"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cancel_);
    buttons->addWidget(reset_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(note, 1);
    bottom->addLayout(buttons);
    bottom->addStretch(1);

    auto* entry = new QVBoxLayout;
    entry->addLayout(period);
    entry->addSpacing(12);
    entry->addLayout(points);
    auto* middle = new QHBoxLayout;
    middle->addLayout(entry);
    middle->addSpacing(12);
    middle->addWidget(preview_, 0, Qt::AlignTop);
    auto* top = new QVBoxLayout(this);
    top->addLayout(middle);
    top->addSpacing(12);
    top->addLayout(bottom);

    connect(cancel_, &QPushButton::clicked, this, [this] { run([this] { model_.cancel(); }); });
    connect(reset_, &QPushButton::clicked, this, [this] { run([this] { model_.reset(); }); });
    for (QLineEdit* b : findChildren<QLineEdit*>())
        connect(b, &QLineEdit::textChanged, this, [this, b](const QString& text) {
            if (const auto which = boxOf(b))
                model_.setText(*which, text);
        });
    shell::CommandButtonEnter::install(this);
}

QLineEdit* WaveWindow::boxWidget(WaveBox box) const {
    switch (box.kind) {
    case WaveBox::Kind::Period:
        return period_;
    case WaveBox::Kind::Time:
        return times_.at(static_cast<std::size_t>(box.index));
    case WaveBox::Kind::Flux:
        break;
    }
    return fluxes_.at(static_cast<std::size_t>(box.index));
}

std::optional<WaveBox> WaveWindow::boxOf(QObject* widget) const {
    if (widget == period_)
        return WaveBox::period();
    for (int i = 0; i < kTimeBoxes; ++i)
        if (widget == times_[static_cast<std::size_t>(i)])
            return WaveBox::time(i);
    for (int k = 0; k < kFluxBoxes; ++k)
        if (widget == fluxes_[static_cast<std::size_t>(k)])
            return WaveBox::flux(k);
    return std::nullopt;
}

void WaveWindow::run(const std::function<void()>& action) {
    ++ownActions_;
    platform::guardedCalculation(action);
    --ownActions_;
    if (!model_.ended())
        showState();
}

void WaveWindow::showState() {
    periodUnit_->setText(model_.periodUnit());
    std::vector<WaveBox> boxes{WaveBox::period()};
    for (int i = 0; i < kTimeBoxes; ++i)
        boxes.push_back(WaveBox::time(i));
    for (int k = 0; k < kFluxBoxes; ++k)
        boxes.push_back(WaveBox::flux(k));
    // Boxes are enabled and the focus moved before any box is disabled, so
    // that disabling the box that had the focus sends it nowhere else.
    for (WaveBox b : boxes) {
        QLineEdit* w = boxWidget(b);
        if (w->text() != model_.text(b))
            w->setText(model_.text(b));
        if (model_.isEnabled(b))
            w->setEnabled(true);
    }
    if (model_.focusMoves() != shownFocusMoves_) {
        shownFocusMoves_ = model_.focusMoves();
        boxWidget(model_.focus())->setFocus(Qt::OtherFocusReason);
    }
    for (WaveBox b : boxes)
        if (!model_.isEnabled(b))
            boxWidget(b)->setEnabled(false);
    preview_->update();
}

bool WaveWindow::eventFilter(QObject* watched, QEvent* event) {
    // The model is the tool window's, which may be gone already.
    if (widgets::isGoing(this))
        return QWidget::eventFilter(watched, event);
    const auto which = boxOf(watched);
    if (which && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            run([this, b = *which] { model_.enter(b); });
            return true;
        }
    } else if (which && event->type() == QEvent::FocusIn) {
        model_.gotFocus(*which);
        // The locked box is disabled once the event has been delivered.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!model_.ended())
                    showState();
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void WaveWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!activated_) {
        activated_ = true;
        run([this] { model_.activate(); });
    }
}

void WaveWindow::activationMoved(QWindow* now) {
    // Leaving the program for another one does not end the entry, nor does a
    // message box of this window or one shown while this window acts.
    if (now == nullptr || ownActions_ > 0 || model_.ended() || !isVisible())
        return;
    if (ownedBy(now, windowHandle())) {
        hadActivation_ = true;
        return;
    }
    // Only a window that takes the activation away from the entry ends it. A
    // window manager may hand the activation to the main window after this
    // window has been shown, when the question that Draw asked before it
    // closes; the entry has never had it then, and the user has not left it.
    if (!hadActivation_)
        return;
    model_.cancel();
}

void WaveWindow::closeEvent(QCloseEvent* event) {
    if (!model_.ended()) {
        ++ownActions_;
        model_.cancel();
        --ownActions_;
    }
    QWidget::closeEvent(event);
}

} // namespace kelmora::power_loss
