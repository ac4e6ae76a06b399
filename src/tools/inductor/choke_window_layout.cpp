// The controls of the inductor window and where they stand.
#include "tools/inductor/choke_window.h"

#include "shell/widgets/value_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelmora::inductor {

namespace {

QComboBox* comboBox(QWidget* parent, const char* name, const std::array<const char*, 2>& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    for (const char* item : items)
        c->addItem(QString::fromUtf8(item));
    return c;
}

QLabel* label(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::RichText);
    return l;
}

} // namespace

void ChokeWindow::buildControls() {
    for (int i = 0; i < kBoxCount; ++i) {
        const Box b = static_cast<Box>(i);
        const bool result = i > static_cast<int>(Box::Mui);
        boxes_[static_cast<std::size_t>(i)] =
            new widgets::ValueBox(QString::fromLatin1(boxName(b)), result, this);
    }
    const auto box = [this](Box b) { return boxes_[static_cast<std::size_t>(b)]; };
    box(Box::GapType)->setAlignment(Qt::AlignCenter);
    QPalette darkGrey = box(Box::GapType)->palette();
    darkGrey.setColor(QPalette::Text, QColor(0x40, 0x40, 0x40));
    box(Box::GapType)->setPalette(darkGrey);

    // One row: caption, box, unit; returns the three so that rules can enable them.
    const auto row = [&](QGridLayout* grid, int r, int c, const QString& caption, QWidget* field,
                         const QString& unit, QLabel** unitOut = nullptr) {
        QWidget* parent = grid->parentWidget();
        QLabel* cap = label(parent, caption);
        grid->addWidget(cap, r, c);
        field->setParent(parent);
        grid->addWidget(field, r, c + 1);
        QLabel* u = label(parent, unit);
        grid->addWidget(u, r, c + 2);
        if (unitOut)
            *unitOut = u;
        return QList<QWidget*>{cap, field, u};
    };

    auto* spec = new QGroupBox(QStringLiteral("Input - Inductor specification"), this);
    auto* specGrid = new QGridLayout(spec);
    cboChokeType_ = comboBox(spec, "cboChokeType", kChokeTypeItems);
    cboWindingCrit_ = comboBox(spec, "cboWindingCrit", kWindingItems);
    cboWindingCritToroid_ = comboBox(spec, "cboWindingCritToroid", kWindingToroidItems);
    cboOptimCrit_ = comboBox(spec, "cboOptimCrit", kOptimItems);
    specGrid->addWidget(label(spec, QStringLiteral("Inductor type")), 0, 0);
    specGrid->addWidget(cboChokeType_, 0, 1, 1, 5);
    specGrid->addWidget(label(spec, QStringLiteral("Winding type")), 1, 0);
    specGrid->addWidget(cboWindingCrit_, 1, 1, 1, 5);
    specGrid->addWidget(cboWindingCritToroid_, 1, 1, 1, 5);
    QLabel* optimLabel = label(spec, QStringLiteral("Magnetic circuit choice"));
    specGrid->addWidget(optimLabel, 2, 0);
    specGrid->addWidget(cboOptimCrit_, 2, 1, 1, 5);
    optimControls_ = {optimLabel, cboOptimCrit_};
    row(specGrid, 3, 0, QStringLiteral("L"), box(Box::L), QStringLiteral("mH"));
    const QList<QWidget*> current =
        row(specGrid, 4, 0, QStringLiteral("Idc"), box(Box::Current), QStringLiteral("A"));
    lblCurrent_ = static_cast<QLabel*>(current[0]);
    lblCurrent_->setObjectName(QStringLiteral("lblCurrent"));
    row(specGrid, 5, 0, QStringLiteral("Tamb"), box(Box::TempAmb), QString::fromUtf8("°C"));
    row(specGrid, 6, 0, QStringLiteral("Tmax"), box(Box::Tmax), QString::fromUtf8("°C"));
    row(specGrid, 3, 3, QStringLiteral("Rdcmax"), box(Box::RdcMax), QString::fromUtf8("Ω"));
    fillControls_ = row(specGrid, 4, 3, QStringLiteral("Copper fill factor"), box(Box::WindFactor),
                        QStringLiteral("%"));
    spacingControls_ = row(specGrid, 5, 3, QStringLiteral("Coil insulation spacing"),
                           box(Box::InsSpacing), QStringLiteral("mm"));

    auto* shape = new QGroupBox(QStringLiteral("Input - Shape / Material"), this);
    auto* shapeGrid = new QGridLayout(shape);
    lstShape_ = new QListWidget(shape);
    lstShape_->setObjectName(QStringLiteral("lstShape"));
    lstMatGrade_ = new QListWidget(shape);
    lstMatGrade_->setObjectName(QStringLiteral("lstMatGrade"));
    cboMatFace_ = comboBox(shape, "cboMatFace", kMatFaceItems);
    shapeGrid->addWidget(label(shape, QStringLiteral("Core type")), 0, 0);
    shapeGrid->addWidget(label(shape, QStringLiteral("Material grade")), 0, 1, 1, 2);
    shapeGrid->addWidget(lstShape_, 1, 0, 3, 1);
    shapeGrid->addWidget(lstMatGrade_, 1, 1, 1, 2);
    shapeGrid->addWidget(label(shape, QString::fromUtf8("µi")), 2, 1);
    box(Box::Mui)->setParent(shape);
    shapeGrid->addWidget(box(Box::Mui), 2, 2);
    QLabel* faceLabel = label(shape, QStringLiteral("Mating face quality"));
    auto* faceRow = new QVBoxLayout;
    faceRow->addWidget(faceLabel);
    faceRow->addWidget(cboMatFace_);
    shapeGrid->addLayout(faceRow, 3, 1, 1, 2);
    matFaceControls_ = {faceLabel, cboMatFace_};

    auto* actions = new QVBoxLayout;
    cmdGo_ = new QPushButton(QStringLiteral("&Go"), this);
    cmdGo_->setObjectName(QStringLiteral("cmdGo"));
    cmdShow_ = new QPushButton(QStringLiteral("&Data sheet"), this);
    cmdShow_->setObjectName(QStringLiteral("cmdShow"));
    cboSize_ = new QComboBox(this);
    cboSize_->setObjectName(QStringLiteral("cboSize"));
    cboSize_->setMinimumContentsLength(10);
    chkSizeFix_ = new QCheckBox(QStringLiteral("fix"), this);
    chkSizeFix_->setObjectName(QStringLiteral("chkSizeFix"));
    actions->addWidget(cmdGo_);
    actions->addWidget(cmdShow_);
    actions->addSpacing(12);
    actions->addWidget(label(this, QStringLiteral("Core size")));
    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(cboSize_, 1);
    sizeRow->addWidget(chkSizeFix_);
    actions->addLayout(sizeRow);
    actions->addStretch();

    auto* out = new QGroupBox(QStringLiteral("Output "), this);
    auto* outGrid = new QGridLayout(out);
    row(outGrid, 0, 0, QStringLiteral("le"), box(Box::Le), QStringLiteral("mm"));
    row(outGrid, 1, 0, QStringLiteral("Ae"), box(Box::Ae), QString::fromUtf8("mm²"));
    row(outGrid, 2, 0, QStringLiteral("Ve"), box(Box::Ve), QString::fromUtf8("mm³"));
    row(outGrid, 3, 0, QStringLiteral("Gap type"), box(Box::GapType), {});
    gapTotControls_ = row(outGrid, 4, 0, QStringLiteral("Total airgap"), box(Box::GapTot),
                          QString::fromUtf8("µm"), &lblGapTotUnit_);
    lblGapTotUnit_->setObjectName(QStringLiteral("lblGapTotUnit"));
    parGapControls_ = row(outGrid, 0, 3, QStringLiteral("Parasitic airgap"), box(Box::ParGap),
                          QString::fromUtf8("µm"));
    mueControls_ = row(outGrid, 1, 3, QString::fromUtf8("µe"), box(Box::Mue), {});
    mueControls_.removeLast();
    row(outGrid, 2, 3, QStringLiteral("A<sub>L</sub>"), box(Box::AL), QStringLiteral("nH"));
    row(outGrid, 3, 3, QStringLiteral("N"), box(Box::N), {});
    row(outGrid, 4, 3, QStringLiteral("Rdc"), box(Box::Rdc), QString::fromUtf8("Ω"));
    row(outGrid, 0, 6, QStringLiteral("Wire size"), box(Box::DiamCopper), QStringLiteral("mm"));
    row(outGrid, 1, 6, QStringLiteral("Operating temp."), box(Box::TempChoke),
        QString::fromUtf8("°C"));
    row(outGrid, 2, 6, QStringLiteral("Winding dissipation"), box(Box::DissipCopper),
        QStringLiteral("W"));
    row(outGrid, 3, 6, QStringLiteral("B"), box(Box::B), QStringLiteral("mT"));

    auto* top = new QGridLayout(this);
    top->addWidget(spec, 0, 0);
    top->addWidget(shape, 0, 1);
    top->addLayout(actions, 0, 2);
    top->addWidget(out, 1, 0, 1, 3);
}

} // namespace kelmora::inductor
