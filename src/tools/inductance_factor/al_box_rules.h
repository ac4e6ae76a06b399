#pragma once
// The check each value box of the two inductance factor windows gives a typed
// number, in one place for typing and for opening an entry file: a stored
// value is taken exactly as the same number typed into its box would be
// (turns rounded to whole turns), and refused exactly when typing refuses it.

#include <optional>

namespace kelmora::inductance_factor {

/// The most turns a turns box takes: the count is a 16-bit whole number.
inline constexpr double kMostTurns = 32767;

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

/// CheckRange's mode and bounds for a box (its name is always the empty one,
/// so messages say "Value"), the bounds in the box's unit.
struct BoxRule {
    int mode = 1;
    double low = 0;
    double high = 0;
    /// The box's unit in the design's: the design holds the typed number / perUnit.
    double perUnit = 1;
    /// Turns: the typed number counts rounded to a whole number, halves to even.
    bool whole = false;
};

/// The rule of a box; `rodLength` is the upper bound of the coil length.
BoxRule RuleOf(ALBox box, double rodLength = 0);

/// The typed number as the box takes it: rounded for a turns box.
double Taken(const BoxRule& rule, double typed);

/// Whether CheckRange passes the number the box takes, without a message: a
/// finite number within the mode's bounds.
bool Passes(const BoxRule& rule, double typed);

/// CheckRange of the number the box takes (the message shown when it fails):
/// true when the box refuses it.
bool Refuses(const BoxRule& rule, double typed);

/// A value stored in the design's unit as the box takes it when typed, in the
/// design's unit again (a stored 2.5 turns gives 2); nothing when the box
/// refuses it.
std::optional<double> StoredAsTyped(ALBox box, double stored, double rodLength = 0);

/// True for turns solved from an inductance that a turns box would take, and
/// at least one whole turn: an inductance is not reached with no turns.
bool SolvedTurnsTaken(double turns);

} // namespace kelmora::inductance_factor
