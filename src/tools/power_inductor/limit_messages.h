#pragma once
// The questions the power inductor window asks when a typed value lies beyond
// a limit of its box (exclamation icon, empty title; OK and Cancel, M7 OK alone).

#include <QString>

namespace kelmora::power_inductor {

/// The limit messages, numbered as the boxes' checks raise them:
///  1 le below 1 mm, 2 le too short for the held µe, 3 le too long for the held AL,
///  4 Ae below 1 mm², 5 Ae too large for the held µe, 6 Ae too small for the held AL,
///  7 Amin above Ae, 8 Amin below 1 mm², 9 and 10 Amin too small for the held µe or AL,
///  11 leg length below 1 mm, 12 µe below 5, 13 µe above its maximum,
///  14 AL not positive or above its maximum, 15 gap below 6.3 µm, 16 gap above the leg length.
QString limitMessage(int id);

inline constexpr int kLimitMessageCount = 16;

/// M7 offers no choice: it has OK alone.
inline bool limitMessageHasCancel(int id) {
    return id != 7;
}

} // namespace kelmora::power_inductor
