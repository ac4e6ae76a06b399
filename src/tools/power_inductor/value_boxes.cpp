#include "tools/power_inductor/value_boxes.h"

#include "common/numbers/leading_number.h"
#include "common/numbers/number_text.h"
#include "tools/power_inductor/gap_laws.h"

#include <cmath>

namespace kelmora::power_inductor {

namespace {

struct BoxInfo {
    const char* name;
    int exponent; ///< the box text is the value in units of 10^exponent
    int decimals;
};

const BoxInfo kBoxes[kBoxCount] = {
    {"cboLeff", -3, 2}, {"cboAeff", -6, 2}, {"cboAmin", -6, 2}, {"cboLleg", -3, 2},
    {"cmbMui", 0, 0},   {"cboMue", 0, 0},   {"cboAl", -9, 1},   {"cboLg", -6, 1},
};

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

QString roundedText(double x, int n) {
    return QString::fromStdString(GeneralNumber(RoundTo(x, n)));
}

QString boxText(Box box, double value) {
    return roundedText(std::pow(10.0, -info(box).exponent) * value, boxDecimals(box));
}

} // namespace kelmora::power_inductor
