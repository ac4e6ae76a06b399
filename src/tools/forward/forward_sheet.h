#pragma once
// The result sheet of the forward design as plain data: every field it shows,
// the table of the seven windings, the two warnings and the winding panel.
// Filled from the input window's accessors; the Qt sheet window shows it, the
// print-out prints it.

#include <array>
#include <string>
#include <string_view>

namespace kelmora::forward {

class ForwardAccessors;

/// The value fields of the sheet.
// clang-format off
enum class Field : int {
    // User input
    Vi, Vo, Dutyfactor, Frequency, Visup, Voaux0, Voaux1, Voaux2, Vidrop, Vodrop, Bopt, Bused,
    // Core parameters
    Ve, le, Ae, Acp, lav, lcl, bw, cl,
    // Forward transformer
    SecWinding, Windingtype, Config,
    // Construction and properties of winding design
    Interleaving, Screen,
    Voltage, Turns, Layers, Optdiam, Maxdiam, Seldiam, Strands, Height,
    // Transformer parameters
    HeightAvail, HeightUsed, Message, Material, Bpeak, Tamb, Trise, AllowLoss, Thermres,
    HystResloss, Eddyloss, TotalCoreLoss, Ratio, PrimaryLoss, PrimaryRac, PrimaryFR,
    SecondaryLoss, SecRac, SecFR, Pthrough, Pout, Power,
    Count
};
// clang-format on

inline constexpr int kFieldCount = static_cast<int>(Field::Count);

/// The object name of a field's label ("Vi_label", "HystResloss_label").
std::string_view FieldName(Field f);

/// The rows of the winding table, in the order of the sheet's output list.
inline constexpr int kWindingRows = 7;
inline constexpr int kWindingColumns = 8;
/// "Primary", "Demagnetizing", "Secondary main", "Internal supply", "Aux. output1".. "3".
std::string_view WindingRowName(int row);

/// The warnings the sheet blinks.
inline constexpr const char* kHeightWarning =
    "Required height > Available height, please try another!!";
inline constexpr const char* kLossWarning =
    "Allowable loss < than total core loss, there is no throughput power!!";

using WindingTable = std::array<std::array<std::string, kWindingColumns>, kWindingRows>;

struct FwdSheet {
    std::string caption;
    std::array<std::string, kFieldCount> fields{};
    /// Voltage, turns, layers, optimum, maximum and selected diameter,
    /// strands and height of each winding; "" where a cell does not apply.
    WindingTable table{};
    /// The section count (2 for a split winding), for the "2*" layer prefix.
    int wireConfig = 1;
    /// The row the winding panel shows.
    int panelRow = 0;
    /// Whether the blink timer runs: a warning holds a text.
    bool blinking = false;

    std::string& operator[](Field f) { return fields[static_cast<std::size_t>(f)]; }
    const std::string& operator[](Field f) const { return fields[static_cast<std::size_t>(f)]; }

    /// Shows a row of the table in the winding panel (the output list's choice):
    /// its columns, the layers with "2*" before them in a split winding for the
    /// primary, the demagnetising winding and a wire secondary.
    void showRow(int row);

    bool operator==(const FwdSheet&) const = default;
};

/// Fills a sheet from the design, as a new sheet. Throws NumericError when a
/// value cannot be computed.
FwdSheet FillFwdSheet(const ForwardAccessors& accessors, const std::string& caption);

} // namespace kelmora::forward
