#pragma once
// The check each value box of the two inductance factor windows gives a typed
// number, in one place for typing and for opening an entry file: a stored
// value is taken as it stands when typing the same number into its box, or
// one of the solves that write it, would give it, and refused otherwise.

#include "tools/inductance_factor/al_core_data.h"
#include "tools/inductance_factor/al_units.h"

namespace kelmora::inductance_factor {

/// The most and the fewest turns a turns box shows: the count it shows is a
/// 16-bit whole number.
inline constexpr double kMostTurns = 32767;
inline constexpr double kFewestTurns = -32768;

/// The boxes whose typed number the windows check and keep.
enum class ALBox {
    Mui,
    AL,
    GapTot,
    L,
    N,
    Vrms,
    Freq,
    Bpeak,
    Idc,
    Hbias,
    Bbias,
    LeIn,         ///< direct input le
    AeIn,         ///< direct input Ae
    WindowHeight, ///< direct input core window height
    CoilLength,   ///< the rod's coil length
    LRod,         ///< the rod's inductance
    NRod,         ///< the rod's turns
};

/// The CheckRange mode of a box that checks nothing.
inline constexpr int kNoCheck = -1;

/// CheckRange's mode and bounds for a box (its name is always the empty one,
/// so messages say "Value"), the bounds in the box's unit.
struct BoxRule {
    int mode = 1;
    double low = 0;
    double high = 0;
    BoxUnit unit = BoxUnit::Same;
    /// A turns box: it shows the count rounded to whole turns (halves to
    /// even), and the check reads the number so rounded.
    bool turns = false;
};

/// The rule of a box; `rodLength` is the upper bound of the coil length.
BoxRule RuleOf(ALBox box, double rodLength = 0);

/// Whether CheckRange passes a typed number, without a message: a finite
/// number within the mode's bounds.
bool Passes(const BoxRule& rule, double typed);

/// CheckRange of a typed number (the message shown when it fails): true when
/// the box refuses it.
bool Refuses(const BoxRule& rule, double typed);

/// The turns stored by a turns box whose handler keeps whole turns (the
/// user-defined window's N and the rod's): the number rounded to the nearest
/// whole one, halves to even, whether typed or the turns the design held
/// (a root solved from L).
double WholeTurns(double turns);

/// True when the count a turns box shows for N (rounded, halves to even)
/// lies within its 16 bits.
bool TurnsFitTheirBox(double N);

/// The number a box gives its handler on Enter or on leaving it.
struct BoxEntry {
    bool typed = false; ///< read from a text the user changed
    double number = 0;  ///< in the box's unit: the number the check reads
    double value = 0;   ///< in the design's unit: the value the handler keeps
};

/// A number read from a text the user typed into a box of `unit`: checked
/// as it reads, kept in the design's unit (ToDesign).
BoxEntry TypedEntry(BoxUnit unit, double typed);

/// The value the design holds for a box that still shows what the window
/// wrote, rounded or in E notation: kept bit for bit, and checked in the
/// box's unit (ToBox), the number Open checks of a stored value too.
BoxEntry HeldEntry(BoxUnit unit, double held);

/// The quantity of `d` that a box of the calculation frame or the µi box
/// shows, in the design's unit; 0 for the boxes of other quantities.
double HeldValue(const ALCoreData& d, ALBox box);

/// Whether Open takes a value stored in the design's unit: what its box
/// takes typed, or what a solve writes into it (turns solved from an
/// inductance, of any size the box shows; Vrms and Idc solved from the flux
/// and the bias, of either sign, since turns and the direct le and Ae may be
/// negative).
bool StoredTaken(ALBox box, double stored, double rodLength = 0);

} // namespace kelmora::inductance_factor
