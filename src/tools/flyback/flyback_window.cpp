#include "tools/flyback/flyback_window.h"

#include "catalogue/catalogue.h"
#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/numbers/date_time_text.h"
#include "common/platform/services.h"
#include "common/report/print_service.h"
#include "shell/shell_host.h"
#include "shell/tool_captions.h"
#include "shell/tool_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

namespace kelmora::flyback {

namespace {

// Designed positions are in twips; 15 twips make a pixel.
QRect tw(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

template <typename T> T* make(QWidget* parent, const QString& name, QRect place) {
    auto* w = new T(parent);
    w->setObjectName(name);
    w->setGeometry(place);
    return w;
}

QLabel* caption(QWidget* parent, const QString& text, QRect place) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(place);
    return l;
}

QLineEdit* box(QWidget* parent, const QString& name, QRect place) {
    auto* b = make<QLineEdit>(parent, name, place);
    b->setAlignment(Qt::AlignRight);
    return b;
}

QComboBox* combo(QWidget* parent, const QString& name, QRect place, bool editable) {
    auto* c = make<QComboBox>(parent, name, place);
    c->setEditable(editable);
    // The model keeps the entries and their order; typed texts are not added.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QLabel* wrapped(QWidget* parent, const QString& name, QRect place) {
    auto* l = make<QLabel>(parent, name, place);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

QGroupBox* frame(QWidget* parent, const QString& name, const QString& title, QRect place) {
    auto* g = make<QGroupBox>(parent, name, place);
    g->setTitle(title);
    return g;
}

const shell::ToolRegistration registration(2, [] { return std::make_unique<FlybackWindow>(); });

} // namespace

FlybackWindow::FlybackWindow(QWidget* parent)
    : shell::ToolWindow(parent), wizard_(catalogue::shared()) {
    setObjectName(QStringLiteral("Flyback_form"));
    setWindowTitle(QStringLiteral("Flyback Tansformer Design"));
    resize(11832 / 15, 6982 / 15);
    // The designed places hold their captions in a small font.
    QFont small = font();
    small.setPointSizeF(7);
    setFont(small);
    buildControls();
    wizard_.setHooks({{},
                      [](const QString& file) { shell::OpenDatasheet(file); },
                      [this] { showResultSheet(); }});
    binding_ = std::make_unique<shell::FormBinding>(wizard_.form(), this);
}

FlybackWindow::~FlybackWindow() {
    binding_.reset();
    if (sheet_) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(sheet_->parentWidget()))
            delete sub;
        else
            delete sheet_.data();
    }
}

void FlybackWindow::buildControls() {
    // Step 1: transformer data.
    auto* td = frame(this, "Transformerdata_frame", "Transformer data", tw(120, 120, 4815, 5775));
    const char* const captions[9] = {"Operating frequency:",
                                     "V in:",
                                     "V out:",
                                     "V drop diode + filter:",
                                     "V drop primary + switch:",
                                     "Duty factor primary:",
                                     "Ambient temperature:",
                                     "Maximum temperature rise:",
                                     "Creepage path length:"};
    const char* const units[9] = {"kHz", "V", "V", "V", "V", "", "\u00B0C", "\u00B0C", "mm"};
    for (int i = 0; i < 9; ++i) {
        const int top = 300 + 285 * i;
        caption(td, QString::fromUtf8(captions[i]), tw(120, top, 1935, 255));
        box(td, QStringLiteral("input_text_%1").arg(i), tw(2085, top, 840, 255));
        caption(td, QString::fromUtf8(units[i]), tw(2955, top, 450, 255));
    }
    caption(td, "Ferrite:", tw(3480, 240, 1215, 255));
    combo(td, "Ferite_combo", tw(3480, 480, 1215, 315), false);
    caption(td, "Core family:", tw(3480, 840, 1215, 255));
    combo(td, "Corefamily_combo", tw(3480, 1080, 1215, 315), false);
    caption(td, "Core size:", tw(3480, 1440, 1215, 255));
    make<QListWidget>(td, "Coretype_list", tw(3480, 1680, 1215, 1200));
    const char* const groups[4][5] = {
        {"Core_frame", "Core", "Existing_option", "Standard", "Custom_option"},
        {"WindingType_frame", "Winding type", "Full_option", "Fully wound", "IEC_option"},
        {"SecWinding_frame", "Sec. winding", "wire_option", "Wire", "foil_option"},
        {"Configuration_frame", "Configuration", "Simple_option", "Simple", "Split_option"}};
    const char* const second[4] = {"Custom", "IEC 2", "Foil", "Split / sandwiched"};
    for (int g = 0; g < 4; ++g) {
        const int left = g % 2 == 0 ? 120 : 2460;
        const int top = g < 2 ? 3000 : 3840;
        auto* box = frame(td, groups[g][0], groups[g][1], tw(left, top, 2235, 780));
        make<QRadioButton>(box, groups[g][2], tw(120, 240, 2000, 240))->setText(groups[g][3]);
        make<QRadioButton>(box, groups[g][4], tw(120, 480, 2000, 240))->setText(second[g]);
    }
    const char* const custom[7] = {"Ve:", "Ae:", "Acp:", "Bcf:", "hw:", "lav:", "bl:"};
    for (int i = 0; i < 7; ++i) {
        const int left = 120 + 1170 * (i % 4);
        const int top = i < 4 ? 4740 : 5160;
        make<QLabel>(td, QStringLiteral("CustomInput_label_%1").arg(i), tw(left, top, 420, 255))
            ->setText(custom[i]);
        box(td, QStringLiteral("CustomInput_text_%1").arg(i), tw(left + 420, top, 690, 255));
    }

    // Step 2: flux, interleaving and screen.
    auto* flux = frame(this, "Flux_frame", "", tw(5040, 120, 3375, 1455));
    make<QLabel>(flux, "flux_label", tw(120, 150, 2460, 510));
    box(flux, "Flux_text", tw(2520, 300, 540, 255));
    caption(flux, "mT", tw(3090, 300, 255, 255));
    caption(flux, "Interleaving thickness:", tw(120, 780, 2340, 255));
    box(flux, "Interleaving_text", tw(2520, 780, 540, 255));
    caption(flux, "mm", tw(3090, 780, 255, 255));
    caption(flux, "Screen thickness:", tw(120, 1080, 2340, 255));
    box(flux, "Screen_text", tw(2520, 1080, 540, 255));
    caption(flux, "mm", tw(3090, 1080, 255, 255));

    // Step 3: primary winding.
    auto* prim =
        frame(this, "PrimWindingdata_frame", "Primary winding data", tw(5040, 1680, 3375, 2295));
    caption(prim, "Primary winding turns:", tw(120, 300, 2100, 255));
    box(prim, "PrimWindings_text", tw(2280, 300, 855, 255));
    caption(prim, "Number of prim. layers:", tw(120, 600, 2100, 255));
    box(prim, "PrimLayers_text", tw(2280, 600, 855, 255));
    caption(prim, "Number of parallel strands:", tw(120, 900, 2100, 255));
    box(prim, "PrimStrands_text", tw(2280, 900, 855, 255));
    caption(prim, "Secondary turns:", tw(120, 1200, 2100, 255));
    auto* n2 = make<QLabel>(prim, "secondaryWinding_label", tw(2280, 1200, 855, 255));
    n2->setFrameShape(QFrame::Box);
    n2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    wrapped(prim, "PrimOccupation_label", tw(120, 1530, 3135, 690));

    // Step 4: secondary winding.
    auto* sec =
        frame(this, "SecWindingdata_frame", "Secondary winding data", tw(5040, 4080, 3375, 1815));
    make<QLabel>(sec, "SecondaryLayer_label", tw(120, 300, 2100, 255));
    box(sec, "SecLayer_text", tw(2280, 300, 855, 255));
    caption(sec, "Number of parallel strands:", tw(120, 600, 2100, 255));
    box(sec, "SecStrands_text", tw(2280, 600, 855, 255));
    wrapped(sec, "SecOccupation_label", tw(120, 960, 3135, 690));

    // Step 5: options.
    auto* opt = frame(this, "Option_frame", "Options", tw(8520, 120, 3135, 3015));
    make<QCheckBox>(opt, "RequiredSupply_check", tw(120, 240, 2895, 255))
        ->setText("Internal supply required:");
    make<QCheckBox>(opt, "RequiredOutputs_check", tw(120, 510, 2895, 255))
        ->setText("Auxiliary outputs required:");
    make<QLabel>(opt, "IntSup_label_0", tw(120, 810, 1800, 255))
        ->setText("Minimum supply voltage:");
    box(opt, "Supply_text", tw(1950, 810, 735, 255));
    make<QLabel>(opt, "IntsupUnit_label", tw(2730, 810, 300, 255))->setText("V");
    make<QLabel>(opt, "IntSup_label_1", tw(120, 1095, 1800, 255))
        ->setText("Number of supply layers:");
    box(opt, "SupplyNrOfLayers_text", tw(1950, 1095, 735, 255));
    make<QLabel>(opt, "NrOfOutputs_label", tw(120, 1380, 1800, 255))->setText("Number of outputs:");
    combo(opt, "NrOfOutputs_combo", tw(1950, 1380, 735, 285), true);
    for (int i = 0; i < 3; ++i) {
        const int top = 1695 + 285 * i;
        make<QLabel>(opt, QStringLiteral("Output_label_%1").arg(i), tw(120, top, 1800, 255))
            ->setText(QStringLiteral("Output(%1):").arg(i + 1));
        box(opt, QStringLiteral("Output_text_%1").arg(i), tw(1950, top, 735, 255));
        make<QLabel>(opt, QStringLiteral("OutputUnit_label_%1").arg(i), tw(2730, top, 300, 255))
            ->setText("V");
    }
    make<QLabel>(opt, "OutputNrOfLayers_label", tw(120, 2550, 1800, 255))
        ->setText("Number of output layers:");
    box(opt, "OutputNrOfLayers_text", tw(1950, 2550, 735, 255));

    // Step 6: wire diameters.
    auto* wires = frame(this, "Wiredata_frame", "Wire diameters", tw(8520, 3240, 3135, 2415));
    const char* const wireRows[4][2] = {{"PrimDiam_label", "PrimaryWireDiameter_combo"},
                                        {"SecFoilDiam_label", "WireDiameter_combo_1"},
                                        {"supply_label", "WireDiameter_combo_2"},
                                        {"auxoutputs_label", "WireDiameter_combo_3"}};
    for (int r = 0; r < 4; ++r) {
        const int top = 240 + 540 * r;
        wrapped(wires, wireRows[r][0], tw(120, top, 1800, 510));
        combo(wires, wireRows[r][1], tw(1980, top + 90, 1035, 315), true);
    }
    box(wires, "foil_text", tw(1980, 240 + 540 + 90, 1035, 315));

    // Step 7: air gap.
    auto* gap = frame(this, "Airgap_frame", "Airgap", tw(8520, 5760, 3135, 735));
    wrapped(gap, "Airgap_label", tw(120, 180, 1800, 510));
    box(gap, "Airgap_text", tw(1980, 300, 735, 255));
    caption(gap, "mm", tw(2760, 300, 300, 255));

    make<QPushButton>(this, "Continue_button", tw(120, 6120, 1455, 375))->setText("&Continue");
    make<QPushButton>(this, "Reenter_button", tw(1680, 6120, 1455, 375))->setText("&Re-enter data");
    make<QPushButton>(this, "Datasheet_button", tw(3240, 6120, 1455, 375))->setText("&Datasheet");
}

void FlybackWindow::load() {
    wizard_.load();
}

void FlybackWindow::showResultSheet() {
    const bool created = !sheet_;
    if (created)
        sheet_ = new FlybackResultWindow;
    sheet_->refill(wizard_);
    shell::PlaceToolForm(sheet_);
    // The sheet has its close box but no minimise or maximise button.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(sheet_->parentWidget()); sub && created) {
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        sub->show();
    }
    sheet_->show();
}

void FlybackWindow::open(const QString& path) {
    FBEntries entries;
    try {
        entries = DecodeFBLogRecord(codec::readEntryFile(path, kFBLogRecordLength));
    } catch (const codec::EntryFileError& error) {
        platform::showCritical(error.message());
        return;
    }
    wizard_.FBLoad(entries);
}

void FlybackWindow::save(const QString& path) {
    if (const auto record = wizard_.FBSave(shell::toolHeader()))
        codec::writeEntryFile(path, *record);
}

void FlybackWindow::print() {
    if (!sheet_) {
        if (!wizard_.hasDesign() || wizard_.DesignStep() != 7) {
            platform::showCritical(QStringLiteral("Please enter all data before printing."));
            return;
        }
        showResultSheet();
    }
    platform::printReport(sheet_->sheet().report(Now()));
}

} // namespace kelmora::flyback
