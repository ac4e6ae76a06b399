#pragma once
// The eight value boxes of the power inductor window (seven inputs and the
// initial permeability it shows): how a box text is read as a value in SI
// units and how a value is written back into its box.

#include <QString>

namespace kelmora::power_inductor {

enum class Box { Leff, Aeff, Amin, Lleg, Mui, Mue, Al, Lg };
inline constexpr int kBoxCount = 8;

/// Object name of a box ("cboLeff", ..., "cmbMui", "cboMue", "cboAl", "cboLg").
QString boxName(Box box);

/// Unit of the box text in SI: 10^-3 (mm), 10^-6 (mm², µm), 10^-9 (nH) or 1.
double boxScale(Box box);
/// Decimals a box is rewritten with: 2 for the dimensions, 0 for µi and µe, 1 for AL and the gap.
int boxDecimals(Box box);

struct BoxReading {
    bool refused = false; ///< the text cannot be taken; `message` says why
    QString message;
    double value = 0; ///< SI
};

/// The value of a box text: its leading number (Val: "12.5 mm" reads 12.5, a
/// text without a number reads 0) times the box's unit. An empty (or blank)
/// leg-length box is refused with a message.
BoxReading readBox(Box box, const QString& text);

/// The plain decimal text of RoundTo(x, n): "24.02", "4100", "0.5".
QString roundedText(double x, int n);
/// The text a box shows for an SI value: RoundTo(value / unit, decimals).
QString boxText(Box box, double value);

/// The message of an empty leg-length box.
QString emptyLegLengthMessage();

} // namespace kelmora::power_inductor
