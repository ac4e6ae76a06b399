// Guards the flyback engine's roundings: whole kHz at CalcBpeakOpt, CalcB,
// the turns and the auxiliary maximum but the exact frequency in the losses
// and the supply maximum; the turns' 0.999 and 0.5; the flux cap before the
// rounding; the band edges; the floor of the air gap; no throughput at or
// above the allowable loss; and no stale temperature rise.
#include "common/numbers/numeric_error.h"
#include "models/thermal.h"
#include "tools/flyback/flyback_design.h"
#include "tools/flyback/flyback_wizard.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelmora::flyback {
namespace {

// MK25's published fit.
GradeData mk25(double bsatLimitT = 0.32) {
    GradeData g;
    g.name = "MK25";
    g.muInitial = 3600;
    g.fit.bands[0] = {25000, 6.85229, 1.3, 2.6, 0.000169697, 0.0305455, 2.35758};
    g.fit.bands[1] = {100000, 1.43131, 1.45, 2.7, 0.000169697, 0.0305455, 2.35758};
    g.fit.bands[2] = {250000, 0.12915, 1.65, 2.75, 0.000169697, 0.0305455, 2.35758};
    g.fit.freqMaxHz = 400000;
    g.fit.bsatLimitT = bsatLimitT;
    return g;
}

// The worked design's entries (ETD29/16/10).
FlybackInputs worked(double fKHz = 100) {
    FlybackInputs in;
    in.fKHz = fKHz;
    in.vi = 300;
    in.vo = 12;
    in.vodrop = 0.7;
    in.vidrop = 1;
    in.duty = 0.4;
    in.tAmb = 60;
    in.dTMax = 40;
    in.creepage = 2;
    in.n1 = 85;
    in.n2 = 5;
    in.primLayers = 2;
    in.primStrands = 1;
    in.secLayers = 1;
    in.secStrands = 3;
    in.primWire = 0.315;
    in.secWire = 0.8;
    in.airgap = 0.5;
    return in;
}

const CoreValues kEtd29{5470, 76, 71, 19.36, 4.88, 50, 22};

FlybackDesign designFor(const FlybackInputs& in, double bsatLimitT = 0.32) {
    FlybackDesign d;
    d.setGrade(mk25(bsatLimitT));
    d.ReadCoreParameters(in, kEtd29);
    return d;
}

TEST(FlybackDesign, CoreParameters) {
    const FlybackDesign d = designFor(worked());
    EXPECT_DOUBLE_EQ(d.state().bw, 17.36);
    EXPECT_DOUBLE_EQ(d.state().le, 5470.0 / 76);
    EXPECT_EQ(d.state().cl, 2);
}

TEST(FlybackDesign, WholeKilohertzWhereTheLawsRoundIt) {
    // f 100.5 rounds to 100 (even), 101.5 to 102; B = 1e6·299·0.4/(85·71·fw).
    struct Row {
        double f, whole;
    };
    for (const Row r : {Row{100.5, 100}, Row{101.5, 102}}) {
        FlybackInputs in = worked(r.f);
        FlybackDesign d = designFor(in);
        EXPECT_DOUBLE_EQ(d.CalcB(in), 1e6 * 299 * 0.4 / (85 * 71 * r.whole)) << r.f;
        // The design flux of the losses and the gap uses the exact frequency.
        EXPECT_DOUBLE_EQ(d.DesignFlux(in, false), 1e6 * 299 * 0.4 / (85 * 71 * r.f)) << r.f;
        in.flux = 200;
        EXPECT_EQ(d.CalcPrimTurns(in), std::floor(1e6 * 299 * 0.4 / (200 * 71 * r.whole) + 0.999))
            << r.f;
        // The optimum flux equals the one at the whole frequency.
        FlybackInputs atWhole = worked(r.whole);
        EXPECT_EQ(d.CalcBpeakOpt(in, models::BandOffset::Band2),
                  designFor(atWhole).CalcBpeakOpt(atWhole, models::BandOffset::Band2))
            << r.f;
        // Supply: k with the exact f; outputs: k with the whole f. A 1000 V
        // supply at 100.5 kHz: 1000.7·1e6/(100.5·71·B) turns.
        d.state().Bpeakused = 100;
        in.supplyV = 1000;
        in.supplyLayers = 1;
        in.outputs = true;
        in.outputCount = 1;
        in.outputV[0] = 1000;
        in.outputLayers = 1;
        d.CalcSupplyMaxdiam(in);
        d.CalcAuxMaxdiam(in);
        const auto maxFor = [](double turns) {
            const double p = 17.36 / (turns + 1);
            return std::floor(1000 * std::pow(p / 1.14, 1 / 0.921) + 0.5) / 1000;
        };
        EXPECT_EQ(d.state().SupplyMaxdiam, maxFor(std::nearbyint(1000.7 * 1e6 / (r.f * 71 * 100))))
            << r.f;
        EXPECT_EQ(d.state().AuxMaxdiam, maxFor(std::nearbyint(1000.7 * 1e6 / (r.whole * 71 * 100))))
            << r.f;
    }
}

TEST(FlybackDesign, TurnsRoundings) {
    // Quotient 1e6·V·0.5/(100·100·100) = V/2: 48.001 gives 24.0005, 48.004 gives 24.002.
    FlybackInputs in;
    in.fKHz = 100;
    in.duty = 0.5;
    in.flux = 100;
    FlybackDesign d;
    d.setGrade(mk25());
    d.ReadCoreParameters(in, {1000, 100, 100, 10, 5, 50, 20});
    in.vi = 48.001;
    EXPECT_EQ(d.CalcPrimTurns(in), 24);
    in.vi = 48.004;
    EXPECT_EQ(d.CalcPrimTurns(in), 25);
    // r = Vi/Vo at D = 0.5: N1/r = 7.5 gives 8, 7.49 gives 7.
    in.vi = 100;
    in.vo = 10;
    EXPECT_EQ(d.CalcSecTurns(in, 75), 8);
    in.vi = 1000;
    EXPECT_EQ(d.CalcSecTurns(in, 749), 7);
}

TEST(FlybackDesign, OptimumFluxIsCappedBeforeItIsRounded) {
    const FlybackInputs in = worked();
    // Law value 296.449: a cap of 296.34 mT gives 296.3, not min(296.4, 296.34).
    EXPECT_EQ(designFor(in, 0.29634).CalcBpeakOpt(in, models::BandOffset::Band2), 296.3);
    EXPECT_EQ(designFor(in, 0.32).CalcBpeakOpt(in, models::BandOffset::Band2), 296.4);
    EXPECT_EQ(designFor(in, 0.1).CalcBpeakOpt(in, models::BandOffset::Band2), 100.0);
}

TEST(FlybackDesign, LossBandEdges) {
    struct Row {
        double fKHz;
        std::optional<models::BandOffset> band;
    };
    const Row rows[] = {{24.999, std::nullopt},           {25, models::BandOffset::Band1},
                        {100, models::BandOffset::Band2}, {250, models::BandOffset::Band3},
                        {400, models::BandOffset::Band3}, {400.001, std::nullopt}};
    for (const Row& r : rows)
        EXPECT_EQ(designFor(worked(r.fKHz)).SelectLossBand(worked(r.fKHz)), r.band) << r.fKHz;
}

TEST(FlybackDesign, AirGapFloorAndNoThroughputAtTheBudget) {
    FlybackInputs in = worked();
    FlybackDesign d = designFor(in);
    EXPECT_EQ(d.CalcAirgapForPower(in, 0), 0.01);
    d.CalcPrimRac(in);
    d.CalcSecRac(in);
    // A core loss equal to the allowable loss leaves nothing: 0 W.
    d.CalcAllowedPower(in);
    d.state().TotalCoreLoss = d.state().TotalAllowLoss;
    EXPECT_EQ(d.CalcAllowedPower(in), 0);
    d.state().TotalCoreLoss = d.state().TotalAllowLoss * 2;
    EXPECT_EQ(d.CalcAllowedPower(in), 0);
}

TEST(FlybackDesign, NoRiseWithoutAllowableLossForTheWindings) {
    // 60 °C + 40 K with a 1 K budget left: an earlier rise must not survive.
    FlybackInputs in = worked();
    FlybackDesign d = designFor(in);
    d.state().Trise = 33.3;
    d.state().riseComputed = true;
    d.CalcPrimRac(in);
    d.CalcSecRac(in);
    d.CalcCoreLossDesign(in);
    d.CalcAllowedPower(in);
    d.state().TotalAllowLoss = d.state().TotalCoreLoss;
    d.CalcWindingLosses(in);
    d.CalcTempRiseAndCoreLoss(in);
    EXPECT_FALSE(d.state().riseComputed);
    // The two parts are those of the core loss at Tamb + dTmax.
    EXPECT_DOUBLE_EQ(d.state().EddyLoss + d.state().HystResLoss, d.state().TotalCoreLoss);
}

TEST(FlybackDesign, NegativeResistivityLawKeepsTheLossPositive) {
    // MK21 at 100 kHz and 140 °C: 1.466 − 0.01066·140 < 0.
    FlybackInputs in = worked();
    in.tAmb = 100;
    in.dTMax = 40;
    FlybackDesign d;
    GradeData g = mk25();
    g.name = "MK21";
    d.setGrade(g);
    d.ReadCoreParameters(in, kEtd29);
    d.CalcCoreLossDesign(in);
    EXPECT_GT(d.state().TotalCoreLoss, 0);
    EXPECT_TRUE(std::isfinite(d.state().TotalCoreLoss));
}

TEST(FlybackAccessors, FactorsAndResistancesAsShown) {
    struct Row {
        double value;
        const char* factor;
        const char* rac3;
        const char* rac4;
    };
    // 112.5 rounds to the even 112, 137.5 to 138; 0.0123456 rounds to 0.012 and 0.0123.
    const Row rows[] = {{1.125, "1.12", "1.1E+00", "1.1E+00"},
                        {1.375, "1.38", "1.4E+00", "1.4E+00"},
                        {0.0123456, "0.01", "1.2E-02", "1.2E-02"},
                        {400, "400.0", "4.0E+02", "4.0E+02"}};
    for (const Row& r : rows) {
        EXPECT_EQ(FactorText(r.value), r.factor) << r.value;
        EXPECT_EQ(ResistanceText(r.value, 3), r.rac3) << r.value;
        EXPECT_EQ(ResistanceText(r.value, 4), r.rac4) << r.value;
    }
}

TEST(FlybackDesign, NonFiniteIntermediatesThrow) {
    FlybackInputs in = worked();
    FlybackDesign d = designFor(in);
    FlybackInputs zeroTurns = in;
    zeroTurns.n1 = 0;
    EXPECT_THROW(d.CalcB(zeroTurns), NumericError);
    FlybackInputs zeroFrequency = in;
    zeroFrequency.fKHz = 0;
    EXPECT_THROW(d.CalcPrimDiameters(zeroFrequency), NumericError);
    EXPECT_THROW(FlybackDesign().ReadCoreParameters(in, {1000, 0, 10, 10, 5, 50, 20}),
                 NumericError);
    // A grade without amplitude permeability (SK61) has no air gap.
    GradeData sk61 = mk25();
    sk61.name = "SK61";
    d.setGrade(sk61);
    EXPECT_THROW(d.CalcAirgapForPower(in, 100), NumericError);
}

} // namespace
} // namespace kelmora::flyback
