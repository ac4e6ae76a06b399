#include "tools/power_inductor/value_boxes.h"

#include "common/numbers/leading_number.h"
#include "common/numbers/number_in_width.h"
#include "common/numbers/number_text.h"
#include "common/numbers/numeric_error.h"
#include "tools/power_inductor/gap_laws.h"

#include <cmath>

namespace kelmora::power_inductor {

namespace {

struct BoxInfo {
    const char* name;
    int exponent; ///< the box text is the value in units of 10^exponent
    int decimals;
    const char* designText; ///< replaced by the window's first result
    int room;               ///< the characters the box shows whole
};

const BoxInfo kBoxes[kBoxCount] = {
    {"cboLeff", -3, 2, "Leff", 8}, {"cboAeff", -6, 2, "Aeff", 8}, {"cboAmin", -6, 2, "Amin", 8},
    {"cboLleg", -3, 2, "Lleg", 8}, {"cmbMui", 0, 0, "Mui", 8},    {"cboMue", 0, 0, "Mue", 8},
    {"cboAl", -9, 1, "Al", 7},     {"cboLg", -6, 1, "lg", 7},
};

bool isDigit(QChar c, int radix) {
    const char16_t u = c.toLower().unicode();
    const int d = u >= '0' && u <= '9' ? u - '0' : u >= 'a' && u <= 'f' ? u - 'a' + 10 : radix;
    return d < radix;
}

const BoxInfo& info(Box box) {
    return kBoxes[static_cast<int>(box)];
}

} // namespace

QString boxName(Box box) {
    return QString::fromLatin1(info(box).name);
}

double boxScale(Box box) {
    return std::pow(10.0, info(box).exponent);
}

int boxDecimals(Box box) {
    return info(box).decimals;
}

int boxRoom(Box box) {
    return info(box).room;
}

QStringList widestBoxTexts(Box box) {
    const auto room = static_cast<std::size_t>(boxRoom(box));
    const auto decimals = static_cast<std::size_t>(boxDecimals(box));
    std::string widest(room, '8');
    if (decimals > 0)
        widest[room - decimals - 1] = '.';
    std::string negative = widest;
    negative.front() = '-';
    QStringList texts;
    for (const std::string& t : RoomOfColumn({widest, negative}).texts)
        texts << QString::fromStdString(t);
    return texts;
}

QString shownBoxText(Box box, const QString& text) {
    const auto room = static_cast<std::size_t>(boxRoom(box));
    if (static_cast<std::size_t>(text.size()) <= room)
        return text;
    const std::string shown = NumberInWidth(text.toStdString(), room);
    if (shown.size() <= room)
        return QString::fromStdString(shown);
    // What leads the number it ends with leaves it no room ("473+dZ7 ... 00"):
    // the box shows the value the text stands for, the number it begins with,
    // or, for a number beyond a double (a typing not yet refused), the whole
    // text, which no room can show as a value.
    try {
        return QString::fromStdString(NumberInWidth(GeneralNumber(Val(text)), room));
    } catch (const NumericError&) {
        return text;
    }
}

QString emptyLegLengthMessage() {
    return QStringLiteral("The total leg length is empty !!\r\n\nPlease enter the total leg "
                          "length in mm.");
}

BoxReading readBox(Box box, const QString& text) {
    BoxReading reading;
    if (box == Box::Lleg && text.trimmed().isEmpty()) {
        reading.refused = true;
        reading.message = emptyLegLengthMessage();
        return reading;
    }
    reading.value = Val(text) * boxScale(box);
    return reading;
}

bool readsNumber(const QString& text) {
    // The reader passes over blanks, tabs and line feeds wherever they stand.
    QString t = text;
    t.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
    if (t.size() >= 3 && t[0] == QLatin1Char('&')) {
        const QChar radix = t[1].toLower();
        if (radix == QLatin1Char('h'))
            return isDigit(t[2], 16);
        if (radix == QLatin1Char('o'))
            return isDigit(t[2], 8);
        return false;
    }
    qsizetype i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
        ++i;
    if (i < t.size() && t[i] == QLatin1Char('.'))
        ++i;
    return i < t.size() && isDigit(t[i], 10);
}

QString designText(Box box) {
    return QString::fromLatin1(info(box).designText);
}

double heldValue(Box box, double value) {
    return box == Box::Lg ? value : static_cast<double>(static_cast<float>(value));
}

bool showsValue(Box box, const QString& text, double value) {
    if (text == boxText(box, value))
        return true;
    const BoxReading r = readBox(box, text);
    return !r.refused && readsNumber(text) && heldValue(box, r.value) == heldValue(box, value);
}

QString roundedText(double x, int n) {
    return QString::fromStdString(GeneralNumber(RoundTo(x, n)));
}

QString boxText(Box box, double value) {
    return roundedText(std::pow(10.0, -info(box).exponent) * value, boxDecimals(box));
}

} // namespace kelmora::power_inductor
