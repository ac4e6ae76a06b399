// Guards the seven input boxes of the power inductor window: each limit asks
// its own question in its own words, OK takes the limit and Cancel the value
// before, the checks follow one another (M7 then M8), and after every answer
// each value shown belongs to one design: no AL of a rejected dimension, no µe
// above its maximum as typing rounds it, no limit that limits nothing.
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "tools/power_inductor/limit_messages.h"
#include "tools/power_inductor/power_inductor_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace input_limits_test {

using namespace kelmora;
using namespace kelmora::power_inductor;
using platform::Answer;

namespace {

enum class Start {
    Catalogue,     ///< E1 as loaded: µe 978.92 (shown 979) held, µe and AL both enabled
    GapEnabled,    ///< the gap box enabled
    UserMue,       ///< user-defined E1 dimensions, µe held
    UserAL,        ///< user-defined E1 dimensions, AL held
    UserSmallArea, ///< user-defined E8: Ae 0.5 mm², below the typed limit
};

class InputLimitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue::installShared(power_inductor::test::OpenFixtureCatalogue(dir));
        state.load();
    }
    void TearDown() override { catalogue::installShared(nullptr); }

    void prepare(Start setup) {
        switch (setup) {
        case Start::Catalogue:
            break;
        case Start::GapEnabled:
            state.clickEnableGap(true);
            break;
        case Start::UserAL:
            state.clickFixInductance(true);
            [[fallthrough]];
        case Start::UserMue:
            state.chooseCoreSource(CoreSource::UserDefined);
            break;
        case Start::UserSmallArea:
            state.clickSize(static_cast<int>(state.sizes().items.indexOf("E8")));
            state.chooseCoreSource(CoreSource::UserDefined);
            break;
        }
        services.messages.clear();
    }
    void leave(Box box, const char* text) {
        state.typeBoxText(box, QString::fromUtf8(text));
        state.leaveBox(box);
    }
    QString text(Box box) const { return state.boxText(box); }

    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
    PowerInductorState state;
};

/// A box text and a value show the same to the box's rounding.
bool shows(Box box, const QString& text, double value) {
    return boxText(box, readBox(box, text).value) == boxText(box, value);
}

// Every shown value belongs to one design: µe max is that of the dimensions,
// µe lies at or below it (a typed µe at or below it as typing rounds it: 251
// passes for a maximum of 250.6), AL is that of µe, the gap gives µe, and each
// box shows its value.
void expectOneDesign(const PowerInductorState& s, const std::string& where) {
    const Design& d = s.design();
    EXPECT_EQ(d.effPermMax, static_cast<float>(PermeabilityOfGap(minGap(), d.initialPerm, d.dims)))
        << where;
    const bool typed = d.input == Box::Mue &&
                       static_cast<float>(readBox(Box::Mue, s.boxText(Box::Mue)).value) == d.effPerm;
    EXPECT_LE(d.effPerm, typed ? static_cast<float>(RoundTo(d.effPermMax, 0)) : d.effPermMax)
        << where;
    EXPECT_NEAR(d.indFactor, ALFromPermeability(d.effPerm, d.dims), 2e-6 * d.indFactor) << where;
    EXPECT_NEAR(PermeabilityOfGap(d.gapLength, d.initialPerm, d.dims), d.effPerm, 1e-4 * d.effPerm)
        << where;
    EXPECT_GE(RoundTo(1e6 * d.gapLength, 1), 6.3) << where << ": no gap below the minimum";
    const std::pair<Box, double> values[] = {
        {Box::Leff, d.dims.effLength}, {Box::Aeff, d.dims.effArea}, {Box::Amin, d.dims.minArea},
        {Box::Lleg, d.dims.legLength}, {Box::Mue, d.effPerm},       {Box::Al, d.indFactor},
        {Box::Lg, d.gapLength}};
    for (auto [box, value] : values)
        EXPECT_TRUE(shows(box, s.boxText(box), value))
            << where << ": " << boxName(box).toStdString() << " shows "
            << s.boxText(box).toStdString() << " for " << boxText(box, value).toStdString();
    EXPECT_TRUE(d.hasCurve) << where;
}

TEST(LimitMessages, TextsAsTheWindowShowsThem) {
    const char* const expected[kLimitMessageCount + 1] = {
        nullptr,
        "The effective length is excessive low !!\r\n\nProbably an accidental input!!\r\n\n"
        "OK will limit the effective length to 1 mm !!",
        "The minimum value of the effective length is limited.\r\n\n"
        "The induction factor exceeds maximum in case\r\nof minimum parasitic gap of 6.3 \u00B5m."
        "\r\n\nOK will limit the effective length to minimum value.",
        "The maximum value of the effective length is limited.\r\n\n"
        "The effective permeability exceeds maximum in case\r\nof minimum parasitic gap of 6.3 "
        "\u00B5m.\r\n\nOK will limit the effective length to maximum value.",
        "The effective area is excessive low !!\r\n\nProbably an accidental input!!\r\n\n"
        "OK will limit the effective area to 1 mm\u00B2.",
        "The maximum value of the effective area is limited.\r\n\n"
        "The induction factor exceeds maximum in case\r\nof minimum parasitic gap of 6.3 \u00B5m."
        "\r\n\nOK will limit the effective area to maximum value.",
        "The minimum value of the effective area is limited.\r\n\n"
        "The effective permeability exceeds maximum in case\r\nof minimum parasitic gap of 6.3 "
        "\u00B5m.\r\n\nOK will limit the effective area to minimum value.",
        "The minimum area exceeds the effective area!!\r\n\n"
        "The minimum area equalized to effective area!!",
        "The minimum area is excessive low !!\r\n\nProbably an accidental input!!\r\n\n"
        "OK will limit the minimum area to 1 mm\u00B2.",
        "The minimum value of the minimum area is limited.\r\n\n"
        "The induction factor exceeds maximum in case\r\nof minimum parasitic gap of 6.3 \u00B5m."
        "\r\n\nOK will limit the minimum area to minimum value.",
        "The maximum value of the minimum area is limited.\r\n\n"
        "The effective permeability exceeds maximum in case\r\nof minimum parasitic gap of 6.3 "
        "\u00B5m.\r\n\nOK will limit the minimum area to maximum value.",
        "The total leg length is excessive low !!\r\n\nProbably an accidental input!!\r\n\n"
        "OK will limit the total leg length to 1 mm !!",
        "The effective permeability is excessive low !!\r\n\nProbably an accidental input!!\r\n\n"
        "OK will limit the effective permeability to 5",
        "The effective permeability exceeded maximum\r\nin case of minimum parasitic gap of 6.3 "
        "\u00B5m!!\r\n\nOK will limit the effective permeability to maximum !!",
        "The required inductance factor needs an effective\r\n"
        "permeability which exceeds the initial permeability !!\r\n"
        "in case of minimum parasitic gap of 6.3 \u00B5m!!\r\n\n"
        "OK will limit the inductance factor and the effective \r\npermeability to maximum values "
        "!!",
        "The gap length is less than the \r\nminimum value for ground cores !!\r\n\n"
        "OK will limit the gap length to 6.3 \u00B5m!!",
        "The gap length exceeds the total leg length !!\r\n\n"
        "OK will limit the gap length to the total leg length.",
    };
    for (int id = 1; id <= kLimitMessageCount; ++id)
        EXPECT_EQ(limitMessage(id), QString::fromUtf8(expected[id])) << "M" << id;
}

// E1 as the catalogue gives it: le 24.02 mm, Ae 40 mm², Amin 39 mm², leg 10.02 mm,
// µi 4100. From the laws by hand: µe max 1957.8468 at the 6.3 µm gap (RoundTo 1958),
// the load's µe 978.9234 (the exact half, shown 979) with AL 2048.5452 nH (shown 2048.5) and the
// gap 18.585 µm; µe 1958 typed gives AL 4097.4 nH and the gap 6.299 µm, µe max AL 4097.1 nH;
// AL 1000 nH needs µe 477.86. With µe held, µe max falls below it for le 5 mm, Ae 200 mm² or Amin
// 10 mm²; with AL held, µe rises above it for le 100 mm or Ae 10 mm², and Amin 10 mm² lowers the
// maximum.
TEST_F(InputLimitsTest, EachLimitAsksItsQuestionAndTheAnswerTakesEffect) {
    struct Case {
        const char* name;
        Start setup;
        Box box;
        const char* typed;
        std::vector<Answer> answers;
        std::vector<int> questions;
        std::vector<std::pair<Box, const char*>> shown;
    };
    const auto A = Answer::Ok;
    const auto C = Answer::Cancel;
    const Case cases[] = {
        {"µe left unchanged", Start::Catalogue, Box::Mue, "979", {}, {}, {{Box::Mue, "979"}}},
        {"µe 5 passes", Start::Catalogue, Box::Mue, "5", {}, {}, {{Box::Mue, "5"}}},
        {"µe 4.9 OK", Start::Catalogue, Box::Mue, "4.9", {A}, {12}, {{Box::Mue, "5"}}},
        {"µe 4.9 Cancel", Start::Catalogue, Box::Mue, "4.9", {C}, {12}, {{Box::Mue, "979"}}},
        {"µe 2500 OK",
         Start::Catalogue,
         Box::Mue,
         "2500",
         {A},
         {13},
         {{Box::Mue, "1958"}, {Box::Al, "4097.1"}, {Box::Lg, "6.3"}}},
        {"µe 2500 Cancel",
         Start::Catalogue,
         Box::Mue,
         "2500",
         {C},
         {13},
         {{Box::Mue, "979"}, {Box::Al, "2048.5"}}},
        // 1958 rounds to the maximum and passes; it is used as typed.
        {"µe 1958 passes",
         Start::Catalogue,
         Box::Mue,
         "1958",
         {},
         {},
         {{Box::Mue, "1958"}, {Box::Al, "4097.4"}, {Box::Lg, "6.3"}}},
        {"µe 1959", Start::Catalogue, Box::Mue, "1959", {A}, {13}, {{Box::Mue, "1958"}}},
        {"AL 1000",
         Start::Catalogue,
         Box::Al,
         "1000",
         {},
         {},
         {{Box::Mue, "478"}, {Box::Al, "1000"}}},
        {"AL 0 Cancel",
         Start::Catalogue,
         Box::Al,
         "0",
         {C},
         {14},
         {{Box::Al, "2048.5"}, {Box::Mue, "979"}}},
        {"AL empty OK",
         Start::Catalogue,
         Box::Al,
         "",
         {A},
         {14},
         {{Box::Al, "4097.1"}, {Box::Mue, "1958"}}},
        {"AL 5000 OK", Start::Catalogue, Box::Al, "5000", {A}, {14}, {{Box::Al, "4097.1"}}},
        // µe = AL·le/(Ae·µ0) = 4.8e39 for 1e40 nH, beyond every 32-bit real.
        {"AL whose µe no 32-bit real holds",
         Start::Catalogue,
         Box::Al,
         "1e40",
         {A},
         {14},
         {{Box::Al, "4097.1"}, {Box::Mue, "1958"}}},
        {"µe beyond a 32-bit real",
         Start::Catalogue,
         Box::Mue,
         "1e39",
         {A},
         {13},
         {{Box::Mue, "1958"}}},
        {"gap 6.3 passes",
         Start::GapEnabled,
         Box::Lg,
         "6.3",
         {},
         {},
         {{Box::Lg, "6.3"}, {Box::Mue, "1958"}}},
        {"gap 6.2 OK", Start::GapEnabled, Box::Lg, "6.2", {A}, {15}, {{Box::Lg, "6.3"}}},
        {"gap 6.2 Cancel", Start::GapEnabled, Box::Lg, "6.2", {C}, {15}, {{Box::Lg, "18.6"}}},
        {"gap above the leg", Start::GapEnabled, Box::Lg, "20000", {A}, {16}, {{Box::Lg, "10020"}}},
        {"typed gap stays as typed",
         Start::GapEnabled,
         Box::Lg,
         "25.04",
         {},
         {},
         {{Box::Lg, "25.04"}}},
        {"le 1 passes its own limit",
         Start::UserMue,
         Box::Leff,
         "1",
         {C},
         {2},
         {{Box::Leff, "24.02"}}},
        {"le 0.99 Cancel", Start::UserMue, Box::Leff, "0.99", {C}, {1}, {{Box::Leff, "24.02"}}},
        {"le typed is not rounded",
         Start::UserMue,
         Box::Leff,
         "30.005",
         {},
         {},
         {{Box::Leff, "30.005"}}},
        {"le 5 Cancel",
         Start::UserMue,
         Box::Leff,
         "5",
         {C},
         {2},
         {{Box::Leff, "24.02"}, {Box::Al, "2048.5"}}},
        {"le 5 OK", Start::UserMue, Box::Leff, "5", {A}, {2}, {{Box::Leff, "8.25"}}},
        {"le 100 OK, AL held",
         Start::UserAL,
         Box::Leff,
         "100",
         {A},
         {3},
         {{Box::Leff, "74.32"}, {Box::Al, "2048.5"}}},
        {"le 100 Cancel, AL held",
         Start::UserAL,
         Box::Leff,
         "100",
         {C},
         {3},
         {{Box::Leff, "24.02"}, {Box::Mue, "979"}}},
        {"Ae 0.5 OK", Start::UserMue, Box::Aeff, "0.5", {A}, {4}, {{Box::Aeff, "1"}}},
        {"Ae 200 OK", Start::UserMue, Box::Aeff, "200", {A}, {5}, {}},
        {"Ae 10 OK, AL held", Start::UserAL, Box::Aeff, "10", {A}, {6}, {{Box::Al, "2048.5"}}},
        {"Amin above Ae", Start::UserMue, Box::Amin, "50", {}, {7}, {{Box::Amin, "40"}}},
        {"Amin above a small Ae",
         Start::UserSmallArea,
         Box::Amin,
         "2",
         {A, A},
         {7, 8},
         {{Box::Amin, "1"}}},
        {"Amin 10 OK", Start::UserMue, Box::Amin, "10", {A}, {9}, {{Box::Amin, "13.39"}}},
        {"Amin 10 OK, AL held",
         Start::UserAL,
         Box::Amin,
         "10",
         {A},
         {10},
         {{Box::Amin, "13.39"}, {Box::Al, "2048.5"}}},
        {"leg 0.5 OK", Start::UserMue, Box::Lleg, "0.5", {A}, {11}, {{Box::Lleg, "1"}}},
    };
    for (const Case& c : cases) {
        state = PowerInductorState();
        state.load();
        prepare(c.setup);
        services.messages.script.assign(c.answers.begin(), c.answers.end());
        leave(c.box, c.typed);
        std::vector<QString> texts;
        for (int id : c.questions)
            texts.push_back(limitMessage(id));
        ASSERT_EQ(services.messages.shown.size(), c.questions.size()) << c.name;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(services.messages.shown[i].text, texts[i]) << c.name;
            EXPECT_EQ(services.messages.shown[i].icon, platform::Icon::Exclamation) << c.name;
            EXPECT_EQ(services.messages.shown[i].title, QString()) << c.name;
            EXPECT_EQ(services.messages.shown[i].buttons,
                      c.questions[i] == 7 ? platform::Buttons::Ok : platform::Buttons::OkCancel)
                << c.name;
        }
        for (auto [box, shown] : c.shown)
            EXPECT_EQ(text(box), QString::fromUtf8(shown))
                << c.name << ": " << boxName(box).toStdString();
        expectOneDesign(state, c.name);
    }
}

TEST_F(InputLimitsTest, CancelPutsTheDesignBackAsItWas) {
    const Design before = state.design();
    const int calculations = state.calculations();
    services.messages.script = {Answer::Cancel};
    leave(Box::Al, "0");
    const Design& d = state.design();
    EXPECT_EQ(d.effPerm, before.effPerm);
    EXPECT_EQ(d.indFactor, before.indFactor);
    EXPECT_EQ(d.gapLength, before.gapLength);
    EXPECT_EQ(d.curves.curveMu, before.curves.curveMu) << "the chain computes as before the edit";
    EXPECT_EQ(state.calculations(), calculations) << "no box runs the grade's chain";
}

// The held µe reached exactly at the minimum gap: le = µe·µi·Ae·g / (Amin·F·(µi − µe)),
// which for E1's µe 978.9234 gives 8.2431 mm; its box shows 8.25 mm, the nearest length
// to 0.01 mm that keeps µe within its maximum, and the calculation uses 8.25 mm.
TEST_F(InputLimitsTest, ShortLengthTakesTheLengthOfTheHeldPermeability) {
    prepare(Start::UserMue);
    const float mue = state.design().effPerm;
    leave(Box::Leff, "5");
    const Design& d = state.design();
    EXPECT_EQ(d.dims.effLength, static_cast<float>(8.25e-3));
    EXPECT_EQ(d.effPerm, mue) << "µe is held";
    EXPECT_EQ(text(Box::Al), boxText(Box::Al, ALFromPermeability(mue, d.dims)))
        << "AL of the corrected length, not of the typed one";
    EXPECT_LT(
        static_cast<float>(PermeabilityOfGap(
            minGap(), d.initialPerm, {8.24e-3f, d.dims.effArea, d.dims.minArea, d.dims.legLength})),
        mue)
        << "8.24 mm would not reach the held µe";
    // Leaving the box again as it stands asks nothing.
    services.messages.clear();
    state.leaveBox(Box::Leff);
    EXPECT_TRUE(services.messages.shown.empty());
}

// With AL held, the length where AL·le/(Ae·µ0) meets µe max:
// le = µi·(Ae·µ0/AL − Ae·g/(F·Amin)) = 74.3212 mm for the held AL of 2048.5452 nH
// (its box shows 2048.5), shown and used as 74.32 mm.
TEST_F(InputLimitsTest, LongLengthWithALHeldLimitsTheLength) {
    prepare(Start::UserAL);
    const float al = state.design().indFactor;
    leave(Box::Leff, "100");
    const Design& d = state.design();
    EXPECT_EQ(d.dims.effLength, static_cast<float>(74.32e-3));
    EXPECT_EQ(d.indFactor, al) << "AL is held as the design holds it, not as its box shows it";
    EXPECT_EQ(d.effPerm, PermeabilityFromAL(al, d.dims));
}

// Typing in a box while another box's typing is unchecked (its focus never
// left it, as in a window that was not active) checks that one first: a
// minimum area above the effective area asks M7 and takes the effective area,
// instead of standing in its box, and in the saved file, beside a design made
// without it.
TEST_F(InputLimitsTest, TypingInAnotherBoxChecksTheFirstOne) {
    prepare(Start::UserAL);
    state.typeBoxText(Box::Amin, QStringLiteral("32767[x]"));
    EXPECT_TRUE(services.messages.shown.empty());
    state.typeBoxText(Box::Leff, QStringLiteral("30"));
    EXPECT_EQ(services.messages.texts(), QStringList{limitMessage(7)});
    EXPECT_EQ(text(Box::Amin), QStringLiteral("40"));
    EXPECT_EQ(state.design().dims.minArea, state.design().dims.effArea);
    EXPECT_EQ(state.typingBox(), Box::Leff);
    EXPECT_EQ(text(Box::Leff), QStringLiteral("30"));
    state.leaveBox(Box::Leff);
    expectOneDesign(state, "both boxes left");
}

TEST_F(InputLimitsTest, ShorterLegLowersTheMaximumWithItsMessage) {
    prepare(Start::UserMue);
    leave(Box::Mue, "1958"); // at the maximum of the 10.02 mm leg
    services.messages.clear();
    leave(Box::Lleg, "2");
    EXPECT_EQ(services.messages.texts(), QStringList{permeabilityMaximumMessage()});
    expectOneDesign(state, "leg 2 mm");
}

TEST_F(InputLimitsTest, EmptyLegBoxIsRefusedAndKeepsItsValue) {
    prepare(Start::UserMue);
    const int calculations = state.calculations();
    leave(Box::Lleg, "");
    EXPECT_EQ(services.messages.texts(), QStringList{emptyLegLengthMessage()});
    EXPECT_EQ(text(Box::Lleg), QStringLiteral("10.02"));
    EXPECT_EQ(state.calculations(), calculations);
}

TEST_F(InputLimitsTest, DisabledBoxesTakeNoValue) {
    // Catalogue cores: the dimensions are outputs.
    leave(Box::Leff, "5");
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(state.design().dims.effLength, 0.02402f);
}

TEST_F(InputLimitsTest, TypedValuesWithoutAGradeWaitForOne) {
    state.chooseTemperature(Temperature::C140); // E1 lists no grade at 140 °C
    services.messages.clear();
    leave(Box::Mue, "500");
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_FALSE(state.design().hasCurve) << "no curve of the previous grade";
    EXPECT_EQ(state.curveNote(), noGradeNote());
    state.chooseTemperature(Temperature::C25);
    EXPECT_EQ(state.design().effPerm, 500.0f) << "the typed µe is kept for the grade";
    expectOneDesign(state, "back at 25 °C");
}

} // namespace
} // namespace input_limits_test
