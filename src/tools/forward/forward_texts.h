#pragma once
// The small text helpers the wizard's files have in common: the "#0.0###"
// mask in which the accessors, the sheet and the captions show a value, and
// the line break of a two-line caption. One copy, so that the files cannot
// drift apart.

#include "common/numbers/format_mask.h"

#include <string>
#include <string_view>

namespace kelmora::forward {

/// A value with up to four decimals, at least one.
inline constexpr std::string_view kMask = "#0.0###";

/// The line break of a two-line caption.
inline const std::string kCR = "\r";

/// x formatted with a mask, kMask unless another is named.
inline std::string masked(double x, std::string_view mask = kMask) {
    return Format(x, mask);
}

} // namespace kelmora::forward
