// The controls of the inductor window and where they stand.
#include "tools/inductor/choke_window.h"

#include "shell/widgets/value_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kelmora::inductor {

namespace {

// Exactly two entries are added, in order. The object name is read as Latin-1 and the entries as
// UTF-8, so entries may hold non-ASCII characters.
QComboBox* comboBox(QWidget* parent, const char* name, const std::array<const char*, 2>& items) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    for (const char* item : items)
        c->addItem(QString::fromUtf8(item));
    return c;
}

/// The width a box needs to show the widest number of the window whole in
/// its own font: kBoxCharacters of the widest digit, or the E notation that
/// replaces a longer text, with a three-digit exponent where a value with
/// two significant digits can reach one.
int numberBoxWidth(const QLineEdit* box) {
    const QFontMetrics metrics = box->fontMetrics();
    // Digits can differ in width in a proportional font. The widest of '0'–'9' is kept ('0' on
    // ties), and every sample below is built from it, so no number of the same shape can be wider.
    QChar digit = QLatin1Char('0');
    for (char d = '1'; d <= '9'; ++d)
        if (metrics.horizontalAdvance(QLatin1Char(d)) > metrics.horizontalAdvance(digit))
            digit = QLatin1Char(d);
    const QString d(digit);
    int widest = 0;
    // The samples are kBoxCharacters digits, a two-decimal mantissa with a two-digit exponent, a
    // one-decimal mantissa with a three-digit exponent, and a small value written with leading
    // zeros. The box gets room for the widest.
    for (const QString& text :
         {QString(static_cast<int>(kBoxCharacters), digit), d + "." + d + d + "E+" + d + d,
          d + "." + d + "E+" + d + d + d, QStringLiteral("0.000") + d + d + d})
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widgets::valueBoxWidth(box, 0) + widest;
}

QLabel* label(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    // Only text containing '<' becomes rich text, as with the A<sub>L</sub> caption, which shows a
    // subscript L.
    l->setTextFormat(text.contains(QLatin1Char('<')) ? Qt::RichText : Qt::PlainText);
    return l;
}

} // namespace

void ChokeWindow::buildControls() {
    // One ValueBox per Box enumerator, stored at its enum index. The enum order must match boxes_
    // and kBoxCount.
    for (int i = 0; i < kBoxCount; ++i) {
        const Box b = static_cast<Box>(i);
        // Every enumerator after Mui is a result box, and Mui and those before it are inputs, so
        // adding an enumerator before Mui changes which boxes are inputs.
        const bool result = i > static_cast<int>(Box::Mui);
        auto* box = new widgets::ValueBox(QString::fromLatin1(boxName(b)), result, this);
        // Wide enough for the longest number any box shows; the results keep
        // the room they had ("Satur.", the size of the column beside).
        box->setFixedWidth(std::max(result ? 72 : 64, numberBoxWidth(box)));
        boxes_[static_cast<std::size_t>(i)] = box;
    }
    // Valid only once the loop above has filled every slot.
    const auto box = [this](Box b) { return boxes_[static_cast<std::size_t>(b)]; };
    // The gap type box shows text rather than a number. setFixedWidth in the loop fixed both
    // bounds, so the maximum is reset to let it grow past 190 px, and its text is drawn dark grey.
    box(Box::GapType)->setAlignment(Qt::AlignCenter);
    box(Box::GapType)->setMinimumWidth(190);
    box(Box::GapType)->setMaximumWidth(QWIDGETSIZE_MAX);
    QPalette darkGrey = box(Box::GapType)->palette();
    darkGrey.setColor(QPalette::Text, QColor(0x40, 0x40, 0x40));
    box(Box::GapType)->setPalette(darkGrey);

    // One row: caption, box, unit; returns the three so that rules can enable them.
    const auto row = [&](QGridLayout* grid, int r, int c, const QString& caption, QWidget* field,
                         const QString& unit, QLabel** unitOut = nullptr) {
        // Labels are parented to the grid's widget. A nested grid reports its group box only after
        // it has been added to the outer layout, which is why specGrid goes into choiceColumn
        // before its rows are filled.
        QWidget* parent = grid->parentWidget();
        QLabel* cap = label(parent, caption);
        grid->addWidget(cap, r, c);
        grid->addWidget(field, r, c + 1);
        QLabel* u = label(parent, unit);
        grid->addWidget(u, r, c + 2);
        // The returned list holds the unit only as QWidget*, so this gives callers the QLabel
        // directly.
        if (unitOut)
            *unitOut = u;
        // The order is caption, field, unit. Callers index into it (current[0] is the caption) or
        // drop the unit with removeLast.
        return QList<QWidget*>{cap, field, u};
    };

    auto* choiceFrame = new QGroupBox(QStringLiteral("Input - Inductor specification"), this);
    auto* choiceColumn = new QVBoxLayout(choiceFrame);
    auto* choices = new QFormLayout;
    cboChokeType_ = comboBox(choiceFrame, "cboChokeType", kChokeTypeItems);
    cboWindingCrit_ = comboBox(choiceFrame, "cboWindingCrit", kWindingItems);
    cboWindingCritToroid_ = comboBox(choiceFrame, "cboWindingCritToroid", kWindingToroidItems);
    cboOptimCrit_ = comboBox(choiceFrame, "cboOptimCrit", kOptimItems);
    choices->addRow(label(choiceFrame, QStringLiteral("Inductor type")), cboChokeType_);
    // The two winding lists share one place; the core type shows one of them.
    auto* winding = new QHBoxLayout;
    // Zero margins keep the pair aligned with the single combo boxes in the other form rows.
    winding->setContentsMargins(0, 0, 0, 0);
    winding->addWidget(cboWindingCrit_);
    winding->addWidget(cboWindingCritToroid_);
    choices->addRow(label(choiceFrame, QStringLiteral("Winding type")), winding);
    QLabel* optimLabel = label(choiceFrame, QStringLiteral("Magnetic circuit choice"));
    choices->addRow(optimLabel, cboOptimCrit_);
    // The label and combo box are kept together so both can be switched as one.
    optimControls_ = {optimLabel, cboOptimCrit_};
    choiceColumn->addLayout(choices);
    auto* specGrid = new QGridLayout;
    choiceColumn->addLayout(specGrid);
    // The stretch takes the spare height, so the rows stay at the top when the frame is taller
    // than its content.
    choiceColumn->addStretch();
    // Columns 0–2 hold the left set (caption, box, unit) and columns 3–5 the right set. The row
    // helper always fills c to c+2.
    row(specGrid, 0, 0, QStringLiteral("L"), box(Box::L), QStringLiteral("mH"));
    const QList<QWidget*> current =
        row(specGrid, 1, 0, QStringLiteral("Idc"), box(Box::Current), QStringLiteral("A"));
    // Index 0 of the returned list is the caption. It is cast back to QLabel and given a name it
    // can be found by.
    lblCurrent_ = static_cast<QLabel*>(current[0]);
    lblCurrent_->setObjectName(QStringLiteral("lblCurrent"));
    row(specGrid, 2, 0, QStringLiteral("Tamb"), box(Box::TempAmb), QString::fromUtf8("°C"));
    row(specGrid, 3, 0, QStringLiteral("Tmax"), box(Box::Tmax), QString::fromUtf8("°C"));
    row(specGrid, 0, 3, QStringLiteral("Rdcmax"), box(Box::RdcMax), QString::fromUtf8("Ω"));
    fillControls_ = row(specGrid, 1, 3, QStringLiteral("Copper fill factor"), box(Box::WindFactor),
                        QStringLiteral("%"));
    spacingControls_ = row(specGrid, 2, 3, QStringLiteral("Coil insulation spacing"),
                           box(Box::InsSpacing), QStringLiteral("mm"));
    // Column 2 is the left unit column. Stretching it puts spare width between the two sets
    // instead of next to the fixed-width boxes.
    specGrid->setColumnStretch(2, 1);

    auto* shape = new QGroupBox(QStringLiteral("Input - Shape / Material"), this);
    auto* shapeGrid = new QGridLayout(shape);
    lstShape_ = new QListWidget(shape);
    lstShape_->setObjectName(QStringLiteral("lstShape"));
    lstShape_->setMinimumWidth(130);
    lstMatGrade_ = new QListWidget(shape);
    lstMatGrade_->setObjectName(QStringLiteral("lstMatGrade"));
    lstMatGrade_->setFixedWidth(80);
    cboMatFace_ = comboBox(shape, "cboMatFace", kMatFaceItems);
    shapeGrid->addWidget(label(shape, QStringLiteral("Core type")), 0, 0);
    shapeGrid->addWidget(label(shape, QStringLiteral("Material grade")), 0, 1, 1, 2);
    // The shape list spans rows 1–3 of column 0. Beside it, columns 1–2 stack the grade list, the
    // µi row and the face quality block.
    shapeGrid->addWidget(lstShape_, 1, 0, 3, 1);
    shapeGrid->addWidget(lstMatGrade_, 1, 1, 1, 2);
    shapeGrid->addWidget(label(shape, QString::fromUtf8("µi")), 2, 1);
    shapeGrid->addWidget(box(Box::Mui), 2, 2);
    QLabel* faceLabel = label(shape, QStringLiteral("Mating face quality"));
    auto* faceRow = new QVBoxLayout;
    faceRow->addWidget(faceLabel);
    faceRow->addWidget(cboMatFace_);
    shapeGrid->addLayout(faceRow, 3, 1, 1, 2);
    matFaceControls_ = {faceLabel, cboMatFace_};

    cmdGo_ = new QPushButton(QStringLiteral("&Go"), this);
    cmdGo_->setObjectName(QStringLiteral("cmdGo"));
    cmdShow_ = new QPushButton(QStringLiteral("&Data sheet"), this);
    cmdShow_->setObjectName(QStringLiteral("cmdShow"));
    cboSize_ = new QComboBox(this);
    cboSize_->setObjectName(QStringLiteral("cboSize"));
    // Keeps room for 12 characters even while the combo box is still empty.
    cboSize_->setMinimumContentsLength(12);
    chkSizeFix_ = new QCheckBox(QStringLiteral("fix"), this);
    chkSizeFix_->setObjectName(QStringLiteral("chkSizeFix"));
    auto* actions = new QGridLayout;
    actions->addWidget(cmdGo_, 0, 0);
    // Data sheet spans columns 1–2, above the size combo box and the fix box. Column 1 stretches,
    // so the combo box takes the spare width.
    actions->addWidget(cmdShow_, 0, 1, 1, 2);
    actions->addWidget(label(this, QStringLiteral("Core size")), 1, 0);
    actions->addWidget(cboSize_, 1, 1);
    actions->addWidget(chkSizeFix_, 1, 2);
    actions->setColumnStretch(1, 1);

    auto* out = new QGroupBox(QStringLiteral("Output "), this);
    auto* outGrid = new QGridLayout(out);
    row(outGrid, 0, 0, QStringLiteral("le"), box(Box::Le), QStringLiteral("mm"));
    row(outGrid, 1, 0, QStringLiteral("Ae"), box(Box::Ae), QString::fromUtf8("mm²"));
    row(outGrid, 2, 0, QStringLiteral("Ve"), box(Box::Ve), QString::fromUtf8("mm³"));
    parGapControls_ = row(outGrid, 3, 0, QStringLiteral("Parasitic airgap"), box(Box::ParGap),
                          QString::fromUtf8("µm"));
    gapTotControls_ = row(outGrid, 4, 0, QStringLiteral("Total airgap"), box(Box::GapTot),
                          QString::fromUtf8("µm"), &lblGapTotUnit_);
    lblGapTotUnit_->setObjectName(QStringLiteral("lblGapTotUnit"));
    // µe has no unit, so the empty unit label is dropped from mueControls_, leaving caption and
    // box; the label still sits in the grid.
    mueControls_ = row(outGrid, 0, 3, QString::fromUtf8("µe"), box(Box::Mue), {});
    mueControls_.removeLast();
    row(outGrid, 1, 3, QStringLiteral("A<sub>L</sub>"), box(Box::AL), QStringLiteral("nH"));
    row(outGrid, 2, 3, QStringLiteral("N"), box(Box::N), {});
    row(outGrid, 3, 3, QStringLiteral("Rdc"), box(Box::Rdc), QString::fromUtf8("Ω"));
    row(outGrid, 4, 3, QStringLiteral("Wire size"), box(Box::DiamCopper), QStringLiteral("mm"));
    // The third column set starts at column 6.
    row(outGrid, 0, 6, QStringLiteral("Operating temp."), box(Box::TempChoke),
        QString::fromUtf8("°C"));
    row(outGrid, 1, 6, QStringLiteral("Winding dissipation"), box(Box::DissipCopper),
        QStringLiteral("W"));
    row(outGrid, 2, 6, QStringLiteral("B"), box(Box::B), QStringLiteral("mT"));
    // The gap type's text is long: its box takes the width of a whole row.
    outGrid->addWidget(label(out, QStringLiteral("Gap type")), 3, 6);
    // The caption sits alone in row 3, and the box spans columns 6–8 of row 4, where a unit label
    // would otherwise go.
    outGrid->addWidget(box(Box::GapType), 4, 6, 1, 3);

    auto* right = new QVBoxLayout;
    // Stretch 1 gives the shape group all the extra height; the buttons and size row keep their
    // own.
    right->addWidget(shape, 1);
    right->addLayout(actions);
    auto* top = new QGridLayout(this);
    // Inputs sit on the top row (the specification on the left, shape and actions on the right),
    // and the output group spans both columns below.
    top->addWidget(choiceFrame, 0, 0);
    top->addLayout(right, 0, 1);
    top->addWidget(out, 1, 0, 1, 2);
}

} // namespace kelmora::inductor
