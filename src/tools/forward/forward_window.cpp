#include "tools/forward/forward_window.h"

#include "common/numbers/date_time_text.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "shell/form_binding.h"
#include "shell/shell_host.h"
#include "shell/tool_captions.h"
#include "shell/tool_registry.h"
#include "tools/forward/fwd_files.h"
#include "tools/forward/fwd_result_window.h"
#include "tools/forward/window_font.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace kelmora::forward {

namespace {

const shell::ToolRegistration registration(3, [] { return std::make_unique<ForwardWindow>(); });

// Designed positions are in twips; 15 twips make a pixel.
QRect tw(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

QString qname(Ctl c) {
    return QString::fromLatin1(ObjectName(c).data(), static_cast<int>(ObjectName(c).size()));
}

template <typename W> W* make(QWidget* parent, Ctl c, const QRect& place) {
    auto* w = new W(parent);
    w->setObjectName(qname(c));
    w->setGeometry(place);
    return w;
}

QLabel* label(QWidget* parent, const char* text, const QRect& place) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setGeometry(place);
    return l;
}

QLineEdit* box(QWidget* parent, Ctl c, int left, int top, int width = 810) {
    auto* e = make<QLineEdit>(parent, c, tw(left, top, width, 285));
    e->setAlignment(Qt::AlignRight);
    return e;
}

QComboBox* list(QWidget* parent, Ctl c, const QRect& place, bool editable) {
    auto* combo = make<QComboBox>(parent, c, place);
    combo->setEditable(editable);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QLabel* wrapped(QWidget* parent, Ctl c, const QRect& place) {
    auto* l = make<QLabel>(parent, c, place);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

ForwardWindow::ForwardWindow(QWidget* parent) : shell::ToolWindow(parent) {
    setObjectName(QStringLiteral("Forward_form"));
    setWindowTitle(QStringLiteral("Forward Transformer Design"));
    resize(11396 / 15, 6664 / 15);
    buildControls();
    binding_ = std::make_unique<shell::FormBinding>(wizard_.form().state(), this);
    fitCaptionFont();
    // Frame captions follow the model (step 2 names the two winding frames).
    const auto title = [this](const std::string& name) {
        if (auto* frame = findChild<QGroupBox*>(QString::fromStdString(name)))
            frame->setTitle(QString::fromStdString(wizard_.form().state().text(name)));
    };
    frameObserver_ = wizard_.form().state().observe(title);
    for (const std::string& name : wizard_.form().state().names())
        title(name);
    wizard_.onShowSheet([this] { showResultSheet(); });
    wizard_.onDatasheet(
        [](const std::string& file) { shell::OpenDatasheet(QString::fromStdString(file)); });
}

ForwardWindow::~ForwardWindow() {
    if (sheet_)
        sheet_->closeSheet();
    wizard_.form().state().unobserve(frameObserver_);
    binding_.reset();
}

void ForwardWindow::buildControls() {
    // Transformer data
    auto* data = make<QGroupBox>(this, Ctl::TransformerFrame, tw(120, 120, 4815, 5775));
    const char* const captions[9] = {"Operating frequency:",
                                     "V in:",
                                     "V out:",
                                     "V drop primary + switch:",
                                     "V drop diode + filter:",
                                     "Duty factor:",
                                     "Ambient temperature:",
                                     "Maximum temperature rise:",
                                     "Creepage path length:"};
    const char* const units[9] = {"kHz", "V", "V", "V", "V", "", "\u00B0C", "\u00B0C", "mm"};
    for (int i = 0; i < 9; ++i) {
        const int top = 240 + 285 * i;
        label(data, captions[i], tw(120, top, 2100, 285));
        box(data, Nth(Ctl::Input0, i), 2250, top);
        label(data, units[i], tw(3090, top, 450, 285));
    }
    for (int i = 0; i < 7; ++i) {
        const int top = 240 + 285 * i;
        make<QLabel>(data, Nth(Ctl::CustomLabel0, i), tw(3600, top, 540, 285));
        box(data, Nth(Ctl::Custom0, i), 4140, top, 600);
    }
    label(data, "Ferrite:", tw(120, 2880, 1050, 285));
    list(data, Ctl::FeriteCombo, tw(1200, 2850, 1320, 315), false);
    label(data, "Core family:", tw(120, 3270, 1050, 285));
    list(data, Ctl::CorefamilyCombo, tw(1200, 3240, 1320, 315), false);
    label(data, "Core size:", tw(120, 3660, 1050, 285));
    make<QListWidget>(data, Ctl::CoretypeList, tw(1200, 3630, 1320, 1950));
    const Ctl pairs[4][3] = {{Ctl::CoreFrame, Ctl::ExistingOption, Ctl::CustomOption},
                             {Ctl::WindingTypeFrame, Ctl::FullOption, Ctl::IecOption},
                             {Ctl::SecWindingFrame, Ctl::WireOption, Ctl::FoilOption},
                             {Ctl::ConfigurationFrame, Ctl::SimpleOption, Ctl::SplitOption}};
    for (int k = 0; k < 4; ++k) {
        auto* frame = make<QGroupBox>(data, pairs[k][0], tw(2640, 2850 + 700 * k, 2100, 690));
        for (int o = 0; o < 2; ++o) {
            auto* option =
                make<QRadioButton>(frame, pairs[k][1 + o], tw(120, 240 + 195 * o, 1900, 195));
            option->setText(QString::fromStdString(wizard_.form().text(pairs[k][1 + o])));
        }
    }

    // Flux
    auto* flux = make<QGroupBox>(this, Ctl::FluxFrame, tw(5040, 120, 3375, 1455));
    wrapped(flux, Ctl::FluxLabel, tw(120, 240, 1950, 480));
    box(flux, Ctl::FluxText, 2070, 300, 750);
    label(flux, "mT", tw(2880, 300, 420, 285));
    label(flux, "Interleaving thickness:", tw(120, 750, 1950, 285));
    box(flux, Ctl::InterleavingText, 2070, 750, 750);
    label(flux, "mm", tw(2880, 750, 420, 285));
    label(flux, "Screen thickness:", tw(120, 1095, 1950, 285));
    box(flux, Ctl::ScreenText, 2070, 1095, 750);
    label(flux, "mm", tw(2880, 1095, 420, 285));

    // The winding whose turns follow from the flux
    auto* w1 = make<QGroupBox>(this, Ctl::Winding1Frame, tw(5040, 1680, 3375, 2295));
    make<QLabel>(w1, Ctl::Winding1Label, tw(120, 300, 1950, 285));
    box(w1, Ctl::Winding1Text, 2070, 300, 750);
    make<QLabel>(w1, Ctl::SecondaryLayerLabel, tw(120, 660, 1950, 285));
    box(w1, Ctl::SecLayerText, 2070, 660, 750);
    label(w1, "Parallel strands:", tw(120, 1020, 1950, 285));
    box(w1, Ctl::SecStrandsText, 2070, 1020, 750);
    make<QLabel>(w1, Ctl::Winding2CaptionLabel, tw(120, 1380, 1950, 285));
    auto* other = make<QLabel>(w1, Ctl::Winding2Label, tw(2070, 1380, 750, 285));
    other->setFrameShape(QFrame::Box);
    other->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wrapped(w1, Ctl::SecOccupationLabel, tw(120, 1740, 3150, 495));

    // The primary and the demagnetising winding
    auto* w2 = make<QGroupBox>(this, Ctl::Winding2Frame, tw(5040, 4080, 3375, 2415));
    label(w2, "Primary layers:", tw(120, 300, 1950, 285));
    box(w2, Ctl::PrimLayersText, 2070, 300, 750);
    label(w2, "Parallel strands:", tw(120, 660, 1950, 285));
    box(w2, Ctl::PrimStrandsText, 2070, 660, 750);
    make<QRadioButton>(w2, Ctl::DemagOneOption, tw(120, 960, 3150, 285))
        ->setText(QString::fromStdString(wizard_.form().text(Ctl::DemagOneOption)));
    // The longer caption on two lines: the frame is narrower than the sentence.
    make<QRadioButton>(w2, Ctl::DemagPrimaryOption, tw(120, 1260, 3150, 420))
        ->setText(QStringLiteral("Demagnetization on same layers\nas primary winding."));
    wrapped(w2, Ctl::PrimOccupationLabel, tw(120, 1710, 3150, 660));

    // Options
    auto* options = make<QGroupBox>(this, Ctl::OptionsFrame, tw(8520, 120, 3135, 3135));
    for (Ctl c : {Ctl::RequiredSupplyCheck, Ctl::RequiredOutputsCheck}) {
        auto* check = make<QCheckBox>(
            options, c, tw(120, c == Ctl::RequiredSupplyCheck ? 240 : 1230, 2900, 285));
        check->setText(QString::fromStdString(wizard_.form().text(c)));
    }
    const auto row = [&](Ctl caption, Ctl input, Ctl unit, int top, bool combo = false) {
        make<QLabel>(options, caption, tw(120, top, 1980, 285));
        if (combo)
            list(options, input, tw(2130, top - 15, 600, 315), false);
        else
            box(options, input, 2130, top, 600);
        if (unit != Ctl::Count)
            make<QLabel>(options, unit, tw(2760, top, 300, 285));
    };
    row(Ctl::SupVoltLabel, Ctl::SupplyText, Ctl::SupplyUnitLabel, 540);
    row(Ctl::SupLayersLabel, Ctl::SupplyNrOfLayersText, Ctl::Count, 870);
    row(Ctl::NumberOfOutputsLabel, Ctl::NrOfOutputsCombo, Ctl::Count, 1530, true);
    for (int i = 0; i < 3; ++i)
        row(Nth(Ctl::OutputLabel0, i), Nth(Ctl::Output0, i), Nth(Ctl::OutputUnitLabel0, i),
            1860 + 300 * i);
    row(Ctl::OutputNrOfLayersLabel, Ctl::OutputNrOfLayersText, Ctl::Count, 2790);

    // Wire diameters: the lists hold the catalogue's copper diameters and can be typed in
    auto* wires = make<QGroupBox>(this, Ctl::WiredataFrame, tw(8520, 3360, 3135, 2265));
    const Ctl wireRows[4][2] = {{Ctl::PrimDiamLabel, Ctl::WireDiam1},
                                {Ctl::SecFoilDiamLabel, Ctl::SecondaryWireDiamCombo},
                                {Ctl::SupplyLabel, Ctl::WireDiam2},
                                {Ctl::AuxOutputsLabel, Ctl::WireDiam3}};
    for (int k = 0; k < 4; ++k) {
        const int top = 240 + 495 * k;
        wrapped(wires, wireRows[k][0], tw(120, top, 1800, 450));
        list(wires, wireRows[k][1], tw(1950, top, 840, 315), true);
        label(wires, "mm", tw(2820, top, 270, 285));
    }
    box(wires, Ctl::FoilText, 1950, 735, 840); // in the place of the secondary wire list

    // The demagnetising wire
    auto* demag = make<QGroupBox>(this, Ctl::DemagFrame, tw(8520, 5640, 3135, 855));
    wrapped(demag, Ctl::DemagWireDiamLabel, tw(120, 240, 1800, 450));
    list(demag, Ctl::DemagWireDiamCombo, tw(1950, 240, 840, 315), true);
    label(demag, "mm", tw(2820, 240, 270, 285));

    const Ctl buttons[3] = {Ctl::ContinueButton, Ctl::ReenterButton, Ctl::DatasheetButton};
    for (int k = 0; k < 3; ++k) {
        auto* b = make<QPushButton>(this, buttons[k], tw(120 + 1560 * k, 6120, 1455, 375));
        b->setText(QString::fromStdString(wizard_.form().text(buttons[k])));
    }
}

void ForwardWindow::fitCaptionFont() {
    FitCaptionFont(*this);
}

void ForwardWindow::load() {
    wizard_.load();
}

FwdResultWindow* ForwardWindow::ensureSheet() {
    if (!sheet_) {
        sheet_ = new FwdResultWindow;
        sheet_->setAttribute(Qt::WA_DeleteOnClose);
    }
    return sheet_;
}

void ForwardWindow::showResultSheet() {
    FwdResultWindow* sheet = ensureSheet();
    sheet->fill(wizard_.sheet());
    shell::PlaceToolForm(sheet);
}

void ForwardWindow::open(const QString& path) {
    FWDload(wizard_, path);
}

void ForwardWindow::save(const QString& path) {
    FWDSave(wizard_, path, shell::toolHeader());
}

void ForwardWindow::print() {
    if (sheet_) {
        sheet_->FWDPrint();
        return;
    }
    if (!wizard_.hasDesign()) {
        platform::showCritical(QStringLiteral("Please enter all data before printing."));
        return;
    }
    platform::guarded(
        [this] {
            const FwdSheet filled = wizard_.fillSheet();
            FwdResultWindow* sheet = ensureSheet();
            sheet->fill(filled);
            sheet->FWDPrint();
        },
        QString::fromUtf8(kCalculationError));
}

} // namespace kelmora::forward
