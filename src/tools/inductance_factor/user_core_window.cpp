#include "tools/inductance_factor/user_core_window.h"

#include "shell/tool_registry.h"
#include "tools/inductance_factor/al_reports.h"
#include "tools/inductance_factor/value_box.h"
#include "tools/inductance_factor/window_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace kelmora::inductance_factor {

namespace {
const shell::ToolRegistration registration(shell::ToolSlot::UserDefinedCores,
                                           [] { return std::make_unique<UserCoreWindow>(); });

QComboBox* combo(const char* name, const QStringList& items, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
}

QList<QWidget*> widgets(const RowLabels& row, QWidget* field) {
    QList<QWidget*> list{row.caption, field};
    if (row.unit)
        list << row.unit;
    return list;
}
} // namespace

UserCoreWindow::UserCoreWindow(QWidget* parent) : shell::ToolWindow(parent) {
    setObjectName(QStringLiteral("frmALUserdefCore"));
    setWindowTitle(kUserDefinedCaption);
    setFixedSize(px(11844), px(6440));
    buildControls();
    connectControls();
}

UserCoreWindow::~UserCoreWindow() = default;

ValueBox* UserCoreWindow::valueBox(const QString& name, bool result) {
    return new ValueBox(name, result, this);
}

void UserCoreWindow::buildControls() {
    auto* fraShape = new QGroupBox(QStringLiteral("Input - Shape"), this);
    fraShape->setObjectName(QStringLiteral("fraShapeInputs"));
    fraShape->setGeometry(px(120), px(0), px(8895), px(3375));
    buildShapeFrame(fraShape);

    auto* fraMat = new QGroupBox(QStringLiteral("Input - Material"), this);
    fraMat->setObjectName(QStringLiteral("FraMatInputs"));
    fraMat->setGeometry(px(9120), px(0), px(2535), px(3375));
    buildMaterialFrame(fraMat);

    buildCalculationFrames();

    cmdGo_ = new QPushButton(QStringLiteral("&Go"), this);
    cmdGo_->setObjectName(QStringLiteral("cmdGo"));
    cmdGo_->setGeometry(px(9360), px(5520), px(1800), px(310));
    cmdGoStandard_ = new QPushButton(QStringLiteral("Standard &Orvantix cores"), this);
    cmdGoStandard_->setObjectName(QStringLiteral("cmdGoStandard"));
    cmdGoStandard_->setGeometry(px(9360), px(5880), px(2160), px(315));
}

void UserCoreWindow::buildShapeFrame(QGroupBox* frame) {
    auto* grid = new QGridLayout(frame);
    optDimensions_ = new QRadioButton(QStringLiteral("Input core dimensions"), frame);
    optDimensions_->setObjectName(QStringLiteral("optInputtype_0"));
    optDimensions_->setChecked(true);
    optDirect_ = new QRadioButton(QStringLiteral("Direct input"), frame);
    optDirect_->setObjectName(QStringLiteral("optInputtype_1"));
    lblShape_ = new QLabel(QStringLiteral("Core type"), frame);
    lblShape_->setObjectName(QStringLiteral("lblShape"));
    imgShape_ = new QLabel(frame);
    imgShape_->setObjectName(QStringLiteral("imgShape"));
    imgShape_->setFixedSize(px(2295), px(1335));
    imgShape_->setScaledContents(true);
    lstShape_ = new QListWidget(frame);
    lstShape_->setObjectName(QStringLiteral("lstShape"));
    lstShape_->setFixedSize(px(2295), px(784));
    grid->addWidget(optDimensions_, 0, 0);
    grid->addWidget(lblShape_, 1, 0);
    grid->addWidget(imgShape_, 2, 0, 4, 1);
    grid->addWidget(lstShape_, 6, 0, 2, 1);

    lblDims_ = new QLabel(QStringLiteral("Dimensions [mm]"), frame);
    lblDims_->setObjectName(QStringLiteral("lblDims"));
    grid->addWidget(lblDims_, 0, 1, 1, 2);
    for (int i = 0; i < 6; ++i) {
        lblDimensions_[i] = new QLabel(QString(QChar('A' + i)), frame);
        lblDimensions_[i]->setObjectName(QStringLiteral("lblDimensions_%1").arg(i));
        txtDimensions_[i] = valueBox(QStringLiteral("txtDimensions_%1").arg(i), false);
        grid->addWidget(lblDimensions_[i], i + 1, 1);
        grid->addWidget(txtDimensions_[i], i + 1, 2);
    }
    auto* line = new QFrame(frame);
    line->setFrameShape(QFrame::VLine);
    grid->addWidget(line, 0, 3, 8, 1);

    grid->addWidget(optDirect_, 0, 4, 1, 3);
    txtleIn_ = valueBox(QStringLiteral("txtleIn"), false);
    txtAeIn_ = valueBox(QStringLiteral("txtAeIn"), false);
    txtWinHeightIn_ = valueBox(QStringLiteral("txtWinHeightIn"), false);
    leInControls_ = widgets(
        addRowAt(grid, 1, 4, QStringLiteral("le"), txtleIn_, QStringLiteral("mm")), txtleIn_);
    AeInControls_ = widgets(
        addRowAt(grid, 2, 4, QStringLiteral("Ae"), txtAeIn_, QString::fromUtf8("mm²")), txtAeIn_);
    cboShapeType_ = combo(
        "cboShapeType", {QStringLiteral("Closed core"), QStringLiteral("Two core halves")}, frame);
    cboGapType_ = combo(
        "cboGapType",
        {QStringLiteral("Ground (single gap)"), QStringLiteral("Spacer (double gap)")}, frame);
    cboGapPosIn_ = combo("cboGapPosIn", {QStringLiteral("middle"), QStringLiteral("end")}, frame);
    auto* lblShapeType = new QLabel(QStringLiteral("Core shape"), frame);
    auto* lblGapType = new QLabel(QStringLiteral("Gap type"), frame);
    auto* lblGapPosIn = new QLabel(QStringLiteral("Gap position"), frame);
    grid->addWidget(lblShapeType, 3, 4, 1, 2);
    grid->addWidget(cboShapeType_, 4, 4, 1, 2);
    grid->addWidget(lblGapType, 1, 7);
    grid->addWidget(cboGapType_, 2, 7);
    grid->addWidget(lblGapPosIn, 3, 7);
    grid->addWidget(cboGapPosIn_, 4, 7);
    auto* lblWin = new QLabel(QStringLiteral("Core window height:"), frame);
    auto* lblWinUnit = new QLabel(QStringLiteral("mm"), frame);
    grid->addWidget(lblWin, 6, 4, 1, 3);
    grid->addWidget(txtWinHeightIn_, 6, 7);
    grid->addWidget(lblWinUnit, 6, 8);
    shapeTypeControls_ = {lblShapeType, cboShapeType_};
    gapTypeControls_ = {lblGapType, cboGapType_};
    gapPosInControls_ = {lblGapPosIn, cboGapPosIn_};
    windowHeightControls_ = {lblWin, txtWinHeightIn_, lblWinUnit};
}

void UserCoreWindow::buildMaterialFrame(QGroupBox* frame) {
    auto* grid = new QGridLayout(frame);
    lstMatGrade_ = new QListWidget(frame);
    lstMatGrade_->setObjectName(QStringLiteral("lstMatGrade"));
    txtMui_ = valueBox(QStringLiteral("txtMui"), false);
    cboMatFaceIn_ =
        combo("cboMatFaceIn", {QStringLiteral("polished"), QStringLiteral("ground")}, frame);
    grid->addWidget(new QLabel(QStringLiteral("Material "), frame), 0, 0, 1, 2);
    grid->addWidget(lstMatGrade_, 1, 0, 1, 2);
    addRow(grid, 2, 0, QString::fromUtf8("µi"), txtMui_);
    auto* lblFace = new QLabel(QStringLiteral("Mating face quality"), frame);
    grid->addWidget(lblFace, 3, 0, 1, 2);
    grid->addWidget(cboMatFaceIn_, 4, 0, 1, 2);
    faceControls_ = {lblFace, cboMatFaceIn_};
}

void UserCoreWindow::buildCalculationFrames() {
    const QRect calcPlace(px(120), px(3480), px(11535), px(1455));
    const QRect outPlace(px(120), px(5040), px(9135), px(1455));

    frmCalculation_ = new QGroupBox(QStringLiteral("Input/output - Calculations"), this);
    frmCalculation_->setObjectName(QStringLiteral("frmCalculation"));
    frmCalculation_->setGeometry(calcPlace);
    auto* calc = new QGridLayout(frmCalculation_);
    txtAL_ = valueBox(QStringLiteral("txtAL"), false);
    txtGapTot_ = valueBox(QStringLiteral("txtGapTot"), false);
    txtL_ = valueBox(QStringLiteral("txtL"), false);
    txtN_ = valueBox(QStringLiteral("txtN"), false);
    txtvrms_ = valueBox(QStringLiteral("txtvrms"), false);
    txtFreq_ = valueBox(QStringLiteral("txtFreq"), false);
    txtBpeak_ = valueBox(QStringLiteral("txtBpeak"), false);
    txtIdc_ = valueBox(QStringLiteral("txtIdc"), false);
    txtHbias_ = valueBox(QStringLiteral("txtHbias"), false);
    txtBbias_ = valueBox(QStringLiteral("txtBbias"), false);
    auto* lblAL = new QLabel(QStringLiteral("A<span style=\"font-size:6.42pt\">L</span>"));
    calc->addWidget(lblAL, 0, 0);
    calc->addWidget(txtAL_, 0, 1);
    calc->addWidget(new QLabel(QStringLiteral("nH")), 0, 2);
    gapTotControls_ = widgets(
        addRow(calc, 1, 0, QStringLiteral("Total airgap"), txtGapTot_, QString::fromUtf8("µm")),
        txtGapTot_);
    addRow(calc, 0, 1, QStringLiteral("L"), txtL_, QString::fromUtf8("µH"));
    addRow(calc, 1, 1, QStringLiteral("N"), txtN_);
    chkNFix_ = new QCheckBox(frmCalculation_);
    chkNFix_->setObjectName(QStringLiteral("chkNFix"));
    lblFix_ = new QLabel(QStringLiteral("fix"), frmCalculation_);
    calc->addWidget(chkNFix_, 1, 5);
    calc->addWidget(lblFix_, 2, 5);
    addRow(calc, 0, 2, QStringLiteral("Vrms"), txtvrms_, QStringLiteral("V"));
    addRow(calc, 1, 2, QStringLiteral("Frequency"), txtFreq_, QStringLiteral("kHz"));
    addRow(calc, 0, 3, QStringLiteral("Bpeak"), txtBpeak_, QStringLiteral("mT"));
    addRow(calc, 0, 4, QStringLiteral("Idc"), txtIdc_, QStringLiteral("A"));
    addRow(calc, 1, 4, QStringLiteral("Hbias"), txtHbias_, QStringLiteral("A/m"));
    addRow(calc, 2, 4, QStringLiteral("Bbias"), txtBbias_, QStringLiteral("mT"));

    frmCalcRod_ = new QGroupBox(QStringLiteral("Input/Output - Calculations"), this);
    frmCalcRod_->setObjectName(QStringLiteral("frmCalcRod"));
    frmCalcRod_->setGeometry(calcPlace);
    auto* rod = new QGridLayout(frmCalcRod_);
    txtlcoil_ = valueBox(QStringLiteral("txtlcoil"), false);
    txtLRod_ = valueBox(QStringLiteral("txtLRod"), false);
    txtNRod_ = valueBox(QStringLiteral("txtNRod"), false);
    addRow(rod, 0, 0, QStringLiteral("Coil Length"), txtlcoil_, QStringLiteral("mm"));
    addRow(rod, 0, 1, QStringLiteral("L"), txtLRod_, QString::fromUtf8("µH"));
    addRow(rod, 0, 2, QStringLiteral("N"), txtNRod_);
    chkNFixRod_ = new QCheckBox(frmCalcRod_);
    chkNFixRod_->setObjectName(QStringLiteral("chkNFixRod"));
    rod->addWidget(chkNFixRod_, 0, 8);
    rod->addWidget(new QLabel(QStringLiteral("fix"), frmCalcRod_), 1, 8);
    rod->setColumnStretch(9, 1);
    frmCalcRod_->hide();

    frmOutput_ = new QGroupBox(QStringLiteral("Output "), this);
    frmOutput_->setObjectName(QStringLiteral("frmOutput"));
    frmOutput_->setGeometry(outPlace);
    auto* out = new QGridLayout(frmOutput_);
    txtle_ = valueBox(QStringLiteral("txtle"), true);
    txtAe_ = valueBox(QStringLiteral("txtAe"), true);
    txtAmin_ = valueBox(QStringLiteral("txtAmin"), true);
    txtVe_ = valueBox(QStringLiteral("txtVe"), true);
    txtEldivA_ = valueBox(QStringLiteral("txtEldivA"), true);
    txtMue_ = valueBox(QStringLiteral("txtMue"), true);
    txtParGap_ = valueBox(QStringLiteral("txtParGap"), true);
    txtGapPos_ = valueBox(QStringLiteral("txtGapPos"), true);
    addRow(out, 0, 0, QStringLiteral("le"), txtle_, QStringLiteral("mm"));
    addRow(out, 1, 0, QStringLiteral("Ae"), txtAe_, QString::fromUtf8("mm²"));
    const RowLabels amin =
        addRow(out, 0, 1, QStringLiteral("Amin"), txtAmin_, QString::fromUtf8("mm²"));
    amin.caption->setObjectName(QStringLiteral("lblAmin"));
    aminControls_ = widgets(amin, txtAmin_);
    addRow(out, 1, 1, QStringLiteral("Ve"), txtVe_, QString::fromUtf8("mm³"));
    addRow(out, 0, 2, QStringLiteral("Core factor<br>(C1)"), txtEldivA_,
           QStringLiteral("mm<sup>-1</sup>"));
    addRow(out, 1, 2, QString::fromUtf8("µe"), txtMue_);
    parGapControls_ = widgets(
        addRow(out, 0, 3, QStringLiteral("Parasitic airgap"), txtParGap_, QString::fromUtf8("µm")),
        txtParGap_);
    gapPosControls_ =
        widgets(addRow(out, 1, 3, QStringLiteral("Gap position"), txtGapPos_), txtGapPos_);

    frmOutputRod_ = new QGroupBox(QStringLiteral("Output - Overview"), this);
    frmOutputRod_->setObjectName(QStringLiteral("frmOutputRod"));
    frmOutputRod_->setGeometry(outPlace);
    auto* rodOut = new QGridLayout(frmOutputRod_);
    txtMueRod_ = valueBox(QStringLiteral("txtMueRod"), true);
    txtAeRod_ = valueBox(QStringLiteral("txtAeRod"), true);
    addRow(rodOut, 0, 0, QString::fromUtf8("µrod"), txtMueRod_);
    addRow(rodOut, 0, 1, QStringLiteral("Arod"), txtAeRod_, QString::fromUtf8("mm²"));
    rodOut->setColumnStretch(6, 1);
    frmOutputRod_->hide();

    chkNFix_->hide();
    lblFix_->hide();
}

} // namespace kelmora::inductance_factor
