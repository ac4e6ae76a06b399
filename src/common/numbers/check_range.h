#pragma once
// The range check of typed values: tells the user the allowed range in a
// message box (critical icon, empty title) when a value lies outside.

#include <string>

namespace kelmora {

/// True when value is out of range, after the message has been shown; false
/// (and no message) when it is in range. An empty name reads "Value".
///
/// - mode 0: in range when value > low; else name " should be greater than " S(low)
/// - mode 1: value >= low; else name " should be equal or greater than " S(low)
/// - mode 2: low <= value < high; else name " should be greater than " G(low)
///   "\r" "and smaller than " G(high)
/// - mode 3: low < value <= high; else name " should be greater than " G(low)
///   "\r" "and smaller than or equal to " G(high)
///
/// S is the blank-led text (BlankLed: low 0 gives "than  0"), G the general
/// number format (GeneralNumber: -20 gives "-20"). high is used by modes 2
/// and 3 only. A non-finite value is out of range in every mode. Any other
/// mode checks nothing and returns false.
bool CheckRange(const std::string& name, int mode, double value, double low, double high = 0);

} // namespace kelmora
