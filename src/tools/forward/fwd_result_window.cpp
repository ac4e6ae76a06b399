#include "tools/forward/fwd_result_window.h"

#include "common/numbers/date_time_text.h"
#include "common/numbers/number_in_width.h"
#include "common/report/print_service.h"
#include "shell/form_binding.h"
#include "shell/widgets/form_layout.h"
#include "shell/widgets/value_width.h"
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
    /// The widest text the field can show: its format over the range of the
    /// designs the tool makes (four decimals of a value up to 999.9999, a
    /// frequency up to 9999.9999 kHz, a volume of six digits, five-digit
    /// turns, an E-format value with its sign).
    const char* widest;
};

// clang-format off
const Line kUserInput[] = {
    {Field::Vi, "V in:", "V", "888.8888"}, {Field::Vo, "V out:", "V", "888.8888"},
    {Field::Dutyfactor, "Duty factor:", "", "0.8888"},
    {Field::Frequency, "Frequency:", "kHz", "8888.8888"},
    {Field::Visup, "V int.supply:", "V", "-888.8888"},
    {Field::Voaux0, "V out aux. (0):", "V", "888.8888"},
    {Field::Voaux1, "V out aux. (1):", "V", "888.8888"},
    {Field::Voaux2, "V out aux. (2):", "V", "888.8888"},
    {Field::Vidrop, "V in drop:", "V", "-888.8888"}, {Field::Vodrop, "V out drop:", "V", "-888.8888"},
    {Field::Bopt, "B peak opt.:", "mT", " 888.8"}, {Field::Bused, "B peak used:", "mT", " 888"}};
const Line kCore[] = {
    {Field::Ve, "Ve:", "mm\u00B3", "888888.8888"}, {Field::le, "le:", "mm", "8888.8"},
    {Field::Ae, "Ae:", "mm\u00B2", "8888.8888"}, {Field::Acp, "Amin:", "mm\u00B2", "8888.8888"},
    {Field::lav, "Average turn length:", "mm", "888.8888"},
    {Field::lcl, "Length centre-pole leg:", "mm", "888.8888"},
    {Field::bw, "Winding width:", "mm", "888.8888"},
    {Field::cl, "Creepage length:", "mm", "888.8888"}};
const Line kTransformer[] = {
    {Field::SecWinding, "Secondary winding:", "", ""}, {Field::Windingtype, "Winding type:", "", ""},
    {Field::Config, "Configuration:", "", ""}};
const Line kConstruction[] = {
    {Field::Interleaving, "Thickness interleaving:", "mm", "888.8888"},
    {Field::Screen, "Thickness screens:", "mm", "888.8888"}};
const Line kPanel[] = {
    {Field::Voltage, "Voltage:", "V", "-888.8888"}, {Field::Turns, "Turns:", "-", "88888.0"},
    {Field::Layers, "Layers:", "-", "2*888.8888"}, {Field::Optdiam, "Opt. diam.:", "mm", "88.8888"},
    {Field::Maxdiam, "Max. diam.:", "mm", "88.8888"},
    {Field::Seldiam, "Sel. diam.:", "mm", "88.8888"},
    {Field::Strands, "Strands:", "-", "888.8888"}, {Field::Height, "Height:", "mm", "888.8888"}};
// The two heights' captions on two lines each, so that the column is no
// wider than its other rows.
const Line kParameters[] = {
    {Field::HeightAvail, "Total available height\nfor windings:", "mm", "888.8888"},
    {Field::HeightUsed, "Total height used\nby windings:", "mm", "888.8888"},
    {Field::Material, "Material:", "", "MK88"}, {Field::Bpeak, "B peak used:", "mT", " 888"},
    {Field::Tamb, "Ambient temperature:", "\u00B0C", "888.8888"},
    {Field::Trise, "Temperature rise:", "\u00B0C", "888.8888"},
    {Field::AllowLoss, "Total allowable loss:", "W", "888.88"},
    {Field::Thermres, "Thermal resistance:", "K/W", "888.8"},
    {Field::HystResloss, "Hysteresis loss:", "W", "888.88"},
    {Field::Eddyloss, "Eddy current loss:", "W", "888.888"},
    {Field::TotalCoreLoss, "Total core loss:", "W", "888.88"},
    {Field::Ratio, "Core loss/total loss:", "", "888.88"},
    {Field::PrimaryLoss, "Primary winding loss:", "W", "888.88"},
    {Field::PrimaryRac, "Primary Rac:", "\u03A9", "-8.8E+88"},
    {Field::PrimaryFR, "Primary FR:", "", "888.88"},
    {Field::SecondaryLoss, "Secondary winding loss:", "W", "888.88"},
    {Field::SecRac, "Secondary Rac:", "\u03A9", "-8.8E+88"},
    {Field::SecFR, "Secondary FR:", "", "888.88"},
    {Field::Pthrough, "Throughput power:", "W", "88888.8"},
    {Field::Pout, "Output power:", "W", "88888.8"}};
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
    // Caption, value and unit from the grid's next row on; the values of a
    // frame are one column, as wide as the widest text any of them can show.
    struct Column {
        QList<QWidget*> values;
        QStringList widest;
    };
    const auto lines = [](QGridLayout* g, const Line* first, const Line* last, int widthTwips,
                          Column& column) {
        int r = g->count() == 0 ? 0 : g->rowCount();
        for (const Line* l = first; l != last; ++l, ++r) {
            const QString n = QString::fromStdString(name(l->field));
            widgets::valueRow(g, r, 0, QString::fromUtf8(l->caption), n, QString::fromUtf8(l->unit),
                              widthTwips);
            auto* value = g->parentWidget()->findChild<QLabel*>(n);
            // One line high, also beside a caption of two lines.
            value->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            column.values << value;
            column.widest << QString::fromUtf8(l->widest);
        }
    };
    // The values of a column share one width, so each holds as many
    // characters as the column's widest text; a longer text shows in E
    // notation in that room (NumberInWidth), for which the column makes room
    // too.
    const auto fit = [this](const Column& column) {
        std::vector<std::string> widest;
        for (const QString& text : column.widest)
            widest.push_back(text.toStdString());
        const ValueRoom room = RoomOfColumn(widest);
        QStringList texts;
        for (const std::string& text : room.texts)
            texts << QString::fromStdString(text);
        widgets::fitValueColumn(column.values, texts);
        for (const QWidget* value : column.values)
            rooms_[value->objectName().toStdString()] = room.characters;
    };
    QGridLayout* input = frame("User input");
    Column inputValues;
    lines(input, std::begin(kUserInput), std::end(kUserInput), 810, inputValues);
    fit(inputValues);

    // The kind of transformer in words, without a box or a unit.
    QGridLayout* kind = frame("Forward transformer");
    for (int r = 0; r < 3; ++r) {
        const Line& l = kTransformer[r];
        kind->addWidget(widgets::caption(kind->parentWidget(), QString::fromUtf8(l.caption)), r, 0);
        auto* value =
            widgets::make<QLabel>(kind->parentWidget(), QString::fromStdString(name(l.field)));
        int widest = 0;
        for (const char* word : {"Split window", "Fully wound", "Simple", "IEC2", "Wire", "Foil"})
            widest =
                std::max(widest, value->fontMetrics().horizontalAdvance(QString::fromUtf8(word)));
        value->setMinimumWidth(widest);
        kind->addWidget(value, r, 1);
    }

    QGridLayout* construction = frame("Construction and properties of winding design");
    Column constructionValues;
    lines(construction, std::begin(kConstruction), std::end(kConstruction), 810,
          constructionValues);
    const int output = construction->rowCount();
    construction->addWidget(widgets::caption(construction->parentWidget(), "Output:"), output, 0);
    auto* rows = widgets::make<QComboBox>(construction->parentWidget(), "Output_combo");
    rows->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    construction->addWidget(rows, output, 1, 1, 2);
    lines(construction, std::begin(kPanel), std::end(kPanel), 810, constructionValues);
    fit(constructionValues);

    QGridLayout* core = frame("Core parameters");
    Column coreValues;
    lines(core, std::begin(kCore), std::end(kCore), 900, coreValues);
    fit(coreValues);

    QGridLayout* parameters = frame("Transformer parameters");
    Column parameterValues;
    lines(parameters, std::begin(kParameters), std::end(kParameters), 810, parameterValues);
    fit(parameterValues);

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
        state_.setText(n, inRoom(n, sheet.fields[static_cast<std::size_t>(f)]));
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
        state_.setText(name(f), inRoom(name(f), sheet_[f]));
}

std::string FwdResultWindow::inRoom(const std::string& field, const std::string& text) const {
    const auto room = rooms_.find(field);
    return room == rooms_.end() ? text : NumberInWidth(text, room->second);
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
