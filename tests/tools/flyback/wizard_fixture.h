#pragma once
// A flyback wizard on the fixture catalogue with recording services, and the
// worked design of the tests: MK25 on ETD29/16/10 at 100 kHz, 300 V in,
// 12 V out (0.7 V and 1 V drops), duty 0.4, 60 °C + 40 K, 2 mm creepage,
// flux 200 mT, interleaving 0.05 mm, screen 0.1 mm, two primary layers,
// three secondary strands, a 15 V supply and auxiliary outputs of 5 V and
// 12 V, wires 0.315, 0.8, 0.2 and 0.2 mm, an air gap of 0.5 mm.

#include "flyback_fixture.h"
#include "recording_services.h"
#include "tools/flyback/flyback_wizard.h"

#include <string>
#include <utility>
#include <vector>

namespace kelmora::flyback::test {

struct WizardFixture {
    kelmora::test::ScopedRecordingServices services;
    ScopedFixtureCatalogue& catalogue = sharedFixture();
    FlybackWizard wizard{catalogue.catalogue()};
    int sheetsShown = 0;

    WizardFixture() {
        wizard.setHooks({{}, {}, [this] { ++sheetsShown; }});
        wizard.load();
    }
    form::FormState& form() { return wizard.form(); }
    const std::string& text(const std::string& name) { return form().text(name); }
    void type(const std::string& name, const std::string& text) { form().type(name, text); }
    void select(const std::string& name, const std::string& item) {
        const auto& items = form().items(name);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == item)
                form().setIndex(name, static_cast<int>(i));
    }
    QStringList messages() const { return services.messages.texts(); }
    std::string lastMessage() const {
        return services.messages.shown.empty() ? std::string()
                                               : services.messages.shown.back().text.toStdString();
    }

    /// Step 1 of the worked design, filled (not continued).
    void fillStep1() {
        select("Ferite_combo", "MK25");
        select("Corefamily_combo", "ETD");
        select("Coretype_list", "ETD29/16/10");
        const char* const values[9] = {"100", "300", "12", "0.7", "1", "0.4", "60", "40", "2"};
        for (int i = 0; i < 9; ++i)
            type("input_text_" + std::to_string(i), values[i]);
    }
    /// Runs the worked design up to (and including) the Continue of `lastStep`.
    void runTo(int lastStep) {
        fillStep1();
        if (lastStep >= 1)
            wizard.Continue();
        if (lastStep >= 2) {
            type("Flux_text", "200");
            type("Interleaving_text", "0.05");
            type("Screen_text", "0.1");
            wizard.Continue();
        }
        if (lastStep >= 3) {
            type("PrimLayers_text", "2");
            wizard.Continue();
        }
        if (lastStep >= 4) {
            type("SecStrands_text", "3");
            wizard.Continue();
        }
        if (lastStep >= 5) {
            form().click("RequiredSupply_check");
            type("Supply_text", "15");
            form().click("RequiredOutputs_check");
            form().setIndex("NrOfOutputs_combo", 1);
            type("Output_text_0", "5");
            type("Output_text_1", "12");
            wizard.Continue();
        }
        if (lastStep >= 6) {
            type("PrimaryWireDiameter_combo", "0.315");
            type("WireDiameter_combo_1", "0.8");
            type("WireDiameter_combo_2", "0.2");
            type("WireDiameter_combo_3", "0.2");
            wizard.Continue();
        }
        if (lastStep >= 7) {
            type("Airgap_text", "0.5");
            wizard.Continue();
        }
    }
};

} // namespace kelmora::flyback::test
