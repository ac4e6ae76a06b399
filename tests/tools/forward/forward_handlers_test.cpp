// Guards the input window's handlers without widgets: the load step's lists,
// the choices (core option, family and size, supply, outputs, wire or foil),
// the boxes that recompute while they change (turns, layers, strands,
// demagnetisation), the Enter chain, and the faults mended: turns that round
// to 0, a resistivity law that turns negative, a calculation that cannot be
// done (the window keeps its state).
#include "common/platform/guard.h"
#include "forward_fixture.h"
#include "recording_services.h"

#include <gtest/gtest.h>

#include <functional>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace kelmora::forward::forward_handlers_test {
namespace {

struct Wizard {
    static test::ForwardCatalogue* catalogue;
    kelmora::test::ScopedRecordingServices services;
    ForwardWizard w;
    Wizard() { w.load(); }
    const std::string& text(Ctl c) const { return w.form().text(c); }
    bool shown(Ctl c) const { return w.form()[c].visible; }
    bool enabled(Ctl c) const { return w.form()[c].enabled; }
    QStringList messages() const { return services.messages.texts(); }
};

test::ForwardCatalogue* Wizard::catalogue = nullptr;

class Handlers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Wizard::catalogue = new test::ForwardCatalogue; }
    static void TearDownTestSuite() { delete Wizard::catalogue; }
};

TEST_F(Handlers, LoadListsThePowerGradesAndTheWiresSortedAsTexts) {
    Wizard x;
    EXPECT_EQ(x.w.form().items(Ctl::FeriteCombo),
              (std::vector<std::string>{"F1", "MK21", "HK41", "F3"}));
    const std::vector<std::string> wires{"0.05", "0.1", "0.15", "0.2", "0.237", "0.5", "1"};
    for (Ctl list : {Ctl::WireDiam1, Ctl::WireDiam2, Ctl::WireDiam3, Ctl::SecondaryWireDiamCombo,
                     Ctl::DemagWireDiamCombo}) {
        EXPECT_EQ(x.w.form().items(list), wires) << ObjectName(list);
        EXPECT_EQ(x.w.form().index(list), -1);
    }
    EXPECT_EQ(x.text(Ctl::DemagWireDiamCombo), "0.237");
    EXPECT_EQ(x.w.form().index(Ctl::FeriteCombo), -1);
    EXPECT_EQ(x.w.designStep(), 1);
    EXPECT_EQ(x.w.form().items(Ctl::NrOfOutputsCombo), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(x.w.form()[Ctl::NrOfOutputsCombo].editable);
}

// Fault: the number of outputs could not be typed, so a count above 3 never
// got its message. A typed 1, 2 or 3 is the list's choice (the box keeps the
// text as typed); above 3 the message, and nothing else changes.
TEST_F(Handlers, ATypedNumberOfOutputsIsTheListsChoice) {
    struct Row {
        const char* typed;
        int index;           ///< the list's choice afterwards
        int shown;           ///< output boxes shown afterwards
        const char* message; ///< nullptr: none
    };
    const std::vector<Row> rows{
        {"3", 2, 3, nullptr},
        {"2", 1, 2, nullptr},
        {"2.0", 1, 2, nullptr},
        {"1", 0, 1, nullptr},
        {"4", 1, 2, "Number of outputs cannot exceed 3."},
        {"12", 1, 2, "Number of outputs cannot exceed 3."},
        {"0", 1, 2, nullptr},
        {"2.5", 1, 2, nullptr},
        {"x", 1, 2, nullptr},
        {"", 1, 2, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Wizard x;
        ForwardWizard& w = x.w;
        w.tick(Ctl::RequiredOutputsCheck, true);
        w.chooseEntry(Ctl::NrOfOutputsCombo, 1);
        w.type(Ctl::Output0, "12");
        w.type(Ctl::Output1, "15");
        x.services.messages.clear();
        w.type(Ctl::NrOfOutputsCombo, row.typed);
        EXPECT_EQ(x.text(Ctl::NrOfOutputsCombo), row.typed);
        EXPECT_EQ(w.form().index(Ctl::NrOfOutputsCombo), row.index);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(x.shown(Nth(Ctl::Output0, i)), i < row.shown) << i;
            EXPECT_EQ(x.shown(Nth(Ctl::OutputLabel0, i)), i < row.shown) << i;
            EXPECT_EQ(x.shown(Nth(Ctl::OutputUnitLabel0, i)), i < row.shown) << i;
        }
        EXPECT_EQ(x.text(Ctl::Output1), row.shown > 1 ? "15" : "");
        if (row.message) {
            ASSERT_EQ(x.messages(), QStringList{row.message});
            EXPECT_EQ(x.services.messages.shown.front().icon, platform::Icon::Critical);
            EXPECT_EQ(x.services.messages.shown.front().title, QString());
        } else {
            EXPECT_TRUE(x.messages().isEmpty());
        }
    }
}

TEST_F(Handlers, CoreOptionFamilySizeAndDatasheet) {
    Wizard x;
    ForwardWizard& w = x.w;
    std::vector<std::string> opened;
    w.onDatasheet([&](const std::string& file) { opened.push_back(file); });
    w.clickDatasheet(); // no size: nothing
    w.chooseEntry(Ctl::CorefamilyCombo, 0);
    EXPECT_EQ(w.form().items(Ctl::CoretypeList), (std::vector<std::string>{"E1", "E2"}));
    w.chooseEntry(Ctl::CoretypeList, 1);
    w.clickDatasheet();
    EXPECT_EQ(opened, (std::vector<std::string>{"e2.pdf"}));
    w.chooseEntry(Ctl::CorefamilyCombo, 6); // ETD: the size list refills, no choice
    EXPECT_EQ(w.form().items(Ctl::CoretypeList), (std::vector<std::string>{"ETD1"}));
    EXPECT_EQ(w.form().index(Ctl::CoretypeList), -1);
    w.chooseEntry(Ctl::CoretypeList, 0);

    w.type(Ctl::Custom0, "123");
    w.chooseOption(Ctl::CustomOption);
    EXPECT_EQ(w.form().index(Ctl::CorefamilyCombo), -1);
    EXPECT_TRUE(w.form().items(Ctl::CoretypeList).empty());
    EXPECT_FALSE(x.enabled(Ctl::CorefamilyCombo));
    EXPECT_FALSE(x.enabled(Ctl::CoretypeList));
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(x.shown(Nth(Ctl::Custom0, i)));
        EXPECT_TRUE(x.shown(Nth(Ctl::CustomLabel0, i)));
        EXPECT_EQ(x.text(Nth(Ctl::Custom0, i)), "");
    }
    w.clickDatasheet();
    EXPECT_EQ(opened.size(), 1u);

    w.type(Ctl::Custom0, "10000");
    w.chooseOption(Ctl::ExistingOption);
    EXPECT_TRUE(x.enabled(Ctl::CorefamilyCombo));
    EXPECT_TRUE(x.enabled(Ctl::CoretypeList));
    EXPECT_EQ(w.form().index(Ctl::CorefamilyCombo), -1);
    EXPECT_FALSE(x.shown(Ctl::Custom0));
    EXPECT_EQ(x.text(Ctl::Custom0), "10000"); // kept while hidden
}

TEST_F(Handlers, SupplyOutputsAndSecondaryChoices) {
    Wizard x;
    ForwardWizard& w = x.w;
    w.tick(Ctl::RequiredSupplyCheck, true);
    for (Ctl c : {Ctl::SupplyText, Ctl::SupplyNrOfLayersText, Ctl::SupVoltLabel,
                  Ctl::SupLayersLabel, Ctl::SupplyUnitLabel})
        EXPECT_TRUE(x.shown(c)) << ObjectName(c);
    EXPECT_TRUE(x.enabled(Ctl::WireDiam2));
    EXPECT_EQ(x.text(Ctl::SupplyNrOfLayersText), "1");
    w.type(Ctl::SupplyText, "12");
    w.tick(Ctl::RequiredSupplyCheck, false);
    EXPECT_EQ(x.text(Ctl::SupplyText), "");
    EXPECT_FALSE(x.shown(Ctl::SupplyText));
    EXPECT_FALSE(x.enabled(Ctl::WireDiam2));
    w.tick(Ctl::RequiredSupplyCheck, true);
    EXPECT_EQ(x.text(Ctl::SupplyNrOfLayersText), ""); // its initial 1 does not come back

    w.tick(Ctl::RequiredOutputsCheck, true);
    EXPECT_EQ(w.form().index(Ctl::NrOfOutputsCombo), 0);
    EXPECT_TRUE(x.shown(Ctl::NrOfOutputsCombo));
    EXPECT_TRUE(x.shown(Ctl::Output0));
    EXPECT_FALSE(x.shown(Ctl::Output1));
    EXPECT_FALSE(x.shown(Ctl::OutputLabel1));
    EXPECT_TRUE(x.enabled(Ctl::WireDiam3));
    w.chooseEntry(Ctl::NrOfOutputsCombo, 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(x.shown(Nth(Ctl::Output0, i)) && x.shown(Nth(Ctl::OutputLabel0, i)) &&
                    x.shown(Nth(Ctl::OutputUnitLabel0, i)));
    w.type(Ctl::Output2, "15");
    w.chooseEntry(Ctl::NrOfOutputsCombo, 1);
    EXPECT_FALSE(x.shown(Ctl::Output2));
    EXPECT_EQ(x.text(Ctl::Output2), "");
    EXPECT_TRUE(x.shown(Ctl::Output1));
    w.tick(Ctl::RequiredOutputsCheck, false);
    EXPECT_EQ(w.form().index(Ctl::NrOfOutputsCombo), -1);
    for (Ctl c : {Ctl::NrOfOutputsCombo, Ctl::Output0, Ctl::OutputNrOfLayersText, Ctl::OutputLabel0,
                  Ctl::NumberOfOutputsLabel, Ctl::OutputNrOfLayersLabel})
        EXPECT_FALSE(x.shown(c)) << ObjectName(c);
    EXPECT_FALSE(x.enabled(Ctl::WireDiam3));
    w.tick(Ctl::RequiredOutputsCheck, true);
    EXPECT_EQ(x.text(Ctl::OutputNrOfLayersText), "");

    w.chooseOption(Ctl::FoilOption);
    EXPECT_TRUE(x.enabled(Ctl::FoilText));
    w.type(Ctl::FoilText, "0.2");
    w.chooseOption(Ctl::WireOption);
    EXPECT_EQ(x.text(Ctl::FoilText), "");
    EXPECT_FALSE(x.enabled(Ctl::FoilText));
}

TEST_F(Handlers, TurnsBoxRecomputesOnlyAtStepThree) {
    Wizard x;
    ForwardWizard& w = x.w;
    const ForwardDesign& d = w.design();
    test::TypeWorkedDesign(w, 3);
    // Step-down: the box holds N2. N1 = nearest(4·19/5.7) = 13; Bused =
    // 1e6·5.7/(4·95·100) = 150 mT; pitch 28/(1 + 4) = 5.6 gives 5.631, optimum
    // 1.1·(17.1·30/400)^0.333 = 1.195, occupation 1.14·1.195^0.921·5/28 = 0.2399.
    w.type(Ctl::Winding1Text, "4");
    EXPECT_EQ(d.N2, 4);
    EXPECT_EQ(d.N1, 13);
    EXPECT_EQ(x.text(Ctl::Winding2Label), " 13");
    EXPECT_EQ(d.Bpeakused, 150);
    EXPECT_EQ(x.text(Ctl::FluxText), "150.0");
    EXPECT_EQ(d.SecMaxdiam, 5.631);
    EXPECT_EQ(d.SecOptdiam, 1.195);
    EXPECT_EQ(x.text(Ctl::SecOccupationLabel), "The optimum wire diameter for the complete "
                                               "secondary winding occupies  23 % of the "
                                               "available breadth.");
    // Two secondary layers: 2·28/((2 + 4)·1) and the factor 1.03.
    w.type(Ctl::SecLayerText, "2");
    EXPECT_EQ(d.SecOptdiam, 1.119); // 1.03·(17.1·30/(1·4·100))^0.333
    EXPECT_EQ(d.SecMaxdiam, 9.805); // 2·28/((2 + 4)·1)
    // A box that fails the check recomputes nothing (after its message).
    x.services.messages.clear();
    w.type(Ctl::Winding1Text, "");
    EXPECT_EQ(x.messages(), QStringList{"Please enter a value for the winding turns."});
    EXPECT_EQ(d.N2, 4);
    w.clickReenter(); // step 1: the turns box recomputes nothing
    w.type(Ctl::Winding1Text, "7");
    EXPECT_EQ(d.N2, 4);
}

// Fault: turns typed while another box of the step failed its check stayed
// out of the design (the handler recomputes only when the check passes), and
// the design went on with the turns before, while the box and the file held
// the new ones. Continue takes the turns the box shows.
TEST_F(Handlers, StepThreeGoesOnWithTheTurnsTheBoxShows) {
    Wizard x;
    ForwardWizard& w = x.w;
    const ForwardDesign& d = w.design();
    test::TypeWorkedDesign(w, 3);
    ASSERT_EQ(d.N2, 3);
    w.type(Ctl::SecStrandsText, "");
    w.type(Ctl::Winding1Text, "4"); // the strands box fails the check: nothing recomputed
    EXPECT_EQ(d.N2, 3);
    w.type(Ctl::SecStrandsText, "1");
    x.services.messages.clear();
    w.clickContinue();
    EXPECT_EQ(x.messages(), QStringList());
    EXPECT_EQ(w.designStep(), 4);
    // As TurnsBoxRecomputesOnlyAtStepThree has them for 4 turns.
    EXPECT_EQ(d.N2, 4);
    EXPECT_EQ(d.N1, 13);
    EXPECT_EQ(x.text(Ctl::Winding2Label), " 13");
    EXPECT_EQ(d.Bpeakused, 150);
    EXPECT_EQ(x.text(Ctl::FluxText), "150.0");
    EXPECT_EQ(d.SecMaxdiam, 5.631);
}

TEST_F(Handlers, FoilTurnsSetTheFoilLayers) {
    Wizard x;
    ForwardWizard& w = x.w;
    test::TypeWorkedDesign(w, 1);
    w.chooseOption(Ctl::FoilOption);
    w.clickContinue();
    w.type(Ctl::FluxText, "229.6");
    w.clickContinue();
    w.type(Ctl::Winding1Text, "12");
    EXPECT_EQ(x.text(Ctl::SecLayerText), "12.0");
    EXPECT_EQ(x.text(Ctl::SecOccupationLabel), "");
    const double opt = w.design().SecOptdiam;
    w.type(Ctl::SecLayerText, "5"); // layers of a foil recompute nothing
    EXPECT_EQ(w.design().SecOptdiam, opt);
}

TEST_F(Handlers, PrimaryBoxesAndTheDemagnetisationOption) {
    Wizard x;
    ForwardWizard& w = x.w;
    const ForwardDesign& d = w.design();
    test::TypeWorkedDesign(w, 4);
    // Two strands beside the demagnetising winding's own layer: 28/((10 + 1)·2)
    // gives 1.127, optimum 1.1·(17.1·30/(10·2·100))^0.333 = 0.699.
    w.type(Ctl::PrimStrandsText, "2");
    EXPECT_EQ(d.PrimMaxdiam, 1.127);
    EXPECT_EQ(d.PrimOptdiam, 0.699);
    // On the primary layers one more wire shares the pitch: 28/((10 + 1)·3).
    const double ownLayerOccupation = d.StepResults[1];
    w.chooseOption(Ctl::DemagPrimaryOption);
    EXPECT_EQ(d.PrimMaxdiam, 0.726);
    EXPECT_EQ(d.PrimOptdiam, 0.699);
    EXPECT_GT(d.StepResults[1], ownLayerOccupation);
    // 0 or an empty box recomputes nothing and leaves the text.
    const std::string occupation = x.text(Ctl::PrimOccupationLabel);
    w.type(Ctl::PrimLayersText, "0");
    w.type(Ctl::PrimLayersText, "");
    EXPECT_EQ(x.text(Ctl::PrimOccupationLabel), occupation);
    EXPECT_EQ(d.PrimMaxdiam, 0.726);
}

TEST_F(Handlers, PrimaryStrandsRoundHalvesToEven) {
    Wizard x;
    ForwardWizard& w = x.w;
    const ForwardDesign& d = w.design();
    test::TypeWorkedDesign(w, 4);
    w.clickReenter(); // step 1: the step-1 check passes, the primary recomputes
    w.type(Ctl::PrimStrandsText, "2.5");
    EXPECT_EQ(d.PrimMaxdiam, 1.127); // as 2 strands
    EXPECT_EQ(d.PrimOptdiam, 0.699);
    // The occupation takes the strands as typed: 1.14·0.699^0.921·2.5·11/28.
    EXPECT_EQ(x.text(Ctl::PrimOccupationLabel), "The optimum wire diameter for the complete "
                                                "primary winding occupies  80 % of the "
                                                "available breadth.");
    w.type(Ctl::PrimStrandsText, "3.5");
    EXPECT_EQ(d.PrimMaxdiam, 0.531); // as 4 strands
    EXPECT_EQ(d.PrimOptdiam, 0.555);
}

TEST_F(Handlers, EnterChain) {
    struct Case {
        const char* what;
        std::function<void(ForwardWizard&)> setup;
        Ctl from, to;
    };
    const auto none = [](ForwardWizard&) {};
    const auto custom = [](ForwardWizard& w) { w.chooseOption(Ctl::CustomOption); };
    const auto iecFoilSplit = [](ForwardWizard& w) {
        w.chooseOption(Ctl::IecOption);
        w.chooseOption(Ctl::FoilOption);
        w.chooseOption(Ctl::SplitOption);
        w.chooseOption(Ctl::DemagPrimaryOption);
    };
    const auto supply = [](ForwardWizard& w) { w.tick(Ctl::RequiredSupplyCheck, true); };
    const auto outputs = [](ForwardWizard& w) {
        w.tick(Ctl::RequiredOutputsCheck, true);
        w.chooseEntry(Ctl::NrOfOutputsCombo, 1);
    };
    const auto both = [=](ForwardWizard& w) { supply(w), outputs(w); };
    const auto noStrands = [](ForwardWizard& w) {
        w.form().setEnabled(Ctl::SecStrandsText, false);
    };
    const std::vector<Case> cases{
        {"input 0", none, Ctl::Input0, Ctl::Input1},
        {"input 7", none, Ctl::Input7, Ctl::Input8},
        {"input 8", none, Ctl::Input8, Ctl::FeriteCombo},
        {"ferrite, standard", none, Ctl::FeriteCombo, Ctl::CorefamilyCombo},
        {"ferrite, custom: stays", custom, Ctl::FeriteCombo, Ctl::FeriteCombo},
        {"family", none, Ctl::CorefamilyCombo, Ctl::CoretypeList},
        {"size", none, Ctl::CoretypeList, Ctl::ExistingOption},
        {"core option", none, Ctl::CustomOption, Ctl::FullOption},
        {"core option, IEC", iecFoilSplit, Ctl::ExistingOption, Ctl::IecOption},
        {"winding type", none, Ctl::IecOption, Ctl::WireOption},
        {"winding type, foil", iecFoilSplit, Ctl::FullOption, Ctl::FoilOption},
        {"secondary", none, Ctl::FoilOption, Ctl::SimpleOption},
        {"secondary, split", iecFoilSplit, Ctl::WireOption, Ctl::SplitOption},
        {"configuration, standard", none, Ctl::SplitOption, Ctl::ContinueButton},
        {"configuration, custom", custom, Ctl::SimpleOption, Ctl::Custom0},
        {"custom 5", custom, Ctl::Custom5, Ctl::Custom6},
        {"custom 6", custom, Ctl::Custom6, Ctl::ContinueButton},
        {"flux", none, Ctl::FluxText, Ctl::InterleavingText},
        {"interleaving", none, Ctl::InterleavingText, Ctl::ScreenText},
        {"screen", none, Ctl::ScreenText, Ctl::ContinueButton},
        {"turns", none, Ctl::Winding1Text, Ctl::SecLayerText},
        {"secondary layers", none, Ctl::SecLayerText, Ctl::SecStrandsText},
        {"secondary layers, no strands: stays", noStrands, Ctl::SecLayerText, Ctl::SecLayerText},
        {"secondary strands", none, Ctl::SecStrandsText, Ctl::ContinueButton},
        {"primary layers", none, Ctl::PrimLayersText, Ctl::PrimStrandsText},
        {"primary strands", none, Ctl::PrimStrandsText, Ctl::DemagOneOption},
        {"primary strands, on the primary", iecFoilSplit, Ctl::PrimStrandsText,
         Ctl::DemagPrimaryOption},
        {"demagnetisation", none, Ctl::DemagPrimaryOption, Ctl::ContinueButton},
        {"supply check", none, Ctl::RequiredSupplyCheck, Ctl::RequiredOutputsCheck},
        {"outputs check, nothing ticked", none, Ctl::RequiredOutputsCheck, Ctl::ContinueButton},
        {"outputs check, supply", supply, Ctl::RequiredOutputsCheck, Ctl::SupplyText},
        {"outputs check, outputs", outputs, Ctl::RequiredOutputsCheck, Ctl::Output0},
        {"supply", none, Ctl::SupplyText, Ctl::SupplyNrOfLayersText},
        {"supply layers", supply, Ctl::SupplyNrOfLayersText, Ctl::ContinueButton},
        {"supply layers, outputs", both, Ctl::SupplyNrOfLayersText, Ctl::NrOfOutputsCombo},
        {"outputs count", outputs, Ctl::NrOfOutputsCombo, Ctl::Output0},
        {"output 1 of 2", outputs, Ctl::Output0, Ctl::Output1},
        {"output 2 of 2", outputs, Ctl::Output1, Ctl::OutputNrOfLayersText},
        {"output layers", outputs, Ctl::OutputNrOfLayersText, Ctl::ContinueButton},
        {"primary wire", none, Ctl::WireDiam1, Ctl::SecondaryWireDiamCombo},
        {"primary wire, foil", iecFoilSplit, Ctl::WireDiam1, Ctl::FoilText},
        {"secondary wire", none, Ctl::SecondaryWireDiamCombo, Ctl::ContinueButton},
        {"foil, outputs", outputs, Ctl::FoilText, Ctl::WireDiam3},
        {"secondary wire, supply", both, Ctl::SecondaryWireDiamCombo, Ctl::WireDiam2},
        {"supply wire", supply, Ctl::WireDiam2, Ctl::ContinueButton},
        {"supply wire, outputs", both, Ctl::WireDiam2, Ctl::WireDiam3},
        {"output wire", outputs, Ctl::WireDiam3, Ctl::ContinueButton},
        {"demagnetising wire", none, Ctl::DemagWireDiamCombo, Ctl::ContinueButton},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wizard x;
        c.setup(x.w);
        EXPECT_EQ(ObjectName(x.w.nextInChain(c.from)), ObjectName(c.to));
        // Enter in the control moves the model's focus there.
        x.w.form().state().setFocus(ForwardForm::name(c.from));
        x.w.form().state().enter(ForwardForm::name(c.from));
        EXPECT_EQ(x.w.form().state().focus(), ForwardForm::name(c.to));
    }
}

TEST_F(Handlers, BandBoundsBelongToTheBandTheyStart) {
    // F3: Cm 10 from 10 kHz, 20 from 200 kHz, 40 from 300 kHz up to 500 kHz.
    // B = 2000·[2·40·(1e-5)^−0.46·F^−1.3/(1·4.6·30.5e-3·Cm)]^(1/2.6), to 0.1 mT.
    struct Case {
        const char* f;
        double bopt;
    };
    for (const Case& c : {Case{"199.999", 162.4}, Case{"200", 124.4}, Case{"299.999", 101.6},
                          Case{"300", 77.8}, Case{"500", 60.3}}) {
        Wizard x;
        test::TypeWorkedDesign(x.w, 1, [&](ForwardWizard& w) {
            w.chooseEntry(Ctl::FeriteCombo, test::GradeIndex(w, "F3"));
            w.type(Ctl::Input0, c.f);
        });
        x.w.clickContinue();
        EXPECT_EQ(x.w.design().Bpeakopt, c.bopt) << c.f;
    }
}

TEST_F(Handlers, EqualVoltagesStepDownAndAPrimaryRoundedToNoTurnsIsRefused) {
    Wizard x;
    ForwardWizard& w = x.w;
    const ForwardDesign& d = w.design();
    test::TypeWorkedDesign(w, 1);
    // 12 V to 12 V, no drops, D 0.4 at 500 kHz: N2 = Int(12e6/(320·95·500) + 0.999)
    // = Int(1.788) = 1 and N1 = nearest(1·0.4) = 0.
    for (const auto& [box, value] : {std::pair{Ctl::Input0, "500"},
                                     {Ctl::Input1, "12"},
                                     {Ctl::Input2, "12"},
                                     {Ctl::Input3, "0"},
                                     {Ctl::Input4, "0"}})
        w.type(box, value);
    w.clickContinue();
    w.type(Ctl::FluxText, "320");
    w.clickContinue();
    ASSERT_EQ(w.designStep(), 3);
    EXPECT_EQ(x.text(Ctl::Winding1Label), "Secondary winding turns:");
    EXPECT_EQ(d.N2, 1);
    EXPECT_EQ(d.N1, 0);
    x.services.messages.clear();
    w.clickContinue();
    EXPECT_EQ(x.messages(),
              QStringList{"The primary winding has 0 turns. Please enter more winding turns."});
    EXPECT_EQ(w.designStep(), 3);
    // Three secondary turns give nearest(1.2) = 1 primary turn: the step goes on.
    w.type(Ctl::Winding1Text, "3");
    EXPECT_EQ(d.N1, 1);
    w.clickContinue();
    EXPECT_EQ(w.designStep(), 4);
}

TEST_F(Handlers, NoTurnsFromTheFluxIsRefusedAtStepTwo) {
    Wizard x;
    ForwardWizard& w = x.w;
    test::TypeWorkedDesign(w, 1);
    // 1e6·(0 + 0.0001)/(320·95·500) = 6.6e-6, below 0.001: Int(0.999) = 0 turns.
    for (const auto& [box, value] :
         {std::pair{Ctl::Input0, "500"}, {Ctl::Input2, "0.0001"}, {Ctl::Input4, "0"}})
        w.type(box, value);
    w.clickContinue();
    w.type(Ctl::FluxText, "320");
    x.services.messages.clear();
    w.clickContinue();
    EXPECT_EQ(x.messages(), QStringList{"The secondary winding gets 0 turns at this flux density. "
                                        "Please enter a lower maximum flux."});
    EXPECT_EQ(w.designStep(), 2);
}

// Fault: a step that refused its turns after computing them kept the turns
// it could not wind. The refusal leaves the window as the click found it.
TEST_F(Handlers, ARefusedStepKeepsTheDesignItFound) {
    Wizard x;
    ForwardWizard& w = x.w;
    test::TypeWorkedDesign(w); // a whole design: 3 and 10 turns
    ASSERT_EQ(w.design().N2, 3);
    w.clickReenter();
    for (const auto& [box, value] :
         {std::pair{Ctl::Input0, "500"}, {Ctl::Input2, "0.0001"}, {Ctl::Input4, "0"}})
        w.type(box, value);
    w.clickContinue();
    w.type(Ctl::FluxText, "320");
    const ForwardDesign before = w.design();
    const auto controls = w.form().state().values();
    x.services.messages.clear();
    w.clickContinue();
    ASSERT_EQ(x.messages().size(), 1);
    EXPECT_TRUE(w.design() == before);
    EXPECT_EQ(w.design().N2, 3);
    EXPECT_TRUE(w.form().state().values() == controls);
    EXPECT_EQ(w.designStep(), 2);
}

TEST_F(Handlers, ResistivityThatTurnsNegativeIsHeldAtItsFloor) {
    Wizard x;
    ForwardWizard& w = x.w;
    // MK21 below 200 kHz: −0.01066·140 + 1.466 = −0.026 Ω·m at 60 + 80 °C.
    test::TypeWorkedDesign(w, 8, [](ForwardWizard& w) {
        w.chooseEntry(Ctl::FeriteCombo, test::GradeIndex(w, "MK21"));
        w.type(Ctl::Input7, "80");
    });
    ASSERT_TRUE(w.hasDesign()) << x.messages().join("|").toStdString();
    // Bac = 95 mT as in the worked design; ρ = 0.1:
    // 1e-15·1e10·π/(4·0.1)·0.095²·100·1e4 = 0.70882 W.
    EXPECT_NEAR(w.design().EddyLoss, 0.7088234999999998, 1e-12);
    // CT(140) = 1e-4·140² − 2e-2·140 + 2 = 1.16.
    EXPECT_NEAR(w.design().HystResLoss, 0.8063792855243617, 1e-12);
}

TEST_F(Handlers, ACalculationThatCannotBeDoneKeepsTheState) {
    Wizard x;
    ForwardWizard& w = x.w;
    const ForwardDesign& d = w.design();
    test::TypeWorkedDesign(w, 3);
    const ForwardDesign before = d;
    const std::string flux = x.text(Ctl::FluxText);
    x.services.messages.clear();
    // 1e9 secondary turns: N1 = 3.3e9 does not fit 32 bits.
    w.type(Ctl::Winding1Text, "1000000000");
    EXPECT_EQ(x.messages(), QStringList{platform::kCalculationError});
    EXPECT_TRUE(d == before);
    EXPECT_EQ(x.text(Ctl::FluxText), flux);
    EXPECT_EQ(x.text(Ctl::Winding2Label), "10");
    EXPECT_EQ(x.text(Ctl::Winding1Text), "1000000000"); // what was typed stays
    EXPECT_EQ(w.designStep(), 3);
}

// Fault: an infinite intermediate whose result looked like a number (a
// divisor that overflowed gave 0 turns or a pitch of 0, a quotient that
// overflowed a path length) reached the window. Each typed value passes its
// step's check; the calculation that meets the infinity (the step's, or the
// change handler's as it is typed) shows "Calculation error" and keeps the
// state, the typed text aside.
TEST_F(Handlers, AnInfiniteIntermediateIsACalculationError) {
    struct Row {
        const char* what;
        int step; ///< the step whose Continue meets the infinity
        Ctl box;  ///< a step-1 box, or the box of `step` when `whileTyping`
        const char* typed;
        bool whileTyping; ///< the change handler meets it, at `step`, as it is typed
    };
    const std::vector<Row> rows{
        // le = 10000/1e-310 overflows.
        {"Ae 1e-310", 1, Ctl::Custom1, "1e-310", false},
        // 229.6·1e307·100 overflows: the secondary turns would be 0.
        {"Amin 1e307", 2, Ctl::Custom2, "1e307", false},
        // (3/1 + 1)·1e308 overflows: the secondary pitch would be 0.
        {"secondary strands 1e308", 3, Ctl::SecStrandsText, "1e308", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Wizard x;
        ForwardWizard& w = x.w;
        const auto type = [&row](ForwardWizard& w) { w.type(row.box, row.typed); };
        // A step-1 box typed with the worked entries, or a later box at its step.
        if (row.whileTyping)
            test::TypeWorkedDesign(w, row.step);
        else
            test::TypeWorkedDesign(w, row.step, type);
        ASSERT_EQ(w.designStep(), row.step) << x.messages().join("|").toStdString();
        ASSERT_TRUE(x.messages().isEmpty()) << x.messages().join("|").toStdString();
        const ForwardDesign before = w.design();
        auto controls = w.form().state().values();
        if (row.whileTyping) {
            controls[ForwardForm::name(row.box)].text = row.typed; // what was typed stays
            w.type(row.box, row.typed);
        } else {
            w.clickContinue();
        }
        EXPECT_EQ(x.messages(), QStringList{platform::kCalculationError});
        if (!x.services.messages.shown.empty()) {
            EXPECT_EQ(x.services.messages.shown.front().title, platform::kCalculationErrorTitle);
        }
        EXPECT_TRUE(w.design() == before);
        EXPECT_TRUE(w.form().state().values() == controls);
        EXPECT_EQ(w.designStep(), row.step);
    }
}

} // namespace
} // namespace kelmora::forward::forward_handlers_test
