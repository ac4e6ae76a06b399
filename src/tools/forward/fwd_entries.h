#pragma once
// The entries of a forward design as its entry file keeps them: the texts,
// options and list choices of the input window and the turns of both windings.

#include <array>
#include <string>

namespace kelmora::forward {

/// The number of core families the family list offers.
inline constexpr int kFwdFamilyCount = 15;
/// The characters a text field of the entry file keeps (the two turns
/// captions keep 25), and so the most a box takes.
inline constexpr int kFwdTextWidth = 10;

/// The entries as the window holds them. Texts are as typed (UTF-8); a list
/// index is -1 for no choice.
struct FwdEntries {
    std::array<std::string, 9> inputs; ///< input_text(0..8)
    bool standard = true;              ///< "Standard" core, else "Custom"
    bool fullyWound = true;            ///< "Fully wound", else "IEC 2"
    bool wire = true;                  ///< "Wire" secondary, else "Foil"
    bool simple = true;                ///< "Simple", else "Split / sandwiched"
    int feriteIndex = -1;
    int familyIndex = -1;
    int sizeIndex = -1;
    std::array<std::string, 7> custom; ///< CustomInput_text(0..6), stored whatever the core option
    std::string flux;
    std::string interleaving;
    std::string screen;
    std::string winding1Text;  ///< the turns box
    std::string winding1Label; ///< its caption (25 characters)
    std::string secLayers;
    std::string secStrands;
    std::string winding2Label;   ///< the other winding's turns
    std::string winding2Caption; ///< its caption (25 characters)
    std::string primLayers;
    std::string primStrands;
    bool demagOne = true; ///< "Demagnetization on separate layer."
    bool supply = false;
    std::string supplyVoltage; ///< kept only while the supply is ticked
    std::string supplyLayers;
    bool outputs = false;
    int outputsIndex = 0; ///< chosen entry of the outputs list (0 for one output)
    std::array<std::string, 3> outputVoltages; ///< up to outputsIndex
    std::string outputLayers;
    std::string secondary;                ///< foil thickness or secondary wire diameter
    std::array<std::string, 3> wireDiams; ///< Wirediameter_combo(1..3)
    std::string demagDiam;
    bool operator==(const FwdEntries&) const = default;
};

/// The entries with the fields the file does not keep cleared as the file
/// would bring them back: the supply texts when the supply is unticked, the
/// outputs index and texts when the outputs are unticked, the output texts
/// beyond the chosen index.
FwdEntries AsStored(FwdEntries entries);

} // namespace kelmora::forward
