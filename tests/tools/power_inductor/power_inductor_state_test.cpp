// Guards the power inductor window's state without widgets: the shape, size and
// grade lists as the catalogue gives them (a grade wherever it stands in a
// size's list, a grade missing at a temperature, the user's grade kept across
// a list without grades), the dimensions as the boxes show them, µe at half
// its maximum and clamped to it, the chain run once per change, the "fix"
// boxes, the gap limited to the leg, non-finite values refused with the charts
// cleared, the stored graph and its twelve labels, and the point read-out.
#include "common/platform/guard.h"
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "tools/power_inductor/power_inductor_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace power_inductor_state_test {

using namespace kelmora;
using namespace kelmora::power_inductor;
using platform::Icon;

namespace {

// Gives each test a fresh catalogue opened from its own temporary directory and a state loaded
// from it. Members are built in declaration order, so services and dir exist before state is
// built, and state is destroyed first.
class PowerInductorStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalogue must be installed before load(), because load() fills the shape, size and
        // grade lists and runs the chain from the catalogue.
        catalogue::installShared(power_inductor::test::OpenFixtureCatalogue(dir));
        state.load();
    }
    // Uninstalls the shared catalogue before the fixture's temporary directory is removed, so no
    // later test can reach a catalogue whose files are gone.
    void TearDown() override { catalogue::installShared(nullptr); }

    // Gives only the texts of the recorded messages. Tests that also check icon or title read
    // services.messages.shown directly.
    QStringList messages() const { return services.messages.texts(); }
    // Picks a size by name through its index in the current list. A name that is not listed gives
    // -1, which is passed to clickSize unchanged.
    void chooseSize(const char* name) {
        state.clickSize(static_cast<int>(state.sizes().items.indexOf(QString::fromLatin1(name))));
    }
    void chooseGrade(const char* name) {
        state.clickGrade(static_cast<int>(state.grades().items.indexOf(QString::fromLatin1(name))));
    }

    // Records the messages the state shows instead of displaying them, so tests can count and
    // compare them.
    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
    PowerInductorState state;
};

TEST_F(PowerInductorStateTest, LoadListsShapesSizesAndGradesAndCalculatesOnce) {
    EXPECT_EQ(state.shapes().items, (QStringList{"E", "Planar E"})) << "not Ring, not Shapes";
    EXPECT_EQ(state.shapes().current, 0);
    EXPECT_EQ(state.sizes().items, (QStringList{"E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8"}));
    EXPECT_EQ(state.sizes().current, 0);
    EXPECT_EQ(state.grades().items, (QStringList{"MK21", "MK22"}));
    EXPECT_EQ(state.grades().current, 0);
    // Loading runs the chain exactly once; the lists it fills must not each trigger a run of their
    // own.
    EXPECT_EQ(state.calculations(), 1);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(" | ").toStdString();
    EXPECT_TRUE(state.loadDone());
    EXPECT_EQ(state.datasheetName(), QStringLiteral("E1.pdf"));

    // The boxes show the catalogue's dimensions to 0.01, and the calculation
    // takes them as shown: le 24.016 mm is 24.02 and 0.02402 m.
    const std::pair<Box, const char*> shown[] = {
        {Box::Leff, "24.02"}, {Box::Aeff, "40"}, {Box::Amin, "39"},   {Box::Lleg, "10.02"},
        {Box::Mui, "4100"},   {Box::Mue, "979"}, {Box::Al, "2048.5"}, {Box::Lg, "18.6"},
    };
    for (auto [box, text] : shown)
        EXPECT_EQ(state.boxText(box), QString::fromLatin1(text)) << boxName(box).toStdString();
    const Design& d = state.design();
    // These are exact comparisons. A value taken from the catalogue's unrounded 24.016 mm would
    // not equal 0.02402f.
    EXPECT_EQ(d.dims.effLength, 0.02402f);
    EXPECT_EQ(d.dims.effArea, 40e-6f);
    EXPECT_EQ(d.dims.legLength, 0.01002f);
    // µe max at the 6.3 µm minimum gap (1957.8468), and the load takes the exact
    // half of it (978.9234, shown as 979); AL 2048.5452 nH and the gap 18.5854 µm
    // follow from that half, not from the 979 its box shows (2048.7 nH).
    EXPECT_FLOAT_EQ(d.effPermMax, 1957.8468f);
    // Halving is exact in float, so the load's µe must equal half the maximum bit for bit.
    EXPECT_EQ(d.effPerm, 0.5f * d.effPermMax);
    EXPECT_FLOAT_EQ(d.effPerm, 978.9234f);
    // The tolerances are 0.0001 nH and 0.0001 µm, matching the four decimals of the figures above.
    EXPECT_NEAR(d.indFactor, 2048.5452e-9, 1e-13);
    EXPECT_NEAR(d.gapLength, 18.5854e-6, 1e-10);
    EXPECT_TRUE(d.hasCurve);
    // The first chart holds 1002 points after load. Its stored series stays empty until
    // clickStore.
    EXPECT_EQ(state.chart(0).current.size(), 1002u);
    EXPECT_TRUE(state.chart(0).stored.empty());
    EXPECT_EQ(state.curveNote(), QString());
    // No label of the stored graph has text before anything is stored.
    for (const QString& caption : state.storedParameters().captions)
        EXPECT_TRUE(caption.isEmpty());
}

TEST_F(PowerInductorStateTest, GradesFollowTheTemperatureAndTheUsersGradeStays) {
    chooseGrade("MK22");
    // The count is taken after MK22 is chosen, so only the temperature change is measured.
    const int before = state.calculations();
    state.chooseTemperature(Temperature::C100);
    EXPECT_EQ(state.grades().items, QStringList{"MK21"}) << "MK22 has no 100_ row";
    EXPECT_EQ(state.bhKey(), QStringLiteral("100_MK21"));
    EXPECT_EQ(state.calculations(), before + 1);

    // E1 has no grade at 140 °C, so the list empties and one exclamation message without a title
    // is shown.
    state.chooseTemperature(Temperature::C140);
    EXPECT_TRUE(state.grades().items.isEmpty());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text,
              QStringLiteral("This core is not available\r\nin calculable grades !!"));
    EXPECT_EQ(services.messages.shown[0].icon, Icon::Exclamation);
    EXPECT_EQ(services.messages.shown[0].title, QString());
    // No grade: no chain, and no curve of the previous grade on the charts.
    EXPECT_EQ(state.calculations(), before + 1);
    EXPECT_FALSE(state.design().hasCurve);
    EXPECT_TRUE(state.chart(state.currentTab()).current.empty());
    EXPECT_EQ(state.curveNote(), noGradeNote());

    // Re-clicking E1 at 140 °C happens before the recorder is cleared, so nothing from this click
    // or earlier steps is left when the later checks run.
    state.clickSize(0);
    services.messages.clear();
    state.chooseTemperature(Temperature::C25);
    // MK21 is restored because it was the grade in use at 100 °C, where MK22 had been dropped.
    EXPECT_EQ(state.grades().currentText(), QStringLiteral("MK21")) << "the grade last chosen";
    chooseGrade("MK22");
    // This round trip through an empty list must keep MK22, the grade the user chose, and bring
    // its curve back.
    state.chooseTemperature(Temperature::C140);
    state.chooseTemperature(Temperature::C25);
    EXPECT_EQ(state.grades().currentText(), QStringLiteral("MK22"))
        << "a list without grades does not lose the user's grade";
    EXPECT_TRUE(state.design().hasCurve);
    EXPECT_EQ(state.curveNote(), QString());
}

TEST_F(PowerInductorStateTest, GradeKeptAcrossTemperaturesWhereListed) {
    // Index 1 is Planar E, whose sizes and grades replace those of E.
    state.clickShape(1);
    EXPECT_EQ(state.sizes().items, (QStringList{"PE1", "PE2"}));
    EXPECT_EQ(state.grades().items, (QStringList{"MK21", "MK23"})) << "in BHmath order";
    chooseGrade("MK23");
    state.chooseTemperature(Temperature::C140);
    EXPECT_EQ(state.grades().items, QStringList{"MK23"});
    // MK23 is the only entry at 140 °C, so it sits at index 0.
    EXPECT_EQ(state.grades().current, 0);
    state.chooseTemperature(Temperature::C100);
    // Back at 100 °C, MK23 is found again by name rather than by the index it had at 140 °C.
    EXPECT_EQ(state.grades().currentText(), QStringLiteral("MK23"));
    EXPECT_EQ(state.bhKey(), QStringLiteral("100_MK23"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PowerInductorStateTest, GradeIsFoundWhereverItStandsInTheSizesList) {
    chooseSize("E2"); // "MK210,MK21": MK21 first occurs inside MK210
    // The list holds MK21 once, even though the size's grade text contains it first inside MK210.
    EXPECT_EQ(state.grades().items, QStringList{"MK21"});
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(PowerInductorStateTest, UserDefinedCoresListEveryGradeOfTheTemperature) {
    state.chooseCoreSource(CoreSource::UserDefined);
    // With user-defined cores the list is every grade of the temperature, regardless of the size's
    // grades. The four dimension boxes become editable, and shape, size and datasheet are hidden.
    EXPECT_EQ(state.grades().items, (QStringList{"MK21", "MK22", "MK23", "BAD"}));
    for (Box b : {Box::Leff, Box::Aeff, Box::Amin, Box::Lleg})
        EXPECT_TRUE(state.boxEnabled(b));
    EXPECT_FALSE(state.shapes().visible);
    EXPECT_FALSE(state.sizes().visible);
    EXPECT_FALSE(state.datasheetVisible());
    state.chooseTemperature(Temperature::C140);
    EXPECT_EQ(state.grades().items, QStringList{"MK23"});
    EXPECT_EQ(state.sizeGrades(), QStringLiteral("MK21,MK22")) << "the last size's list stays";

    // Back on the catalogue at 140 °C, E1 has no grade. This gives the not-available message,
    // locks the dimension boxes again and restores E1's catalogue dimensions.
    state.chooseCoreSource(CoreSource::Catalogue);
    EXPECT_TRUE(state.grades().items.isEmpty());
    EXPECT_EQ(messages(), QStringList{notAvailableMessage()});
    EXPECT_FALSE(state.boxEnabled(Box::Leff));
    EXPECT_TRUE(state.sizes().visible);
    EXPECT_EQ(state.boxText(Box::Leff), QStringLiteral("24.02"));
}

TEST_F(PowerInductorStateTest, ChainRunsOncePerChange) {
    struct Step {
        const char* change;
        std::function<void()> act;
        int runs;
    };
    // The steps run in order on one state, so each acts on what the previous step left. For
    // example, the grade click picks index 1 of Planar E's list.
    const Step steps[] = {
        {"size", [&] { state.clickSize(4); }, 1},
        {"shape", [&] { state.clickShape(1); }, 1},
        {"grade", [&] { state.clickGrade(1); }, 1},
        {"temperature", [&] { state.chooseTemperature(Temperature::C100); }, 1},
        {"core source", [&] { state.chooseCoreSource(CoreSource::UserDefined); }, 1},
        {"fix box", [&] { state.clickFixInductance(true); }, 0},
        {"gap box", [&] { state.clickEnableGap(true); }, 0},
        {"tab", [&] { state.clickTab(2); }, 0},
        {"store", [&] { state.clickStore(); }, 0},
    };
    for (const Step& s : steps) {
        const int before = state.calculations();
        // The fill count is read on the tab current before the step acts.
        const int fills = state.chartFills(state.currentTab());
        s.act();
        EXPECT_EQ(state.calculations() - before, s.runs) << s.change;
        // The fill count is checked only where the chain ran: each run must redraw the shown chart
        // once.
        if (s.runs) {
            EXPECT_EQ(state.chartFills(state.currentTab()) - fills, 1) << s.change;
        }
    }
}

TEST_F(PowerInductorStateTest, FixBoxesInterlock) {
    EXPECT_TRUE(state.fixPermeability());
    EXPECT_FALSE(state.fixInductance());
    EXPECT_TRUE(state.boxEnabled(Box::Mue)) << "both until the first click";
    EXPECT_TRUE(state.boxEnabled(Box::Al));
    EXPECT_FALSE(state.boxEnabled(Box::Lg));
    EXPECT_FALSE(state.boxEnabled(Box::Mui));
    // Holding inductance releases permeability and locks the AL box. The µe box stays editable so
    // µe can be varied with AL held.
    state.clickFixInductance(true);
    EXPECT_FALSE(state.fixPermeability());
    EXPECT_FALSE(state.boxEnabled(Box::Al));
    EXPECT_TRUE(state.boxEnabled(Box::Mue));
    // Unchecking inductance checks permeability again. Now the AL box is editable and the µe box
    // is locked, so exactly one of the two is held.
    state.clickFixInductance(false);
    EXPECT_TRUE(state.fixPermeability());
    EXPECT_TRUE(state.boxEnabled(Box::Al));
    EXPECT_FALSE(state.boxEnabled(Box::Mue));
    // The interlock also works the other way: unchecking permeability holds inductance.
    state.clickFixPermeability(false);
    EXPECT_TRUE(state.fixInductance());
    // The gap box alone decides whether the gap length can be typed.
    state.clickEnableGap(true);
    EXPECT_TRUE(state.boxEnabled(Box::Lg));
    state.clickEnableGap(false);
    EXPECT_FALSE(state.boxEnabled(Box::Lg));
}

TEST_F(PowerInductorStateTest, PermeabilityAboveItsMaximumIsSetToIt) {
    chooseSize("E6"); // µe 979 of E1 lies above the maximum of a 5 mm core
    const QString expected =
        QStringLiteral("The effective permeability exceeds maximum\r\n"
                       "in case of minimum parasitic gap of 6.3 \u00B5m!!"
                       "\r\n\nThe effective permeability is set to maximum !!");
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, expected);
    EXPECT_EQ(services.messages.shown[0].icon, Icon::Exclamation);
    const Design& d = state.design();
    // The clamp sets µe to the maximum exactly, and AL and the gap follow from that maximum.
    EXPECT_EQ(d.effPerm, d.effPermMax);
    EXPECT_EQ(state.boxText(Box::Mue), roundedText(d.effPermMax, 0));
    EXPECT_EQ(d.indFactor, ALFromPermeability(d.effPermMax, d.dims));
    // The tolerance is 0.001 µm around the 6.3 µm minimum gap.
    EXPECT_NEAR(d.gapLength, 6.3e-6, 1e-9) << "the gap of µe max is the minimum gap";
}

TEST_F(PowerInductorStateTest, WithALHeldPermeabilityFollowsTheDimensions) {
    chooseSize("E7");
    // E7's AL is kept before inductance is held, as the value that E5 must try to match.
    const float al = state.design().indFactor;
    state.clickFixInductance(true);
    chooseSize("E5"); // the small AL of the thin core needs µe 3.5 on the big one
    const Design& d = state.design();
    // That µe needs a gap longer than the 30 mm leg: the gap stops at the leg.
    EXPECT_EQ(messages(), QStringList{gapLimitedMessage()});
    // The gap is the leg length itself, a 32-bit real, which its box shows rounded.
    EXPECT_EQ(state.boxText(Box::Lg), QStringLiteral("30000"));
    // The leg length is stored as a float and only then widened, so the comparison uses the
    // widened 0.03f and not the double 0.03.
    EXPECT_EQ(d.gapLength, static_cast<double>(0.03f));
    EXPECT_EQ(d.effPerm, static_cast<float>(PermeabilityOfGap(0.03f, d.initialPerm, d.dims)));
    // The gap was cut short of what the held AL needed, so µe, and with it AL, ends up higher than
    // held.
    EXPECT_GT(d.indFactor, al);
    EXPECT_EQ(state.boxText(Box::Mue), roundedText(d.effPerm, 0));
    EXPECT_TRUE(d.hasCurve);
}

TEST_F(PowerInductorStateTest, NonFiniteValuesClearTheChartsWithAMessage) {
    for (const char* size : {"E3", "E4"}) {
        // E1 is re-chosen each pass so the next click is a real change, and its µi text is the
        // value the boxes must keep.
        chooseSize("E1");
        const QString mui = state.boxText(Box::Mui);
        services.messages.clear();
        chooseSize(size);
        // E3 computes cleanly with its first grade. For E3 the error comes only from choosing BAD,
        // while E4 fails on its own.
        if (QLatin1String(size) == QLatin1String("E3")) {
            EXPECT_TRUE(messages().isEmpty());
            chooseGrade("BAD"); // its lower power term has no value
        }
        ASSERT_EQ(services.messages.shown.size(), 1u) << size;
        EXPECT_EQ(services.messages.shown[0].text, platform::kCalculationError) << size;
        EXPECT_EQ(services.messages.shown[0].title, platform::kCalculationErrorTitle) << size;
        EXPECT_EQ(services.messages.shown[0].icon, Icon::Critical);
        EXPECT_FALSE(state.design().hasCurve) << size;
        EXPECT_TRUE(state.chart(state.currentTab()).current.empty()) << size;
        EXPECT_EQ(state.curveNote(), noCurveNote()) << size;
        EXPECT_EQ(state.boxText(Box::Mui), mui) << size << ": the boxes keep their values";
        // Every tab must hold only finite points, or none.
        for (int tab = 0; tab < kTabCount; ++tab) {
            state.clickTab(tab);
            for (const ChartPoint& p : state.chart(tab).current)
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
}

// A size whose dimensions no box can show is refused whole: the sizes list
// stays on the size before, with its boxes, grades and curve, and the chain
// does not run.
TEST_F(PowerInductorStateTest, DimensionNoBoxCanShowIsRefused) {
    state.clickShape(1);
    // The messages from the shape change are dropped, so only the refusal's message is counted.
    services.messages.clear();
    // Every box's text is saved to show that the refusal leaves all of them untouched.
    std::array<QString, kBoxCount> texts;
    for (int b = 0; b < kBoxCount; ++b)
        texts[static_cast<std::size_t>(b)] = state.boxText(static_cast<Box>(b));
    const QStringList grades = state.grades().items;
    const int calculations = state.calculations();
    state.clickSize(1); // PE2: an infinite le
    EXPECT_EQ(messages(), QStringList{platform::kCalculationError});
    EXPECT_EQ(state.sizes().currentText(), QStringLiteral("PE1"));
    for (int b = 0; b < kBoxCount; ++b)
        EXPECT_EQ(state.boxText(static_cast<Box>(b)), texts[static_cast<std::size_t>(b)]) << b;
    EXPECT_EQ(state.grades().items, grades);
    EXPECT_TRUE(state.design().hasCurve);
    EXPECT_EQ(state.calculations(), calculations);
    // After a refusal, choosing PE1 again still works and still has a curve.
    state.clickSize(0);
    EXPECT_TRUE(state.design().hasCurve);
}

TEST_F(PowerInductorStateTest, StoredGraphAndItsTwelveLabels) {
    state.clickStore();
    const StoredParameters& p = state.storedParameters();
    const char* const captions[12] = {"shape: ",
                                      "size: ",
                                      "material grade: ",
                                      "temperature: ",
                                      "effective length: ",
                                      "effective area: ",
                                      "minimum area: ",
                                      "window heigth: ",
                                      "initial permeability: ",
                                      "eff. permeability: ",
                                      "inductance factor: ",
                                      "Gap Length: "};
    const char* const values[12] = {"E",
                                    "E1",
                                    "MK21",
                                    "25 \u00B0C.",
                                    "24.02 mm",
                                    "40.00 mm\u00B2",
                                    "39.00 mm\u00B2",
                                    "10.02 mm",
                                    "4100",
                                    "979",
                                    "2048.5 nH",
                                    "18.6 \u00B5m"};
    // Captions and values are compared by index; the failure output gives the position of any
    // mismatch.
    for (std::size_t k = 0; k < 12; ++k) {
        EXPECT_EQ(p.captions[k], QString::fromUtf8(captions[k])) << k;
        EXPECT_EQ(p.values[k], QString::fromUtf8(values[k])) << k;
    }
    EXPECT_TRUE(state.storedCurve().stored);
    EXPECT_EQ(state.chart(0).stored, state.chart(0).current);

    // A new grade changes the current curve only.
    state.clickGrade(1);
    EXPECT_NE(state.chart(0).stored, state.chart(0).current);
    state.clickTab(3);
    // The stored series of tab 3 holds its own 249 points, taken when the store happened.
    EXPECT_EQ(state.chart(3).stored.size(), 249u);
    // The stored labels keep the stored grade, MK21, after the current grade changes.
    EXPECT_EQ(state.storedParameters().values[2], QStringLiteral("MK21"));

    state.chooseCoreSource(CoreSource::UserDefined);
    state.clickStore();
    // A store made with user-defined cores labels both shape and size as Userdefined.
    EXPECT_EQ(state.storedParameters().values[0], QStringLiteral("Userdefined"));
    EXPECT_EQ(state.storedParameters().values[1], QStringLiteral("Userdefined"));

    // Clearing removes only the stored graph and its labels; the current curves stay.
    state.clickClear();
    EXPECT_FALSE(state.storedCurve().stored);
    EXPECT_TRUE(state.chart(3).stored.empty());
    EXPECT_EQ(state.chart(3).current.size(), 249u);
    for (std::size_t k = 0; k < 12; ++k) {
        EXPECT_TRUE(state.storedParameters().captions[k].isEmpty());
        EXPECT_TRUE(state.storedParameters().values[k].isEmpty());
    }
}

TEST_F(PowerInductorStateTest, NoGraphToStoreWithoutACurve) {
    state.chooseTemperature(Temperature::C140); // E1 has no grade there
    // The message from the temperature change is dropped, so only the store's message remains.
    services.messages.clear();
    state.clickStore();
    EXPECT_EQ(messages(), QStringList{nothingToStoreMessage()});
    EXPECT_FALSE(state.storedCurve().stored);
}

TEST_F(PowerInductorStateTest, PointReadOut) {
    // The read-out drops a leading zero and keeps a trailing point: 0.5 shows as .5 and 12 as 12.
    EXPECT_EQ(selectedPointText(0.5, 12), QStringLiteral("Selected point: [.5,12.]"));
    for (int tab = 0; tab < kTabCount; ++tab) {
        state.clickTab(tab);
        // The point is read before selection, because selecting redraws the chart.
        const ChartPoint p = state.chart(tab).current[10];
        const int fills = state.chartFills(tab);
        // Series 0 is the current curve. Series 1, used below, reads the stored one, which is
        // empty here.
        state.selectPoint(tab, 0, 10);
        EXPECT_EQ(state.pointText(tab), selectedPointText(p.x, p.y)) << tab;
        // The loop, µ and AL charts are filled again after the read-out; I²L's is not.
        EXPECT_EQ(state.chartFills(tab) - fills, tab == 3 ? 0 : 1) << tab;
        // Blanking clears the read-out text of that tab.
        state.blankPoint(tab);
        EXPECT_TRUE(state.pointText(tab).isEmpty());
    }
    state.selectPoint(1, 1, 0); // nothing stored: no point to show
    EXPECT_TRUE(state.pointText(1).isEmpty());
}

// A box text is read as its leading number and converted to SI units: mm to m, mm² to m², nH to H,
// µm to m. µe has no unit.
TEST(ValueBoxes, BoxTextsReadAsTheirLeadingNumber) {
    const struct {
        Box box;
        const char* text;
        bool refused;
        double value;
    } cases[] = {
        {Box::Lleg, "", true, 0},
        {Box::Lleg, "   ", true, 0},
        {Box::Lleg, "12abc", false, 0.012},
        {Box::Lleg, "abc", false, 0},
        {Box::Leff, "", false, 0},
        {Box::Leff, "24.02", false, 0.02402},
        {Box::Aeff, "40 mm2", false, 40e-6},
        {Box::Al, "2048.5", false, 2048.5e-9},
        {Box::Lg, "6.3", false, 6.3e-6},
        {Box::Mue, "979", false, 979},
    };
    for (const auto& c : cases) {
        const BoxReading r = readBox(c.box, QString::fromLatin1(c.text));
        EXPECT_EQ(r.refused, c.refused) << c.text;
        // A message is present exactly when the text is refused.
        EXPECT_EQ(r.message.isEmpty(), !c.refused) << c.text;
        if (!c.refused) {
            EXPECT_DOUBLE_EQ(r.value, c.value) << c.text;
        }
    }
    // Of the boxes tried, only the leg length refuses empty text. Empty or non-numeric text in the
    // others reads as 0.
    EXPECT_EQ(readBox(Box::Lleg, "").message, emptyLegLengthMessage());
    // AL is shown in nH and the gap in µm, each to one decimal; le is shown in mm to two decimals.
    EXPECT_EQ(boxText(Box::Al, 2048.54518e-9), QStringLiteral("2048.5"));
    EXPECT_EQ(boxText(Box::Lg, 18.58537e-6), QStringLiteral("18.6"));
    EXPECT_EQ(boxText(Box::Leff, 0.0240249), QStringLiteral("24.02"));
}

} // namespace
} // namespace power_inductor_state_test
