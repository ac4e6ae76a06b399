#include "tools/forward/fwd_result_window.h"

#include "common/numbers/date_time_text.h"
#include "common/report/print_service.h"
#include "shell/form_binding.h"
#include "tools/forward/fwd_report.h"
#include "tools/forward/window_font.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace kelmora::forward {

namespace {

QRect tw(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

std::string name(Field f) {
    return std::string(FieldName(f));
}

struct Line {
    Field field;
    const char* caption; ///< nullptr: a red warning across the frame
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
const Line kParameters[] = {
    {Field::HeightAvail, "Total available height for windings:", "mm"},
    {Field::HeightUsed, "Total height used by windings:", "mm"}, {Field::Message, nullptr, ""},
    {Field::Material, "Material:", ""}, {Field::Bpeak, "B peak used:", "mT"},
    {Field::Tamb, "Ambient temperature:", "\u00B0C"}, {Field::Trise, "Temperature rise:", "\u00B0C"},
    {Field::AllowLoss, "Total allowable loss:", "W"}, {Field::Thermres, "Thermal resistance:", "K/W"},
    {Field::HystResloss, "Hysteresis loss:", "W"}, {Field::Eddyloss, "Eddy current loss:", "W"},
    {Field::TotalCoreLoss, "Total core loss:", "W"}, {Field::Ratio, "Core loss/total loss:", ""},
    {Field::PrimaryLoss, "Primary winding loss:", "W"}, {Field::PrimaryRac, "Primary Rac:", "\u03A9"},
    {Field::PrimaryFR, "Primary FR:", ""}, {Field::SecondaryLoss, "Secondary winding loss:", "W"},
    {Field::SecRac, "Secondary Rac:", "\u03A9"}, {Field::SecFR, "Secondary FR:", ""},
    {Field::Pthrough, "Throughput power:", "W"}, {Field::Pout, "Output power:", "W"},
    {Field::Power, nullptr, ""}};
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
    FitCaptionFont(*this);
}

FwdResultWindow::~FwdResultWindow() {
    binding_.reset();
}

void FwdResultWindow::buildControls() {
    const auto frame = [this](const char* caption, const QRect& place) {
        auto* box = new QGroupBox(QString::fromUtf8(caption), this);
        box->setGeometry(place);
        return box;
    };
    // Caption, value and unit across the frame; the unit takes what is left.
    const auto lines = [](QWidget* parent, const Line* first, const Line* last, int top,
                          int captionWidth, int valueWidth, int pitch) {
        const int unitWidth = parent->width() * 15 - 240 - captionWidth - valueWidth - 60;
        for (const Line* l = first; l != last; ++l, top += pitch) {
            auto* value = new QLabel(parent);
            value->setObjectName(QString::fromStdString(name(l->field)));
            if (l->caption == nullptr) {
                value->setGeometry(tw(120, top, parent->width() * 15 - 300, 255));
                QPalette red = value->palette();
                red.setColor(QPalette::WindowText, Qt::red);
                value->setPalette(red);
                continue;
            }
            auto* caption = new QLabel(QString::fromUtf8(l->caption), parent);
            caption->setGeometry(tw(120, top, captionWidth, 255));
            value->setGeometry(tw(120 + captionWidth, top, valueWidth, 255));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            value->setFrameShape(QFrame::Box);
            value->setAutoFillBackground(true);
            QPalette white = value->palette();
            white.setColor(QPalette::Window, Qt::white);
            value->setPalette(white);
            if (*l->unit != '\0') {
                auto* unit = new QLabel(QString::fromUtf8(l->unit), parent);
                unit->setGeometry(tw(180 + captionWidth + valueWidth, top, unitWidth, 255));
            }
        }
    };
    lines(frame("User input", tw(120, 60, 3600, 3960)), std::begin(kUserInput),
          std::end(kUserInput), 240, 1800, 1050, 300);
    lines(frame("Core parameters", tw(120, 4080, 3600, 2760)), std::begin(kCore), std::end(kCore),
          240, 1800, 1050, 300);
    lines(frame("Forward transformer", tw(3840, 60, 3480, 1140)), std::begin(kTransformer),
          std::end(kTransformer), 240, 1560, 1350, 280);
    auto* construction =
        frame("Construction and properties of winding design", tw(3840, 1260, 3480, 4440));
    lines(construction, std::begin(kConstruction), std::end(kConstruction), 300, 1800, 1050, 330);
    auto* output = new QLabel(QStringLiteral("Output:"), construction);
    output->setGeometry(tw(120, 990, 1200, 255));
    auto* rows = new QComboBox(construction);
    rows->setObjectName(QStringLiteral("Output_combo"));
    rows->setGeometry(tw(1320, 960, 2000, 315));
    lines(construction, std::begin(kPanel), std::end(kPanel), 1440, 1800, 1050, 360);
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("CloseFWDResult_button"));
    close->setGeometry(tw(3840, 5880, 1455, 375));
    lines(frame("Transformer parameters", tw(7440, 60, 4320, 6780)), std::begin(kParameters),
          std::end(kParameters), 240, 2460, 1050, 290);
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
