#include "tools/power_loss/wave_window.h"

#include "common/platform/guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

#include <vector>

namespace kelmora::power_loss {

namespace {

constexpr double kTwipsPerPixel = 15;

QRect tw(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

// Shape1, the preview area, in twips.
const QRect kPreviewArea(3360, 1680, 3735, 2415);

const QString kFailed = QStringLiteral("This value cannot be taken over.");

// A window that belongs to `owner`: one of its dialogs or message boxes.
bool ownedBy(const QWindow* window, const QWindow* owner) {
    for (const QWindow* w = window; w != nullptr; w = w->transientParent())
        if (w == owner)
            return true;
    return false;
}

} // namespace

WaveWindow::WaveWindow(WaveSink& sink, std::function<void()> ended, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      model_(sink), ended_(std::move(ended)) {
    setObjectName(QStringLiteral("Wave_form"));
    setWindowTitle(QStringLiteral("Custom Waveform"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setGeometry(tw(3640, 1876, 7322, 6664));
    buildControls();
    model_.onEnded = [this] {
        hide();
        if (ended_)
            ended_();
        deleteLater();
    };
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &WaveWindow::activationMoved);
    showState();
}

WaveWindow::~WaveWindow() = default;

void WaveWindow::buildControls() {
    const auto label = [this](const QString& text, QRect at, const QString& name) {
        auto* l = new QLabel(text, this);
        l->setGeometry(at);
        l->setObjectName(name);
        return l;
    };
    const auto box = [this](const QString& name, QRect at) {
        auto* b = new QLineEdit(this);
        b->setObjectName(name);
        b->setGeometry(at);
        b->installEventFilter(this);
        return b;
    };
    label(QStringLiteral("Period time:"), tw(240, 240, 1155, 285), QStringLiteral("Label15"));
    period_ = box(QStringLiteral("PeriodTime_text"), tw(1440, 240, 1095, 285));
    periodUnit_ = label(QString(), tw(2640, 240, 600, 285), QStringLiteral("Label16"));
    label(QStringLiteral("Number:"), tw(240, 840, 1095, 285), QStringLiteral("Label11"));
    label(QStringLiteral("t/T:"), tw(1440, 840, 1095, 285), QStringLiteral("Label12"));
    label(QStringLiteral("B (mT):"), tw(2640, 840, 1095, 285), QStringLiteral("Label14"));
    label(QStringLiteral("0"), tw(360, 1200, 600, 285), QStringLiteral("Label13"));
    fluxes_[0] = box(QStringLiteral("B0_text(0)"), tw(2640, 1200, 615, 285));
    for (int k = 1; k <= kTimeBoxes; ++k) {
        const int y = 1560 + 360 * (k - 1);
        label(QString::number(k), tw(360, y, 600, 285), QStringLiteral("Label%1").arg(k));
        times_[static_cast<std::size_t>(k - 1)] =
            box(QStringLiteral("t1_text(%1)").arg(k - 1), tw(1440, y, 615, 285));
        fluxes_[static_cast<std::size_t>(k)] =
            box(QStringLiteral("B0_text(%1)").arg(k), tw(2640, y, 615, 285));
    }
    auto* note = new QGroupBox(this);
    note->setObjectName(QStringLiteral("Frame1"));
    note->setGeometry(tw(240, 5280, 1935, 975));
    auto* noteText =
        new QLabel(QStringLiteral("After you have entered a value, please press 'return'"), note);
    noteText->setObjectName(QStringLiteral("Label17"));
    noteText->setWordWrap(true);
    noteText->setGeometry(tw(60, 60, 1815, 855));
    cancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel_->setObjectName(QStringLiteral("Cancel_button"));
    cancel_->setGeometry(tw(2400, 5400, 1215, 375));
    reset_ = new QPushButton(QStringLiteral("&Reset"), this);
    reset_->setObjectName(QStringLiteral("Reset_button"));
    reset_->setGeometry(tw(2400, 6000, 1215, 375));
    connect(cancel_, &QPushButton::clicked, this, [this] { run([this] { model_.cancel(); }); });
    connect(reset_, &QPushButton::clicked, this, [this] { run([this] { model_.reset(); }); });
    for (QLineEdit* b : findChildren<QLineEdit*>())
        connect(b, &QLineEdit::textChanged, this, [this, b](const QString& text) {
            if (const auto which = boxOf(b))
                model_.setText(*which, text);
        });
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
    platform::guarded(action, kFailed);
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
    update();
}

bool WaveWindow::eventFilter(QObject* watched, QEvent* event) {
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
    if (ownedBy(now, windowHandle()))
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

void WaveWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto px = [](double twips) { return twips / kTwipsPerPixel; };
    const QRectF area(px(kPreviewArea.left()), px(kPreviewArea.top()), px(kPreviewArea.width()),
                      px(kPreviewArea.height()));
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(area);
    for (const PreviewLine& l : model_.preview())
        if (l.visible)
            painter.drawLine(
                QLineF(px(l.line.x1()), px(l.line.y1()), px(l.line.x2()), px(l.line.y2())));
}

} // namespace kelmora::power_loss
