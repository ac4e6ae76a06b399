#pragma once
// The entries of the core selection as its search reads them: the texts of
// the boxes (typed, or restored from an entry file) turned into numbers.

#include "tools/core_selection/core_selection_inputs.h"
#include "tools/core_selection/trafo_log_record.h"

#include <optional>
#include <string>

namespace kelmora::coresel {

/// Each text's leading number (a text without one reads 0), the air gap "MAX"
/// as no preferred gap, type index 1 Forward, 2 Push-Pull, anything else
/// Flyback; `ferite` is the text of the selected ferrite item. The duty is
/// read for Forward and Push-Pull only, the air gap for Flyback only. Throws
/// NumericError for a number beyond a double.
CoreSelectionInputs InputsOf(const TrafoEntries& entries, const std::string& ferite);

/// The converter type of a type-list index: 1 Forward, 2 Push-Pull, anything else Flyback.
ConverterType ConverterTypeOf(int typeIndex);

/// The preferred air gap in µm of the gap text; nothing for "MAX" (no
/// preference). Throws NumericError for a number beyond a double.
std::optional<double> PreferredGapOf(const std::string& airgap);

/// The texts the window starts with: empty boxes for the minimum power and
/// the frequency, which the user must fill in, and its own values in the
/// others; no family, the first converter type and ferrite item.
TrafoEntries StartTexts();

} // namespace kelmora::coresel
