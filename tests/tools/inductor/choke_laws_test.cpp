// Guards the inductor's laws against wrong constants, wrong branches and
// off-by-one limits: every expected value below is worked out by hand from
// the laws (µ0 = 1.256637e-6, π = 3.1415927), never taken from the code.
#include "tools/inductor/choke_design.h"
#include "tools/inductor/winding_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kelmora::inductor {
namespace {

void expectClose(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::fabs(expected)) << what;
}

ChokeDesign grade500_400() {
    ChokeDesign d;
    d.bsat25 = 500;
    d.bsat100 = 400;
    d.curieTemp = 220;
    return d;
}

TEST(ChokeLaws, SaturationFollowsTheGradeLineByLine) {
    const ChokeDesign d = grade500_400();
    struct Row {
        double t, mt;
    } const rows[] = {
        {0, 500},    // up to 25 °C: Bsat25
        {25, 500},   //
        {62.5, 450}, // (37.5·500 + 37.5·400)/75: the mean
        {100, 400},  // Bsat100
        {160, 200},  // (220 − 160)·400/120
        {220, 0},    // at the Curie temperature
        {230, 0},    // above it
    };
    for (const Row& r : rows)
        EXPECT_EQ(BsatAtTemp(d, r.t), r.mt) << r.t << " °C";
}

TEST(ChokeLaws, MagnetisingShareOfAChokeByPermeability) {
    struct Row {
        int type;
        double mui, k;
    } const rows[] = {{0, 100, 1},     {0, 6000, 1},     {1, 199.9, 0.06}, {1, 200, 0.04},
                      {1, 499, 0.04},  {1, 500, 0.03},   {1, 999, 0.03},   {1, 1000, 0.02},
                      {1, 2499, 0.02}, {1, 2500, 0.015}, {1, 4999, 0.015}, {1, 5000, 0.01},
                      {1, 10000, 0.01}};
    for (const Row& r : rows)
        EXPECT_EQ(CurrentFactor(r.type, r.mui), r.k) << r.type << " " << r.mui;
}

TEST(ChokeLaws, TurnsAreTheIntegerPartPlusOneUpTo32767) {
    struct Row {
        double l, al;
        int turns;
    } const rows[] = {
        {100.0 / 1048576, 1.0 / 1048576, 11},    // √(L/AL) exactly 10
        {99.8001 / 1048576, 1.0 / 1048576, 10},  // 9.99
        {32766.5 * 32766.5 * 1e-9, 1e-9, 32767}, // 32766.5 → 32766 + 1
        {32767.0 * 32767.0 * 1e-9, 1e-9, 32767}, // 32767 itself
        {32768.0 * 32768.0 * 1e-9, 1e-9, 32767}, // above 32767²
        {1e6, 1e-12, 32767},                     // far above
    };
    for (const Row& r : rows) {
        ChokeDesign d;
        d.inductance = r.l;
        d.alValue = r.al;
        CalcTurns(d);
        EXPECT_EQ(d.turns, r.turns) << r.l / r.al;
    }
    ChokeDesign d;
    d.turns = 123;
    d.inductance = 1e-3;
    d.alValue = 0;
    CalcTurns(d);
    EXPECT_EQ(d.turns, 123) << "AL = 0 keeps the turns";
}

TEST(ChokeLaws, VolumePermeabilityAlWireAndBias) {
    ChokeDesign d;
    d.mui = 2000;
    d.ratedCurrent = 1;
    d.inductance = 1e-3;
    // µ·µ0·I²·L/Bs² = 2000·1.256637e-6·1e-3/0.16
    expectClose(CalcRequiredVolume(d, 2000, 0.4), 1.57079625e-5, "required volume");
    // m = Bs²·Ve/(µ0·I²·L) = 0.16·1e-5/1.256637e-9, within 1..µi
    d.coreVe = 1e-5;
    expectClose(CalcMaxPermeability(d, 0.4), 1273.2396069827644, "largest µe");
    d.mui = 1000;
    EXPECT_EQ(CalcMaxPermeability(d, 0.4), 1000) << "capped at µi";
    d.coreVe = 1e-9;
    EXPECT_EQ(CalcMaxPermeability(d, 0.4), 1) << "at least 1";
    // µ·µ0·Ae/le = 1000·1.256637e-6·1e-4/0.1
    expectClose(CalcAL(1000, 1e-4, 0.1), 1.256637e-6, "AL");
    // √(4·I/(π·J)) with 8 A/mm²
    expectClose(CalcMinWireDiam(d), 3.9894227745467995e-4, "thinnest wire");

    // µe·µ0·N·I/le with the full current of a choke.
    ChokeDesign b;
    b.chokeType = kCommonModeChoke;
    b.mue = 100;
    b.turns = 50;
    b.ratedCurrent = 2;
    b.coreLe = 0.05;
    EXPECT_EQ(CalcBbias(b), 0);
    expectClose(b.bbias, 0.2513274, "Bbias");
    b.coreLe = 0;
    b.bbias = 7;
    EXPECT_EQ(CalcBbias(b), -1);
    EXPECT_EQ(b.bbias, 7);
}

TEST(ChokeLaws, ChokeNeedsTheSquareOfItsShareOfTheInductorsVolume) {
    ChokeDesign inductor;
    inductor.mui = 2500;
    inductor.ratedCurrent = 3;
    inductor.inductance = 2e-3;
    ChokeDesign choke = inductor;
    choke.chokeType = kCommonModeChoke; // k = 0.015 at µi 2500
    expectClose(CalcRequiredVolume(choke, 1800, 0.35),
                0.015 * 0.015 * CalcRequiredVolume(inductor, 1800, 0.35), "k² of the volume");
}

TEST(ChokeLaws, WindingTemperatureAndItsRunawayBound) {
    // Ve 1 cm³ (Rth = 53 K/W), 10 m of 0.5 mm copper, 1 A, Tamb 60 °C:
    // R20 = 10·1.75e-8/(π·0.5e-3²/4) = 0.89126767 Ω = P20 at 1 A,
    // q = 1 − 0.89126767·0.00393·53 = 0.81435786,
    // P = (1 + 0.00393·40)·P20/q = 1.2664886 W, Rdc = P/I²,
    // T = (P20·53·0.9214 + 60)/q = 127.12390 °C.
    ChokeDesign d;
    d.coreVe = 1e-6;
    d.wireLength = 10;
    d.wireCopper = 0.5e-3;
    d.ratedCurrent = 1;
    d.tamb = 60;
    expectClose(WindingThermalRes(d.coreVe), 53, "Rth of 1 cm³");
    CalcWindingTemp(d);
    EXPECT_FALSE(d.runaway);
    expectClose(d.dissipation, 1.2664886035139336, "dissipation");
    expectClose(d.rdc, 1.2664886035139336, "Rdc");
    expectClose(d.tempOper, 127.12389598623847, "temperature");
    // The equilibrium it solves: T = Tamb + Rth·P20·(1 + 0.00393·(T − 20)).
    expectClose(60 + 53 * 0.8912676681480702 * (1 + 0.00393 * (d.tempOper - 20)), d.tempOper,
                "equilibrium");

    // Two windings carry the current: twice P20, Rdc still of one winding.
    ChokeDesign c = d;
    c.chokeType = kCommonModeChoke;
    CalcWindingTemp(c);
    expectClose(c.tempOper, 233.8874051618983, "choke temperature");
    expectClose(c.rdc, c.dissipation / 2, "Rdc of one winding");

    // No equilibrium once P20·0.00393·53 reaches 1: I² ≥ 5.3867079, I ≥ 2.3209282 A.
    ChokeDesign below = d;
    below.ratedCurrent = 2.3209;
    CalcWindingTemp(below);
    EXPECT_FALSE(below.runaway);
    EXPECT_GT(below.tempOper, 1000);
    ChokeDesign above = d;
    above.ratedCurrent = 2.321;
    CalcWindingTemp(above);
    EXPECT_TRUE(above.runaway);
    EXPECT_EQ(above.tempOper, d.tempOper) << "results keep their values";
    EXPECT_EQ(above.rdc, d.rdc);
    EXPECT_EQ(above.dissipation, d.dissipation);
}

TEST(ChokeLaws, LargestWireOfEachWindingSpace) {
    ChokeDesign ring;
    ring.turns = 20;
    // (π·ID − (c+1)·s)/((c+1)·N + π) with ID 10 mm
    expectClose(ToroidSingleLayerDiam(ring, 0.01), 0.001357552498968664, "single layer");
    ChokeDesign ringChoke = ring;
    ringChoke.chokeType = kCommonModeChoke;
    ringChoke.insulSpacing = 0.001; // (0.031415927 − 0.002)/(40 + π)
    expectClose(ToroidSingleLayerDiam(ringChoke, 0.01), 0.0006818461062518908, "single, choke");
    ringChoke.insulSpacing = 0.016; // (c+1)·s above π·ID: no room
    EXPECT_EQ(ToroidSingleLayerDiam(ringChoke, 0.01), 0);

    // a = ID²·(9.4247781/16)/(c+1) − s·ID/4; √(a·f/N·4/π) ≈ ID·√(3/160) for an inductor.
    expectClose(ToroidFullWoundDiam(ring, 0.0025, 0.5, 0.01), 0.0013693063937629153, "fully wound");
    ringChoke.insulSpacing = 0.001; // a = 2.9452e-5 − 2.5e-6
    expectClose(ToroidFullWoundDiam(ringChoke, 0.0025, 0.5, 0.01), 0.0009262410753306272,
                "fully wound, choke");
    ringChoke.insulSpacing = 0.02;
    EXPECT_EQ(ToroidFullWoundDiam(ringChoke, 0.0025, 0.5, 0.01), 0) << "negative area gives 0";

    ChokeDesign former;
    former.chokeType = kCommonModeChoke;
    former.insulSpacing = 0.001;
    former.turns = 50;
    former.windHeight = 0.005;
    // one section: b = (hw − s)·Bcf/2 = 2e-5 m²; √(b·0.5/50·4/π)
    expectClose(CoilFormerWireDiam(former, 0.5, 0.01), 0.0005046265006766519, "1 section");
    // two sections: b = hw·(Bcf − s)/2 = 2.25e-5 m²
    former.windingType = 1;
    expectClose(CoilFormerWireDiam(former, 0.5, 0.01), 0.0005352372308923477, "2 sections");
    former.insulSpacing = 0.01; // c·s ≥ Bcf
    EXPECT_EQ(CoilFormerWireDiam(former, 0.5, 0.01), 0);
    former.windingType = 0;
    former.insulSpacing = 0.005; // c·s ≥ hw
    EXPECT_EQ(CoilFormerWireDiam(former, 0.5, 0.01), 0);
}

TEST(ChokeLaws, WireLengthOfEachWinding) {
    // Ring OD 20, ID 10, H 5 mm; wire 0.5 mm over the enamel.
    ChokeDesign d;
    d.wireOuter = 0.5e-3;
    d.turns = 20;
    // X = 10 + 10 + π·0.5 mm, pitch = 30π/2/20 mm: 20·√(X² + pitch²)
    EXPECT_EQ(WindingLengthToroidSingle(d, 0.02, 0.01, 0.005), 0);
    expectClose(d.wireLength, 0.4339819847932922, "single layer");
    ChokeDesign c = d;
    c.chokeType = kCommonModeChoke;
    c.insulSpacing = 0.001; // pitch = (30π/4 − 1)/20 mm
    WindingLengthToroidSingle(c, 0.02, 0.01, 0.005);
    expectClose(c.wireLength, 0.432005490060871, "single layer, choke");

    // Fully wound, 200 turns, f 0.5: the build h = 0.66987 mm (above the wire).
    d.turns = 200;
    EXPECT_EQ(WindingLengthToroidFull(d, 0.5, 0.02, 0.01, 0.005), 0);
    expectClose(d.wireLength, 4.423748857960371, "fully wound");
    // 20 turns build 0.063 mm, less than the wire: one layer at a lower fill.
    d.turns = 20;
    WindingLengthToroidFull(d, 0.5, 0.02, 0.01, 0.005);
    expectClose(d.wireLength, 0.4335950388199447, "fully wound, one thin layer");
    // A fill of 2.5 leaves the build equation without a real root: no winding.
    d.turns = 200;
    d.wireLength = 9;
    EXPECT_EQ(WindingLengthToroidFull(d, 2.5, 0.02, 0.01, 0.005), -1);
    EXPECT_EQ(d.wireLength, 9);

    // Coil former A 10, B 12, R 3, Bcf 10 mm, 50 turns at f 0.5: h = 1.9635 mm,
    // MLT = 2·(22 + π·(3 + h/2)) = 69.018 mm, pitch = 0.5·√(π/2) mm.
    ChokeDesign f;
    f.wireOuter = 0.5e-3;
    f.turns = 50;
    EXPECT_EQ(WindingLengthCoilFormer(f, 0.5, 0.01, 0.012, 0.003, 0.01), 0);
    expectClose(f.wireLength, 3.451045198763911, "1 section");
    ChokeDesign fc = f;
    fc.chokeType = kCommonModeChoke;
    fc.insulSpacing = 0.001; // Ht = 2h + s
    WindingLengthCoilFormer(fc, 0.5, 0.01, 0.012, 0.003, 0.01);
    expectClose(fc.wireLength, 4.382024541250955, "1 section, choke");
    fc.windingType = 1; // w = (10 − 1)/2 mm, h = Awin/w, Ht = h
    WindingLengthCoilFormer(fc, 0.5, 0.01, 0.012, 0.003, 0.01);
    expectClose(fc.wireLength, 3.8279952595376985, "2 sections, choke");
    f.turns = 5; // h = 0.196 mm below the wire: f' = 0.5·h/dout, h = Ht = dout
    WindingLengthCoilFormer(f, 0.5, 0.01, 0.012, 0.003, 0.01);
    expectClose(f.wireLength, 0.32214056802373914, "1 section, one thin layer");
}

TEST(ChokeLaws, WireWalkDownTheTable) {
    const std::vector<Wire> wires = {
        {0.06e-3, 0.05e-3}, {0.5e-3, 0.45e-3}, {1.0e-3, 0.9e-3}, {1.5e-3, 1.4e-3}};
    struct Row {
        const char* what;
        double dmax, dmin;
        WireWalk walk;
        double dcu;
    } const rows[] = {
        {"the largest fits at once", 2e-3, 0.2e-3, WireWalk::Found, 1.4e-3},
        {"walks to the first that fits", 1.2e-3, 0.2e-3, WireWalk::Found, 0.9e-3},
        {"only the smallest fits", 0.07e-3, 0.01e-3, WireWalk::Found, 0.05e-3},
        {"even the smallest is too thick", 0.055e-3, 0.01e-3, WireWalk::TooThickAll, 0.05e-3},
        {"reaches dmin before a wire fits", 0.3e-3, 0.9e-3, WireWalk::NoneFits, 0.9e-3},
        {"fits but not above dmin", 1.0e-3, 0.9e-3, WireWalk::NoneFits, 0.9e-3},
    };
    for (const Row& r : rows) {
        const WireChoice c = SelectWire(wires, r.dmax, r.dmin);
        EXPECT_EQ(c.walk, r.walk) << r.what;
        EXPECT_EQ(c.wire.dcu, r.dcu) << r.what;
    }
    EXPECT_EQ(SelectWire({}, 1, 0).walk, WireWalk::NoneFits) << "an empty table";
    EXPECT_EQ(WireTooThickMessage(wires[0]), "wire diameter smaller than 0.050 mm not available !");
    EXPECT_EQ(WireTooThickMessage({2e-3, 1.25e-3}),
              "wire diameter smaller than 1.250 mm not available !");
}

} // namespace
} // namespace kelmora::inductor
