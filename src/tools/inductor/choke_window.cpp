/*
 * Builds the inductor window's controls and connects them so that every user event goes to the
 * ChokeWindowModel. After that, refresh copies the model's state back onto the widgets with their
 * signals blocked, so showing a state never becomes a new event. Typed text is checked when a box
 * is left; a box left by moving onto Go is held in leftForGo_ and checked by Go, Save or Print
 * through settleTyping before they use the inputs. Opening decodes and validates a record first
 * and returns its application as a closure, so a refused file changes nothing.
 */
#include "tools/inductor/choke_window.h"

#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "common/report/print_service.h"
#include "shell/shell_host.h"
#include "shell/tool_captions.h"
#include "shell/tool_registry.h"
#include "shell/widgets/event_filters.h"
#include "shell/widgets/value_box.h"
#include "tools/inductor/choke_report.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace kelmora::inductor {

namespace {

const shell::ToolRegistration registration(4, [] { return std::make_unique<ChokeWindow>(); });

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

/// The list shows `items` with entry `selected` (-1: none), without signals.
void showList(QListWidget* list, const std::vector<std::string>& items, int selected) {
    // Blocking signals keeps the rebuild and the selection from calling the model's click handlers
    // back with the state they are only showing.
    const QSignalBlocker block(list);
    bool same = list->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = list->item(i)->text() == qs(items[static_cast<std::size_t>(i)]);
    // The list is rebuilt only when its count or a text differs, so refreshing an unchanged list
    // keeps its items and only moves the selection.
    if (!same) {
        list->clear();
        for (const std::string& item : items)
            list->addItem(qs(item));
    }
    widgets::selectRowQuietly(list, selected);
}

void showCombo(QComboBox* combo, const std::vector<std::string>& items, int selected) {
    const QSignalBlocker block(combo);
    bool same = combo->count() == static_cast<int>(items.size());
    for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i) == qs(items[static_cast<std::size_t>(i)]);
    if (!same) {
        combo->clear();
        for (const std::string& item : items)
            combo->addItem(qs(item));
    }
    // An index of -1 leaves no entry selected.
    combo->setCurrentIndex(selected);
}

void enable(const QList<QWidget*>& controls, bool on) {
    for (QWidget* w : controls)
        w->setEnabled(on);
}

} // namespace

ChokeWindow::ChokeWindow(QWidget* parent) : shell::ToolWindow(parent) {
    setObjectName(QStringLiteral("frmChokeDesign"));
    setWindowTitle(QStringLiteral("Inductor design"));
    buildControls();
    connectControls();
}

ChokeWindow::~ChokeWindow() = default;

void ChokeWindow::connectControls() {
    // Each box up to Box::Mui is connected to typing; textEdited comes only from user edits, not
    // from setText.
    for (int i = 0; i <= static_cast<int>(Box::Mui); ++i) {
        const Box b = static_cast<Box>(i);
        widgets::ValueBox* box = boxes_[static_cast<std::size_t>(i)];
        connect(box, &QLineEdit::textEdited, this,
                [this, b](const QString& text) { model_.typed(b, text.toStdString()); });
        connect(box, &widgets::ValueBox::enterPressed, this, [this, b] {
            model_.enterPressed(b);
            refresh();
        });
        connect(box, &widgets::ValueBox::leftEdited, this, [this, b] { onBoxLeft(b); });
    }
    // Wraps each model call so that the widgets show the resulting state afterwards; the wrapper
    // passes on whatever arguments the signal gives.
    const auto act = [this](auto work) {
        return [this, work](auto... args) {
            work(args...);
            refresh();
        };
    };
    connect(lstShape_, &QListWidget::currentRowChanged, this,
            act([this](int row) { model_.shapeClicked(row); }));
    connect(lstShape_, &QListWidget::itemDoubleClicked, this,
            act([this](QListWidgetItem*) { model_.shapeActivated(); }));
    new widgets::KeyFocusFilter(lstShape_, act([this] { model_.shapeActivated(); }), {});
    connect(lstMatGrade_, &QListWidget::currentRowChanged, this,
            act([this](int row) { model_.gradeClicked(row); }));
    connect(lstMatGrade_, &QListWidget::itemDoubleClicked, this,
            act([this](QListWidgetItem*) { model_.gradeActivated(); }));
    new widgets::KeyFocusFilter(lstMatGrade_, act([this] { model_.gradeActivated(); }), {});
    connect(cboChokeType_, &QComboBox::activated, this,
            act([this](int i) { model_.chokeTypeClicked(i); }));
    connect(cboWindingCrit_, &QComboBox::activated, this,
            act([this](int i) { model_.windingClicked(i); }));
    connect(cboWindingCritToroid_, &QComboBox::activated, this,
            act([this](int i) { model_.windingToroidClicked(i); }));
    connect(cboOptimCrit_, &QComboBox::activated, this,
            act([this](int i) { model_.optimClicked(i); }));
    connect(cboMatFace_, &QComboBox::activated, this,
            act([this](int i) { model_.faceClicked(i); }));
    // Giving focus to the mating-face list or the µi box makes the grade user defined as soon as
    // either takes focus.
    const auto userDefined = act([this] { model_.gradeMadeUserDefined(); });
    new widgets::FocusInFilter(cboMatFace_, userDefined);
    new widgets::FocusInFilter(boxes_[static_cast<std::size_t>(Box::Mui)], userDefined);
    connect(cboSize_, &QComboBox::activated, this, act([this](int i) { model_.sizeClicked(i); }));
    connect(chkSizeFix_, &QCheckBox::clicked, this,
            act([this](bool ticked) { model_.fixClicked(ticked); }));
    connect(cmdGo_, &QPushButton::clicked, this, &ChokeWindow::onGo);
    // Takes a box held for Go and checks it as a plain leave would; exchange clears leftForGo_, so
    // the same box is not checked again by settleTyping.
    new widgets::KeyFocusFilter(cmdGo_, {}, [this] {
        if (const std::optional<Box> b = std::exchange(leftForGo_, std::nullopt)) {
            model_.leftBox(*b);
            refresh();
        }
    });
    connect(cmdShow_, &QPushButton::clicked, this, [this] {
        const std::optional<std::string> sheet = model_.datasheetToOpen();
        if (sheet)
            shell::OpenDatasheet(qs(*sheet));
    });
}

void ChokeWindow::onBoxLeft(Box box) {
    // Leaving for Go: Go checks the box first.
    if (QApplication::focusWidget() == cmdGo_) {
        leftForGo_ = box;
        return;
    }
    model_.leftBox(box);
    refresh();
}

bool ChokeWindow::settleTyping() {
    std::optional<Box> pending = std::exchange(leftForGo_, std::nullopt);
    // Without a box held for Go, the first box that the user changed and the model still marks as
    // edited is checked; at most one box is checked per call.
    for (int i = 0; !pending && i <= static_cast<int>(Box::Mui); ++i) {
        const Box b = static_cast<Box>(i);
        if (boxes_[static_cast<std::size_t>(i)]->changedByUser() && model_.box(b).edited)
            pending = b;
    }
    // Nothing pending counts as accepted, so Go, Save and Print go ahead.
    if (!pending)
        return true;
    const bool accepted = model_.leftBox(*pending);
    refresh();
    return accepted;
}

void ChokeWindow::onGo() {
    if (!settleTyping())
        return;
    model_.go();
    refresh();
}

void ChokeWindow::refresh() {
    const ChokeWindowState& s = model_.state();
    for (int i = 0; i < kBoxCount; ++i) {
        const BoxState& b = s.boxes[static_cast<std::size_t>(i)];
        // A box's text is rewritten only when the model's serial for it has changed, so text the
        // user is typing is not replaced on every refresh.
        if (b.serial != shownSerial_[static_cast<std::size_t>(i)]) {
            shownSerial_[static_cast<std::size_t>(i)] = b.serial;
            boxes_[static_cast<std::size_t>(i)]->setProgramText(qs(b.text));
        }
    }
    showList(lstShape_, s.shapeList, s.shapeSel);
    showList(lstMatGrade_, s.gradeList, s.gradeSel);
    showCombo(cboSize_, s.sizeList, s.sizeSel);
    widgets::selectIndexQuietly(cboChokeType_, s.chokeTypeSel);
    widgets::selectIndexQuietly(cboWindingCrit_, s.windingSel);
    widgets::selectIndexQuietly(cboWindingCritToroid_, s.windingToroidSel);
    widgets::selectIndexQuietly(cboOptimCrit_, s.optimSel);
    widgets::selectIndexQuietly(cboMatFace_, s.faceSel);
    {
        const QSignalBlocker block(chkSizeFix_);
        chkSizeFix_->setChecked(s.fixTicked);
    }
    const Enables& e = s.enables;
    enable(parGapControls_, e.parGap);
    enable(mueControls_, e.mue);
    enable(matFaceControls_, e.matFace);
    enable(optimControls_, e.optim);
    enable(gapTotControls_, e.gapTot);
    enable(fillControls_, e.fill);
    enable(spacingControls_, e.spacing);
    cboWindingCrit_->setVisible(!e.toroidWinding);
    cboWindingCritToroid_->setVisible(e.toroidWinding);
    lblCurrent_->setText(qs(s.currentLabel));
    lblGapTotUnit_->setText(qs(s.gapTotUnit));
    const auto colour = [this](Box b, bool red) {
        widgets::ValueBox* box = boxes_[static_cast<std::size_t>(b)];
        QPalette p = box->palette();
        // Boxes that are not flagged take the window's own text colour, so a value that stops
        // being red turns back.
        p.setColor(QPalette::Text, red ? QColor(Qt::red) : palette().color(QPalette::Text));
        box->setPalette(p);
    };
    colour(Box::Rdc, s.rdcRed);
    colour(Box::TempChoke, s.tempRed);
    // Focus is set last, after the enables above, since a disabled box cannot take focus.
    if (const std::optional<Box> f = model_.takeFocus())
        boxes_[static_cast<std::size_t>(*f)]->setFocus(Qt::OtherFocusReason);
}

void ChokeWindow::load() {
    model_.load();
    refresh();
}

shell::OpenedFile ChokeWindow::open(const QString& path) {
    return shell::checkedOpen([&]() -> shell::OpenedFile {
        // Decoding and validation both throw on a bad record before the model changes; the record
        // is captured by value in the returned closure that applies it.
        const ChokeRecord r = DecodeChokeRecord(codec::readEntryFile(path, kChokeRecordLength));
        model_.validate(r);
        return [this, r] {
            model_.apply(r);
            refresh();
        };
    });
}

void ChokeWindow::save(const QString& path) {
    // A refused value has shown its message: nothing is written.
    if (!settleTyping())
        return;
    // The record comes from the model, so after settleTyping the file holds each box's checked
    // value.
    codec::writeEntryFile(path, EncodeChokeRecord(model_.record(), shell::toolHeader()));
}

void ChokeWindow::print() {
    if (!settleTyping())
        return;
    // A failure while building or printing the report is reported with the calculation error
    // message and title.
    platform::guarded([this] { platform::printReport(BuildChokeReport(model_.reportInput())); },
                      platform::kCalculationError, platform::kCalculationErrorTitle);
}

} // namespace kelmora::inductor
