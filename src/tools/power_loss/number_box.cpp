#include "tools/power_loss/number_box.h"

#include "shell/widgets/value_width.h"

#include <QLineEdit>

namespace kelmora::power_loss {

void holdAnyNumber(QLineEdit* box) {
    widgets::keepFieldWidth(box, kNumberBoxCharacters);
    const auto digits = [](int n) { return QString(n, QLatin1Char('8')); };
    // A sign is wider than a digit in most fonts, the point and the exponent's
    // letter may be too.
    widgets::holdTexts(box,
                       {digits(kNumberBoxCharacters), QLatin1Char('+') + digits(23),
                        QLatin1Char('-') + digits(23), QStringLiteral("+8.8888888888888888E+308"),
                        QStringLiteral("-8.8888888888888888e-308")});
}

} // namespace kelmora::power_loss
