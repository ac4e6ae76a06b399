// Guards the Go step's two designs: which size the temperature-iterated
// search ends on and in how many passes, the strict temperature and
// resistance limits, the gapped search's skip of sizes allowing µe ≤ 50, the
// stops with their messages, and the fixed-size design's faults mended here
// (a runaway shown as valid results, a fully wound ring without a build).
#include "five_sizes.h"
#include "tools/inductor/size_design.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelmora::inductor {
namespace {

class SizeSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        d.shapeName = "E cores";
        d.faceCount = 2;
        d.gapCount = 1;
        d.gappable = true;
        d.gapPosition = "middle";
        d.parGap = kPolishedFaceGap;
        d.bsat25 = 500;
        d.bsat100 = 400;
        d.curieTemp = 220;
        d.mui = 2000;
        d.sizes = SizeCursor(test::FiveSizeRows());
        wires = test::FixtureWires();
    }
    void ungapped(double tamb) {
        d.optimChoice = kWithoutAirgap;
        d.gapMode = 0;
        d.inductance = 8.2e-6;
        d.ratedCurrent = 2;
        d.tamb = tamb;
    }
    void gapped() {
        d.gapMode = 1;
        d.inductance = 4e-3;
        d.ratedCurrent = 1;
        d.tamb = 60;
    }
    ChokeDesign d;
    std::vector<Wire> wires;
};

TEST_F(SizeSearchTest, HotterSecondPassTakesTheNextSize) {
    ungapped(100);
    const DesignOutcome o = SearchCoreSize(d, wires);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.stop, DesignStop::None);
    EXPECT_EQ(o.passes, 2);
    EXPECT_EQ(d.minSizeName, "S2");
    EXPECT_EQ(d.sizeIndex, 0);
    EXPECT_EQ(d.sizeName, "S2");
    EXPECT_NEAR(d.tempOper, 100.92, 0.01);
    EXPECT_GT(d.bbias, 0);
}

TEST_F(SizeSearchTest, SameSizeInBothPassesWhenTheRiseChangesLittle) {
    ungapped(60);
    const DesignOutcome o = SearchCoreSize(d, wires);
    EXPECT_EQ(o.passes, 2);
    EXPECT_EQ(d.minSizeName, "S1");
    EXPECT_EQ(d.sizeName, "S1");
}

TEST_F(SizeSearchTest, TemperatureOrResistanceEqualToItsLimitRejectsTheSize) {
    ungapped(60);
    SearchCoreSize(d, wires);
    const double tempS1 = d.tempOper, rdcS1 = d.rdc;
    // S2 runs cooler than S1 but has the longer winding, so the larger sizes
    // take a temperature limit that S1 misses, not a resistance limit.
    struct Case {
        const char* what;
        double tmax, rdcMax;
        int status;
        const char* size;
        int index;
    } const cases[] = {
        {"Tmax just above S1's temperature", std::nextafter(tempS1, 200.0), 1e9, 0, "S1", 0},
        {"Tmax equal to it", tempS1, 1e9, 0, "S2", 1},
        {"RdcMax just above S1's resistance", 130, std::nextafter(rdcS1, 1.0), 0, "S1", 0},
        {"RdcMax equal to it", 130, rdcS1, -1, "S5", 5},
    };
    for (const Case& c : cases) {
        SetUp();
        ungapped(60);
        d.tmax = c.tmax;
        d.rdcMax = c.rdcMax;
        const DesignOutcome o = SearchCoreSize(d, wires);
        EXPECT_EQ(o.status, c.status) << c.what;
        EXPECT_EQ(d.minSizeName, "S1") << c.what;
        EXPECT_EQ(d.sizeName, c.size) << c.what;
        EXPECT_EQ(d.sizeIndex, c.index) << c.what;
    }
}

TEST_F(SizeSearchTest, GappedSearchSkipsSizesAllowingMueUpTo50WithoutCountingThem) {
    gapped();
    const DesignOutcome o = SearchCoreSize(d, wires);
    EXPECT_EQ(o.status, 0);
    // S1..S3 skipped; S4 is the minimum size but has no wire; S5 is designed.
    EXPECT_EQ(d.minSizeName, "S4");
    EXPECT_EQ(d.sizeName, "S5");
    EXPECT_EQ(d.sizeIndex, 1);
    EXPECT_EQ(o.passes, 4);
    EXPECT_GT(d.mue, 50);
    EXPECT_GT(d.totalGap, d.parasiticGap());
}

TEST_F(SizeSearchTest, EndOfTableNamesTheLastSizeRead) {
    gapped();
    d.inductance = 1; // no size allows µe above 50
    const DesignOutcome o = SearchCoreSize(d, wires);
    EXPECT_EQ(o.status, -1);
    EXPECT_EQ(o.stop, DesignStop::EndOfTable);
    EXPECT_EQ(o.message, "larger core size than S5 not available");
}

TEST_F(SizeSearchTest, SmallestWireTooThickStopsTheSearchWithItsDiameter) {
    ungapped(60);
    wires = {{5.5e-3, 5e-3}, {6.6e-3, 6e-3}};
    const DesignOutcome o = SearchCoreSize(d, wires);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.stop, DesignStop::WireTooThick);
    EXPECT_EQ(o.message, "wire diameter smaller than 5.000 mm not available !");
}

TEST_F(SizeSearchTest, FixedSizeDesignsTheCurrentRowWithoutLimits) {
    ungapped(60);
    d.tmax = 60.5; // S1 runs hotter: shown, not refused
    ASSERT_TRUE(d.sizes.findFirst("S3"));
    const DesignOutcome o = DesignFixedSize(d, wires);
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.stop, DesignStop::None);
    EXPECT_EQ(d.sizeName, "S3");
    EXPECT_EQ(d.sizes.position(), 2) << "the table stays on the designed row";
    EXPECT_GT(d.tempOper, 60);

    ASSERT_TRUE(d.sizes.findFirst("S1"));
    d.tmax = 60.5;
    DesignFixedSize(d, wires);
    EXPECT_GT(d.tempOper, d.tmax);
}

TEST_F(SizeSearchTest, FixedSizeStops) {
    struct Case {
        const char* what;
        void (*prepare)(ChokeDesign&);
        DesignStop stop;
        int status;
        const char* message;
    } const cases[] = {
        {"past the end of the table, as right after a type is chosen",
         [](ChokeDesign& s) { s.sizes.moveToEnd(); }, DesignStop::EndOfTable, -1,
         "larger core size than  not available"},
        {"no wire between dmin and dmax", [](ChokeDesign& s) { s.ratedCurrent = 20; },
         DesignStop::NoSolution, 0,
         "There is no solution for this core size\rChoose a larger or free (not fixed) core "
         "size"},
        {"thermal runaway: no results shown as valid",
         [](ChokeDesign& s) {
             s.ratedCurrent = 40;
             s.currentDensity = 1e9;
         },
         DesignStop::Runaway, 0,
         "The winding of this core size heats up without limit (thermal runaway)\rChoose a "
         "larger or free (not fixed) core size"},
    };
    for (const Case& c : cases) {
        SetUp();
        ungapped(60);
        d.sizeName.clear();
        c.prepare(d);
        const DesignOutcome o = DesignFixedSize(d, wires);
        EXPECT_EQ(o.stop, c.stop) << c.what;
        EXPECT_EQ(o.status, c.status) << c.what;
        EXPECT_EQ(o.message, c.message) << c.what;
    }
}

// A ring of ID 10 mm, fully wound at a fill of 200 %: the wire that fits
// leaves the build equation without a real root.
class FullyWoundRingTest : public ::testing::Test {
protected:
    void SetUp() override {
        d.shapeName = "RING cores";
        d.windingType = 1;
        d.fillFactor = 2;
        d.bsat25 = 500;
        d.bsat100 = 400;
        d.curieTemp = 220;
        d.mui = 2000;
        d.inductance = 1e-2; // 78 turns
        d.ratedCurrent = 0.1;
        SizeRow small;
        small.name = "R1";
        small.le = 0.06;
        small.ae = small.amin = 40e-6;
        small.ve = 2.4e-6;
        small.leg = small.od = 0.025;
        small.id = 0.01;
        small.h = 0.01;
        SizeRow large = small;
        large.name = "R2";
        large.ve = 2.5e-6;
        d.sizes = SizeCursor({small, large});
        wires = test::FixtureWires();
    }
    ChokeDesign d;
    std::vector<Wire> wires;
};

TEST_F(FullyWoundRingTest, NoBuildMeansNoWireForTheSize) {
    d.sizes.moveFirst();
    const DesignOutcome fixed = DesignFixedSize(d, wires);
    EXPECT_EQ(fixed.stop, DesignStop::NoSolution);
    EXPECT_TRUE(std::isfinite(d.wireLength));
    // The search goes on past every size without a build.
    const DesignOutcome search = SearchCoreSize(d, wires);
    EXPECT_EQ(search.stop, DesignStop::EndOfTable);
    EXPECT_EQ(search.message, "larger core size than R2 not available");
    // At a fill of 50 % the same ring is designed.
    d.fillFactor = 0.5;
    EXPECT_EQ(SearchCoreSize(d, wires).stop, DesignStop::None);
    EXPECT_EQ(d.sizeName, "R1");
}

} // namespace
} // namespace kelmora::inductor
