#pragma once
// A double written so that two of them compare equal only when they are the
// same double: QCOMPARE of doubles is fuzzy and would take 1234.56 for
// 1234.5600000000002, or 0 for 1e-320.

#include <QString>

#include <bit>
#include <cstdint>

namespace kelmora::test {

/// The bit pattern of `v` in hexadecimal, then `v` to 17 digits.
inline QString exactly(double v) {
    return QStringLiteral("%1 (%2)")
        .arg(std::bit_cast<std::uint64_t>(v), 16, 16, QLatin1Char('0'))
        .arg(v, 0, 'g', 17);
}

} // namespace kelmora::test
