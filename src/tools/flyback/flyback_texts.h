#pragma once
// The small text helpers the wizard's files have in common: the line break of
// its messages and captions, the names of its numbered boxes and the F4 mask
// in which the sheet and the accessors show a value. One copy, so that the
// checks, the steps, the entry file and the sheet cannot drift apart.

#include "common/numbers/format_mask.h"

#include <string>

namespace kelmora::flyback {

/// The line break of a message box text or a two-line caption.
inline constexpr char kCR = '\r';

/// F4: a value with up to four decimals, at least one ("#0.0###").
inline constexpr const char* kF4 = "#0.0###";

/// x formatted with the F4 mask.
inline std::string f4(double x) {
    return Format(x, kF4);
}

/// The name of box i of a numbered set of boxes: "input_text", 3 gives "input_text_3".
inline std::string indexed(const char* name, int i) {
    return std::string(name) + "_" + std::to_string(i);
}

} // namespace kelmora::flyback
