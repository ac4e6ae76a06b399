// Guards the flyback entry file: the bytes of a saved design at every offset,
// Open then Save giving the same bytes, the state after Open equal to the
// state after the design itself (wire and foil, simple and split, standard and
// custom, with supply and auxiliary outputs), the refusals of Save, and a
// foreign record refused (the refusals of Open: flyback_open_check_test.cpp).
#include "common/codec/entry_file_error.h"
#include "tools/flyback/flyback_log_record.h"
#include "tools/flyback/flyback_sheet.h"
#include "wizard_fixture.h"

#include <gtest/gtest.h>

#include <QByteArray>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace kelmora::flyback::test::flyback_entry_file_test {
namespace {

const QString kHeader = QStringLiteral("Flyback transformer design");

QByteArray text10(const char* s) {
    QByteArray b(s);
    return b.leftJustified(10, ' ', true);
}

QByteArray int16(int v) {
    QByteArray b(2, '\0');
    b[0] = static_cast<char>(v & 0xFF);
    b[1] = static_cast<char>((v >> 8) & 0xFF);
    return b;
}

/// Checks every field and that the bytes between them are zero.
void expectLayout(const QByteArray& record, const std::vector<std::pair<int, QByteArray>>& fields) {
    ASSERT_EQ(record.size(), kFBLogRecordLength);
    QByteArray expected(kFBLogRecordLength, '\0');
    for (const auto& [offset, bytes] : fields)
        expected.replace(offset, bytes.size(), bytes);
    for (int i = 0; i < kFBLogRecordLength; ++i)
        EXPECT_EQ(static_cast<unsigned char>(record[i]), static_cast<unsigned char>(expected[i]))
            << "offset " << i;
}

/// The state a design leaves: what the sheet shows and the design quantities.
struct Outcome {
    FlybackDesignState design;
    std::map<std::string, std::string> sheet;
    WindingTable table;
    int step = 0;
};

Outcome outcome(FlybackWizard& w) {
    FlybackSheet sheet;
    sheet.fill(w);
    Outcome o{w.design().state(), {}, sheet.table(), w.DesignStep()};
    for (const std::string& name : sheet.form().names())
        o.sheet[name] = sheet.form().text(name);
    return o;
}

void expectSameOutcome(const Outcome& a, const Outcome& b) {
    EXPECT_EQ(a.design, b.design);
    EXPECT_EQ(a.sheet, b.sheet);
    EXPECT_EQ(a.table, b.table);
    EXPECT_EQ(a.step, b.step);
}

TEST(FlybackEntryFile, WorkedDesignBytesAtEveryOffset) {
    WizardFixture x;
    x.runTo(7);
    const auto record = x.wizard.FBSave(kHeader);
    ASSERT_TRUE(record.has_value());
    const char* const inputs[9] = {"100", "300", "12", "0.7", "1", "0.4", "60", "40", "2"};
    std::vector<std::pair<int, QByteArray>> fields = {
        {0, QByteArray("Flyback transformer design").leftJustified(40, ' ')}};
    for (int i = 0; i < 9; ++i)
        fields.push_back({40 + 10 * i, text10(inputs[i])});
    // 130: the tenth text is never written.
    fields.push_back({140, int16(-1)}); // Standard
    fields.push_back({142, int16(-1)}); // Fully wound
    fields.push_back({144, int16(-1)}); // Wire
    fields.push_back({146, int16(-1)}); // Simple
    fields.push_back({148, int16(0)});  // MK25
    fields.push_back({150, int16(6)});  // ETD
    fields.push_back({152, int16(0)});  // ETD29/16/10
    for (int i = 0; i < 7; ++i)
        fields.push_back({154 + 10 * i, text10("")}); // custom texts, written blank
    // 224: the eighth custom text is never written.
    const std::vector<std::pair<int, const char*>> texts = {
        {234, "198.18"}, {244, "0.05"}, {254, "0.1"}, {264, "85"},  {274, "2"},
        {284, "1"},      {294, "5"},    {304, "1"},   {314, "3"},   {326, "15"},
        {336, "1"},      {350, "5"},    {360, "12"},  {390, "1"},   {400, ""},
        {410, "0.315"},  {420, "0.8"},  {430, "0.2"}, {440, "0.2"}, {450, "0.5"}};
    for (const auto& [offset, t] : texts)
        fields.push_back({offset, text10(t)});
    fields.push_back({324, int16(-1)}); // supply
    fields.push_back({346, int16(-1)}); // outputs
    fields.push_back({348, int16(1)});  // two outputs; 370 and 380 stay zero
    expectLayout(*record, fields);
}

TEST(FlybackEntryFile, UntickedOptionsAndCustomSplitFoil) {
    WizardFixture x;
    x.form().click("Custom_option");
    const char* const core[7] = {"5470", "76", "71", "19.36", "4.88", "50", "22"};
    for (int i = 0; i < 7; ++i)
        x.type("CustomInput_text_" + std::to_string(i), core[i]);
    x.form().click("foil_option");
    x.form().click("Split_option");
    x.form().click("IEC_option");
    x.select("Ferite_combo", "MK22");
    const char* const values[9] = {"100", "300", "12", "0.7", "1", "0.4", "60", "40", "2"};
    for (int i = 0; i < 9; ++i)
        x.type("input_text_" + std::to_string(i), values[i]);
    x.wizard.Continue();
    x.type("Flux_text", "150");
    x.wizard.Continue();
    x.type("PrimLayers_text", "1.5");
    x.wizard.Continue();
    x.wizard.Continue();
    x.wizard.Continue();
    x.type("PrimaryWireDiameter_combo", "0.2");
    x.type("foil_text", "0.1");
    x.wizard.Continue();
    x.type("Airgap_text", "0.3");
    x.wizard.Continue();
    ASSERT_TRUE(x.messages().isEmpty()) << x.messages().join("|").toStdString();
    const auto record = x.wizard.FBSave(kHeader);
    ASSERT_TRUE(record.has_value());
    const QByteArray& r = *record;
    EXPECT_EQ(r.mid(140, 8), int16(0) + int16(0) + int16(0) + int16(0));
    EXPECT_EQ(r.mid(148, 6), int16(3) + int16(-1) + int16(-1)); // MK22, no family or size
    EXPECT_EQ(r.mid(154, 10), text10("5470"));
    EXPECT_EQ(r.mid(214, 10), text10("22"));
    EXPECT_EQ(r.mid(314, 10), text10("")); // foil: the strands box is empty
    // Unticked supply and outputs: flags 0, their texts and the position zero bytes.
    EXPECT_EQ(r.mid(324, 2), int16(0));
    EXPECT_EQ(r.mid(326, 20), QByteArray(20, '\0'));
    EXPECT_EQ(r.mid(346, 54), QByteArray(54, '\0'));
    EXPECT_EQ(r.mid(400, 10), text10("0.1"));
    EXPECT_EQ(r.mid(420, 10), text10("")); // the secondary wire list's text

    // The custom texts survive the emptying of the custom boxes by "Custom".
    WizardFixture opened;
    ASSERT_TRUE(opened.wizard.FBLoad(DecodeFBLogRecord(r)));
    EXPECT_EQ(opened.text("CustomInput_text_3"), "19.36");
    EXPECT_EQ(opened.wizard.ResultCaption(), "Flyback transformer winding design:  Custom core");
    expectSameOutcome(outcome(opened.wizard), outcome(x.wizard));
    EXPECT_EQ(*opened.wizard.FBSave(kHeader), r);
}

TEST(FlybackEntryFile, OpenGivesTheSavedDesignAndSavesTheSameBytes) {
    struct Case {
        const char* name;
        std::function<void(WizardFixture&)> before;
    };
    const Case cases[] = {
        {"wire, simple, supply and two outputs", [](WizardFixture&) {}},
        {"foil, split",
         [](WizardFixture& x) {
             x.form().click("foil_option");
             x.form().click("Split_option");
         }},
    };
    for (const Case& c : cases) {
        WizardFixture designed;
        c.before(designed);
        designed.runTo(4);
        designed.form().click("RequiredSupply_check");
        designed.type("Supply_text", "15");
        designed.form().click("RequiredOutputs_check");
        designed.form().setIndex("NrOfOutputs_combo", 1);
        designed.type("Output_text_0", "5");
        designed.type("Output_text_1", "12");
        designed.wizard.Continue();
        designed.type("PrimaryWireDiameter_combo", "0.315");
        designed.type("WireDiameter_combo_1", "0.8");
        designed.type("foil_text", "0.1");
        designed.type("WireDiameter_combo_2", "0.2");
        designed.type("WireDiameter_combo_3", "0.2");
        designed.services.messages.script = {platform::Answer::No};
        designed.wizard.Continue();
        designed.type("Airgap_text", "0.5");
        designed.wizard.Continue();
        ASSERT_EQ(designed.wizard.DesignStep(), 7) << c.name;
        const auto saved = designed.wizard.FBSave(kHeader);
        ASSERT_TRUE(saved.has_value()) << c.name;

        WizardFixture opened;
        ASSERT_TRUE(opened.wizard.FBLoad(DecodeFBLogRecord(*saved))) << c.name;
        EXPECT_TRUE(opened.messages().isEmpty()) << opened.messages().join("|").toStdString();
        EXPECT_EQ(opened.sheetsShown, 1);
        expectSameOutcome(outcome(opened.wizard), outcome(designed.wizard));
        // Restored texts are those typed, without the blanks that fill them.
        EXPECT_EQ(opened.text("input_text_0"), "100");
        const auto again = opened.wizard.FBSave(kHeader);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(*again, *saved) << c.name;
        // Open's own wording of its labels.
        EXPECT_EQ(opened.text("flux_label").rfind("Peak flux density:\r(max.=320.0, opt=296.4)", 0),
                  0u);
        for (const char* frame : {"Flux_frame", "PrimWindingdata_frame", "SecWindingdata_frame",
                                  "Option_frame", "Wiredata_frame"}) {
            EXPECT_TRUE(opened.form().visible(frame));
            EXPECT_FALSE(opened.form().enabled(frame));
        }
        EXPECT_TRUE(opened.form().enabled("Airgap_frame"));
        EXPECT_FALSE(opened.form().enabled("Transformerdata_frame"));
    }
}

TEST(FlybackEntryFile, SaveRefusesBeforeTheLastStepAndABadAirGap) {
    WizardFixture x;
    x.runTo(5);
    EXPECT_FALSE(x.wizard.FBSave(kHeader).has_value());
    EXPECT_EQ(x.messages(), QStringList{"Please enter all data before saving."});
    WizardFixture y;
    y.runTo(6);
    y.type("Airgap_text", "9");
    EXPECT_FALSE(y.wizard.FBSave(kHeader).has_value());
    EXPECT_EQ(y.messages(), QStringList{"The airgap length should be >0 but <1.611."});
    // At step 7 before Continue there: written when the gap passes, and it
    // opens again.
    y.type("Airgap_text", "1");
    const auto record = y.wizard.FBSave(kHeader);
    ASSERT_TRUE(record.has_value());
    WizardFixture z;
    EXPECT_EQ(z.wizard.FBRefusal(DecodeFBLogRecord(*record)).value_or("taken"), "taken");
}

TEST(FlybackEntryFile, LongTextsAreCutToTenCharacters) {
    WizardFixture x;
    x.runTo(6);
    x.type("Airgap_text", "0.50000000001");
    const auto record = x.wizard.FBSave(kHeader);
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(DecodeFBLogRecord(*record).airgap, "0.50000000");
}

TEST(FlybackEntryFile, ForeignAndShortRecords) {
    // A record of another length is refused by the reader itself.
    EXPECT_THROW(DecodeFBLogRecord(QByteArray(459, ' ')), codec::EntryFileError);
    // Any 460 bytes decode; their values are checked by Open.
    WizardFixture x;
    const FBEntries foreign = DecodeFBLogRecord(QByteArray(460, 'A'));
    EXPECT_EQ(foreign.grade, 0x4141);
    EXPECT_TRUE(x.wizard.FBRefusal(foreign).has_value());
    EXPECT_EQ(x.wizard.DesignStep(), 1);
}

} // namespace
} // namespace kelmora::flyback::test::flyback_entry_file_test
