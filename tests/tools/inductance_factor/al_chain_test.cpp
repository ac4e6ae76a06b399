// Guards the inductance factor chain against wrong constants, a fringing factor
// taken at the wrong gap, a missing parasitic-gap raise, lost failure messages,
// turns solved from L rounded instead of the root itself, and an overflowing
// divisor that would pass for a result.
#include "tools/inductance_factor/al_chain.h"

#include "common/numbers/numeric_error.h"
#include "recording_services.h"

#include <cmath>
#include <gtest/gtest.h>

namespace kelmora::inductance_factor {
namespace {

// le = Ae = 100 mm(²), window height 20 mm, µi 2000, two polished faces, one
// gap in the middle, N 100, 1 V, 10 kHz, no gap typed.
ALCoreData polishedTwoFaceCore() {
    ALCoreData d;
    d.le = 100;
    d.Ae = 100;
    d.G = 20;
    d.mui = 2000;
    d.faceCount = 2;
    d.gapCount = 1;
    d.gapPosition = "middle";
    d.gapped = true;
    d.parGap = ParasiticGapPerFace("polished");
    d.N = 100;
    d.Vrms = 1;
    d.freq = 10;
    return d;
}

class ChainTest : public ::testing::Test {
protected:
    test::ScopedRecordingServices services;
};

TEST_F(ChainTest, FirstFullCalculationOfAPolishedTwoFaceCore) {
    ALCoreData d = polishedTwoFaceCore();
    ASSERT_EQ(CalcALResults(d), 0);
    // lg raised to 2·0.0006; AL and L from N both take F at the raised gap:
    // F = 1 + 0.00012·ln(40/0.0012) = 1.00124972,
    // µe = 2000/(1 + (2000/F − 1)·0.000012) = 1953.205028, AL = 1.256637·µe = 2454.469706.
    EXPECT_NEAR(d.AL, 2454.469706, 1e-6);
    EXPECT_DOUBLE_EQ(d.lg, 0.0012);
    EXPECT_NEAR(d.F, 1.0012497176, 1e-9);
    EXPECT_NEAR(d.mue, 1953.205028, 1e-6);
    // L = N²·1e6·µ0·µe/C1 with C1 = 1.
    EXPECT_NEAR(d.L, 1e4 * 1.256637 * 1953.205028, 0.01);
    // Bpeak = 1e6·1/(100·4.44288·10·100).
    EXPECT_NEAR(d.Bpeak, 1e6 / (100 * 4.44288 * 10 * 100), 1e-12);
    EXPECT_EQ(d.Hbias, 0);
    EXPECT_EQ(d.Bbias, 0);
    EXPECT_TRUE(services.messages.shown.empty());
}

struct GapCase {
    const char* position;
    int gaps;
    double lg;
    double F;
};

TEST_F(ChainTest, GapForATypedALOf250nH) {
    // Target µe = C1·AL/(1e6·µ0) = 250/1.256637 = 198.943689.
    for (const GapCase& c :
         {GapCase{"middle", 1, 0.561418, 1.239511}, GapCase{"end", 2, 0.582890, 1.286886}}) {
        for (Variant v : {Variant::Standard, Variant::UserDefined}) {
            ALCoreData d = polishedTwoFaceCore();
            d.gapPosition = c.position;
            d.gapCount = c.gaps;
            CalcALResults(d);
            d.AL = 250;
            ASSERT_EQ(CalcGapFromAL(d, v), 0) << c.position;
            EXPECT_NEAR(d.lg, c.lg, 1e-6) << c.position;
            EXPECT_NEAR(d.F, c.F, 1e-6) << c.position;
            EXPECT_NEAR(d.mue, 250 / 1.256637, 0.001) << c.position;
        }
    }
}

TEST_F(ChainTest, GapForATypedLAtFixedNIsTheGapOfTheEquivalentAL) {
    ALCoreData d = polishedTwoFaceCore();
    d.C1 = 1;
    d.L = 250 * 100 * 100; // N²·AL with AL = 250 nH
    ASSERT_EQ(CalcGapFromLN(d), 0);
    EXPECT_NEAR(d.lg, 0.561418, 1e-6);
    d.N = 0;
    const double lg = d.lg;
    EXPECT_EQ(CalcGapFromLN(d), -1);
    EXPECT_EQ(d.lg, lg);
}

TEST_F(ChainTest, ImpossibleTargetShowsItsMessageAndKeepsTheGap) {
    ALCoreData d = polishedTwoFaceCore();
    d.C1 = 1;
    d.lg = 0.1;
    d.AL = 3000; // µe = 3000/1.256637 > 2000
    EXPECT_EQ(CalcGapFromAL(d, Variant::Standard), -1);
    EXPECT_EQ(d.lg, 0.1);
    EXPECT_NEAR(d.mue, 3000 / 1.256637, 1e-9);
    d.L = 3000 * 1e4;
    EXPECT_EQ(CalcGapFromLN(d), -1);
    ASSERT_EQ(services.messages.shown.size(), 2u);
    for (const auto& m : services.messages.shown) {
        EXPECT_EQ(m.text, QString::fromUtf8("µe > µi = 2000\rimpossible ! "));
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.icon, platform::Icon::Critical);
    }
}

TEST_F(ChainTest, TargetEqualToMuiSolvesToTheParasiticMinimum) {
    // Solver gives lg = 0, F = 1; the gap is raised to 0.0012 mm. The standard
    // copy takes F again at the raised gap, the user-defined copy keeps F = 1.
    ALCoreData standard = polishedTwoFaceCore();
    standard.C1 = 1;
    standard.AL = 1e6 * kMu0 * 2000;
    ALCoreData userDefined = standard;
    ASSERT_EQ(CalcGapFromAL(standard, Variant::Standard), 0);
    ASSERT_EQ(CalcGapFromAL(userDefined, Variant::UserDefined), 0);
    EXPECT_DOUBLE_EQ(standard.lg, 0.0012);
    EXPECT_DOUBLE_EQ(userDefined.lg, 0.0012);
    EXPECT_NEAR(standard.F, 1.0012497176, 1e-9);
    EXPECT_EQ(userDefined.F, 1);
    EXPECT_NEAR(userDefined.mue, 2000 / (1 + 1999 * 0.0012 / 100), 1e-9);
    EXPECT_NEAR(standard.mue, 1953.205028, 1e-6);
}

TEST_F(ChainTest, ClosedCoreIgnoresTheGap) {
    ALCoreData d = polishedTwoFaceCore();
    d.faceCount = 0;
    d.gapCount = 0;
    d.gapped = false;
    d.lg = 0.5;
    ASSERT_EQ(CalcALResults(d), 0);
    EXPECT_EQ(d.mue, 2000);
    EXPECT_EQ(d.F, 1);
    EXPECT_EQ(d.lg, 0.5);
    EXPECT_NEAR(d.AL, 1e6 * 1.256637e-6 * 2000, 1e-9);
}

TEST_F(ChainTest, GroundFacesRaiseTheGapToFiveMicrometres) {
    ALCoreData d = polishedTwoFaceCore();
    d.parGap = ParasiticGapPerFace("ground");
    ASSERT_EQ(CalcALResults(d), 0);
    EXPECT_DOUBLE_EQ(d.lg, 0.005);
    EXPECT_EQ(ParasiticGapPerFace("Polished"), 0.0025); // exact text only
}

TEST_F(ChainTest, FailingStepShowsCalculationErrorOnce) {
    ALCoreData d = polishedTwoFaceCore();
    d.N = 0; // Bpeak cannot be computed
    EXPECT_EQ(CalcALResults(d), -1);
    ASSERT_EQ(services.messages.texts(), QStringList{"Calculation error"});
    EXPECT_EQ(services.messages.shown[0].title, "Error");
}

// A non-finite quantity is a numeric error for the window boundary to report
// once (it also puts back what the handler changed before the chain), not a
// status with a message of its own.
TEST_F(ChainTest, NonFiniteResultIsANumericErrorAndLeavesTheStateAsItWas) {
    ALCoreData d = polishedTwoFaceCore();
    d.N = 1e200; // L = N²·AL overflows
    const ALCoreData before = d;
    EXPECT_THROW(CalcALResults(d), NumericError);
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(d.L, before.L);
    EXPECT_EQ(d.lg, before.lg);
}

TEST_F(ChainTest, UserDefinedALFromGapFailsOnAZeroCoreFactor) {
    ALCoreData d = polishedTwoFaceCore();
    d.C1 = 0;
    d.AL = 7;
    EXPECT_EQ(CalcALFromGap(d, Variant::UserDefined), -1);
    EXPECT_EQ(d.AL, 7);
    EXPECT_EQ(CalcALFromGap(d, Variant::Standard), 0);
    EXPECT_EQ(d.AL, 7);
    ALCoreData v = polishedTwoFaceCore();
    ASSERT_EQ(CalcCoreFactor(v, Variant::UserDefined), 0);
    EXPECT_EQ(v.Ve, 10000);
    ALCoreData s = polishedTwoFaceCore();
    ASSERT_EQ(CalcCoreFactor(s, Variant::Standard), 0);
    EXPECT_EQ(s.Ve, 0);
}

TEST_F(ChainTest, InverseLawsReturnTheirInputs) {
    ALCoreData d = polishedTwoFaceCore();
    ASSERT_EQ(CalcALResults(d), 0);
    const ALCoreData solved = d;

    d.Bpeak = 123;
    CalcVrmsFromBpeak(d);
    ASSERT_EQ(CalcBpeak(d), 0);
    EXPECT_NEAR(d.Bpeak, 123, 1e-9);

    d.Idc = 0.25;
    ASSERT_EQ(CalcHbias(d), 0);
    EXPECT_NEAR(d.Hbias, 0.25 * 100 / 0.1, 1e-9); // Idc·N/(le·0.001)
    d.Idc = 0;
    ASSERT_EQ(CalcIdcFromHbias(d), 0);
    EXPECT_NEAR(d.Idc, 0.25, 1e-12);
    CalcBiasFluxDensity(d);
    d.Idc = 0;
    ASSERT_EQ(CalcIdcFromBbias(d), 0);
    EXPECT_NEAR(d.Idc, 0.25, 1e-12);

    d.N = 0;
    ASSERT_EQ(CalcNFromL(d), 0);
    EXPECT_NEAR(d.N, 100, 1e-9);
    EXPECT_NEAR(d.L, solved.L, 1e-9);
}

TEST_F(ChainTest, ZeroDivisorsFailWithoutAMessage) {
    ALCoreData d = polishedTwoFaceCore();
    d.Ae = 0;
    EXPECT_EQ(CalcCoreFactor(d, Variant::Standard), -1);
    EXPECT_EQ(CalcBpeak(d), -1);
    d = polishedTwoFaceCore();
    d.le = 0;
    EXPECT_EQ(CalcHbias(d), -1);
    d = polishedTwoFaceCore();
    d.N = 0;
    EXPECT_EQ(CalcIdcFromHbias(d), -1);
    EXPECT_EQ(CalcIdcFromBbias(d), -1);
    d = polishedTwoFaceCore();
    d.freq = 0;
    EXPECT_EQ(CalcBpeak(d), -1);
    EXPECT_TRUE(services.messages.shown.empty());
}

// E13/7/4 (le 29.7 mm, Ae 12.4 mm², window height 9.2 mm) in HK42 (µi 1800,
// ground faces), two faces and one gap in the middle, 1 V at 10 kHz.
ALCoreData e13InHK42() {
    ALCoreData d = polishedTwoFaceCore();
    d.le = 29.7;
    d.Ae = 12.4;
    d.G = 9.2;
    d.mui = 1800;
    d.parGap = ParasiticGapPerFace("ground");
    return d;
}

TEST_F(ChainTest, TurnsSolvedFromLAreTheRootItself) {
    // lg raised to 2·0.0025 = 0.005 mm: F = 1 + (0.005/√12.4)·ln(18.4/0.005)
    // = 1.0116584, µe = 1800/(1 + (1800/F − 1)·0.005/29.7) = 1385.2869,
    // C1 = 29.7/12.4 = 2.3951613, AL = 1.256637·µe/C1 = 726.79981 nH;
    // N = √(L/AL), Bpeak = 1e6·1 V/(N·4.44288·10 kHz·12.4 mm²).
    struct {
        double LuH, N, Bpeak;
    } const cases[] = {
        {100, 11.729854, 154.74661}, // not the 12 whole turns, whose L is 104.66 µH
        {1, 1.1729854, 1547.4661},
        {0.001, 0.037093054, 48935.174}, // less than one turn
    };
    for (const auto& c : cases) {
        ALCoreData d = e13InHK42();
        ASSERT_EQ(CalcALResults(d), 0);
        EXPECT_NEAR(d.AL, 726.79981, 1e-5);
        d.L = 1000 * c.LuH;
        ASSERT_EQ(CalcNFromL(d), 0) << c.LuH;
        ASSERT_EQ(CalcBpeak(d), 0) << c.LuH;
        ASSERT_EQ(CalcALResults(d), 0) << c.LuH;
        EXPECT_NEAR(d.N, c.N, 1e-6 * c.N) << c.LuH;
        EXPECT_NEAR(d.L, 1000 * c.LuH, 1e-9 * c.LuH) << c.LuH; // L as typed
        EXPECT_NEAR(d.Bpeak, c.Bpeak, 1e-5 * c.Bpeak) << c.LuH;
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(ChainTest, TurnsThatAreNoRealNumberOrPastTheBoxAreNumericErrors) {
    ALCoreData d = e13InHK42();
    ASSERT_EQ(CalcALResults(d), 0);
    // 32767.5² turns show as 32768, past 16 bits; 32767.4 still shows 32767.
    d.L = 32767.4 * 32767.4 * d.AL;
    ASSERT_EQ(CalcNFromL(d), 0);
    EXPECT_NEAR(d.N, 32767.4, 1e-6);
    d.L = 32767.6 * 32767.6 * d.AL;
    EXPECT_THROW(CalcNFromL(d), NumericError);
    // A negative core factor (a negative le typed) has no real root.
    d = e13InHK42();
    d.gapped = false;
    d.faceCount = 0;
    d.le = -29.7;
    ASSERT_EQ(CalcCoreFactor(d, Variant::UserDefined), 0);
    d.L = 1000;
    EXPECT_THROW(CalcNFromL(d), NumericError);
}

TEST_F(ChainTest, ADivisorPastTheLargestDoubleIsANumericError) {
    // N·4.44288·f·Ae overflows: the flux would read 0.
    ALCoreData d = polishedTwoFaceCore();
    d.freq = 1.5e308;
    EXPECT_THROW(CalcBpeak(d), NumericError);
    d = polishedTwoFaceCore();
    d.Ae = 1.5e308;
    EXPECT_THROW(CalcBpeak(d), NumericError);
}

} // namespace
} // namespace kelmora::inductance_factor
