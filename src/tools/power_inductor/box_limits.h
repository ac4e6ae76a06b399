#pragma once
// The limits of the input boxes as a typed value meets them: which values
// pass without a question, and the design values a passing µe, AL or gap
// gives. Leaving a box and opening an entry file hold a value against the
// same limits, so a file holds nothing that typing would refuse.

#include "tools/power_inductor/gap_laws.h"
#include "tools/power_inductor/value_boxes.h"

namespace kelmora::power_inductor {

/// The low limit of a dimension box: 1 mm or 1 mm², as a 32-bit real.
float lowLimit(Box box);

/// A typed dimension (m or m²) that asks nothing: not below its low limit and,
/// for the minimum area, not above the effective area.
bool dimensionPasses(Box box, double value, float effArea);

/// A typed µe that asks nothing: from 5 to µe max rounded to a whole number.
/// A value that passes is used as typed, also one just above the exact maximum
/// that rounds to it (251 where µe max is 250.6).
bool permeabilityPasses(double value, float effPermMax);
/// µe not above µe max rounded to a whole number: the upper limit of typing,
/// which the value the design holds keeps to as well.
bool permeabilityWithin(double value, float effPermMax);

/// A typed AL (H) that asks nothing: above 0, needing a µe not above µe max.
bool inductancePasses(double value, float effPermMax, const CoreDimensions& dims);

/// A typed gap (m) that asks nothing: from the minimum gap to the leg length.
bool gapPasses(double value, float legLength);
/// µe of a passing typed gap, as a 32-bit real: its law's value, at most µe
/// max, which a gap just below the 32-bit minimum (6.3 µm typed) would pass by
/// the last digit. The gap itself is used as typed.
float gapPermeability(double gap, float initialPerm, float effPermMax, const CoreDimensions& dims);

} // namespace kelmora::power_inductor
