#pragma once
// A number written into a box whose change handler reads the text back: the
// text must give the number back, or the value is lost on the way (a current
// of 0.04 A shown with "###0.0" reads back as 0).

#include <string>
#include <string_view>

namespace kelmora {

/// x formatted by `mask` when Val of that text gives x back exactly;
/// otherwise the shortest decimal text that does ("0.27", "1e-05",
/// "12.345678901234567", "1.7976931348623157e+308" for the largest double,
/// whose masked text reads beyond a double). Throws NumericError for a
/// non-finite x.
std::string ReadBackText(double x, std::string_view mask);

} // namespace kelmora
