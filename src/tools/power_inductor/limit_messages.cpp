/*
 * Builds the text of each numbered limit question from shared pieces. `accidental` covers a value
 * below its absolute floor. `heldValue` covers a dimension whose held induction factor or
 * effective permeability exceeds its maximum at the minimum gap. Pieces are joined by CR LF
 * breaks, or by the longer gap between paragraphs. Ids 1 to 16 each return their own text; any
 * other id returns an empty string.
 */
#include "tools/power_inductor/limit_messages.h"

#include "tools/power_inductor/gap_laws.h"

namespace kelmora::power_inductor {

namespace {

// "/" in the window's texts is a line break (CR LF), "//" a break and an empty line.
const QString kBreak = QStringLiteral("\r\n");
// A paragraph break: CR LF followed by one more LF.
const QString kGap = QStringLiteral("\r\n\n");

// The minimum gap as the `kMinGapText` characters, read as Latin-1, inserted wherever a message
// states that gap.
QString minGapMicrons() {
    return QString::fromLatin1(kMinGapText);
}

// Example: `accidental("effective length", "1 mm !!")` opens with "The effective length is
// excessive low !!" and ends with "OK will limit the effective length to 1 mm !!".
QString accidental(const QString& what, const QString& limit) {
    return QStringLiteral("The %1 is excessive low !!").arg(what) + kGap +
           QStringLiteral("Probably an accidental input!!") + kGap +
           QStringLiteral("OK will limit the %1 to %2").arg(what, limit);
}

// The held value exceeds its maximum: `bound` "minimum" or "maximum", `held` the value
// that the minimum gap limits ("induction factor" or "effective permeability").
QString heldValue(const QString& what, const QString& bound, const QString& held) {
    // Arguments fill in the order `bound`, `what`. Example: `heldValue("effective area",
    // "maximum", ...)` gives "The maximum value of the effective area is limited."
    return QStringLiteral("The %1 value of the %2 is limited.").arg(bound, what) + kGap +
           QStringLiteral("The %1 exceeds maximum in case").arg(held) + kBreak +
           QStringLiteral("of minimum parasitic gap of %1 \u00B5m.").arg(minGapMicrons()) + kGap +
           QStringLiteral("OK will limit the %1 to %2 value.").arg(what, bound);
}

} // namespace

// Shared wording for the switch below, so each message names a quantity the same way.
QString limitMessage(int id) {
    const QString length = QStringLiteral("effective length");
    const QString area = QStringLiteral("effective area");
    const QString minArea = QStringLiteral("minimum area");
    const QString minimum = QStringLiteral("minimum");
    const QString maximum = QStringLiteral("maximum");
    const QString al = QStringLiteral("induction factor");
    const QString mue = QStringLiteral("effective permeability");
    switch (id) {
    case 1:
        return accidental(length, QStringLiteral("1 mm !!"));
    case 2:
        return heldValue(length, minimum, al);
    case 3:
        return heldValue(length, maximum, mue);
    case 4:
        return accidental(area, QStringLiteral("1 mm\u00B2."));
    case 5:
        return heldValue(area, maximum, al);
    case 6:
        return heldValue(area, minimum, mue);
    case 7:
        // Message 7 names no limit value; it states that the minimum area was set equal to the
        // effective area.
        return QStringLiteral("The minimum area exceeds the effective area!!") + kGap +
               QStringLiteral("The minimum area equalized to effective area!!");
    case 8:
        return accidental(minArea, QStringLiteral("1 mm\u00B2."));
    case 9:
        return heldValue(minArea, minimum, al);
    case 10:
        return heldValue(minArea, maximum, mue);
    case 11:
        return accidental(QStringLiteral("total leg length"), QStringLiteral("1 mm !!"));
    case 12:
        return accidental(mue, QStringLiteral("5"));
    case 13:
        return QStringLiteral("The effective permeability exceeded maximum") + kBreak +
               QStringLiteral("in case of minimum parasitic gap of %1 \u00B5m!!")
                   .arg(minGapMicrons()) +
               kGap + QStringLiteral("OK will limit the effective permeability to maximum !!");
    case 14:
        // Built from fixed text alone, apart from the minimum gap.
        return QStringLiteral("The required inductance factor needs an effective") + kBreak +
               QStringLiteral("permeability which exceeds the initial permeability !!") + kBreak +
               QStringLiteral("in case of minimum parasitic gap of %1 \u00B5m!!")
                   .arg(minGapMicrons()) +
               kGap + QStringLiteral("OK will limit the inductance factor and the effective ") +
               kBreak + QStringLiteral("permeability to maximum values !!");
    case 15:
        return QStringLiteral("The gap length is less than the ") + kBreak +
               QStringLiteral("minimum value for ground cores !!") + kGap +
               QStringLiteral("OK will limit the gap length to %1 \u00B5m!!").arg(minGapMicrons());
    case 16:
        return QStringLiteral("The gap length exceeds the total leg length !!") + kGap +
               QStringLiteral("OK will limit the gap length to the total leg length.");
    default:
        break;
    }
    // Ids outside 1 to 16, including 0 and negative ids, give an empty QString.
    return {};
}

} // namespace kelmora::power_inductor
