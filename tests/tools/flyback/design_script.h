#pragma once
// The designs the flyback tests type, step by step, on any wizard (the
// widget-free one or the window's): the worked design of wizard_fixture.h
// (wire, simple, standard core, supply and two outputs) and a custom-core
// design with a foil secondary, split and IEC 2. One box can be typed with
// a text of the test's own after the entries of its step, so that a test
// sees what typing that text gives; and the entry-file field of each box.
#include "recording_services.h"
#include "tools/flyback/flyback_log_record.h"
#include "tools/flyback/flyback_wizard.h"

#include <array>
#include <functional>
#include <stdexcept>
#include <string>

namespace kelmora::flyback::test {

enum class Design { Worked, CustomFoil };

inline void Choose(form::FormState& f, const std::string& list, const std::string& item) {
    const auto& items = f.items(list);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == item)
            f.setIndex(list, static_cast<int>(i));
}

/// The entries of step `step` (1..7) of `design`, typed into `f`.
inline void TypeStep(form::FormState& f, Design design, int step) {
    const bool worked = design == Design::Worked;
    switch (step) {
    case 1: {
        if (!worked) {
            f.click("Custom_option");
            const char* const core[7] = {"5470", "76", "71", "19.36", "4.88", "50", "22"};
            for (int i = 0; i < 7; ++i)
                f.type("CustomInput_text_" + std::to_string(i), core[i]);
            f.click("foil_option");
            f.click("Split_option");
            f.click("IEC_option");
        }
        Choose(f, "Ferite_combo", worked ? "MK25" : "MK22");
        if (worked) {
            Choose(f, "Corefamily_combo", "ETD");
            Choose(f, "Coretype_list", "ETD29/16/10");
        }
        const char* const values[9] = {"100", "300", "12", "0.7", "1", "0.4", "60", "40", "2"};
        for (int i = 0; i < 9; ++i)
            f.type("input_text_" + std::to_string(i), values[i]);
        break;
    }
    case 2:
        f.type("Flux_text", worked ? "200" : "150");
        if (worked) {
            f.type("Interleaving_text", "0.05");
            f.type("Screen_text", "0.1");
        }
        break;
    case 3:
        f.type("PrimLayers_text", worked ? "2" : "1.5");
        break;
    case 4:
        if (worked)
            f.type("SecStrands_text", "3");
        break;
    case 5:
        if (worked) {
            f.click("RequiredSupply_check");
            f.type("Supply_text", "15");
            f.click("RequiredOutputs_check");
            f.setIndex("NrOfOutputs_combo", 1);
            f.type("Output_text_0", "5");
            f.type("Output_text_1", "12");
        }
        break;
    case 6:
        if (worked) {
            f.type("PrimaryWireDiameter_combo", "0.315");
            f.type("WireDiameter_combo_1", "0.8");
            f.type("WireDiameter_combo_2", "0.2");
            f.type("WireDiameter_combo_3", "0.2");
        } else {
            f.type("PrimaryWireDiameter_combo", "0.2");
            f.type("foil_text", "0.1");
        }
        break;
    default:
        f.type("Airgap_text", worked ? "0.5" : "0.3");
        break;
    }
}

/// What one box is typed with, after the entries of its step.
struct Typed {
    int step = 0; ///< 0: nothing of the test's own
    std::string box;
    std::string text;
};

/// Runs `design` in `w` through step 7, each step's entries typed and then
/// "&Continue"; stops at the first message (a foil-height question is
/// answered No). Returns that message, "" when the design ran through.
inline std::string RunDesign(FlybackWizard& w, kelmora::test::RecordingMessages& messages,
                             Design design, const Typed& typed = {}) {
    const std::size_t before = messages.shown.size();
    for (int step = 1; step <= 7; ++step) {
        TypeStep(w.form(), design, step);
        if (typed.step == step)
            w.form().type(typed.box, typed.text);
        messages.script = {platform::Answer::No};
        w.Continue();
        messages.script.clear();
        if (messages.shown.size() > before)
            return messages.shown[before].text.toStdString();
    }
    return {};
}

/// The entry-file field that keeps the text of `box`.
inline std::string& Field(FBEntries& e, const std::string& box) {
    const auto indexed = [&box](const char* name) {
        const std::string prefix = std::string(name) + "_";
        return box.rfind(prefix, 0) == 0 ? std::stoi(box.substr(prefix.size())) : -1;
    };
    if (const int i = indexed("input_text"); i >= 0)
        return e.inputs.at(static_cast<std::size_t>(i));
    if (const int i = indexed("CustomInput_text"); i >= 0)
        return e.custom.at(static_cast<std::size_t>(i));
    if (const int i = indexed("Output_text"); i >= 0)
        return e.outputVoltages.at(static_cast<std::size_t>(i));
    if (const int i = indexed("WireDiameter_combo"); i >= 1)
        return e.wires.at(static_cast<std::size_t>(i - 1));
    const std::pair<const char*, std::string*> named[] = {
        {"Flux_text", &e.flux},
        {"Interleaving_text", &e.interleaving},
        {"Screen_text", &e.screen},
        {"PrimWindings_text", &e.primTurns},
        {"PrimLayers_text", &e.primLayers},
        {"PrimStrands_text", &e.primStrands},
        {"secondaryWinding_label", &e.secTurns},
        {"SecLayer_text", &e.secLayers},
        {"SecStrands_text", &e.secStrands},
        {"Supply_text", &e.supplyVoltage},
        {"SupplyNrOfLayers_text", &e.supplyLayers},
        {"OutputNrOfLayers_text", &e.outputLayers},
        {"foil_text", &e.foil},
        {"PrimaryWireDiameter_combo", &e.primWire},
        {"Airgap_text", &e.airgap},
    };
    for (const auto& [name, field] : named)
        if (box == name)
            return *field;
    throw std::invalid_argument("no entry-file field for " + box);
}

} // namespace kelmora::flyback::test
