#pragma once
// Material data the catalogue does not carry, built into the program: the
// amplitude permeability and the resistivity of the ferrite grades.

#include <string>

namespace kelmora {

/// Amplitude permeability (dimensionless) of `grade` at the peak flux density
/// bTesla. Three straight-line segments per grade over x = 1000 * bTesla (mT):
/// the first segment whose upper bound is >= x gives slope * x + intercept;
/// above the last bound the result is 1. Grade names compare exactly
/// (case-sensitive).
///
/// A grade without an entry (SK61, or a name the table does not know) gives
/// 0, as the air-gap formulas of the tools expect to check for themselves: a
/// caller that divides by the result must treat 0 as "no data for this
/// grade". For a grade with an entry, a non-finite bTesla or result gives 1,
/// the value beyond every segment.
double GetMuAmplitude(const std::string& grade, double bTesla);

/// Resistivity in ohm metre of `grade` at fKHz and tCelsius. Four frequency
/// segments per grade, (upper bound kHz; a; b; c): the first segment whose
/// bound is >= fKHz gives c when hot is set and tCelsius > 100, else
/// a * tCelsius + b (returned as it is, even below 0); above 10000 kHz the
/// result is 1. A grade without an entry (MK23, SK61), a segment without
/// values (the result 0), a non-finite fKHz or tCelsius and a result that
/// overflows give 2.
double GetResistivity(double fKHz, double tCelsius, const std::string& grade, bool hot);

} // namespace kelmora
