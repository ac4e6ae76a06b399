#pragma once
// The boxes of a tool 0 window against the quantities the window holds: the
// text a value box shows reads back to the quantity within the precision the
// text shows (half a unit of its last digit), "Satur." only above its limit.
// A box that shows something else than the calculation uses is a finding.
#include "common/numbers/leading_number.h"
#include "support/fuzz_support.h"

#include <QLineEdit>
#include <QWidget>

#include <cmath>
#include <string>

namespace kelmora::fuzz {

/// True when `text` reads back to `value` within the precision it shows. A
/// text in E notation (a value too long for its box) stands for the value's
/// text of three significant digits: its precision is half a unit of the
/// third digit.
inline bool readsBack(const QString& text, double value) {
    const QString t = text.trimmed();
    if (t.isEmpty() || !std::isfinite(value))
        return false;
    if (const int e = t.indexOf(QLatin1Char('E')); e >= 0) {
        const double exponent = Val(t.mid(e + 1));
        const double half = 0.5 * std::pow(10.0, exponent - 2);
        return std::fabs(Val(t) - value) <= half * (1 + 1e-9) + 1e-12 * std::fabs(value);
    }
    int decimals = 0;
    if (const int point = t.indexOf(QLatin1Char('.')); point >= 0)
        while (point + 1 + decimals < t.size() && t[point + 1 + decimals].isDigit())
            ++decimals;
    const double half = 0.5 * std::pow(10.0, -decimals);
    return std::fabs(Val(t) - value) <= half * (1 + 1e-9) + 1e-12 * std::fabs(value);
}

/// Fails unless box `name` of `w` reads back to `value`; "Satur." stands for
/// any value above `saturatedAbove`; `emptyAllowed` passes an empty box.
inline void checkShows(QWidget& w, const char* name, double value, double saturatedAbove = INFINITY,
                       bool emptyAllowed = false) {
    const auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(name));
    check(box != nullptr, name);
    const QString text = box->text();
    if (emptyAllowed && text.isEmpty())
        return;
    if (text == QLatin1String("Satur.")) {
        if (!(value > saturatedAbove))
            fail((std::string(name) + " shows Satur. below its limit").c_str());
        return;
    }
    if (!readsBack(text, value))
        fail((std::string(name) + " shows " + text.toStdString() + ", the window holds " +
              std::to_string(value))
                 .c_str());
}

} // namespace kelmora::fuzz
