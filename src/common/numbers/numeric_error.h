#pragma once
// The one error of the numeric routines: what the classic runtime reports as a
// run-time error ("Overflow", "Invalid procedure call"). A window catches it at
// its boundary, shows a clear message and leaves its state as it was.

#include <stdexcept>
#include <string>

namespace kelmora {

class NumericError : public std::domain_error {
public:
    explicit NumericError(const std::string& what) : std::domain_error(what) {}
};

} // namespace kelmora
