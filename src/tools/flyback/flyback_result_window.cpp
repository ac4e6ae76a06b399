#include "tools/flyback/flyback_result_window.h"

#include "tools/flyback/flyback_wizard.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>

namespace kelmora::flyback {

namespace {

QRect tw(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

QGroupBox* frame(QWidget* parent, const QString& title, QRect place) {
    auto* g = new QGroupBox(title, parent);
    g->setGeometry(place);
    return g;
}

/// A caption, a bordered white value label (right-aligned) and its unit.
void valueRow(QWidget* parent, const QString& text, const char* name, const QString& unit, int top,
              int captionWidth, int valueWidth, int left = 120) {
    auto* c = new QLabel(text, parent);
    c->setGeometry(tw(left, top, captionWidth, 240));
    auto* v = new QLabel(parent);
    v->setObjectName(QString::fromLatin1(name));
    v->setGeometry(tw(left + captionWidth, top, valueWidth, 240));
    v->setFrameShape(QFrame::Box);
    v->setAutoFillBackground(true);
    v->setStyleSheet(QStringLiteral("background: white;"));
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (!unit.isNull()) {
        auto* u = new QLabel(unit, parent);
        u->setGeometry(tw(left + captionWidth + valueWidth + 60, top, 420, 240));
    }
}

QLabel* unitLabel(QWidget* parent, const char* name, int left, int top) {
    auto* u = new QLabel(parent);
    u->setObjectName(QString::fromLatin1(name));
    u->setGeometry(tw(left, top, 420, 240));
    return u;
}

} // namespace

FlybackResultWindow::FlybackResultWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FBResult_form"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(11832 / 15, 6982 / 15);
    QFont small = font();
    small.setPointSizeF(7);
    setFont(small);
    buildControls();
    binding_ = std::make_unique<shell::FormBinding>(sheet_.form(), this);
}

FlybackResultWindow::~FlybackResultWindow() {
    binding_.reset();
}

void FlybackResultWindow::buildControls() {
    auto* input = frame(this, "User input", tw(120, 120, 2655, 3495));
    const char* const inputs[12][3] = {{"V in:", "Vi_label", "V"},
                                       {"V out:", "Vo_label", "V"},
                                       {"Duty fact prim:", "Dutyfactor_label", ""},
                                       {"Frequency:", "Frequency_label", "kHz"},
                                       {"V int. supply.:", "Visup_label", "V"},
                                       {"V out aux. (0):", "Voaux0_label", "V"},
                                       {"V out aux. (1):", "Voaux1_label", "V"},
                                       {"V out aux. (2):", "Voaux2_label", "V"},
                                       {"V in drop:", "Vidrop_label", "V"},
                                       {"V out drop:", "Vodrop_label", "V"},
                                       {"B peak opt.:", "Bopt_label", "mT"},
                                       {"B peak used:", "Bused_label", "mT"}};
    for (int i = 0; i < 12; ++i)
        valueRow(input, inputs[i][0], inputs[i][1], inputs[i][2], 270 + 265 * i, 1200, 780);

    auto* construction =
        frame(this, "Construction and properties of winding design", tw(2880, 120, 3855, 3495));
    valueRow(construction, "Thickness interleaving:", "Interleaving_label", "mm", 270, 1800, 900);
    valueRow(construction, "Thickness screens:", "Screen_label", "mm", 535, 1800, 900);
    auto* outputCaption = new QLabel("Output:", construction);
    outputCaption->setGeometry(tw(120, 840, 1800, 255));
    auto* output = new QComboBox(construction);
    output->setObjectName("Output_combo");
    output->setGeometry(tw(1920, 820, 1500, 300));
    const char* const rows[8][3] = {
        {"Voltage:", "Voltage_label", "V"},     {"Turns:", "Turns_label", ""},
        {"Layers:", "Layers_label", ""},        {"Opt. diam.:", "Optdiam_label", "mm"},
        {"Max. diam.:", "Maxdiam_label", "mm"}, {"Sel. diam.:", "Seldiam_label", "mm"},
        {"Strands:", "Strands_label", ""},      {"Height:", "Height_label", "mm"}};
    for (int i = 0; i < 8; ++i)
        valueRow(construction, rows[i][0], rows[i][1], rows[i][2], 1170 + 265 * i, 1800, 900);

    auto* transformer = frame(this, "Flyback transformer", tw(6840, 120, 4815, 855));
    const char* const kinds[3][2] = {{"Secondary winding:", "SecWinding_label"},
                                     {"Configuration:", "Config_label"},
                                     {"Winding type:", "WindingType_label"}};
    for (int i = 0; i < 3; ++i) {
        auto* c = new QLabel(kinds[i][0], transformer);
        c->setGeometry(tw(120, 210 + 200 * i, 1800, 200));
        auto* v = new QLabel(transformer);
        v->setObjectName(kinds[i][1]);
        v->setGeometry(tw(1920, 210 + 200 * i, 2700, 200));
    }

    auto* core = frame(this, "Core parameters", tw(6840, 1080, 3375, 2535));
    const char* const cores[8][3] = {{"Ve:", "Ve_label", nullptr},
                                     {"le:", "le_label", "mm"},
                                     {"Ae:", "Ae_label", nullptr},
                                     {"Amin:", "Acp_label", nullptr},
                                     {"Average turn length:", "lav_label", "mm"},
                                     {"Length centre-pole leg:", "lcl_label", "mm"},
                                     {"Winding width:", "bw_label", "mm"},
                                     {"Creepage length:", "cl_label", "mm"}};
    for (int i = 0; i < 8; ++i) {
        const int top = 270 + 270 * i;
        valueRow(core, cores[i][0], cores[i][1],
                 cores[i][2] ? QString::fromLatin1(cores[i][2]) : QString(), top, 1800, 780);
    }
    unitLabel(core, "VeUnit_label", 120 + 1800 + 780 + 60, 270);
    unitLabel(core, "AeUnit_label", 120 + 1800 + 780 + 60, 270 + 540);
    unitLabel(core, "AcpUnit_label", 120 + 1800 + 780 + 60, 270 + 810);

    auto* params = frame(this, "Transformer parameters", tw(120, 3720, 11535, 2775));
    valueRow(params, "Total available height for windings:", "HeightAvail_label", "mm", 270, 2700,
             900);
    valueRow(params, "Total height used by windings:", "HeightUsed_label", "mm", 270, 2400, 900,
             4320);
    auto* message = new QLabel(params);
    message->setObjectName("Message_label");
    message->setGeometry(tw(8100, 270, 3360, 480));
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("color: red;"));
    struct Column {
        int left;
        const char* rows[6][3];
    };
    const Column columns[4] = {{120,
                                {{"Selected airgap:", "AirgapLength_label", "mm"},
                                 {"Maximum airgap:", "MaxAirgap_label", "mm"},
                                 {"Material:", "Material_label", ""},
                                 {"B peak used", "Bpeak_label", "mT"},
                                 {"Ambient temperature:", "Tamb_label", nullptr},
                                 {"Temperature rise:", "Trise_label", nullptr}}},
                               {2970,
                                {{"Total allowable loss:", "AllowLoss_label", "W"},
                                 {"Thermal resistance:", "Thermres_label", "K/W"},
                                 {"Hysteresis loss:", "HystResloss_label", "W"},
                                 {"Eddy current loss:", "Eddyloss_label", "W"},
                                 {"Total core loss:", "TotalCoreLoss_label", "W"},
                                 {"Core loss/total loss:", "Ratio_label", ""}}},
                               {5820,
                                {{"Primary winding loss:", "PrimaryLoss_label", "W"},
                                 {"Primary Rac:", "PrimaryRac_label", "\u03A9"},
                                 {"Primary FR:", "PrimaryFR_label", ""},
                                 {"Primary Inductance:", "PrimL_label", "mH"},
                                 {"Throughput power:", "Pthrough_label", "W"},
                                 {nullptr, nullptr, nullptr}}},
                               {8670,
                                {{"Secondary winding loss:", "SecondaryLoss_label", "W"},
                                 {"Secondary Rac:", "SecRac_label", "\u03A9"},
                                 {"Secondary FR:", "SecFR_label", ""},
                                 {"Output power:", "Pout_label", "W"},
                                 {nullptr, nullptr, nullptr},
                                 {nullptr, nullptr, nullptr}}}};
    for (const Column& c : columns)
        for (int i = 0; i < 6; ++i)
            if (c.rows[i][0])
                valueRow(params, QString::fromUtf8(c.rows[i][0]), c.rows[i][1],
                         c.rows[i][2] ? QString::fromUtf8(c.rows[i][2]) : QString(), 810 + 270 * i,
                         1560, 840, c.left);
    unitLabel(params, "TambUnit_label", 120 + 1560 + 840 + 60, 810 + 270 * 4);
    unitLabel(params, "TriseUnit_label", 120 + 1560 + 840 + 60, 810 + 270 * 5);
    auto* power = new QLabel(params);
    power->setObjectName("Power_label");
    power->setGeometry(tw(120, 2460, 8000, 255));
    power->setStyleSheet(QStringLiteral("color: red;"));

    auto* close = new QPushButton("&Close", this);
    close->setObjectName("CloseFBResult_button");
    close->setGeometry(tw(10680, 3240, 975, 375));
    sheet_.form().onClick("CloseFBResult_button", [this] {
        // Closed and destroyed, with the child window that holds it.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            this->close();
    });
}

void FlybackResultWindow::refill(const FlybackWizard& wizard) {
    sheet_.fill(wizard);
    setWindowTitle(QString::fromStdString(sheet_.caption()));
}

} // namespace kelmora::flyback
