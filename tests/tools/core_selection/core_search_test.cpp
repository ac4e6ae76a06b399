// Guards which candidates the search lists and in which order: the skips
// (creepage, grade not chosen, missing, not "power", no band), duplicates, ring
// cores, exclusive power bounds and the HK41 rewrite per family; a law that is
// not finite (an undefined fit) is a numeric error of the search, not a skip,
// while a swing or a gap that vanishes is no error.
#include "in_memory_source.h"
#include "tools/core_selection/throughput_laws.h"

#include "common/numbers/numeric_error.h"

#include <gtest/gtest.h>

namespace kelmora::coresel {
namespace {

models::LossFit fitFrom(double fMinHz, double fMaxHz, double cm) {
    models::LossFit fit;
    fit.bands[0] = {fMinHz, cm, 1.3, 2.6, 1e-4, 1.2e-2, 1.3};
    fit.bands[1] = {fMaxHz, cm, 1.3, 2.6, 1e-4, 1.2e-2, 1.3};
    fit.bands[2] = {fMaxHz, cm, 1.3, 2.6, 1e-4, 1.2e-2, 1.3};
    fit.freqMaxHz = fMaxHz;
    fit.bsatLimitT = 0.4;
    return fit;
}

CoreRow size(const char* code, const char* name, double bcf, const char* grades) {
    CoreRow c;
    c.shapeCode = code;
    c.size = name;
    c.leMm = 92;
    c.aeMm2 = 173;
    c.aminMm2 = 171;
    c.veffMm3 = 15900;
    c.bcfMm = bcf;
    c.hwMm = 8.5;
    c.lavMm = 60;
    c.gradeList = grades;
    return c;
}

CoreRow ringSize(const char* name, double innerMm, const char* grades) {
    CoreRow c;
    c.shapeCode = kRingShapeCode;
    c.size = name;
    c.leMm = 60;
    c.aeMm2 = 40;
    c.aminMm2 = 40;
    c.veffMm3 = 2400;
    c.outerDiameterMm = 25;
    c.innerDiameterMm = innerMm;
    c.heightMm = 10;
    c.gradeList = grades;
    return c;
}

class CoreSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        source.grades = {
            {"P1", "power", fitFrom(10000, 500000, 3.2)},
            {"NP", "Power", fitFrom(10000, 500000, 3.2)},  // type differs in case: not power
            {"NB", "power", fitFrom(200000, 500000, 3.2)}, // no band at 100 kHz
            {"P2", "power", fitFrom(10000, 500000, 5.0)},
            {"BAD", "power", fitFrom(10000, 500000, 3.2)},
            {"HK41", "power", fitFrom(10000, 500000, 3.2)},
        };
        source.grades[4].fit.bands[0].ct0 = -1; // CT(T) < 0: law undefined
        source.tables["E cores"] = {
            size("E", "E1", 10, "P1,P1,MISSING,NP,NB"),
            size("E", "E2", 1.5, "P1"), // Bcf equal to the creepage: skipped
            size("E", "E3", 10, "P2,P1"),
        };
        source.tables["ETD cores"] = {size("ETD", "ETD1", 12, "HK41")};
        source.tables["EC cores"] = {size("EC", "EC1", 10, "P1,BAD")};
        source.tables["Ring cores"] = {ringSize("R1", 10, "P1"), ringSize("R0", 0.5, "P1")};
        in.minPowerW = 0.001;
        in.maxPowerW = 1e9;
        in.fKHz = 100;
        in.tAmbC = 60;
        in.dTK = 40;
        in.creepageMm = 1.5;
        in.copperFill = 0.5;
        in.duty = 0.4;
        in.type = ConverterType::Forward;
    }

    std::vector<std::string> listed(const std::vector<CoreCandidate>& r) {
        std::vector<std::string> out;
        for (const CoreCandidate& c : r)
            out.push_back(c.shapeCode + "/" + c.size + "/" + c.grade);
        return out;
    }

    test::InMemorySource source;
    CoreSelectionInputs in;
    MuAmplitudeFn mu = [](const std::string& grade, double) {
        return grade == "P2" ? 0.0 : 2500.0;
    };
};

TEST_F(CoreSearchTest, ListsInFamilySizeGradeOrderWithSkips) {
    in.families[21] = true; // ring, ticked first
    in.families[0] = true;
    in.families[11] = true;
    const auto results = SearchCores(in, source, mu);
    const std::vector<std::string> expected = {"E/E1/P1", "E/E1/P1",       "E/E3/P2",
                                               "E/E3/P1", "ETD/ETD1/HK41", "TOROID/R1/P1"};
    EXPECT_EQ(listed(results), expected);
    ASSERT_EQ(source.rewrites.size(), 3u);
    EXPECT_EQ(source.rewrites[0], models::Hk41FitExponents(100));
    EXPECT_EQ(source.tablesRead, (std::vector<std::string>{"E cores", "ETD cores", "Ring cores"}));
    // The HK41 row was evaluated with the pair of the frequency.
    EXPECT_EQ(source.findGrade("HK41")->fit.bands[0].x, 0.0064);
}

TEST_F(CoreSearchTest, OneGradeSelectedListsOnlyThatGrade) {
    in.families[0] = true;
    in.ferrite = "P2";
    EXPECT_EQ(listed(SearchCores(in, source, mu)), (std::vector<std::string>{"E/E3/P2"}));
}

TEST_F(CoreSearchTest, FlybackSkipsUnknownAmplitudePermeability) {
    in.families[0] = true;
    in.type = ConverterType::Flyback;
    const auto results = SearchCores(in, source, mu);
    EXPECT_EQ(listed(results), (std::vector<std::string>{"E/E1/P1", "E/E1/P1", "E/E3/P1"}));
    for (const CoreCandidate& c : results) {
        EXPECT_GT(c.gmaxM, 0);
        EXPECT_LE(c.gapMm, c.gmaxM * 1000 + 0.005);
    }
}

TEST_F(CoreSearchTest, PowerBoundsAreExclusive) {
    in.families[0] = true;
    const auto all = SearchCores(in, source, mu);
    ASSERT_FALSE(all.empty());
    const double p = all.front().pthrW; // E1/P1, listed twice
    in.minPowerW = p;
    for (const CoreCandidate& c : SearchCores(in, source, mu))
        EXPECT_NE(c.pthrW, p);
    in.minPowerW = 0.001;
    in.maxPowerW = p;
    for (const CoreCandidate& c : SearchCores(in, source, mu))
        EXPECT_LT(c.pthrW, p);
    EXPECT_TRUE(PthrInRange(5, in));
    in.maxPowerW = 5;
    EXPECT_FALSE(PthrInRange(5, in));
}

// A rise so small that the swing comes out 0 passes no power in either
// converter, and a preferred gap near the smallest double fringes like none:
// a search with nothing listed, not a numeric error.
TEST_F(CoreSearchTest, VanishingRiseOrGapListsNothingOrAsWithoutGap) {
    in.families[0] = true;
    in.dTK = 1e-320;
    for (ConverterType type : {ConverterType::Forward, ConverterType::Flyback}) {
        in.type = type;
        EXPECT_TRUE(SearchCores(in, source, mu).empty());
    }
    in.dTK = 40;
    in.type = ConverterType::Flyback;
    in.preferredGapUm = 0;
    const auto closed = SearchCores(in, source, mu);
    ASSERT_FALSE(closed.empty());
    in.preferredGapUm = 1e-320;
    const auto tiny = SearchCores(in, source, mu);
    ASSERT_EQ(tiny.size(), closed.size());
    for (std::size_t i = 0; i < tiny.size(); ++i)
        EXPECT_DOUBLE_EQ(tiny[i].pthrW, closed[i].pthrW);
}

TEST_F(CoreSearchTest, UndefinedLawIsANumericErrorNotASkip) {
    in.families[4] = true; // EC: P1, then the grade whose CT(T) is negative
    for (ConverterType type : {ConverterType::Forward, ConverterType::Flyback}) {
        in.type = type;
        EXPECT_THROW(SearchCores(in, source, mu), NumericError);
    }
}

TEST(FirstListItem, SplitsAtTheFirstComma) {
    EXPECT_EQ(FirstListItem("A,B"), "A");
    EXPECT_EQ(FirstListItem("AB"), "AB");
    EXPECT_EQ(FirstListItem(",B"), "");
    EXPECT_EQ(FirstListItem(" A ,B"), " A ");
}

} // namespace
} // namespace kelmora::coresel
