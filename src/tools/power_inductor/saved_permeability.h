#pragma once
// The µe behind three saved box texts. The window keeps µe as it set it (the
// load's half of the maximum, the maximum, a µe held over a change of core)
// and shows it rounded to a whole number, with AL to 0.1 nH and the gap to
// 0.1 µm; an entry file keeps only those texts. No one of them read back
// need give the other two again, but a µe between their roundings does.

#include "tools/power_inductor/gap_laws.h"

#include <QString>

#include <optional>

namespace kelmora::power_inductor {

/// The texts of the µe, AL and gap boxes.
struct PermeabilityTexts {
    QString mue, al, gap;
    bool operator==(const PermeabilityTexts&) const = default;
};

/// The texts the boxes show for µe on a core of µi `initialPerm`: µe, its AL
/// and the gap solved for it. None when the gap would be longer than the leg;
/// throws NumericError where a law has no finite value.
std::optional<PermeabilityTexts> textsOfPermeability(float mue, float initialPerm,
                                                     const CoreDimensions& core);

/// A µe (32-bit) whose texts are `saved`, searched over every µe the µe text
/// stands for: AL's text (which rises with µe) and the gap's (which falls as
/// µe rises, and beyond the leg below it) narrow it down. None when no µe
/// gives all three.
std::optional<float> permeabilityOfTexts(const PermeabilityTexts& saved, float initialPerm,
                                         const CoreDimensions& core);

} // namespace kelmora::power_inductor
