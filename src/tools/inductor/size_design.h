#pragma once
// The two design procedures of the "Go" step: the temperature-iterated search
// for the smallest core size that takes the flux, fits a wire and stays below
// its temperature and resistance limits, and the design of one fixed size.
// Both work on the design state and its size table; they show nothing
// themselves: a stop comes back with the message the window shows.

#include "tools/inductor/choke_design.h"
#include "tools/inductor/winding_fit.h"

#include <span>
#include <string>

namespace kelmora::inductor {

enum class DesignStop {
    None,         ///< designed; the status is that of CalcBbias
    EndOfTable,   ///< no larger size in the table (status -1)
    WireTooThick, ///< even the smallest wire is too thick (status 0)
    NoSolution,   ///< the fixed size has no wire that fits (status 0)
    Runaway,      ///< the fixed size's winding has no thermal equilibrium (status 0)
};

struct DesignOutcome {
    int status = 0; ///< 0 done, -1 failure
    DesignStop stop = DesignStop::None;
    /// What the window shows for a stop (title "warning", critical icon);
    /// the window then clears and shows the results.
    std::string message;
    /// Passes at rising temperature, the first one included.
    int passes = 0;
};

/// "larger core size than " + name + " not available".
std::string EndOfTableMessage(const std::string& sizeName);
/// The fixed-size messages (a carriage return between the two lines).
std::string NoSolutionMessage();
std::string RunawayMessage();

/// Reads the current row of the size table into the design state; false at
/// the end of the table.
bool ReadChokeSizeRecord(ChokeDesign& d);

/// SearchCoreSize: from Tamb, passes over the whole table until the operating
/// temperature of the accepted size no longer rises above the pass
/// temperature. Sets minSizeName, sizeIndex and every result.
DesignOutcome SearchCoreSize(ChokeDesign& d, std::span<const Wire> wires);

/// DesignFixedSize: the size on the table's current row, without the size
/// search and without the acceptance limits.
DesignOutcome DesignFixedSize(ChokeDesign& d, std::span<const Wire> wires);

} // namespace kelmora::inductor
