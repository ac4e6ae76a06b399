#include "tools/flyback/flyback_window.h"

#include "catalogue/catalogue.h"
#include "catalogue/record_set.h"
#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/numbers/date_time_text.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "common/report/print_service.h"
#include "shell/shell_host.h"
#include "shell/tool_captions.h"
#include "shell/tool_registry.h"
#include "shell/widgets/form_layout.h"
#include "shell/widgets/value_width.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kelmora::flyback {

namespace {

using widgets::box;
using widgets::boxRow;
using widgets::caption;
using widgets::combo;
using widgets::frame;
using widgets::grid;
using widgets::make;
using widgets::px;
using widgets::rowHeight;
using widgets::wrapped;

const shell::ToolRegistration registration(2, [] { return std::make_unique<FlybackWindow>(); });

} // namespace

FlybackWindow::FlybackWindow(QWidget* parent)
    : shell::ToolWindow(parent), wizard_(catalogue::shared()) {
    setObjectName(QStringLiteral("Flyback_form"));
    setWindowTitle(QStringLiteral("Flyback Tansformer Design"));
    resize(px(11832), px(6982));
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

// The controls stand in layouts in the designed arrangement (the transformer
// data on the left, the flux, primary and secondary frames in the middle, the
// options, wires and air gap on the right, the buttons below), in the
// program's font. A control the wizard hides keeps its room, so that nothing
// moves when a frame or a row is shown.
void FlybackWindow::buildControls() {
    // Step 1: transformer data.
    auto* td = frame(this, "Transformerdata_frame", "Transformer data");
    auto* tg = grid(td);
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
    for (int i = 0; i < 9; ++i)
        boxRow(tg, i, QString::fromUtf8(captions[i]), QStringLiteral("input_text_%1").arg(i),
               QString::fromUtf8(units[i]));
    tg->setColumnMinimumWidth(3, 8);
    auto* lists = new QVBoxLayout;
    lists->setSpacing(2);
    lists->addWidget(caption(td, "Ferrite:"));
    lists->addWidget(combo(td, "Ferite_combo", false, 1095));
    lists->addWidget(caption(td, "Core family:"));
    lists->addWidget(combo(td, "Corefamily_combo", false, 1095));
    lists->addWidget(caption(td, "Core size:"));
    auto* sizes = make<QListWidget>(td, "Coretype_list");
    sizes->setMinimumWidth(px(1095));
    lists->addWidget(sizes, 1);
    tg->addLayout(lists, 0, 4, 9, 1);
    const char* const groups[4][5] = {
        {"Core_frame", "Core", "Existing_option", "Standard", "Custom_option"},
        {"WindingType_frame", "Winding type", "Full_option", "Fully wound", "IEC_option"},
        {"SecWinding_frame", "Sec. winding", "wire_option", "Wire", "foil_option"},
        {"Configuration_frame", "Configuration", "Simple_option", "Simple", "Split_option"}};
    const char* const second[4] = {"Custom", "IEC 2", "Foil", "Split / sandwiched"};
    auto* choices = new QGridLayout;
    for (int g = 0; g < 4; ++g) {
        auto* box = frame(td, groups[g][0], groups[g][1]);
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(5, 0, 5, 2);
        column->setSpacing(0);
        auto* first = make<QRadioButton>(box, groups[g][2]);
        first->setText(groups[g][3]);
        auto* other = make<QRadioButton>(box, groups[g][4]);
        other->setText(second[g]);
        for (QRadioButton* o : {first, other})
            o->setFixedHeight(rowHeight(o) - 2);
        column->addWidget(first);
        column->addWidget(other);
        choices->addWidget(box, g / 2, g % 2);
    }
    tg->addLayout(choices, 9, 0, 1, 5);
    // The custom core's seven boxes in two rows, each caption kept clear of
    // the box before it.
    const char* const custom[7] = {"Ve:", "Ae:", "Acp:", "Bcf:", "hw:", "lav:", "bl:"};
    auto* customs = new QGridLayout;
    customs->setHorizontalSpacing(4);
    customs->setVerticalSpacing(2);
    for (int i = 0; i < 7; ++i) {
        auto* label = make<QLabel>(td, QStringLiteral("CustomInput_label_%1").arg(i));
        label->setText(custom[i]);
        customs->addWidget(label, i / 4, 2 * (i % 4));
        customs->addWidget(box(td, QStringLiteral("CustomInput_text_%1").arg(i), 690), i / 4,
                           2 * (i % 4) + 1);
    }
    customs->setColumnStretch(8, 1);
    tg->addLayout(customs, 10, 0, 1, 5);
    tg->setRowStretch(11, 1);

    // Step 2: flux, interleaving and screen.
    auto* flux = frame(this, "Flux_frame", "");
    auto* fg = grid(flux);
    // Open words the label differently from step 1 (its "=" is wider than
    // ":"): room for both keeps the label on two lines and the frames still.
    fg->addWidget(
        wrapped(flux, "flux_label",
                {"Max. peak flux density:", "(max.:000.0, opt.:000.0)", "(max.=000.0, opt=000.0)"}),
        0, 0);
    fg->setRowMinimumHeight(0, 2 * fontMetrics().lineSpacing());
    fg->addWidget(box(flux, "Flux_text", 780), 0, 1);
    fg->addWidget(caption(flux, "mT"), 0, 2);
    boxRow(fg, 1, "Interleaving thickness:", "Interleaving_text", "mm");
    boxRow(fg, 2, "Screen thickness:", "Screen_text", "mm");

    // Step 3: primary winding.
    auto* prim = frame(this, "PrimWindingdata_frame", "Primary winding data");
    auto* pg = grid(prim);
    boxRow(pg, 0, "Primary winding turns:", "PrimWindings_text");
    boxRow(pg, 1, "Number of prim. layers:", "PrimLayers_text");
    boxRow(pg, 2, "Number of parallel strands:", "PrimStrands_text");
    pg->addWidget(caption(prim, "Secondary turns:"), 3, 0);
    auto* n2 = make<QLabel>(prim, "secondaryWinding_label");
    n2->setFrameShape(QFrame::Box);
    n2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    n2->setFixedWidth(px(720));
    pg->addWidget(n2, 3, 1);
    pg->addWidget(wrapped(prim, "PrimOccupation_label", {}), 4, 0, 1, 3);
    pg->setRowMinimumHeight(4, 3 * fontMetrics().lineSpacing());

    // Step 4: secondary winding.
    auto* sec = frame(this, "SecWindingdata_frame", "Secondary winding data");
    auto* sg = grid(sec);
    sg->addWidget(make<QLabel>(sec, "SecondaryLayer_label"), 0, 0);
    sg->addWidget(box(sec, "SecLayer_text"), 0, 1);
    boxRow(sg, 1, "Number of parallel strands:", "SecStrands_text");
    sg->addWidget(wrapped(sec, "SecOccupation_label", {}), 2, 0, 1, 3);
    sg->setRowMinimumHeight(2, 3 * fontMetrics().lineSpacing());

    // Step 5: options.
    auto* opt = frame(this, "Option_frame", "Options");
    auto* og = grid(opt);
    og->setVerticalSpacing(1); // nine rows in the room of the designed frame
    auto* supply = make<QCheckBox>(opt, "RequiredSupply_check");
    supply->setText("Internal supply required:");
    og->addWidget(supply, 0, 0, 1, 3);
    auto* outputs = make<QCheckBox>(opt, "RequiredOutputs_check");
    outputs->setText("Auxiliary outputs required:");
    og->addWidget(outputs, 1, 0, 1, 3);
    const auto optionRow = [&](int r, const QString& label, const QString& text, QWidget* input,
                               const QString& unit = {}, const QString& unitName = {}) {
        auto* l = make<QLabel>(opt, label);
        l->setText(text);
        og->addWidget(l, r, 0);
        og->addWidget(input, r, 1);
        if (!unit.isEmpty()) {
            auto* u = make<QLabel>(opt, unitName);
            u->setText(unit);
            og->addWidget(u, r, 2);
        }
    };
    optionRow(2, "IntSup_label_0", "Minimum supply voltage:", box(opt, "Supply_text", 735), "V",
              "IntsupUnit_label");
    optionRow(3, "IntSup_label_1",
              "Number of supply layers:", box(opt, "SupplyNrOfLayers_text", 735));
    optionRow(4, "NrOfOutputs_label",
              "Number of outputs:", combo(opt, "NrOfOutputs_combo", true, 735));
    for (int i = 0; i < 3; ++i)
        optionRow(5 + i, QStringLiteral("Output_label_%1").arg(i),
                  QStringLiteral("Output(%1):").arg(i + 1),
                  box(opt, QStringLiteral("Output_text_%1").arg(i), 735), "V",
                  QStringLiteral("OutputUnit_label_%1").arg(i));
    optionRow(8, "OutputNrOfLayers_label",
              "Number of output layers:", box(opt, "OutputNrOfLayers_text", 735));

    // Step 6: wire diameters; the foil box takes the secondary list's place.
    auto* wires = frame(this, "Wiredata_frame", "Wire diameters");
    auto* wg = grid(wires);
    const char* const wireRows[4][2] = {{"PrimDiam_label", "PrimaryWireDiameter_combo"},
                                        {"SecFoilDiam_label", "WireDiameter_combo_1"},
                                        {"supply_label", "WireDiameter_combo_2"},
                                        {"auxoutputs_label", "WireDiameter_combo_3"}};
    for (int r = 0; r < 4; ++r) {
        // Room on the label's second line for the widest numbers it can
        // show, so that it keeps to its two lines.
        wg->addWidget(
            wrapped(wires, wireRows[r][0],
                    QStringList{"Foil thickness:"} +
                        widgets::captionLines({" (max. and opt.=", ")"}, kCaptionNumberRoom, 3) +
                        widgets::captionLines({"(max.=", ", opt.=", ")"}, kCaptionNumberRoom, 3)),
            r, 0);
        wg->setRowMinimumHeight(r, 2 * fontMetrics().lineSpacing());
        wg->addWidget(combo(wires, wireRows[r][1], true, 960), r, 1, Qt::AlignTop);
    }
    auto* foil = box(wires, "foil_text", 960);
    wg->addWidget(foil, 1, 1, Qt::AlignTop);

    // Step 7: air gap.
    auto* gap = frame(this, "Airgap_frame", "Airgap");
    auto* gg = grid(gap);
    gg->addWidget(wrapped(gap, "Airgap_label",
                          widgets::captionLines({"(max. and opt. =", ")"}, kCaptionNumberRoom, 3)),
                  0, 0);
    gg->setRowMinimumHeight(0, 2 * fontMetrics().lineSpacing());
    gg->addWidget(box(gap, "Airgap_text", 735), 0, 1, Qt::AlignTop);
    gg->addWidget(caption(gap, "mm"), 0, 2, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    for (const auto& [name, text] :
         {std::pair{"Continue_button", "&Continue"}, std::pair{"Reenter_button", "&Re-enter data"},
          std::pair{"Datasheet_button", "&Datasheet"}}) {
        auto* b = make<QPushButton>(this, name);
        b->setText(text);
        b->setMinimumWidth(px(1455));
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    auto* middle = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(flux), static_cast<QWidget*>(prim), static_cast<QWidget*>(sec)})
        middle->addWidget(w);
    middle->addStretch(1);
    for (QWidget* w :
         {static_cast<QWidget*>(opt), static_cast<QWidget*>(wires), static_cast<QWidget*>(gap)})
        right->addWidget(w);
    right->addStretch(1);
    auto* top = new QGridLayout(this);
    top->setContentsMargins(px(60), px(60), px(60), px(60));
    top->setHorizontalSpacing(px(60));
    top->setVerticalSpacing(px(60));
    top->addWidget(td, 0, 0);
    top->addLayout(middle, 0, 1, 2, 1);
    top->addLayout(right, 0, 2, 2, 1);
    top->addLayout(buttons, 1, 0);
    top->setRowStretch(0, 1);
    top->setColumnStretch(3, 1);

    widgets::keepRoomWhenHidden(this);
    holdWidestValues();
}

namespace {

/// The ten characters of a box that the entry file keeps, the widest a text
/// that Open gives back can be.
const QString kBoxText(kFBTextWidth, QLatin1Char('8'));

} // namespace

// Every box holds the widest text its entry file can keep (the turns, which
// a step writes, as many digits as a count can have), and takes no more than
// the file keeps; the boxes of one column at one width.
void FlybackWindow::holdWidestValues() {
    const QStringList box{kBoxText};
    const std::vector<std::vector<std::pair<QString, QStringList>>> columns = {
        {{"input_text_0", box},
         {"input_text_1", box},
         {"input_text_2", box},
         {"input_text_3", box},
         {"input_text_4", box},
         {"input_text_5", box},
         {"input_text_6", box},
         {"input_text_7", box},
         {"input_text_8", box}},
        {{"CustomInput_text_0", box}, {"CustomInput_text_4", box}},
        {{"CustomInput_text_1", box}, {"CustomInput_text_5", box}},
        {{"CustomInput_text_2", box}, {"CustomInput_text_6", box}},
        {{"CustomInput_text_3", box}},
        {{"Flux_text", box}, {"Interleaving_text", box}, {"Screen_text", box}},
        {{"PrimWindings_text", box},
         {"PrimLayers_text", box},
         {"PrimStrands_text", box},
         {"secondaryWinding_label", {"88888"}}},
        {{"SecLayer_text", box}, {"SecStrands_text", box}},
        // The count of outputs is kept as its list position.
        {{"Supply_text", box},
         {"SupplyNrOfLayers_text", box},
         {"NrOfOutputs_combo", {"88888"}},
         {"Output_text_0", box},
         {"Output_text_1", box},
         {"Output_text_2", box},
         {"OutputNrOfLayers_text", box}},
        {{"PrimaryWireDiameter_combo", box},
         {"WireDiameter_combo_1", box},
         {"foil_text", box},
         {"WireDiameter_combo_2", box},
         {"WireDiameter_combo_3", box}},
        {{"Airgap_text", box}}};
    for (const auto& column : columns) {
        QList<QWidget*> controls;
        for (const auto& [name, texts] : column) {
            auto* control = findChild<QWidget*>(name);
            widgets::holdTexts(control, texts);
            if (texts == box)
                widgets::keepFieldWidth(control, kFBTextWidth);
            controls << control;
        }
        widgets::alignWidths(controls);
    }
}

void FlybackWindow::load() {
    wizard_.load();
    // The size list is as wide as the longest size name of any family it can
    // list, so that the window's room is known before it is first placed.
    QStringList names;
    catalogue::Catalogue& cat = catalogue::shared();
    for (const char* family : kFlybackFamilies) {
        const std::string table = std::string(family) + " cores";
        if (!cat.hasTable(table))
            continue;
        catalogue::RecordSet rows = cat.openTable(table);
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            names << QString::fromStdString(rows.field(1).toText());
    }
    widgets::widenForEntries(findChild<QListWidget*>(QStringLiteral("Coretype_list")), names);
}

void FlybackWindow::showResultSheet() {
    const bool created = !sheet_;
    if (created) {
        sheet_ = new FlybackResultWindow;
        QStringList grades;
        for (const std::string& grade : wizard_.form().items("Ferite_combo"))
            grades << QString::fromStdString(grade);
        sheet_->holdGradeNames(grades);
    }
    try {
        sheet_->refill(wizard_);
    } catch (const std::exception&) {
        if (created) // a sheet that could not be filled is not shown
            delete sheet_.data();
        throw;
    }
    shell::PlaceToolForm(sheet_);
    // The sheet has its close box but no minimise or maximise button.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(sheet_->parentWidget()); sub && created) {
        sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        sub->show();
    }
    sheet_->show();
}

shell::OpenedFile FlybackWindow::open(const QString& path) {
    return shell::checkedOpen([&]() -> shell::OpenedFile {
        const FBEntries entries = DecodeFBLogRecord(codec::readEntryFile(path, kFBLogRecordLength));
        if (wizard_.FBRefusal(entries))
            throw codec::EntryFileError::corrupted();
        return [this, entries] { wizard_.FBLoad(entries); };
    });
}

void FlybackWindow::save(const QString& path) {
    if (const auto record = wizard_.FBSave(shell::toolHeader()))
        codec::writeEntryFile(path, *record);
}

void FlybackWindow::print() {
    if (!sheet_ && (!wizard_.hasDesign() || wizard_.DesignStep() != 7)) {
        platform::showCritical(QStringLiteral("Please enter all data before printing."));
        return;
    }
    // A sheet made for the print reads the boxes as they stand now: the
    // last step's entries pass its check first, as for Save.
    if (!sheet_ && !wizard_.LastStepChecked())
        return;
    platform::guardedCalculation([this] {
        if (!sheet_)
            showResultSheet();
        platform::printReport(sheet_->sheet().report(Now()));
    });
}

} // namespace kelmora::flyback
