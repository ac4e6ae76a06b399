/*
 * Tests a typed value against bounds chosen by mode and, when it fails, shows a critical message
 * through the platform services. Each mode sets both its test and its message first; the final
 * step also rejects non-finite values, so a value passes only when it is in range and finite.
 */
#include "check_range.h"

#include "common/platform/services.h"
#include "number_text.h"

#include <cmath>

namespace kelmora {

namespace {

/// The bound as a text; a non-finite bound (a caller's fault) still gives a
/// readable message instead of an exception inside the check.
std::string boundText(double v, bool blankLed) {
    // The blank-led form keeps its leading blank, so a bad bound still lines up like BlankLed's
    // text.
    if (!std::isfinite(v))
        return blankLed ? " ?" : "?";
    return blankLed ? BlankLed(v) : GeneralNumber(v);
}

} // namespace

bool CheckRange(const std::string& name, int mode, double value, double low, double high) {
    const std::string who = name.empty() ? "Value" : name;
    bool inRange = true;
    std::string message;
    switch (mode) {
    case 0:
        inRange = value > low;
        message = who + " should be greater than " + boundText(low, true);
        break;
    case 1:
        inRange = value >= low;
        message = who + " should be equal or greater than " + boundText(low, true);
        break;
    case 2:
        inRange = low <= value && value < high;
        message = who + " should be greater than " + boundText(low, false) + "\r" +
                  "and smaller than " + boundText(high, false);
        break;
    case 3:
        inRange = low < value && value <= high;
        message = who + " should be greater than " + boundText(low, false) + "\r" +
                  "and smaller than or equal to " + boundText(high, false);
        break;
    default:
        // An unknown mode returns before any message is built or shown.
        return false;
    }
    // NaN already fails every comparison, while +inf passes mode 1 with low 0 and is caught only
    // here, so it gets mode 1's message.
    if (inRange && std::isfinite(value))
        return false;
    platform::showCritical(QString::fromStdString(message));
    return true;
}

} // namespace kelmora
