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

/// Whether the leading-number reader finds a number at the start of `text`
/// ("12.5 mm", "-.5", "&H1F"); a text without one reads 0 but holds no value.
bool readsNumber(const QString& text);

/// The text a box holds before the window's first result ("Leff", ..., "Mui", "lg").
QString designText(Box box);

/// A value as the window's state holds it: 32-bit for every box but the gap.
double heldValue(Box box, double value);

/// Whether a box text stands for a value the state holds: it is the text the
/// window writes for the value, or it reads back (as the state holds it) to
/// exactly that value, as a typed text that no handler rewrote does.
bool showsValue(Box box, const QString& text, double value);

} // namespace kelmora::power_inductor
