#pragma once
// The eight value boxes of the power inductor window (seven inputs and the
// initial permeability it shows): how a box text is read as a value in SI
// units and how a value is written back into its box.

#include <QString>
#include <QStringList>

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

/// The characters a box shows whole: 8 for the dimensions (to 0.01 up to
/// 99999.99, the widest a 32-bit dimension carries to that step), µi and µe;
/// 7 for AL and the gap (to 0.1 up to 99999.9, beyond the catalogue's
/// largest), which is all the tool area leaves them. A longer text shows in E
/// notation in that room.
int boxRoom(Box box);
/// The widest texts a box is sized for: a number of its room's characters
/// with its decimals, the same negative, and the E notation in the room.
QStringList widestBoxTexts(Box box);
/// What a box shows of its text while no one types in it: the text, or, when
/// it is longer than the box's room, the number it ends with in E notation in
/// that room (NumberInWidth), or, where what leads that number leaves it no
/// room, the value the text reads as (its leading number) in that room. A text
/// that reads as a number beyond a double (a typing not checked yet, which its
/// check refuses) has no value to show in the room and shows whole, longer than
/// the room, since any cut of it would read as another number. The design and
/// the entry file keep the text.
QString shownBoxText(Box box, const QString& text);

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
