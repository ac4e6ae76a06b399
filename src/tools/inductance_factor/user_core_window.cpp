/*
 * Builds the user-defined-core window and registers it with the shell. A static registration gives
 * the UserDefinedCores slot a factory for the window, and the constructor lays out the controls
 * before connecting them. The shape frame holds both input modes side by side: dimensions with a
 * picture and a shape list, and direct le, Ae and core build. The material frame holds the grade
 * list, µi and face quality. The core and rod calculation frames share grid cells, and the member
 * pointers and control lists filled here are what the input and state code read and enable.
 */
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
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kelmora::inductance_factor {

namespace {
// Made during static initialisation; its factory creates a fresh window each time the shell asks
// for this slot.
const shell::ToolRegistration userCoreRegistration(shell::ToolSlot::UserDefinedCores, [] {
    return std::make_unique<UserCoreWindow>();
});

// The handlers use the entry index, so item order carries meaning. Shape type 1 is two halves, gap
// type index plus one is the gap count, and face 0 is polished.
QComboBox* combo(const char* name, const QStringList& items, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->addItems(items);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents); // as wide as its longest entry
    return c;
}

} // namespace

UserCoreWindow::UserCoreWindow(QWidget* parent) : shell::ToolWindow(parent) {
    setObjectName(QStringLiteral("frmALUserdefCore"));
    setWindowTitle(kUserDefinedCaption);
    resize(px(11844), px(6440));
    // buildControls must run before connectControls, which connects to the pointers it sets.
    buildControls();
    connectControls();
}

UserCoreWindow::~UserCoreWindow() = default;

ValueBox* UserCoreWindow::valueBox(const QString& name, bool result, QWidget* parent) {
    // A null parent falls back to the window itself, as for the rod boxes.
    return new ValueBox(name, result, parent ? parent : this);
}

// The frames stand in layouts in the designed arrangement, sized by the
// program's font, so that no caption, list entry or choice is cut.
void UserCoreWindow::buildControls() {
    auto* fraShape = new QGroupBox(QStringLiteral("Input - Shape"), this);
    fraShape->setObjectName(QStringLiteral("fraShapeInputs"));
    buildShapeFrame(fraShape);

    auto* fraMat = new QGroupBox(QStringLiteral("Input - Material"), this);
    fraMat->setObjectName(QStringLiteral("FraMatInputs"));
    buildMaterialFrame(fraMat);

    buildCalculationFrames();

    // The ampersand marks the keyboard mnemonic of each button.
    cmdGo_ = new QPushButton(QStringLiteral("&Go"), this);
    cmdGo_->setObjectName(QStringLiteral("cmdGo"));
    cmdGoStandard_ = new QPushButton(QStringLiteral("Standard &Orvantix cores"), this);
    cmdGoStandard_->setObjectName(QStringLiteral("cmdGoStandard"));
    auto* buttons = new QVBoxLayout;
    // The stretch pushes both buttons to the bottom of their cell, beside the output frame.
    buttons->addStretch(1);
    buttons->addWidget(cmdGo_);
    buttons->addWidget(cmdGoStandard_);

    auto* top = new QGridLayout(this);
    top->setContentsMargins(6, 4, 6, 6);
    top->setSpacing(6);
    top->addWidget(fraShape, 0, 0);
    top->addWidget(fraMat, 0, 1);
    // The core and the rod frames share their places; one of each pair shows.
    top->addWidget(calc_.frame, 1, 0, 1, 2);
    top->addWidget(frmCalcRod_, 1, 0, 1, 2);
    top->addWidget(out_.frame, 2, 0);
    top->addWidget(frmOutputRod_, 2, 0);
    top->addLayout(buttons, 2, 1);
    // Extra height goes to the input row.
    top->setRowStretch(0, 1);
}

namespace {

QLabel* caption(const QString& text, QWidget* frame) {
    return new QLabel(text, frame);
}

} // namespace

void UserCoreWindow::buildShapeFrame(QGroupBox* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(3);

    // Radio buttons with the same parent are exclusive in Qt. The dimensions option starts
    // checked, matching the dimension mode that load() sets.
    optDimensions_ = new QRadioButton(QStringLiteral("Input core dimensions"), frame);
    optDimensions_->setObjectName(QStringLiteral("optInputtype_0"));
    optDimensions_->setChecked(true);
    optDirect_ = new QRadioButton(QStringLiteral("Direct input"), frame);
    optDirect_->setObjectName(QStringLiteral("optInputtype_1"));
    grid->addWidget(optDimensions_, 0, 0, 1, 2);
    grid->addWidget(optDirect_, 0, 3);

    // The core type: its drawing over the list of shapes.
    auto* shape = new QVBoxLayout;
    shape->setSpacing(2);
    lblShape_ = caption(QStringLiteral("Core type"), frame);
    lblShape_->setObjectName(QStringLiteral("lblShape"));
    imgShape_ = new QLabel(frame);
    imgShape_->setObjectName(QStringLiteral("imgShape"));
    // The fixed size is also the size load() fits each picture to.
    imgShape_->setFixedSize(px(kPictureBoxWidthTwips), px(kPictureBoxHeightTwips));
    imgShape_->setAlignment(Qt::AlignCenter);
    QSizePolicy keep = imgShape_->sizePolicy();
    keep.setRetainSizeWhenHidden(true); // a shape without drawing leaves the place empty
    imgShape_->setSizePolicy(keep);
    lstShape_ = new QListWidget(frame);
    lstShape_->setObjectName(QStringLiteral("lstShape"));
    lstShape_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstShape_->setMinimumHeight(px(784));
    shape->addWidget(lblShape_);
    shape->addWidget(imgShape_, 0, Qt::AlignHCenter);
    shape->addWidget(lstShape_, 1);
    grid->addLayout(shape, 1, 0);

    // The dimensions A to F.
    auto* dims = new QGridLayout;
    dims->setVerticalSpacing(3);
    // Each letter keeps the designed gap from its box, as every caption does.
    dims->setHorizontalSpacing(5);
    lblDims_ = caption(QStringLiteral("Dimensions [mm]"), frame);
    lblDims_->setObjectName(QStringLiteral("lblDims"));
    dims->addWidget(lblDims_, 0, 0, 1, 2);
    // Six rows of letter and box, A to F; each letter is 'A' plus the index.
    for (int i = 0; i < 6; ++i) {
        lblDimensions_[i] = caption(QString(QChar('A' + i)), frame);
        lblDimensions_[i]->setObjectName(QStringLiteral("lblDimensions_%1").arg(i));
        txtDimensions_[i] = valueBox(QStringLiteral("txtDimensions_%1").arg(i), false, frame);
        txtDimensions_[i]->setFixedWidth(widestValueWidth(txtDimensions_[i]));
        dims->addWidget(lblDimensions_[i], i + 1, 0, Qt::AlignRight);
        dims->addWidget(txtDimensions_[i], i + 1, 1);
    }
    // Row 7, below the last box, takes the spare height so the dimension rows stay at the top.
    dims->setRowStretch(7, 1);
    grid->addLayout(dims, 1, 1);

    // The line between the two modes.
    auto* line = new QFrame(frame);
    line->setFrameShape(QFrame::VLine);
    grid->addWidget(line, 1, 2);

    // Direct input: le and Ae with the core's build.
    auto* direct = new QGridLayout;
    direct->setHorizontalSpacing(4);
    direct->setVerticalSpacing(3);
    // Builds a caption, box and unit row and returns the three widgets in that order; index 1 is
    // the box, cast back below.
    auto inputRow = [&](int row, const char* name, const QString& text, const QString& unit) {
        ValueBox* box = valueBox(QString::fromLatin1(name), false, frame);
        box->setFixedWidth(widestValueWidth(box));
        QList<QWidget*> controls{caption(text, frame), box, caption(unit, frame)};
        direct->addWidget(controls[0], row, 0);
        direct->addWidget(controls[1], row, 1);
        direct->addWidget(controls[2], row, 2);
        return controls;
    };
    leInControls_ = inputRow(0, "txtleIn", QStringLiteral("le"), QStringLiteral("mm"));
    AeInControls_ = inputRow(1, "txtAeIn", QStringLiteral("Ae"), QString::fromUtf8("mm²"));
    txtleIn_ = static_cast<ValueBox*>(leInControls_[1]);
    txtAeIn_ = static_cast<ValueBox*>(AeInControls_[1]);
    // Combo entries are in the index order the handlers expect.
    cboShapeType_ = combo(
        "cboShapeType", {QStringLiteral("Closed core"), QStringLiteral("Two core halves")}, frame);
    cboGapType_ = combo(
        "cboGapType",
        {QStringLiteral("Ground (single gap)"), QStringLiteral("Spacer (double gap)")}, frame);
    cboGapPosIn_ = combo("cboGapPosIn", {QStringLiteral("middle"), QStringLiteral("end")}, frame);
    shapeTypeControls_ = {caption(QStringLiteral("Core shape"), frame), cboShapeType_};
    gapTypeControls_ = {caption(QStringLiteral("Gap type"), frame), cboGapType_};
    gapPosInControls_ = {caption(QStringLiteral("Gap position"), frame), cboGapPosIn_};
    // Shape type stands under le and Ae in columns 0 to 2; gap type and position take column 4.
    direct->addWidget(shapeTypeControls_[0], 2, 0, 1, 3);
    direct->addWidget(cboShapeType_, 3, 0, 1, 3);
    direct->addWidget(gapTypeControls_[0], 0, 4);
    direct->addWidget(cboGapType_, 1, 4);
    direct->addWidget(gapPosInControls_[0], 2, 4);
    direct->addWidget(cboGapPosIn_, 3, 4);
    direct->setRowStretch(4, 1);
    // The window height row spans all five columns, and the stretch pushes its box and unit to the
    // right.
    txtWinHeightIn_ = valueBox(QStringLiteral("txtWinHeightIn"), false, frame);
    txtWinHeightIn_->setFixedWidth(widestValueWidth(txtWinHeightIn_));
    windowHeightControls_ = {caption(QStringLiteral("Core window height:"), frame), txtWinHeightIn_,
                             caption(QStringLiteral("mm"), frame)};
    auto* height = new QHBoxLayout;
    height->setSpacing(4); // the gap "mm" keeps from its box, as in the rows above
    height->addWidget(windowHeightControls_[0]);
    height->addStretch(1);
    height->addWidget(txtWinHeightIn_);
    height->addWidget(windowHeightControls_[2]);
    direct->addLayout(height, 5, 0, 1, 5);
    grid->addLayout(direct, 1, 3);
}

// Grade list, µi box and face choice stand in one column, with the list taking the spare height.
void UserCoreWindow::buildMaterialFrame(QGroupBox* frame) {
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(6, 4, 6, 6);
    grid->setVerticalSpacing(3);
    grid->addWidget(caption(QStringLiteral("Material "), frame), 0, 0, 1, 2);
    lstMatGrade_ = new QListWidget(frame);
    lstMatGrade_->setObjectName(QStringLiteral("lstMatGrade"));
    lstMatGrade_->setMinimumHeight(px(784));
    grid->addWidget(lstMatGrade_, 1, 0, 1, 2);
    grid->addWidget(caption(QString::fromUtf8("µi"), frame), 2, 0);
    txtMui_ = valueBox(QStringLiteral("txtMui"), false, frame);
    txtMui_->setFixedWidth(widestValueWidth(txtMui_));
    grid->addWidget(txtMui_, 2, 1, Qt::AlignRight);
    cboMatFaceIn_ =
        combo("cboMatFaceIn", {QStringLiteral("polished"), QStringLiteral("ground")}, frame);
    faceControls_ = {caption(QStringLiteral("Mating face quality"), frame), cboMatFaceIn_};
    grid->addWidget(faceControls_[0], 3, 0, 1, 2);
    grid->addWidget(cboMatFaceIn_, 4, 0, 1, 2);
    grid->setRowStretch(1, 1);
}

// The core frames come from shared builders. The rod frames are built here and hidden, because
// UpdateInputMode shows them only for a rod shape under dimension input.
void UserCoreWindow::buildCalculationFrames() {
    calc_ = buildCalculationFrame(this, QStringLiteral("Input/output - Calculations"));

    frmCalcRod_ = new QGroupBox(QStringLiteral("Input/Output - Calculations"), this);
    frmCalcRod_->setObjectName(QStringLiteral("frmCalcRod"));
    auto* rod = new QGridLayout(frmCalcRod_);
    // No parent is given, so these boxes start as children of the window.
    txtlcoil_ = valueBox(QStringLiteral("txtlcoil"), false);
    txtLRod_ = valueBox(QStringLiteral("txtLRod"), false);
    txtNRod_ = valueBox(QStringLiteral("txtNRod"), false);
    for (ValueBox* box : {txtlcoil_, txtLRod_, txtNRod_})
        box->setMinimumWidth(widestValueWidth(box));
    addRow(rod, 0, 0, QStringLiteral("Coil Length"), txtlcoil_, QStringLiteral("mm"));
    addRow(rod, 0, 1, QStringLiteral("L"), txtLRod_, QString::fromUtf8("µH"));
    // N has no unit.
    addRow(rod, 0, 2, QStringLiteral("N"), txtNRod_);
    // The fix box of the rod's N, with its caption right beside it.
    chkNFixRod_ = new QCheckBox(frmCalcRod_);
    chkNFixRod_->setObjectName(QStringLiteral("chkNFixRod"));
    auto* fix = new QHBoxLayout;
    fix->setSpacing(2);
    fix->addWidget(chkNFixRod_);
    fix->addWidget(new QLabel(QStringLiteral("fix"), frmCalcRod_));
    rod->addLayout(fix, 0, 8);
    rod->setColumnStretch(9, 1);
    rod->setRowStretch(1, 1);
    frmCalcRod_->hide();

    out_ = buildOutputFrame(this);

    frmOutputRod_ = new QGroupBox(QStringLiteral("Output - Overview"), this);
    frmOutputRod_->setObjectName(QStringLiteral("frmOutputRod"));
    auto* rodOut = new QGridLayout(frmOutputRod_);
    // The rod outputs are made as result boxes.
    txtMueRod_ = valueBox(QStringLiteral("txtMueRod"), true);
    txtAeRod_ = valueBox(QStringLiteral("txtAeRod"), true);
    addRow(rodOut, 0, 0, QString::fromUtf8("µrod"), txtMueRod_);
    addRow(rodOut, 0, 1, QStringLiteral("Arod"), txtAeRod_, QString::fromUtf8("mm²"));
    rodOut->setColumnStretch(6, 1);
    rodOut->setRowStretch(1, 1);
    frmOutputRod_->hide();
}

} // namespace kelmora::inductance_factor
