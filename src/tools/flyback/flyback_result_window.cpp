#include "tools/flyback/flyback_result_window.h"

#include "common/numbers/number_in_width.h"
#include "shell/widgets/form_layout.h"
#include "shell/widgets/value_width.h"
#include "tools/flyback/flyback_wizard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace kelmora::flyback {

namespace {

using widgets::px;
using widgets::valueRow;

QGroupBox* frame(QWidget* parent, const QString& title, QGridLayout*& grid) {
    QGroupBox* g = widgets::frame(parent, {}, title);
    grid = widgets::grid(g, {6, 0, 6, 2}, 1, 4);
    return g;
}

/// "#0.0###" of a value up to 999.9999, with its sign where the step checks
/// let a negative value through (the drops, the supply voltage).
const QString kF4 = QStringLiteral("888.8888");
const QString kF4Signed = QStringLiteral("-888.8888");

/// The widest texts each value of the sheet can show, by the value's format
/// and rounding over the range the design can produce, column by column of
/// the sheet (the values of a column share one width).
const std::vector<std::vector<std::pair<const char*, QStringList>>>& widestValues() {
    static const std::vector<std::vector<std::pair<const char*, QStringList>>> columns = {
        // User input: the typed entries in "#0.0###"; the frequency up to
        // the 10 MHz of the fastest grade; the fluxes blank-led.
        {{"Vi_label", {kF4}},
         {"Vo_label", {kF4}},
         {"Dutyfactor_label", {"0.8888"}},
         {"Frequency_label", {"8888.8888"}},
         {"Visup_label", {kF4Signed}},
         {"Voaux0_label", {kF4}},
         {"Voaux1_label", {kF4}},
         {"Voaux2_label", {kF4}},
         {"Vidrop_label", {kF4Signed}},
         {"Vodrop_label", {kF4Signed}},
         {"Bopt_label", {" 888.8"}},
         {"Bused_label", {" 888"}}},
        // The winding construction: the row of any winding; turns and foil
        // layers of five digits, split layers led by "2*".
        {{"Interleaving_label", {kF4}},
         {"Screen_label", {kF4}},
         {"Voltage_label", {kF4Signed}},
         {"Turns_label", {"88888.0"}},
         {"Layers_label", {"2*888.5", "88888.0", "888.888"}},
         {"Optdiam_label", {kF4}},
         {"Maxdiam_label", {kF4}},
         {"Seldiam_label", {kF4}},
         {"Strands_label", {"88888.0", "foil"}},
         {"Height_label", {kF4}}},
        // The core: catalogue volumes of six digits, custom ones typed with
        // four decimals up to 99999.9999 mm³.
        {{"Ve_label", {"888888.0", "88888.8888"}},
         {"le_label", {"8888.8"}},
         {"Ae_label", {"8888.8888"}},
         {"Acp_label", {"8888.8888"}},
         {"lav_label", {kF4}},
         {"lcl_label", {kF4}},
         {"bw_label", {kF4}},
         {"cl_label", {kF4}}},
        {{"HeightAvail_label", {kF4}}, {"HeightUsed_label", {kF4}}},
        {{"AirgapLength_label", {kF4}},
         {"MaxAirgap_label", {"888.888"}},
         {"Material_label", {}}, // the names of the grades
         {"Bpeak_label", {" 888"}},
         {"Tamb_label", {kF4}},
         {"Trise_label", {"8888.8"}}},
        // Losses rounded to 0.01 W (the eddy loss to 0.001 W), the thermal
        // resistance cut to 0.1 K/W.
        {{"AllowLoss_label", {"888.88"}},
         {"Thermres_label", {"8888.8"}},
         {"HystResloss_label", {"888.88"}},
         {"Eddyloss_label", {"888.888"}},
         {"TotalCoreLoss_label", {"888.88"}},
         {"Ratio_label", {"88.88"}}},
        // The resistances in "0.0E+00", the factors to 0.01, the powers to 0.1 W.
        {{"PrimaryLoss_label", {"888.88"}},
         {"PrimaryRac_label", {"-8.8E+88"}},
         {"PrimaryFR_label", {"888.88"}},
         {"PrimL_label", {kF4}},
         {"Pthrough_label", {"8888.8"}}},
        {{"SecondaryLoss_label", {"888.88"}},
         {"SecRac_label", {"-8.8E+88"}},
         {"SecFR_label", {"888.88"}},
         {"Pout_label", {"8888.8"}}}};
    return columns;
}

} // namespace

FlybackResultWindow::FlybackResultWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FBResult_form"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(px(11832), px(6982));
    buildControls();
    binding_ = std::make_unique<shell::FormBinding>(sheet_.form(), this);
    // After the binding, which writes each text as the sheet holds it.
    fitObserver_ = sheet_.form().observe([this](const std::string& name) { showInRoom(name); });
    for (const auto& [name, room] : rooms_)
        showInRoom(name);
}

FlybackResultWindow::~FlybackResultWindow() {
    sheet_.form().unobserve(fitObserver_);
    binding_.reset();
}

// The frames stand in the designed arrangement (user input, winding
// construction, transformer and core parameters above; the transformer
// parameters below) in layouts in the program's font.
void FlybackResultWindow::buildControls() {
    QGridLayout* ig = nullptr;
    auto* input = frame(this, "User input", ig);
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
        valueRow(ig, i, 0, inputs[i][0], inputs[i][1], inputs[i][2], 780);

    QGridLayout* cg = nullptr;
    auto* construction = frame(this, "Construction and properties of winding design", cg);
    valueRow(cg, 0, 0, "Thickness interleaving:", "Interleaving_label", "mm", 780);
    valueRow(cg, 1, 0, "Thickness screens:", "Screen_label", "mm", 780);
    // The output selector beside its caption, across the value columns, so
    // that its longest entry does not widen them.
    auto* outputRow = new QHBoxLayout;
    outputRow->setSpacing(4); // the frame's gap between a caption and its box
    outputRow->addWidget(new QLabel("Output:", construction));
    auto* output = new QComboBox(construction);
    output->setObjectName("Output_combo");
    output->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    outputRow->addWidget(output);
    outputRow->addStretch(1);
    cg->addLayout(outputRow, 2, 0, 1, 3);
    const char* const rows[8][3] = {
        {"Voltage:", "Voltage_label", "V"},     {"Turns:", "Turns_label", ""},
        {"Layers:", "Layers_label", ""},        {"Opt. diam.:", "Optdiam_label", "mm"},
        {"Max. diam.:", "Maxdiam_label", "mm"}, {"Sel. diam.:", "Seldiam_label", "mm"},
        {"Strands:", "Strands_label", ""},      {"Height:", "Height_label", "mm"}};
    for (int i = 0; i < 8; ++i)
        valueRow(cg, 3 + i, 0, rows[i][0], rows[i][1], rows[i][2], 780);

    QGridLayout* tg = nullptr;
    auto* transformer = frame(this, "Flyback transformer", tg);
    const char* const kinds[3][2] = {{"Secondary winding:", "SecWinding_label"},
                                     {"Configuration:", "Config_label"},
                                     {"Winding type:", "WindingType_label"}};
    for (int i = 0; i < 3; ++i) {
        tg->addWidget(new QLabel(kinds[i][0], transformer), i, 0);
        auto* v = new QLabel(transformer);
        v->setObjectName(kinds[i][1]);
        v->setMinimumWidth(px(1200));
        tg->addWidget(v, i, 1);
    }

    QGridLayout* kg = nullptr;
    auto* core = frame(this, "Core parameters", kg);
    const char* const cores[8][4] = {{"Ve:", "Ve_label", "", "VeUnit_label"},
                                     {"le:", "le_label", "mm", nullptr},
                                     {"Ae:", "Ae_label", "", "AeUnit_label"},
                                     {"Amin:", "Acp_label", "", "AcpUnit_label"},
                                     {"Average turn length:", "lav_label", "mm", nullptr},
                                     {"Length centre-pole leg:", "lcl_label", "mm", nullptr},
                                     {"Winding width:", "bw_label", "mm", nullptr},
                                     {"Creepage length:", "cl_label", "mm", nullptr}};
    for (int i = 0; i < 8; ++i)
        valueRow(kg, i, 0, cores[i][0], cores[i][1], cores[i][2], 780, cores[i][3]);

    QGridLayout* pg = nullptr;
    auto* params = frame(this, "Transformer parameters", pg);
    // The heights and the height warning in a row of their own above the columns.
    auto* heights = new QGridLayout;
    heights->setHorizontalSpacing(6);
    valueRow(heights, 0, 0, "Total available height for windings:", "HeightAvail_label", "mm", 720);
    heights->setColumnMinimumWidth(3, px(240));
    valueRow(heights, 0, 4, "Total height used by windings:", "HeightUsed_label", "mm", 720);
    // The height warning on one line beside the heights: broken onto a
    // second line it was cut by the row's height.
    QLabel* message = widgets::warning(params, "Message_label", false);
    message->setMinimumWidth(std::max(
        px(2400), message->fontMetrics().horizontalAdvance(QString::fromUtf8(kHeightWarning)) + 1));
    heights->setColumnMinimumWidth(7, px(240));
    heights->addWidget(message, 0, 8);
    heights->setColumnStretch(8, 1);
    pg->addLayout(heights, 0, 0, 1, 12);
    pg->setRowMinimumHeight(1, px(60));
    struct Entry {
        const char* caption;
        const char* name;
        const char* unit;
        const char* unitName;
    };
    const std::vector<std::vector<Entry>> columns = {
        {{"Selected airgap:", "AirgapLength_label", "mm", nullptr},
         {"Maximum airgap:", "MaxAirgap_label", "mm", nullptr},
         {"Material:", "Material_label", "", nullptr},
         {"B peak used", "Bpeak_label", "mT", nullptr},
         {"Ambient temperature:", "Tamb_label", "", "TambUnit_label"},
         {"Temperature rise:", "Trise_label", "", "TriseUnit_label"}},
        {{"Total allowable loss:", "AllowLoss_label", "W", nullptr},
         {"Thermal resistance:", "Thermres_label", "K/W", nullptr},
         {"Hysteresis loss:", "HystResloss_label", "W", nullptr},
         {"Eddy current loss:", "Eddyloss_label", "W", nullptr},
         {"Total core loss:", "TotalCoreLoss_label", "W", nullptr},
         {"Core loss/total loss:", "Ratio_label", "", nullptr}},
        {{"Primary winding loss:", "PrimaryLoss_label", "W", nullptr},
         {"Primary Rac:", "PrimaryRac_label", "\u03A9", nullptr},
         {"Primary FR:", "PrimaryFR_label", "", nullptr},
         {"Primary Inductance:", "PrimL_label", "mH", nullptr},
         {"Throughput power:", "Pthrough_label", "W", nullptr}},
        {{"Secondary winding loss:", "SecondaryLoss_label", "W", nullptr},
         {"Secondary Rac:", "SecRac_label", "\u03A9", nullptr},
         {"Secondary FR:", "SecFR_label", "", nullptr},
         {"Output power:", "Pout_label", "W", nullptr}}};
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t i = 0; i < columns[c].size(); ++i) {
            const Entry& e = columns[c][i];
            valueRow(pg, 2 + static_cast<int>(i), 3 * static_cast<int>(c),
                     QString::fromUtf8(e.caption), e.name, QString::fromUtf8(e.unit),
                     c >= 2 ? 840 : 720, e.unitName);
        }
    QLabel* power = widgets::warning(params, "Power_label", false);
    pg->addWidget(power, 8, 0, 1, 12);

    auto* close = new QPushButton("&Close", this);
    close->setObjectName("CloseFBResult_button");
    close->setMinimumWidth(px(975));
    sheet_.form().onClick("CloseFBResult_button", [this] {
        // Closed and destroyed, with the child window that holds it.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            this->close();
    });

    // The frames above keep their own widths, whatever the transformer
    // parameters below need; Close stands below the user input, where it is in
    // sight in the tool area (beside the core parameters it would not be).
    auto* upper = new QGridLayout;
    upper->setHorizontalSpacing(px(60));
    upper->setVerticalSpacing(2);
    upper->addWidget(input, 0, 0, 2, 1);
    upper->addWidget(construction, 0, 1, 2, 1);
    upper->addWidget(transformer, 0, 2);
    upper->addWidget(core, 1, 2);
    upper->addWidget(close, 2, 0, Qt::AlignLeft | Qt::AlignBottom);
    upper->setColumnStretch(3, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(60), px(60), px(60), px(60));
    layout->setSpacing(2);
    layout->addLayout(upper);
    layout->addWidget(params, 0, Qt::AlignLeft);
    layout->addStretch(1);
    widgets::keepRoomWhenHidden(this);
    holdWidestValues({});
}

void FlybackResultWindow::holdGradeNames(const QStringList& grades) {
    holdWidestValues(grades);
}

// The values of a column share one width, so each holds as many characters
// as the widest text of the column; a longer text shows in E notation in
// that room (NumberInWidth), for which the labels make room too.
void FlybackResultWindow::holdWidestValues(const QStringList& grades) {
    for (const auto& column : widestValues()) {
        std::vector<std::string> widest;
        for (const auto& [name, texts] : column)
            for (const QString& text : texts)
                widest.push_back(text.toStdString());
        const ValueRoom room = RoomOfColumn(widest);
        QStringList texts;
        for (const std::string& text : room.texts)
            texts << QString::fromStdString(text);
        QList<QWidget*> labels;
        for (const auto& [name, widestTexts] : column) {
            auto* label = findChild<QLabel*>(QString::fromLatin1(name));
            if (widestTexts.isEmpty()) { // the grade: its names
                widgets::holdTexts(label, grades);
            } else {
                widgets::holdTexts(label, texts);
                rooms_[name] = room.characters;
            }
            labels << label;
        }
        widgets::alignWidths(labels);
    }
}

void FlybackResultWindow::showInRoom(const std::string& name) {
    const auto room = rooms_.find(name);
    if (room == rooms_.end())
        return;
    if (auto* label = findChild<QLabel*>(QString::fromStdString(name)))
        label->setText(
            QString::fromStdString(NumberInWidth(sheet_.form().text(name), room->second)));
}

void FlybackResultWindow::refill(const FlybackWizard& wizard) {
    sheet_.fill(wizard);
    setWindowTitle(QString::fromStdString(sheet_.caption()));
}

} // namespace kelmora::flyback
