#include "tools/forward/fwd_result_window.h"

#include "common/numbers/date_time_text.h"
#include "common/report/print_service.h"
#include "shell/form_binding.h"
#include "shell/widgets/form_layout.h"
#include "tools/forward/fwd_report.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace kelmora::forward {

namespace {

using widgets::px;

std::string name(Field f) {
    return std::string(FieldName(f));
}

struct Line {
    Field field;
    const char* caption;
    const char* unit;
};

// clang-format off
const Line kUserInput[] = {
    {Field::Vi, "V in:", "V"}, {Field::Vo, "V out:", "V"}, {Field::Dutyfactor, "Duty factor:", ""},
    {Field::Frequency, "Frequency:", "kHz"}, {Field::Visup, "V int.supply:", "V"},
    {Field::Voaux0, "V out aux. (0):", "V"}, {Field::Voaux1, "V out aux. (1):", "V"},
    {Field::Voaux2, "V out aux. (2):", "V"}, {Field::Vidrop, "V in drop:", "V"},
    {Field::Vodrop, "V out drop:", "V"}, {Field::Bopt, "B peak opt.:", "mT"},
    {Field::Bused, "B peak used:", "mT"}};
const Line kCore[] = {
    {Field::Ve, "Ve:", "mm\u00B3"}, {Field::le, "le:", "mm"}, {Field::Ae, "Ae:", "mm\u00B2"},
    {Field::Acp, "Amin:", "mm\u00B2"}, {Field::lav, "Average turn length:", "mm"},
    {Field::lcl, "Length centre-pole leg:", "mm"}, {Field::bw, "Winding width:", "mm"},
    {Field::cl, "Creepage length:", "mm"}};
const Line kTransformer[] = {
    {Field::SecWinding, "Secondary winding:", ""}, {Field::Windingtype, "Winding type:", ""},
    {Field::Config, "Configuration:", ""}};
const Line kConstruction[] = {
    {Field::Interleaving, "Thickness interleaving:", "mm"},
    {Field::Screen, "Thickness screens:", "mm"}};
const Line kPanel[] = {
    {Field::Voltage, "Voltage:", "V"}, {Field::Turns, "Turns:", "-"},
    {Field::Layers, "Layers:", "-"}, {Field::Optdiam, "Opt. diam.:", "mm"},
    {Field::Maxdiam, "Max. diam.:", "mm"}, {Field::Seldiam, "Sel. diam.:", "mm"},
    {Field::Strands, "Strands:", "-"}, {Field::Height, "Height:", "mm"}};
// The two heights' captions on two lines each, so that the column is no
// wider than its other rows.
const Line kParameters[] = {
    {Field::HeightAvail, "Total available height\nfor windings:", "mm"},
    {Field::HeightUsed, "Total height used\nby windings:", "mm"},
    {Field::Material, "Material:", ""}, {Field::Bpeak, "B peak used:", "mT"},
    {Field::Tamb, "Ambient temperature:", "\u00B0C"}, {Field::Trise, "Temperature rise:", "\u00B0C"},
    {Field::AllowLoss, "Total allowable loss:", "W"}, {Field::Thermres, "Thermal resistance:", "K/W"},
    {Field::HystResloss, "Hysteresis loss:", "W"}, {Field::Eddyloss, "Eddy current loss:", "W"},
    {Field::TotalCoreLoss, "Total core loss:", "W"}, {Field::Ratio, "Core loss/total loss:", ""},
    {Field::PrimaryLoss, "Primary winding loss:", "W"}, {Field::PrimaryRac, "Primary Rac:", "\u03A9"},
    {Field::PrimaryFR, "Primary FR:", ""}, {Field::SecondaryLoss, "Secondary winding loss:", "W"},
    {Field::SecRac, "Secondary Rac:", "\u03A9"}, {Field::SecFR, "Secondary FR:", ""},
    {Field::Pthrough, "Throughput power:", "W"}, {Field::Pout, "Output power:", "W"}};
// clang-format on

} // namespace

FwdResultWindow::FwdResultWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FwdResult_form"));
    resize(11832 / 15, 6982 / 15);
    for (int f = 0; f < kFieldCount; ++f)
        state_.add(name(static_cast<Field>(f)), form::Kind::Label);
    form::Control& rows = state_.add("Output_combo", form::Kind::ComboBox);
    for (int r = 0; r < kWindingRows; ++r)
        rows.items.emplace_back(WindingRowName(r));
    state_.add("CloseFWDResult_button", form::Kind::Button);
    state_.onClick("Output_combo", [this] {
        sheet_.showRow(std::max(0, state_.index("Output_combo")));
        showPanel();
    });
    state_.onClick("CloseFWDResult_button", [this] { closeSheet(); });
    timer_ = std::make_unique<form::BlinkTimer>(
        state_, std::vector<std::string>{name(Field::Message), name(Field::Power)}, 1000);
    buildControls();
    binding_ = std::make_unique<shell::FormBinding>(state_, this);
}

FwdResultWindow::~FwdResultWindow() {
    binding_.reset();
}

// The frames stand in three columns in the program's font, so that every row
// shows in the tool area: the user input and the kind of transformer with the
// two red warnings and the Close button below them; the construction with its
// winding panel and the core parameters; the transformer parameters.
void FwdResultWindow::buildControls() {
    const auto frame = [this](const char* title) {
        QGroupBox* box = widgets::frame(this, {}, QString::fromUtf8(title));
        QGridLayout* g = widgets::grid(box, {5, 2, 5, 4}, 2, 4);
        g->setColumnStretch(0, 1); // the captions take what is left; values and units align
        return g;
    };
    // Caption, value and unit from the grid's next row on.
    const auto lines = [](QGridLayout* g, const Line* first, const Line* last, int widthTwips) {
        int r = g->count() == 0 ? 0 : g->rowCount();
        for (const Line* l = first; l != last; ++l, ++r) {
            const QString n = QString::fromStdString(name(l->field));
            widgets::valueRow(g, r, 0, QString::fromUtf8(l->caption), n, QString::fromUtf8(l->unit),
                              widthTwips);
            // One line high, also beside a caption of two lines.
            g->parentWidget()->findChild<QLabel*>(n)->setSizePolicy(QSizePolicy::Fixed,
                                                                    QSizePolicy::Fixed);
        }
    };
    QGridLayout* input = frame("User input");
    lines(input, std::begin(kUserInput), std::end(kUserInput), 810);

    // The kind of transformer in words, without a box or a unit.
    QGridLayout* kind = frame("Forward transformer");
    for (int r = 0; r < 3; ++r) {
        const Line& l = kTransformer[r];
        kind->addWidget(widgets::caption(kind->parentWidget(), QString::fromUtf8(l.caption)), r, 0);
        auto* value =
            widgets::make<QLabel>(kind->parentWidget(), QString::fromStdString(name(l.field)));
        value->setMinimumWidth(
            value->fontMetrics().horizontalAdvance(QStringLiteral("Split window")));
        kind->addWidget(value, r, 1);
    }

    QGridLayout* construction = frame("Construction and properties of winding design");
    lines(construction, std::begin(kConstruction), std::end(kConstruction), 810);
    const int output = construction->rowCount();
    construction->addWidget(widgets::caption(construction->parentWidget(), "Output:"), output, 0);
    auto* rows = widgets::make<QComboBox>(construction->parentWidget(), "Output_combo");
    rows->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    construction->addWidget(rows, output, 1, 1, 2);
    lines(construction, std::begin(kPanel), std::end(kPanel), 810);

    // The core's values as wide as the largest core's volume.
    QGridLayout* core = frame("Core parameters");
    lines(core, std::begin(kCore), std::end(kCore), 900);

    QGridLayout* parameters = frame("Transformer parameters");
    lines(parameters, std::begin(kParameters), std::end(kParameters), 810);

    auto* close = widgets::make<QPushButton>(this, "CloseFWDResult_button");
    close->setText(QStringLiteral("&Close"));
    close->setMinimumWidth(widgets::px(1455));

    const auto column = [](std::initializer_list<QWidget*> frames) {
        auto* c = new QVBoxLayout;
        c->setSpacing(4);
        for (QWidget* w : frames)
            c->addWidget(w);
        return c;
    };
    QVBoxLayout* left = column({input->parentWidget(), kind->parentWidget()});
    for (Field f : {Field::Message, Field::Power})
        left->addWidget(widgets::warning(this, QString::fromStdString(name(f)), true));
    left->addStretch(1);
    left->addWidget(close, 0, Qt::AlignLeft);
    QVBoxLayout* middle = column({construction->parentWidget(), core->parentWidget()});
    middle->addStretch(1);
    QVBoxLayout* right = column({parameters->parentWidget()});
    right->addStretch(1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 4, 2, 4);
    layout->setSpacing(3);
    for (QVBoxLayout* c : {left, middle, right})
        layout->addLayout(c);
    layout->addStretch(1);
    widgets::keepRoomWhenHidden(this);
}

void FwdResultWindow::fill(const FwdSheet& sheet) {
    sheet_ = sheet;
    setWindowTitle(QString::fromStdString(sheet.caption));
    for (int f = 0; f < kFieldCount; ++f) {
        const std::string n = name(static_cast<Field>(f));
        state_.setText(n, sheet.fields[static_cast<std::size_t>(f)]);
        state_.setVisible(n, true);
    }
    // The list's first entry shows the primary row (as the fill left the panel).
    state_.setIndex("Output_combo", -1);
    state_.setIndex("Output_combo", 0);
    timer_->setEnabled(sheet.blinking);
}

void FwdResultWindow::showPanel() {
    for (Field f : {Field::Voltage, Field::Turns, Field::Layers, Field::Optdiam, Field::Maxdiam,
                    Field::Seldiam, Field::Strands, Field::Height})
        state_.setText(name(f), sheet_[f]);
}

void FwdResultWindow::closeSheet() {
    // Placed in the main window, the sheet closes with its child window.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void FwdResultWindow::FWDPrint() {
    platform::printReport(BuildFwdReport(sheet_, Now()));
}

} // namespace kelmora::forward
