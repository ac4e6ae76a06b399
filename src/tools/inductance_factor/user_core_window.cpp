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
#include <algorithm>

namespace kelmora::inductance_factor {

namespace {
const shell::ToolRegistration registration(shell::ToolSlot::UserDefinedCores,
                                           [] { return std::make_unique<UserCoreWindow>(); });

constexpr int kLabelHeight = 255;
constexpr int kBoxHeight = 300;
constexpr int kComboHeight = 315;

QComboBox* combo(const char* name, const QStringList& items, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    return c;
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

ValueBox* UserCoreWindow::valueBox(const QString& name, bool result, QWidget* parent) {
    return new ValueBox(name, result, parent ? parent : this);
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

namespace {

// Places a control inside its frame at left, top, width x height in twips.
template <class W> W* place(W* w, int left, int top, int width, int height) {
    w->setGeometry(px(left), px(top), px(width), px(height));
    return w;
}

// A caption at its place, at least `width` twips wide and as wide as its text.
QLabel* label(const QString& text, QWidget* frame, int left, int top, int width) {
    auto* l = place(new QLabel(text, frame), left, top, width, kLabelHeight);
    l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    return l;
}

} // namespace

void UserCoreWindow::buildShapeFrame(QGroupBox* frame) {
    optDimensions_ = place(new QRadioButton(QStringLiteral("Input core dimensions"), frame), 360,
                           240, 2600, kLabelHeight);
    optDimensions_->setObjectName(QStringLiteral("optInputtype_0"));
    optDimensions_->setChecked(true);
    optDimensions_->resize(optDimensions_->sizeHint().width(), optDimensions_->height());
    lblShape_ = label(QStringLiteral("Core type"), frame, 360, 570, 2295);
    lblShape_->setObjectName(QStringLiteral("lblShape"));
    imgShape_ = place(new QLabel(frame), 360, 840, 2295, 1335);
    imgShape_->setObjectName(QStringLiteral("imgShape"));
    imgShape_->setScaledContents(true);
    lstShape_ = place(new QListWidget(frame), 360, 2160, 2295, 784);
    lstShape_->setObjectName(QStringLiteral("lstShape"));
    lstShape_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    lblDims_ = label(QStringLiteral("Dimensions [mm]"), frame, 3000, 360, 1400);
    lblDims_->setObjectName(QStringLiteral("lblDims"));
    for (int i = 0; i < 6; ++i) {
        const int top = 720 + 360 * i;
        lblDimensions_[i] = label(QString(QChar('A' + i)), frame, 3120, top, 240);
        lblDimensions_[i]->setObjectName(QStringLiteral("lblDimensions_%1").arg(i));
        txtDimensions_[i] = place(valueBox(QStringLiteral("txtDimensions_%1").arg(i), false, frame),
                                  3360, top, 975, kBoxHeight);
    }
    // The line between the two modes starts below the dimension caption, which
    // is wider here than the space before the line.
    auto* line = place(new QFrame(frame), 4410, 720, 60, 2400);
    line->setFrameShape(QFrame::VLine);

    optDirect_ = place(new QRadioButton(QStringLiteral("Direct input"), frame), 4680, 240, 2000,
                       kLabelHeight);
    optDirect_->setObjectName(QStringLiteral("optInputtype_1"));
    auto inputRow = [&](const char* name, const QString& caption, int top, const QString& unit) {
        auto* box =
            place(valueBox(QString::fromLatin1(name), false, frame), 5160, top, 975, kBoxHeight);
        return QList<QWidget*>{label(caption, frame, 4680, top, 450), box,
                               label(unit, frame, 6180, top, 600)};
    };
    leInControls_ = inputRow("txtleIn", QStringLiteral("le"), 720, QStringLiteral("mm"));
    AeInControls_ = inputRow("txtAeIn", QStringLiteral("Ae"), 1080, QString::fromUtf8("mm²"));
    txtleIn_ = static_cast<ValueBox*>(leInControls_[1]);
    txtAeIn_ = static_cast<ValueBox*>(AeInControls_[1]);
    cboShapeType_ =
        place(combo("cboShapeType",
                    {QStringLiteral("Closed core"), QStringLiteral("Two core halves")}, frame),
              4680, 1800, 1800, kComboHeight);
    cboGapType_ =
        place(combo("cboGapType",
                    {QStringLiteral("Ground (single gap)"), QStringLiteral("Spacer (double gap)")},
                    frame),
              6840, 1080, 1935, kComboHeight);
    cboGapPosIn_ =
        place(combo("cboGapPosIn", {QStringLiteral("middle"), QStringLiteral("end")}, frame), 6840,
              1800, 1935, kComboHeight);
    shapeTypeControls_ = {label(QStringLiteral("Core shape"), frame, 4680, 1530, 1800),
                          cboShapeType_};
    gapTypeControls_ = {label(QStringLiteral("Gap type"), frame, 6840, 810, 1935), cboGapType_};
    gapPosInControls_ = {label(QStringLiteral("Gap position"), frame, 6840, 1530, 1935),
                         cboGapPosIn_};
    txtWinHeightIn_ = place(valueBox(QStringLiteral("txtWinHeightIn"), false, frame), 7440, 2640,
                            975, kBoxHeight);
    windowHeightControls_ = {label(QStringLiteral("Core window height:"), frame, 4680, 2640, 2700),
                             txtWinHeightIn_, label(QStringLiteral("mm"), frame, 8460, 2640, 400)};
}

void UserCoreWindow::buildMaterialFrame(QGroupBox* frame) {
    label(QStringLiteral("Material "), frame, 480, 450, 1575);
    lstMatGrade_ = place(new QListWidget(frame), 480, 720, 1575, 784);
    lstMatGrade_->setObjectName(QStringLiteral("lstMatGrade"));
    label(QString::fromUtf8("µi"), frame, 480, 1680, 700);
    txtMui_ = place(valueBox(QStringLiteral("txtMui"), false, frame), 1320, 1680, 975, kBoxHeight);
    cboMatFaceIn_ =
        place(combo("cboMatFaceIn", {QStringLiteral("polished"), QStringLiteral("ground")}, frame),
              480, 2280, 1575, kComboHeight);
    faceControls_ = {label(QStringLiteral("Mating face quality"), frame, 480, 2010, 1950),
                     cboMatFaceIn_};
}

void UserCoreWindow::buildCalculationFrames() {
    const QRect calcPlace(px(120), px(3480), px(11535), px(1455));
    // The output frames end a little above 1455 twips so that their lower edge
    // stays inside the window.
    const QRect outPlace(px(120), px(5040), px(9135), px(6440 - 5040 - 45));

    calc_ = buildCalculationFrame(this, QStringLiteral("Input/output - Calculations"));
    calc_.frame->setGeometry(calcPlace);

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

    out_ = buildOutputFrame(this);
    out_.frame->setGeometry(outPlace);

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
}

} // namespace kelmora::inductance_factor
