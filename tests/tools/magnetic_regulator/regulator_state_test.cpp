// Guards the window state of the regulator: the load step's texts, the worked
// example typed box by box, the edit cascade (which boxes each edit rewrites,
// the warnings, whether a design results), the busy flag that keeps rewritten
// boxes from firing back, the tool tips, the ring choice, the replay of an
// entry file (a small current keeps its design), "Database Error", and an
// edit that the laws cannot show leaving the state as it was.
#include "recording_services.h"
#include "regulator_box_figures.h"
#include "regulator_fixture.h"
#include "tools/magnetic_regulator/regulator_state.h"

#include "common/numbers/format_mask.h"
#include "common/numbers/leading_number.h"
#include "common/numbers/numeric_error.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kelmora::regulator {
namespace {

using test::ExampleRing;

struct Edit {
    Box box;
    const char* text;
};

// The example ring and a second one (OD 20, ID 12, height 8 mm).
RegulatorState Loaded() {
    RegulatorState s;
    s.Load({{"T10", ExampleRing()}, {"T20", RingDataFromMillimetres(50, 32, 1600, 20, 12, 8)}});
    return s;
}

void TypeAll(RegulatorState& s, const std::vector<Edit>& edits) {
    for (const Edit& e : edits)
        s.Type(e.box, e.text);
}

// The worked example as a user types it.
const std::vector<Edit> kExample = {{Box::Voltage, "20"},
                                    {Box::VoltageOut, "5"},
                                    {Box::Current, "2"},
                                    {Box::Freq, "100"},
                                    {Box::Duty, "0.45"}};

RegulatorState Example() {
    RegulatorState s = Loaded();
    TypeAll(s, kExample);
    return s;
}

Box BoxNamed(const std::string& name) {
    for (int i = 0; i < kBoxCount; ++i)
        if (BoxName(static_cast<Box>(i)) == name)
            return static_cast<Box>(i);
    throw std::invalid_argument("no box " + name);
}

enum class Result { Invalid, NoN, Designed };

Result ResultOf(const RegulatorState& s) {
    if (s.design() != nullptr)
        return Result::Designed;
    return s.nWarning().yellow ? Result::NoN : Result::Invalid;
}

const char* const kDutyCondition =
    "condition: Vout/Vin < duty factor < 1 does not apply (Vout/Vin=0.25)";

TEST(RegulatorState, LoadStep) {
    const RegulatorState s = Loaded();
    EXPECT_EQ(s.ToroidIndex(), 0);
    EXPECT_EQ(s.ToroidSize(), "T10");
    const std::map<Box, std::string> texts = {{Box::Ta, "60"},
                                              {Box::DeltaTmax, "40"},
                                              {Box::T, "100"},
                                              {Box::FluxSwingMax, "400"},
                                              {Box::Hc, "25"}};
    for (int i = 0; i < kBoxCount; ++i) {
        const Box box = static_cast<Box>(i);
        const auto found = texts.find(box);
        EXPECT_EQ(s.text(box), found == texts.end() ? "" : found->second) << BoxName(box);
    }
    EXPECT_EQ(s.inputs().Tamb, 60);
    EXPECT_EQ(s.inputs().DeltaTmax, 40);
    EXPECT_EQ(s.Tcore(), 100);
    EXPECT_EQ(s.grid().rows(), 5);
    EXPECT_EQ(ResultOf(s), Result::Invalid);
    EXPECT_EQ(s.nWarning(), WarningLabel{});
    EXPECT_EQ(s.dutyWarning(), WarningLabel{});
}

TEST(RegulatorState, WorkedExampleTyped) {
    const RegulatorState s = Example();
    EXPECT_EQ(s.text(Box::Ton), "4.50");
    EXPECT_EQ(s.text(Box::Period), "10.0");
    EXPECT_EQ(s.text(Box::TdTb), "2.00");
    EXPECT_EQ(s.text(Box::Dcu), "0.707");
    EXPECT_EQ(s.text(Box::Nmin), "14");
    EXPECT_EQ(s.text(Box::Nmax), "23");
    EXPECT_EQ(s.text(Box::FluxSwingMax), "357");
    ASSERT_EQ(s.grid().rows(), 11);
    const std::vector<std::string> first = {"T10",   "14",   "357",  "1.10", "43",
                                            "0.321", "1.68", "2.00", "39.0"};
    const std::vector<std::string> last = {"T10",   "23",   "217",  "0.721", "13",
                                           "0.592", "1.41", "2.00", "21.7"};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(s.grid().text(1, c), first[static_cast<std::size_t>(c)]);
        EXPECT_EQ(s.grid().text(10, c), last[static_cast<std::size_t>(c)]);
    }
}

// Each row starts from the worked example, types `before` and then `edit`.
TEST(RegulatorState, EditCascade) {
    struct Case {
        const char* what;
        std::vector<Edit> before;
        Edit edit;
        std::map<Box, std::string> boxes; ///< texts after the edit
        std::string dutyWarning;          ///< "" : the label is empty, not yellow
        Result result;
        std::vector<std::tuple<int, int, std::string>> cells; ///< grid row, column, text
    };
    const Case cases[] = {
        {"250 kHz: the period follows, the on-time stays, the duty factor follows it",
         {},
         {Box::Freq, "250"},
         {{Box::Freq, "250"},
          {Box::Period, "4.00"},
          {Box::Ton, "4.50"},
          {Box::Duty, "1"},
          {Box::TdTb, ""},
          {Box::Nmin, ""},
          {Box::Nmax, ""}},
         "",
         Result::Invalid,
         {}},
        {"a period of 4 µs writes 250 kHz",
         {},
         {Box::Period, "4"},
         {{Box::Freq, "250"}, {Box::Period, "4"}, {Box::Duty, "1"}},
         "",
         Result::Invalid,
         {}},
        {"the frequency written from the period does not come back as a period",
         {},
         {Box::Freq, "100.5"},
         {{Box::Freq, "100.5"},
          {Box::Period, "9.95"},
          {Box::Duty, "0.5"},
          {Box::TdTb, "2.01"},
          {Box::Nmin, "14"}},
         "",
         Result::Designed,
         {}},
        {"an on-time of 4.2 µs at 100 kHz shows duty 0.4 and designs with 0.42",
         {},
         {Box::Ton, "4.2"},
         {{Box::Duty, "0.4"}, {Box::TdTb, "1.70"}, {Box::Nmin, "12"}, {Box::FluxSwingMax, "354"}},
         "",
         Result::Designed,
         {}},
        {"a duty factor of 0.42 writes the on-time 4.20 µs",
         {},
         {Box::Duty, "0.42"},
         {{Box::Ton, "4.20"}, {Box::TdTb, "1.70"}, {Box::Nmin, "12"}},
         "",
         Result::Designed,
         {}},
        {"an empty frequency empties period, duty factor, td + tb, Nmin and Nmax",
         {},
         {Box::Freq, ""},
         {{Box::Period, ""},
          {Box::Ton, "4.50"},
          {Box::Duty, ""},
          {Box::TdTb, ""},
          {Box::Nmin, ""},
          {Box::Nmax, ""},
          {Box::Dcu, "0.707"},
          {Box::FluxSwingMax, "357"}},
         "",
         Result::Invalid,
         {{1, 0, ""}}},
        {"a duty factor equal to Vout/Vin: warning, no design and no N warning",
         {},
         {Box::Duty, "0.25"},
         {{Box::Ton, "2.50"}, {Box::TdTb, ""}, {Box::Nmin, ""}, {Box::Nmax, ""}},
         kDutyCondition,
         Result::Invalid,
         {}},
        {"td + tb of 1e-10 s: warning, and the design runs and finds no N",
         {},
         {Box::Duty, "0.25001"},
         {{Box::TdTb, ""}, {Box::Nmin, ""}, {Box::Nmax, ""}, {Box::FluxSwingMax, ""}},
         kDutyCondition,
         Result::NoN,
         {}},
        {"620 mT at Nmin = 8 in the row and the maximum; dCumax a quarter of ID up to N = 9",
         {{Box::Freq, "50"}},
         {Box::Duty, "0.35"},
         {{Box::Ton, "7.00"},
          {Box::TdTb, "2.00"},
          {Box::Nmin, "8"},
          {Box::Nmax, "23"},
          {Box::FluxSwingMax, "620"}},
         "",
         Result::Designed,
         {{1, 2, "620"}, {2, 2, "556"}, {1, 3, "1.50"}, {2, 3, "1.50"}, {3, 3, "1.43"}}},
        {"Nmin = Nmax: one row",
         {},
         {Box::Current, "4.5"},
         {{Box::Nmin, "15"}, {Box::Nmax, "15"}, {Box::TdTb, "2.00"}},
         "",
         Result::Designed,
         {{1, 1, "15"}, {1, 8, "38.0"}}},
        {"no admissible N: warning, the wire stays",
         {},
         {Box::Current, "5"},
         {{Box::Nmin, ""}, {Box::Nmax, ""}, {Box::FluxSwingMax, ""}, {Box::Dcu, "1.08"}},
         "",
         Result::NoN,
         {{1, 0, ""}}},
        {"an empty output voltage: no design from the td + tb of 5 V",
         {},
         {Box::VoltageOut, ""},
         {{Box::TdTb, ""}, {Box::Nmin, ""}, {Box::Nmax, ""}},
         "",
         Result::Invalid,
         {{1, 0, ""}}},
        {"an empty on-time empties the duty factor, which takes td + tb with it",
         {},
         {Box::Ton, ""},
         {{Box::Duty, ""}, {Box::TdTb, ""}, {Box::Nmin, ""}},
         "",
         Result::Invalid,
         {}},
        {"the output current alone reruns the rows",
         {},
         {Box::Current, "3"},
         {{Box::TdTb, "2.00"}, {Box::Nmin, "14"}, {Box::Nmax, "18"}},
         "",
         Result::Designed,
         {{5, 1, "18"}}},
        {"T ambient reaches the design through the core temperature",
         {},
         {Box::Ta, "70"},
         {{Box::T, "110"}, {Box::Nmin, "13"}, {Box::FluxSwingMax, "385"}},
         "",
         Result::Designed,
         {}},
        {"the allowed rise reaches the design through the core temperature",
         {},
         {Box::DeltaTmax, "30"},
         {{Box::T, "90"}, {Box::Nmin, "18"}},
         "",
         Result::Designed,
         {}},
    };
    for (const Case& c : cases) {
        RegulatorState s = Example();
        TypeAll(s, c.before);
        s.Type(c.edit.box, c.edit.text);
        for (const auto& [box, text] : c.boxes)
            EXPECT_EQ(s.text(box), text) << c.what << ": " << BoxName(box);
        EXPECT_EQ(s.dutyWarning(), (WarningLabel{c.dutyWarning, !c.dutyWarning.empty()})) << c.what;
        EXPECT_EQ(ResultOf(s), c.result) << c.what;
        const WarningLabel nWarning =
            c.result == Result::NoN ? WarningLabel{kNoTurnsWarning, true} : WarningLabel{};
        EXPECT_EQ(s.nWarning(), nWarning) << c.what;
        EXPECT_EQ(s.grid().rows(), c.result == Result::Designed ? s.Nmax() - s.Nmin() + 2 : 5)
            << c.what;
        for (const auto& [row, column, text] : c.cells)
            EXPECT_EQ(s.grid().text(row, column), text) << c.what << ": " << row << "," << column;
        EXPECT_FALSE(s.Updating()) << c.what;
    }
}

// What the boxes show is rounded; what the design uses is not. A box that a
// relation empties holds nothing: before, the emptied period and duty factor
// kept their values, which were saved and shown again by Open.
TEST(RegulatorState, StoredValuesBehindTheBoxes) {
    RegulatorState s = Example();
    s.Type(Box::Ton, "4.2");
    EXPECT_NEAR(s.inputs().DutyFactor, 0.42, 1e-15);
    s.Type(Box::Freq, "");
    EXPECT_EQ(s.inputs().FreqHz, 0);
    EXPECT_EQ(s.inputs().CyclePeriod, 0);
    EXPECT_NEAR(s.inputs().OnTime, 4.2e-6, 1e-20);
    EXPECT_EQ(s.inputs().DutyFactor, 0);
    // The frequency typed again brings both back from the boxes that show them.
    s.Type(Box::Freq, "100");
    EXPECT_NEAR(s.inputs().CyclePeriod, 1e-5, 1e-20);
    EXPECT_NEAR(s.inputs().DutyFactor, 0.42, 1e-15);
    EXPECT_NE(s.design(), nullptr);
    // A duty factor typed without a frequency empties the on-time, and so on.
    s.Type(Box::Period, "");
    EXPECT_EQ(s.inputs().FreqHz, 0);
    s.Type(Box::Duty, "0.45");
    EXPECT_EQ(s.text(Box::Ton), "");
    EXPECT_EQ(s.inputs().OnTime, 0);
    s.Type(Box::Ton, "");
    s.Type(Box::Freq, "100");
    EXPECT_EQ(s.text(Box::Duty), "");
    EXPECT_EQ(s.inputs().DutyFactor, 0);
    EXPECT_EQ(s.design(), nullptr);
}

TEST(RegulatorState, ToolTips) {
    RegulatorState s = Example();
    EXPECT_EQ(s.toolTip(Box::VoltageOut), "V out < 20");
    EXPECT_EQ(s.toolTip(Box::Duty), "0.25 < duty factor < 1");
    EXPECT_EQ(s.toolTip(Box::Ton), "2.5 < t on < 10");
    // The output current does not touch them; without Vin they keep their texts.
    s.Type(Box::Current, "3");
    s.Type(Box::Voltage, "0");
    EXPECT_EQ(s.toolTip(Box::VoltageOut), "V out < 20");
    EXPECT_EQ(s.toolTip(Box::Duty), "0.25 < duty factor < 1");
    EXPECT_EQ(s.toolTip(Box::Ton), "2.5 < t on < 10");
    // Each step only after the one before: Vin alone sets the first tip.
    RegulatorState fresh = Loaded();
    fresh.Type(Box::Voltage, "24");
    EXPECT_EQ(fresh.toolTip(Box::VoltageOut), "V out < 24");
    EXPECT_EQ(fresh.toolTip(Box::Duty), "");
    EXPECT_EQ(fresh.toolTip(Box::Ton), "");
}

TEST(RegulatorState, AnotherRingKeepsTheInputs) {
    RegulatorState s = Example();
    const RegulatorInputs before = s.inputs();
    s.SelectSize(1);
    EXPECT_EQ(s.ToroidSize(), "T20");
    EXPECT_EQ(s.inputs(), before);
    ASSERT_NE(s.design(), nullptr);
    for (int row = 1; row < s.grid().rows(); ++row)
        EXPECT_EQ(s.grid().text(row, 0), "T20");
    EXPECT_NE(s.text(Box::Nmax), "23");
}

TEST(RegulatorState, RingMissingFromTheTableEndsTheProgram) {
    kelmora::test::ScopedRecordingServices services;
    RegulatorState s;
    s.Load({{"T10", ExampleRing()}, {"T11", std::nullopt}});
    EXPECT_THROW(s.SelectSize(1), platform::ProgramEnded);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0],
              (platform::Message{"Database Error", platform::Buttons::Ok, platform::Icon::Critical,
                                 "Error"}));
}

// An entry file's inputs: every box shows a text that reads as its stored
// value ("###0.0" where that is the value), the duty factor typed and its
// on-time as its relation writes it; the unguarded boxes read their texts
// back, so a current of 0.04 A keeps its design. Before, the guarded boxes
// showed one decimal of the values they kept (the duty factor 0.45 as 0.5).
TEST(RegulatorState, ReplayedInputsKeepTheirDesign) {
    RegulatorInputs in = test::ExampleInputs();
    in.Iout = 0.04;
    in.Tamb = 61.25;
    in.DeltaTmax = 38.125;
    in.DutyFactor = 0.45;
    RegulatorState s = Loaded();
    s.SelectSize(1);
    s.ApplyRegulatorRecord(0, in);
    EXPECT_EQ(s.ToroidIndex(), 0);
    EXPECT_EQ(s.inputs(), in);
    EXPECT_EQ(s.text(Box::Current), "0.04");
    EXPECT_EQ(s.text(Box::Ta), "61.25");
    EXPECT_EQ(s.text(Box::DeltaTmax), "38.125");
    EXPECT_EQ(s.text(Box::Duty), "0.45");
    EXPECT_EQ(s.text(Box::Voltage), "20.0");
    EXPECT_EQ(s.text(Box::Freq), "100.0");
    EXPECT_EQ(s.text(Box::Period), "10.0");
    EXPECT_EQ(s.text(Box::Ton), "4.50");
    EXPECT_EQ(s.text(Box::T), "99.375");
    EXPECT_FALSE(s.Updating());

    // The same inputs typed give the same design.
    RegulatorState typed = Loaded();
    TypeAll(typed, {{Box::Voltage, "20"},
                    {Box::VoltageOut, "5"},
                    {Box::Current, "0.04"},
                    {Box::Freq, "100"},
                    {Box::Duty, "0.45"},
                    {Box::Ta, "61.25"},
                    {Box::DeltaTmax, "38.125"}});
    ASSERT_NE(typed.design(), nullptr);
    ASSERT_NE(s.design(), nullptr);
    EXPECT_EQ(s.design()->rows, typed.design()->rows);
    EXPECT_EQ(s.grid(), typed.grid());
}

// What Open shows of a file the window saved: every input box a text that
// reads as its value ("###0.0" where that is the value, the digits typed
// otherwise), of each pair of views (frequency and period, on-time and duty
// factor) the one typed as typed and the other as its relation writes it, so
// that the boxes are those the window showed when it saved; the tool tips
// those of the inputs opened. Before, Open showed "###0.0" of every guarded
// value: 0.45 as "0.5", 1e-33 s as "0.0"; later it refused a frequency of
// 0.000001 kHz, whose period takes ten digits, and a duty factor of 1.5e308,
// whose text "2e+308" read beyond a double.
TEST(RegulatorState, OpenShowsWhatTheFileKeeps) {
    const std::vector<Box> inputs = {Box::Voltage, Box::VoltageOut, Box::Current,
                                     Box::Freq,    Box::Period,     Box::Ton,
                                     Box::Duty,    Box::Ta,         Box::DeltaTmax};
    const struct {
        const char* what;
        std::vector<Edit> typed;
        std::vector<std::string> opened; ///< the nine input boxes after Open
    } cases[] = {
        {"the worked example",
         kExample,
         {"20.0", "5.0", "2.0", "100.0", "10.0", "4.50", "0.45", "60.0", "40.0"}},
        {"the period and the on-time typed",
         {{Box::Period, "4"}, {Box::Ton, "1.7"}},
         {"20.0", "5.0", "2.0", "250", "4.0", "1.7", "0.4", "60.0", "40.0"}},
        // 4.2 µs at 100 kHz is a duty factor of 0.42 exactly: either may have
        // been typed, and both show whole.
        {"an on-time whose duty factor shows rounded",
         {{Box::Ton, "4.2"}},
         {"20.0", "5.0", "2.0", "100.0", "10.0", "4.20", "0.42", "60.0", "40.0"}},
        {"an on-time of many digits",
         {{Box::Ton, "4.21234"}},
         {"20.0", "5.0", "2.0", "100.0", "10.0", "4.21234", "0.4", "60.0", "40.0"}},
        {"many digits",
         {{Box::Voltage, "23.456789012"},
          {Box::Current, "0.987654321"},
          {Box::Freq, "123.4567891"},
          {Box::Duty, "0.4567891234"},
          {Box::Ta, "-12.3456789"}},
         {"23.456789012", "5.0", "0.987654321", "123.4567891", "8.10", "3.70", "0.4567891234",
          "-12.3456789", "40.0"}},
        {"the frequency emptied: no period and no duty factor behind their boxes",
         {{Box::Freq, ""}},
         {"20.0", "5.0", "2.0", "0.0", "", "4.5", "", "60.0", "40.0"}},
        {"a wire of 1 nA and an ambient of 1e300",
         {{Box::Current, "1e-9"}, {Box::Ta, "1e300"}},
         {"20.0", "5.0", "1E-09", "100.0", "10.0", "4.50", "0.45", "1E+300", "40.0"}},
        // Figures too long for their boxes in E notation, the frequency's
        // beside the value typed; the on-time shows as typed, its duty
        // factor as worked out at the new frequency.
        {"a frequency of 0.000001 kHz",
         {{Box::Freq, "0.000001"}},
         {"20.0", "5.0", "2.0", "1E-06", "1.000E+09", "4.5", "5.000E-09", "60.0", "40.0"}},
        {"a frequency of 999999999 kHz",
         {{Box::Freq, "999999999"}},
         {"20.0", "5.0", "2.0", "999999999.0", "1.000E-06", "4.5", "4500000", "60.0", "40.0"}},
        // A duty factor of 1.5e308 empties the on-time.
        {"a duty factor of 1.5e308",
         {{Box::Duty, "1.5e308"}},
         {"20.0", "5.0", "2.0", "100.0", "10.0", "", "1.5E+308", "60.0", "40.0"}},
    };
    for (const auto& c : cases) {
        RegulatorState typed = Example();
        TypeAll(typed, c.typed);
        RegulatorState opened = Loaded();
        opened.SelectSize(1);
        opened.ApplyRegulatorRecord(typed.ToroidIndex(), typed.inputs());
        EXPECT_EQ(opened.inputs(), typed.inputs()) << c.what;
        for (std::size_t i = 0; i < inputs.size(); ++i)
            EXPECT_EQ(opened.text(inputs[i]), c.opened[i]) << c.what << ": " << BoxName(inputs[i]);
        for (const Box box : {Box::T, Box::TdTb, Box::Nmin, Box::Nmax})
            EXPECT_EQ(opened.text(box), typed.text(box)) << c.what << ": " << BoxName(box);
        EXPECT_EQ(opened.grid(), typed.grid()) << c.what;
        // Without a frequency the on-time has no bounds; typing kept the old ones.
        for (const Box box : {Box::VoltageOut, Box::Duty, Box::Ton})
            EXPECT_EQ(opened.toolTip(box),
                      box == Box::Ton && typed.inputs().FreqHz == 0 ? "" : typed.toolTip(box))
                << c.what << ": " << BoxName(box);
    }
}

// A figure too long for its box shows in E notation with as many digits as
// the box holds, and the design goes on with the value itself: a frequency of
// 0.000001 kHz makes the period 1000000000 µs and the duty factor of the
// example's 4.5 µs 0.000000005, one of 999999999 kHz a period of 0.00000100
// µs, a current of 1e-12 A a wire of 0.00000153 mm, an input voltage of 1 nV
// the bound of V out 0.0000000010 V. Before, each such key gave the numeric
// error and was taken back.
TEST(RegulatorState, AFigureTooLongForItsBoxShowsInENotation) {
    const struct {
        Edit edit;
        std::map<Box, std::string> boxes;
        Result result;
    } cases[] = {
        {{Box::Freq, "0.000001"},
         {{Box::Freq, "0.000001"},
          {Box::Period, "1.000E+09"},
          {Box::Ton, "4.50"},
          {Box::Duty, "5.000E-09"},
          {Box::TdTb, ""}},
         Result::Invalid},
        {{Box::Freq, "999999999"},
         {{Box::Period, "1.000E-06"}, {Box::Duty, "4500000"}, {Box::TdTb, ""}},
         Result::Invalid},
        {{Box::Freq, "1e30"},
         {{Box::Period, "1.000E-27"}, {Box::Duty, "4.500E+27"}},
         Result::Invalid},
        {{Box::Period, "0.0000001"},
         {{Box::Period, "0.0000001"}, {Box::Freq, "1.000E+10"}, {Box::Duty, "45000000"}},
         Result::Invalid},
        {{Box::Duty, "1e-30"}, {{Box::Ton, "1.000E-29"}, {Box::TdTb, ""}}, Result::Invalid},
        // dcu min = 1.197e-3 × (√(1e-12/2π))^0.921 m = 1.529e-6 mm, shown
        // "0.00000153"; Nmax is the voltage-time bound, about 13 000 turns.
        {{Box::Current, "1e-12"}, {{Box::Dcu, "1.530E-06"}, {Box::TdTb, "2.00"}}, Result::Designed},
        // A duty factor of 4.5 µs × 0.0001 Hz.
        {{Box::Freq, "0.0000001"}, {{Box::Duty, "5.000E-10"}}, Result::Invalid},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(BoxName(c.edit.box)) + " " + c.edit.text;
        RegulatorState s = Example();
        EXPECT_NO_THROW(s.Type(c.edit.box, c.edit.text)) << what;
        EXPECT_EQ(s.text(c.edit.box), c.edit.text) << what;
        for (const auto& [box, text] : c.boxes)
            EXPECT_EQ(s.text(box), text) << what << ": " << BoxName(box);
        EXPECT_EQ(ResultOf(s), c.result) << what;
    }
    // The worked-out values stay whole behind their boxes.
    RegulatorState s = Example();
    s.Type(Box::Freq, "0.000001");
    EXPECT_EQ(s.inputs().FreqHz, Val("0.000001") * 1000);
    EXPECT_EQ(s.inputs().CyclePeriod, 1 / s.inputs().FreqHz);
    EXPECT_EQ(s.inputs().DutyFactor, s.inputs().OnTime * s.inputs().FreqHz);
    // td + tb of 2500 s: 2500000000 µs.
    s.Type(Box::Freq, "0.0000001");
    s.Type(Box::Duty, "0.5");
    EXPECT_EQ(s.text(Box::TdTb), "2.500E+09");
    EXPECT_EQ(s.text(Box::Ton), "5.000E+09");

    // A tool tip's bound and the duty warning's ratio too: Vout/Vin =
    // 5 V / 1 nV = 5000000000, the on-time's bound 10 µs × 5e9.
    s = Example();
    s.Type(Box::Voltage, "1e-9");
    EXPECT_EQ(s.toolTip(Box::VoltageOut), "V out < 1.000E-09");
    EXPECT_EQ(s.toolTip(Box::Duty), "5.000E+09 < duty factor < 1");
    EXPECT_EQ(s.toolTip(Box::Ton), "5.000E+10 < t on < 10");
    EXPECT_EQ(s.dutyWarning().caption,
              "condition: Vout/Vin < duty factor < 1 does not apply (Vout/Vin=5.000E+09)");
}

// The numbers at the ends of a double typed into each input box, in the
// window as loaded (no design, so that only the frequency's laws overflow)
// and in the worked example: what typing takes, Open of its inputs takes as
// they are, each box showing the value it holds, and Open of what it shows
// gives the same boxes. Before, Open refused a duty factor, current, T
// ambient or ΔTmax of 1.5e308 up to the largest double: its one-digit text
// "2e+308" was tried first and read beyond a double.
TEST(RegulatorState, TheEndsOfADoubleOpenAsTyped) {
    const char* const texts[] = {"1.5e308", "1.7976931348623157e308", "4.9406564584124654e-324"};
    std::vector<std::string> refused;
    for (const bool example : {false, true})
        for (const test::InputBox& b : test::kInputBoxes)
            for (const char* text : texts) {
                const std::string what =
                    std::string(example ? "example, " : "loaded, ") + b.name + " " + text;
                RegulatorState typed = example ? Example() : Loaded();
                try {
                    typed.Type(BoxNamed(b.name), text);
                } catch (const NumericError&) {
                    // A law overflows: the worked example's with large
                    // voltages, currents and temperature rises.
                    if (!example)
                        refused.push_back(what);
                    continue;
                }
                // Every figure shown reads back, also the core temperature
                // of an ambient at the top of a double.
                for (int i = 0; i < kBoxCount; ++i) {
                    const std::string shown = typed.text(static_cast<Box>(i));
                    EXPECT_TRUE(shown.empty() || IsNumberText(shown))
                        << what << ": " << BoxName(static_cast<Box>(i)) << " " << shown;
                }
                RegulatorState first = Loaded();
                ASSERT_NO_THROW(first = Loaded().Opened(typed.ToroidIndex(), typed.inputs()))
                    << what;
                EXPECT_EQ(first.inputs(), typed.inputs()) << what;
                for (const test::InputBox& other : test::kInputBoxes)
                    EXPECT_EQ(test::InputBoxDisagreement(other, first.text(BoxNamed(other.name)),
                                                         first.inputs()),
                              "")
                        << what;
                EXPECT_EQ(first.grid(), typed.grid()) << what;
                const RegulatorState second = Loaded().Opened(first.ToroidIndex(), first.inputs());
                for (int i = 0; i < kBoxCount; ++i)
                    EXPECT_EQ(second.text(static_cast<Box>(i)), first.text(static_cast<Box>(i)))
                        << what << ": " << BoxName(static_cast<Box>(i));
            }
    // As loaded, only the frequency is refused: its largest numbers of
    // kilohertz are infinite hertz, and its smallest makes an infinite period.
    const std::vector<std::string> expected = {"loaded, txtFreq 1.5e308",
                                               "loaded, txtFreq 1.7976931348623157e308",
                                               "loaded, txtFreq 4.9406564584124654e-324"};
    EXPECT_EQ(refused, expected);
}

// Tcore of 1e308 + 1e308 K is no number: the edit is undone whole.
TEST(RegulatorState, AnEditThatCannotBeShownChangesNothing) {
    RegulatorState s = Loaded();
    s.Type(Box::DeltaTmax, "1e308");
    const RegulatorState before = s;
    EXPECT_THROW(s.Type(Box::Ta, "1e308"), NumericError);
    EXPECT_EQ(s.text(Box::Ta), "60");
    EXPECT_EQ(s.inputs(), before.inputs());
    EXPECT_EQ(s.text(Box::T), before.text(Box::T));
    EXPECT_FALSE(s.Updating());
}

} // namespace
} // namespace kelmora::regulator
