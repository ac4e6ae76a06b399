#include "tools/forward/forward_window.h"

#include "catalogue/catalogue.h"
#include "catalogue/record_set.h"
#include "common/numbers/date_time_text.h"
#include "common/platform/guard.h"
#include "common/platform/services.h"
#include "shell/form_binding.h"
#include "shell/shell_host.h"
#include "shell/tool_captions.h"
#include "shell/tool_registry.h"
#include "shell/widgets/form_layout.h"
#include "shell/widgets/value_width.h"
#include "tools/forward/fwd_files.h"
#include "tools/forward/fwd_result_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kelmora::forward {

namespace {

using widgets::px;

const shell::ToolRegistration registration(3, [] { return std::make_unique<ForwardWindow>(); });

QString qname(Ctl c) {
    return QString::fromLatin1(ObjectName(c).data(), static_cast<int>(ObjectName(c).size()));
}

template <typename W> W* make(QWidget* parent, Ctl c) {
    return widgets::make<W>(parent, qname(c));
}

QLineEdit* box(QWidget* parent, Ctl c, int widthTwips = 660) {
    return widgets::box(parent, qname(c), widthTwips);
}

QComboBox* list(QWidget* parent, Ctl c, bool editable, int widthTwips) {
    return widgets::combo(parent, qname(c), editable, widthTwips);
}

QLabel* wrapped(QWidget* parent, Ctl c, const QStringList& lines) {
    return widgets::wrapped(parent, qname(c), lines);
}

QGroupBox* frame(QWidget* parent, Ctl c) {
    return widgets::frame(parent, qname(c), {});
}

using widgets::grid;
using widgets::rowHeight;

/// A caption the wizard writes, in a row of a frame's grid.
QLabel* named(QGridLayout* g, int r, Ctl c) {
    auto* l = make<QLabel>(g->parentWidget(), c);
    g->addWidget(l, r, 0);
    return l;
}

/// A box and its unit in row r of a frame's grid.
QLineEdit* boxAndUnit(QGridLayout* g, int r, Ctl c, const QString& unit = {},
                      int widthTwips = 660) {
    QLineEdit* b = box(g->parentWidget(), c, widthTwips);
    g->addWidget(b, r, 1);
    if (!unit.isEmpty())
        g->addWidget(widgets::caption(g->parentWidget(), unit), r, 2);
    return b;
}

} // namespace

ForwardWindow::ForwardWindow(QWidget* parent) : shell::ToolWindow(parent) {
    setObjectName(QStringLiteral("Forward_form"));
    setWindowTitle(QStringLiteral("Forward Transformer Design"));
    resize(11396 / 15, 6664 / 15);
    buildControls();
    binding_ = std::make_unique<shell::FormBinding>(wizard_.form().state(), this);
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

// The frames stand in layouts in the designed arrangement (the transformer
// data on the left with the buttons below, the flux and the two windings in
// the middle, the options, the wires and the demagnetising wire on the right)
// in the program's font. A control the wizard hides keeps its room, so that
// nothing moves when a step shows a frame or a row.
void ForwardWindow::buildControls() {
    const ForwardForm& form = wizard_.form();
    const auto text = [&form](Ctl c) { return QString::fromStdString(form.text(c)); };
    const int lineHeight = fontMetrics().lineSpacing();
    // The widest lines of a wire's diameters in the two lines kept for them,
    // with the widest numbers they can show (an occupation takes three lines
    // of its frame's width).
    const QStringList kDiameterLines =
        QStringList{QStringLiteral("Supply voltage:")} +
        widgets::captionLines({"(max=", ", opt.=", ")"}, kCaptionNumberRoom, 4);

    // Step 1: transformer data: the boxes with the option pairs below them,
    // beside them the lists and the custom core's boxes.
    auto* data = frame(this, Ctl::TransformerFrame);
    QGridLayout* dg = grid(data);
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
        dg->addWidget(widgets::caption(data, QString::fromUtf8(captions[i])), i, 0);
        boxAndUnit(dg, i, Nth(Ctl::Input0, i), QString::fromUtf8(units[i]));
    }
    const Ctl pairs[4][3] = {{Ctl::CoreFrame, Ctl::ExistingOption, Ctl::CustomOption},
                             {Ctl::WindingTypeFrame, Ctl::FullOption, Ctl::IecOption},
                             {Ctl::SecWindingFrame, Ctl::WireOption, Ctl::FoilOption},
                             {Ctl::ConfigurationFrame, Ctl::SimpleOption, Ctl::SplitOption}};
    auto* choices = new QGridLayout;
    choices->setSpacing(4);
    for (int k = 0; k < 4; ++k) {
        QGroupBox* pair = frame(data, pairs[k][0]);
        auto* options = new QVBoxLayout(pair);
        options->setContentsMargins(5, 0, 5, 2);
        options->setSpacing(0);
        for (int o = 1; o <= 2; ++o) {
            auto* option = make<QRadioButton>(pair, pairs[k][o]);
            option->setText(text(pairs[k][o]));
            option->setFixedHeight(rowHeight(option) - 2);
            options->addWidget(option);
        }
        choices->addWidget(pair, k / 2, k % 2);
    }
    dg->addLayout(choices, 9, 0, 1, 3);
    dg->setRowStretch(10, 1);
    dg->setColumnMinimumWidth(3, 4);
    auto* lists = new QVBoxLayout;
    lists->setSpacing(2);
    for (const auto& [caption, c] : {std::pair{"Ferrite:", Ctl::FeriteCombo},
                                     std::pair{"Core family:", Ctl::CorefamilyCombo}}) {
        lists->addWidget(widgets::caption(data, caption));
        QComboBox* choice = list(data, c, false, 1095);
        // As wide as the size list below, whatever the entries.
        choice->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        lists->addWidget(choice);
    }
    lists->addWidget(widgets::caption(data, "Core size:"));
    auto* sizes = make<QListWidget>(data, Ctl::CoretypeList);
    sizes->setMinimumWidth(px(1095));
    lists->addWidget(sizes, 1);
    auto* custom = new QGridLayout;
    custom->setVerticalSpacing(2);
    custom->setHorizontalSpacing(4); // a caption keeps its gap from its box
    for (int i = 0; i < 7; ++i) {
        custom->addWidget(make<QLabel>(data, Nth(Ctl::CustomLabel0, i)), i, 0);
        custom->addWidget(box(data, Nth(Ctl::Custom0, i), 690), i, 1);
    }
    lists->addLayout(custom);
    dg->addLayout(lists, 0, 4, 11, 1);

    // Step 2: flux, interleaving and screen.
    auto* flux = frame(this, Ctl::FluxFrame);
    QGridLayout* fg = grid(flux);
    fg->addWidget(
        wrapped(flux, Ctl::FluxLabel, {"Max. peak flux density:", "(max.:000.0, opt:000.0)"}), 0,
        0);
    fg->setRowMinimumHeight(0, 2 * lineHeight);
    boxAndUnit(fg, 0, Ctl::FluxText, "mT", 780);
    fg->addWidget(widgets::caption(flux, "Interleaving thickness:"), 1, 0);
    boxAndUnit(fg, 1, Ctl::InterleavingText, "mm", 780);
    fg->addWidget(widgets::caption(flux, "Screen thickness:"), 2, 0);
    boxAndUnit(fg, 2, Ctl::ScreenText, "mm", 780);

    // Step 3: the winding whose turns follow from the flux.
    auto* w1 = frame(this, Ctl::Winding1Frame);
    QGridLayout* g1 = grid(w1);
    named(g1, 0, Ctl::Winding1Label);
    boxAndUnit(g1, 0, Ctl::Winding1Text, {}, 780);
    named(g1, 1, Ctl::SecondaryLayerLabel);
    boxAndUnit(g1, 1, Ctl::SecLayerText, {}, 780);
    g1->addWidget(widgets::caption(w1, "Parallel strands:"), 2, 0);
    boxAndUnit(g1, 2, Ctl::SecStrandsText, {}, 780);
    named(g1, 3, Ctl::Winding2CaptionLabel);
    auto* other = make<QLabel>(w1, Ctl::Winding2Label);
    other->setFrameShape(QFrame::Box);
    other->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    other->setFixedWidth(px(780));
    g1->addWidget(other, 3, 1);
    g1->addWidget(wrapped(w1, Ctl::SecOccupationLabel, {}), 4, 0, 1, 3);
    g1->setRowMinimumHeight(4, 3 * lineHeight);

    // Step 4: the primary and the demagnetising winding.
    auto* w2 = frame(this, Ctl::Winding2Frame);
    QGridLayout* g2 = grid(w2);
    g2->addWidget(widgets::caption(w2, "Primary layers:"), 0, 0);
    boxAndUnit(g2, 0, Ctl::PrimLayersText, {}, 780);
    g2->addWidget(widgets::caption(w2, "Parallel strands:"), 1, 0);
    boxAndUnit(g2, 1, Ctl::PrimStrandsText, {}, 780);
    auto* one = make<QRadioButton>(w2, Ctl::DemagOneOption);
    one->setText(text(Ctl::DemagOneOption));
    g2->addWidget(one, 2, 0, 1, 3);
    // The longer caption on two lines, as wide as the other.
    auto* same = make<QRadioButton>(w2, Ctl::DemagPrimaryOption);
    same->setText(QStringLiteral("Demagnetization on same layers\nas primary winding."));
    g2->addWidget(same, 3, 0, 1, 3);
    g2->addWidget(wrapped(w2, Ctl::PrimOccupationLabel, {}), 4, 0, 1, 3);
    g2->setRowMinimumHeight(4, 3 * lineHeight);

    // Step 5: options; each check box above the rows it opens.
    auto* options = frame(this, Ctl::OptionsFrame);
    QGridLayout* og = grid(options);
    const auto check = [&](int r, Ctl c) {
        auto* box = make<QCheckBox>(options, c);
        box->setText(text(c));
        og->addWidget(box, r, 0, 1, 3);
    };
    const auto row = [&](int r, Ctl caption, Ctl input, Ctl unit = Ctl::Count) {
        named(og, r, caption);
        boxAndUnit(og, r, input, {}, 735);
        if (unit != Ctl::Count)
            og->addWidget(make<QLabel>(options, unit), r, 2);
    };
    check(0, Ctl::RequiredSupplyCheck);
    row(1, Ctl::SupVoltLabel, Ctl::SupplyText, Ctl::SupplyUnitLabel);
    row(2, Ctl::SupLayersLabel, Ctl::SupplyNrOfLayersText);
    check(3, Ctl::RequiredOutputsCheck);
    named(og, 4, Ctl::NumberOfOutputsLabel);
    og->addWidget(list(options, Ctl::NrOfOutputsCombo, true, 735), 4, 1);
    for (int i = 0; i < 3; ++i)
        row(5 + i, Nth(Ctl::OutputLabel0, i), Nth(Ctl::Output0, i), Nth(Ctl::OutputUnitLabel0, i));
    row(8, Ctl::OutputNrOfLayersLabel, Ctl::OutputNrOfLayersText);

    // Step 6: wire diameters, lists of the catalogue's copper diameters that
    // can be typed in; the foil box takes the secondary list's place.
    auto* wires = frame(this, Ctl::WiredataFrame);
    QGridLayout* wg = grid(wires);
    const Ctl wireRows[4][2] = {{Ctl::PrimDiamLabel, Ctl::WireDiam1},
                                {Ctl::SecFoilDiamLabel, Ctl::SecondaryWireDiamCombo},
                                {Ctl::SupplyLabel, Ctl::WireDiam2},
                                {Ctl::AuxOutputsLabel, Ctl::WireDiam3}};
    for (int r = 0; r < 4; ++r) {
        wg->addWidget(wrapped(wires, wireRows[r][0], kDiameterLines), r, 0);
        wg->setRowMinimumHeight(r, 2 * lineHeight);
        wg->addWidget(list(wires, wireRows[r][1], true, 960), r, 1, Qt::AlignTop);
        wg->addWidget(widgets::caption(wires, "mm"), r, 2, Qt::AlignTop);
    }
    wg->addWidget(box(wires, Ctl::FoilText, 960), 1, 1, Qt::AlignTop);

    // Step 7: the demagnetising wire.
    auto* demag = frame(this, Ctl::DemagFrame);
    QGridLayout* mg = grid(demag);
    mg->addWidget(wrapped(demag, Ctl::DemagWireDiamLabel, kDiameterLines), 0, 0);
    mg->setRowMinimumHeight(0, 2 * lineHeight);
    mg->addWidget(list(demag, Ctl::DemagWireDiamCombo, true, 960), 0, 1, Qt::AlignTop);
    mg->addWidget(widgets::caption(demag, "mm"), 0, 2, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(px(105));
    for (Ctl c : {Ctl::ContinueButton, Ctl::ReenterButton, Ctl::DatasheetButton}) {
        auto* b = make<QPushButton>(this, c);
        b->setText(text(c));
        b->setMinimumWidth(px(1455));
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    const auto column = [](std::initializer_list<QWidget*> frames) {
        auto* c = new QVBoxLayout;
        for (QWidget* w : frames)
            c->addWidget(w);
        c->addStretch(1);
        return c;
    };
    auto* top = new QGridLayout(this);
    top->setContentsMargins(px(60), px(60), px(60), px(60));
    top->setHorizontalSpacing(px(60));
    top->setVerticalSpacing(px(60));
    top->addWidget(data, 0, 0);
    top->addLayout(buttons, 1, 0);
    top->addLayout(column({flux, w1, w2}), 0, 1, 2, 1);
    top->addLayout(column({options, wires, demag}), 0, 2, 2, 1);
    top->setRowStretch(0, 1);
    top->setColumnStretch(3, 1);
    fitValueBoxes();
    widgets::keepRoomWhenHidden(this);
}

// Each column of boxes as wide as the widest value any box of it can show,
// in the program's font: what the user types, as many characters as the entry
// file keeps of it (which is all a box takes), and the turns a step writes
// (into the turns box, the foil layers and the other winding's label: a
// 32-bit count, of ten digits from an absurd core or voltage, led by a blank
// in the label, which cut would read as another count). The boxes of a
// column keep one width, so that its edges stay in line.
void ForwardWindow::fitValueBoxes() {
    std::vector<Ctl> inputs, custom, outputs;
    for (int i = 0; i < 9; ++i)
        inputs.push_back(Nth(Ctl::Input0, i));
    for (int i = 0; i < 7; ++i)
        custom.push_back(Nth(Ctl::Custom0, i));
    for (int i = 0; i < 3; ++i)
        outputs.push_back(Nth(Ctl::Output0, i));
    std::vector<Ctl> options = {Ctl::SupplyText, Ctl::SupplyNrOfLayersText,
                                Ctl::OutputNrOfLayersText};
    options.insert(options.end(), outputs.begin(), outputs.end());
    const QString typed(kFwdTextWidth, QLatin1Char('8'));
    struct Column {
        std::vector<Ctl> boxes; ///< each kept in a text field of the entry file
        std::vector<Ctl> also;  ///< kept otherwise, in the same column
        QStringList widest;
    };
    const Column columns[] = {
        {inputs, {}, {typed}},
        {custom, {}, {typed}},
        {{Ctl::FluxText, Ctl::InterleavingText, Ctl::ScreenText, Ctl::Winding1Text,
          Ctl::SecLayerText, Ctl::SecStrandsText, Ctl::PrimLayersText, Ctl::PrimStrandsText},
         {Ctl::Winding2Label},
         {typed, QLatin1Char(' ') + typed}},
        {options, {Ctl::NrOfOutputsCombo}, {typed}},
        {{Ctl::WireDiam1, Ctl::SecondaryWireDiamCombo, Ctl::FoilText, Ctl::WireDiam2,
          Ctl::WireDiam3, Ctl::DemagWireDiamCombo},
         {},
         {typed}},
    };
    for (const Column& column : columns) {
        QList<QWidget*> controls;
        for (Ctl c : column.boxes) {
            controls << findChild<QWidget*>(qname(c));
            widgets::keepFieldWidth(controls.back(), kFwdTextWidth);
        }
        for (Ctl c : column.also)
            controls << findChild<QWidget*>(qname(c));
        widgets::fitValueColumn(controls, column.widest);
    }
}

void ForwardWindow::load() {
    wizard_.load();
    // The size list is as wide as the longest size name of any family it can
    // list, so that the window's room is known before it is first placed.
    QStringList names;
    catalogue::Catalogue& cat = catalogue::shared();
    for (const std::string& family : wizard_.form().items(Ctl::CorefamilyCombo)) {
        const std::string table = family + " cores";
        if (!cat.hasTable(table))
            continue;
        catalogue::RecordSet rows = cat.openTable(table);
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            names << QString::fromStdString(rows.field(1).toText());
    }
    widgets::widenForEntries(findChild<QListWidget*>(qname(Ctl::CoretypeList)), names);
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

shell::OpenedFile ForwardWindow::open(const QString& path) {
    // The check reads and checks the whole file on a wizard of its own; the
    // design is put back, and its sheet shown over the wizard, only once the
    // shell has brought the accepted file's tool to the front.
    return shell::checkedOpen([&]() -> shell::OpenedFile {
        const FwdEntries entries = FWDcheck(path);
        return [this, entries] { wizard_.restore(entries); };
    });
}

void ForwardWindow::save(const QString& path) {
    FWDSave(wizard_, path, shell::toolHeader());
}

void ForwardWindow::print() {
    if (!sheet_ && !wizard_.hasDesign()) {
        platform::showCritical(QStringLiteral("Please enter all data before printing."));
        return;
    }
    // Printed from the open sheet or from one made for the print, a value
    // that fails on its way to paper is the calculation error.
    platform::guardedCalculation([this] {
        if (!sheet_) {
            const FwdSheet filled = wizard_.fillSheet();
            ensureSheet()->fill(filled);
        }
        sheet_->FWDPrint();
    });
}

} // namespace kelmora::forward
