#pragma once
// The calculation and output frames that both inductance factor windows show
// with the same boxes, captions and units, built in one place.

#include "tools/inductance_factor/al_core_data.h"
#include "tools/inductance_factor/value_box.h"
#include "tools/inductance_factor/window_layout.h"

#include <QList>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace kelmora::inductance_factor {

/// "Input/output - Calculations": the ten boxes of the chain, the "fix" box
/// beside N with its caption right beside it.
struct CalculationFrame {
    QGroupBox* frame = nullptr;
    ValueBox *txtAL = nullptr, *txtGapTot = nullptr, *txtL = nullptr, *txtN = nullptr,
             *txtvrms = nullptr, *txtFreq = nullptr, *txtBpeak = nullptr, *txtIdc = nullptr,
             *txtHbias = nullptr, *txtBbias = nullptr;
    QCheckBox* chkNFix = nullptr;
    QLabel* lblFix = nullptr;
    /// "Total airgap", its box and its unit (enabled for gapped cores only).
    QList<QWidget*> gapTotControls;
};

/// "Output ": the core's results.
struct OutputFrame {
    QGroupBox* frame = nullptr;
    ValueBox *txtle = nullptr, *txtAe = nullptr, *txtAmin = nullptr, *txtVe = nullptr,
             *txtEldivA = nullptr, *txtMue = nullptr, *txtParGap = nullptr, *txtGapPos = nullptr;
    QList<QWidget*> aminControls, parGapControls, gapPosControls;
};

/// Builds the calculation frame with `caption` as a child of `window` (the
/// boxes are children of the frame, their object names those of the window).
/// "fix" and its box start hidden.
CalculationFrame buildCalculationFrame(QWidget* window, const QString& caption);
/// Builds the output frame as a child of `window`.
OutputFrame buildOutputFrame(QWidget* window);

/// Writes the quantities of `d` into both frames: FormatSignificant with 3
/// digits, N as a whole number, "Satur." above the flux limits; for a gapped
/// core the total gap in µm with `gapMask`, the parasitic gap with "###0.0" and
/// the gap position, for a closed core those three boxes empty. Amin shows
/// only while its box is enabled. A text too long for its box shows in E
/// notation (InBox).
void showResults(const CalculationFrame& calc, const OutputFrame& out, const ALCoreData& d,
                 const char* gapMask);

} // namespace kelmora::inductance_factor
