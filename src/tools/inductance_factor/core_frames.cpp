/*
 * Builds the two group boxes shared by the inductance factor windows and fills them from an
 * ALCoreData. Each build function creates its ValueBoxes, passes each one through holdWidestValue,
 * and lays them on a grid with addRow. It also collects some rows' caption, box and unit into
 * widget lists, so a window can enable or disable a whole row at once. showResults then writes
 * every box through setProgramText. It reads the Amin box's enabled state, so the window must set
 * that state before calling it.
 */
#include "tools/inductance_factor/core_frames.h"

#include "tools/inductance_factor/al_display.h"
#include "tools/inductance_factor/al_units.h"
#include "tools/inductance_factor/list_helpers.h"
#include "tools/inductance_factor/value_box.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

namespace kelmora::inductance_factor {
namespace {

// A row built without a unit gives only its caption and field, so the list then holds two widgets
// instead of three.
QList<QWidget*> widgets(const RowLabels& row, QWidget* field) {
    QList<QWidget*> list{row.caption, field};
    if (row.unit)
        list << row.unit;
    return list;
}

} // namespace

CalculationFrame buildCalculationFrame(QWidget* window, const QString& caption) {
    CalculationFrame c;
    c.frame = new QGroupBox(caption, window);
    c.frame->setObjectName(QStringLiteral("frmCalculation"));
    auto* grid = new QGridLayout(c.frame);
    grid->setContentsMargins(9, 4, 9, 4);
    grid->setVerticalSpacing(3);
    auto box = [&](const char* name) {
        // Calculation boxes are created with false as the second argument; the output frame's
        // boxes below use true.
        auto* b = new ValueBox(QString::fromLatin1(name), false);
        holdWidestValue(b);
        return b;
    };
    c.txtAL = box("txtAL");
    c.txtGapTot = box("txtGapTot");
    c.txtL = box("txtL");
    c.txtN = box("txtN");
    c.txtvrms = box("txtvrms");
    c.txtFreq = box("txtFreq");
    c.txtBpeak = box("txtBpeak");
    c.txtIdc = box("txtIdc");
    c.txtHbias = box("txtHbias");
    c.txtBbias = box("txtBbias");
    // An "A" with a small "L" beside it.
    addRow(grid, 0, 0, QStringLiteral("A<span style=\"font-size:6.42pt\">L</span>"), c.txtAL,
           QStringLiteral("nH"));
    // Only the total-airgap row keeps its widgets here, as gapTotControls, for enabling with
    // gapped cores.
    c.gapTotControls = widgets(
        addRow(grid, 1, 0, QStringLiteral("Total airgap"), c.txtGapTot, QString::fromUtf8("µm")),
        c.txtGapTot);
    addRow(grid, 0, 1, QStringLiteral("L"), c.txtL, QString::fromUtf8("µH"));
    addRow(grid, 1, 1, QStringLiteral("N"), c.txtN);
    // N has no unit: its fix box stands there, with its caption right beside it.
    c.chkNFix = new QCheckBox(c.frame);
    c.chkNFix->setObjectName(QStringLiteral("chkNFix"));
    c.lblFix = new QLabel(QStringLiteral("fix"), c.frame);
    c.lblFix->setObjectName(QStringLiteral("lblFix"));
    auto* fix = new QHBoxLayout;
    fix->setSpacing(2);
    fix->addWidget(c.chkNFix);
    fix->addWidget(c.lblFix);
    fix->addStretch(1);
    // The fix box and its caption share one horizontal layout, with a stretch after them, placed
    // in grid cell (1, 5) of the grid.
    grid->addLayout(fix, 1, 5);
    addRow(grid, 0, 2, QStringLiteral("Vrms"), c.txtvrms, QStringLiteral("V"));
    addRow(grid, 1, 2, QStringLiteral("Frequency"), c.txtFreq, QStringLiteral("kHz"));
    addRow(grid, 2, 2, QStringLiteral("Bpeak"), c.txtBpeak, QStringLiteral("mT"));
    addRow(grid, 0, 3, QStringLiteral("Idc"), c.txtIdc, QStringLiteral("A"));
    addRow(grid, 1, 3, QStringLiteral("Hbias"), c.txtHbias, QStringLiteral("A/m"));
    addRow(grid, 2, 3, QStringLiteral("Bbias"), c.txtBbias, QStringLiteral("mT"));
    c.chkNFix->hide();
    c.lblFix->hide();
    return c;
}

OutputFrame buildOutputFrame(QWidget* window) {
    OutputFrame o;
    // The caption keeps its trailing space.
    o.frame = new QGroupBox(QStringLiteral("Output "), window);
    o.frame->setObjectName(QStringLiteral("frmOutput"));
    auto* grid = new QGridLayout(o.frame);
    // Two rows, one of them a two-line caption, in a frame 97 pixels high.
    grid->setContentsMargins(9, 2, 9, 2);
    grid->setVerticalSpacing(2);
    auto box = [&](const char* name) {
        auto* b = new ValueBox(QString::fromLatin1(name), true);
        holdWidestValue(b);
        return b;
    };
    o.txtle = box("txtle");
    o.txtAe = box("txtAe");
    o.txtAmin = box("txtAmin");
    o.txtVe = box("txtVe");
    o.txtEldivA = box("txtEldivA");
    o.txtMue = box("txtMue");
    o.txtParGap = box("txtParGap");
    o.txtGapPos = box("txtGapPos");
    // These two show one of two gaps and a word of the catalogue.
    for (ValueBox* b : {o.txtParGap, o.txtGapPos})
        b->setMinimumWidth(valueBoxWidth(b, 6));
    addRow(grid, 0, 0, QStringLiteral("le"), o.txtle, QStringLiteral("mm"));
    addRow(grid, 1, 0, QStringLiteral("Ae"), o.txtAe, QString::fromUtf8("mm²"));
    const RowLabels amin =
        addRow(grid, 0, 1, QStringLiteral("Amin"), o.txtAmin, QString::fromUtf8("mm²"));
    // Of all the captions in these frames, only Amin's gets an object name here.
    amin.caption->setObjectName(QStringLiteral("lblAmin"));
    o.aminControls = widgets(amin, o.txtAmin);
    addRow(grid, 1, 1, QStringLiteral("Ve"), o.txtVe, QString::fromUtf8("mm³"));
    // Plain texts: a rich-text label would bring in the whole text document
    // machinery and two more fonts before the first frame.
    addRow(grid, 0, 2, QStringLiteral("Core factor\n(C1)"), o.txtEldivA, QString::fromUtf8("mm⁻¹"));
    addRow(grid, 1, 2, QString::fromUtf8("µe"), o.txtMue);
    o.parGapControls = widgets(addRow(grid, 0, 3, QStringLiteral("Parasitic airgap"), o.txtParGap,
                                      QString::fromUtf8("µm")),
                               o.txtParGap);
    o.gapPosControls =
        widgets(addRow(grid, 1, 3, QStringLiteral("Gap position"), o.txtGapPos), o.txtGapPos);
    return o;
}

// Most values use significant3. L is converted from nH to µH, N goes through turnsText, and the
// two flux boxes go through the saturation-aware helpers.
void showResults(const CalculationFrame& calc, const OutputFrame& out, const ALCoreData& d,
                 const char* gapMask) {
    out.txtle->setProgramText(significant3(d.le));
    out.txtAe->setProgramText(significant3(d.Ae));
    out.txtVe->setProgramText(significant3(d.Ve));
    out.txtEldivA->setProgramText(significant3(d.C1));
    // A disabled Amin box is emptied rather than left with an earlier value.
    out.txtAmin->setProgramText(out.txtAmin->isEnabled() ? significant3(d.Amin) : QString());
    out.txtMue->setProgramText(significant3(d.mue));
    calc.txtAL->setProgramText(significant3(d.AL));
    calc.txtL->setProgramText(significant3(ToBox(BoxUnit::MicrohenryOfNanohenry, d.L)));
    calc.txtN->setProgramText(turnsText(d.N));
    calc.txtvrms->setProgramText(significant3(d.Vrms));
    calc.txtFreq->setProgramText(significant3(d.freq));
    calc.txtBpeak->setProgramText(bpeakDisplay(d));
    calc.txtIdc->setProgramText(significant3(d.Idc));
    calc.txtHbias->setProgramText(significant3(d.Hbias));
    calc.txtBbias->setProgramText(bbiasDisplay(d));
    // The gap position is written as held, padding included; the printed report trims it instead.
    if (d.gapped) {
        calc.txtGapTot->setProgramText(boxText(GapText(d, gapMask)));
        out.txtParGap->setProgramText(boxText(ParasiticGapText(d)));
        out.txtGapPos->setProgramText(QString::fromStdString(d.gapPosition));
    } else {
        calc.txtGapTot->setProgramText({});
        out.txtParGap->setProgramText({});
        out.txtGapPos->setProgramText({});
    }
}

} // namespace kelmora::inductance_factor
