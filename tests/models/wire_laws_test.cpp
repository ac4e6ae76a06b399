// Guards the wire and winding laws the transformer designs share: the exact
// matches before the ranges of the layer and foil factors, the 0.333 exponent,
// the 0.001 mm and 0.01 mm roundings, the two resistance-factor cases and the
// refusal of results that are not numbers.
#include "common/numbers/numeric_error.h"
#include "models/winding_height.h"
#include "models/winding_resistance.h"
#include "models/wire_laws.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

namespace kelmora::models {
namespace {

TEST(WindingFactors, ExactCountsBeforeRanges) {
    struct Row {
        double x, layer, foil;
    };
    const Row rows[] = {
        {0.5, 1.1, 1.69},  {1, 1.1, 1.19}, {1.2, 0, 0},     {1.5, 1.06, 1.06}, {2, 1.03, 1.03},
        {2.5, 1.02, 1.02}, {2.9, 0, 0},    {3, 1.01, 1.01}, {3.5, 1.01, 1.01}, {4.5, 1.01, 1.01},
        {4.6, 1.0, 1.0},   {5, 1.0, 1.0},  {5.5, 1.0, 1.0}, {0, 0, 0},         {-1, 0, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(LayerFactor(r.x), r.layer) << "layers " << r.x;
        EXPECT_EQ(FoilFactor(r.x), r.foil) << "N/c " << r.x;
    }
}

TEST(WireDiameterLaws, HandWorkedValues) {
    struct Row {
        const char* law;
        double value, expected;
    };
    const Row rows[] = {
        {"WireOuterDiameter(1) = 1.14", WireOuterDiameter(1), 1.14},
        {"MaxWireDiam(1.14) = 1", MaxWireDiam(1.14), 1.0},
        // (0.602/1.14)^(1/0.921) = 0.49995.. rounds up to 0.500
        {"MaxWireDiam(0.602)", MaxWireDiam(0.602), 0.5},
        // 1.1·(17.1·20/(10·100))^0.333 = 0.76957; with 1/3 it would be 0.76930 (0.769)
        {"CalcOptWireDiam N 10", CalcOptWireDiam(10, 1, 1, 1, 100, 20), 0.77},
        // 1.1·(0.0855)^0.333 = 0.48499
        {"CalcOptWireDiam N 40", CalcOptWireDiam(40, 1, 1, 1, 100, 20), 0.485},
        // split: N/c = 20 turns per section, 1.06·(0.171)^0.333 = 0.58870
        {"CalcOptWireDiam split 1.5", CalcOptWireDiam(40, 2, 1.5, 1, 100, 20), 0.589},
        {"a layer count without factor", CalcOptWireDiam(40, 1, 1.2, 1, 100, 20), 0},
        {"CalcAuxOptdiam(100) = √0.0562", CalcAuxOptdiam(100), 0.237},
        {"CalcAuxOptdiam(50) = √0.1124", CalcAuxOptdiam(50), 0.335},
        // 1.02·√(9.74·20/(2.5·100·15)) = 0.232476
        {"OptFoilThickness N 5 split", OptFoilThickness(5, 2, 100, 20, 15), 0.2324764762293166},
        {"WindingPitch 40 turns, 1 layer", WindingPitch(1, 20, 40, 1, 1), 20.0 / 41},
        {"WindingPitch split 1.5 layers, 2 strands", WindingPitch(1.5, 20, 40, 2, 2),
         1.5 * 20 / ((20 + 1.5) * 2)},
        {"SmallWindingPitch", SmallWindingPitch(2, 15, 13), 2.0 * 15 / 15},
        // 1.14·0.5^0.921·1·(20 + 1)/(1·15)
        {"CalcOccupation", CalcOccupation(0.5, 20, 1, 1, 1, 15), 0.8429159290307822},
    };
    for (const Row& r : rows)
        EXPECT_NEAR(r.value, r.expected, 1e-12) << r.law;
}

TEST(WireDiameterLaws, RoundingToTheMicronGoesHalfUp) {
    // √(5.62/f) = 0.2375 exactly needs f = 5.62/0.2375² = 99.6343..; just above
    // and below the half the rounding goes up and down.
    EXPECT_EQ(CalcAuxOptdiam(5.62 / (0.23751 * 0.23751)), 0.238);
    EXPECT_EQ(CalcAuxOptdiam(5.62 / (0.23749 * 0.23749)), 0.237);
}

TEST(CopperFactorKT, OneAt96) {
    EXPECT_EQ(CopperFactorKT(96), 1.0);
    EXPECT_DOUBLE_EQ(CopperFactorKT(20), 1 / 1.29868);
    EXPECT_NEAR(CopperFactorKT(100), 1.3144 / 1.29868, 1e-15);
}

TEST(WindingResistance, WireAndFoilGoldenValues) {
    struct Row {
        const char* name;
        WindingResistance got;
        double rac, fr;
    };
    // One layer: kT = 1.3144/1.29868, X = √(20·100/(20·kT)), v = 0.35·0.5^1.5·X = 1.2300,
    // FR = 1 + 0.076·v⁴, Rac = 0.001·(20·50 + 1.5·15)·kT·FR·4/(45·3.1416·0.25).
    const WireWinding oneLayer{20, 1, 1, 1, 0.5, 100, 100, 20, 15, 50};
    // Two layers at 96 °C: u = 1.03·0.171^0.333 = 0.572038, FR = 1 + 0.5·(0.5/u)⁶.
    const WireWinding twoLayers{20, 1, 2, 1, 0.5, 100, 96, 20, 15, 50};
    // Half a layer (split secondary) stays in the one-layer case: v = 0.5·P.
    const WireWinding halfLayer{20, 2, 0.5, 1, 0.5, 100, 96, 20, 15, 50};
    const double pHalf = 0.35 * std::pow(0.5, 1.5) * std::sqrt(20 * 100 / (20 * 2.0));
    // v = 0.35·√f with f chosen so that v is exactly 2: FR = v = 2, not 1 + 0.076·16.
    const WireWinding vTwo{1, 1, 1, 1, 1, 32.6530612244898, 96, 1, 0, 10};
    // Foil, 12 turns: factor 1.0, t_opt = √(9.74·20/(12·100·15)) = 0.104030,
    // FR = 1 + 0.333·(0.1/t_opt)⁴, Rac = 0.001·(600 + 22.5)·FR/(45·15·0.1).
    const FoilWinding foil{12, 1, 0.1, 100, 96, 20, 15, 50};
    const Row rows[] = {
        {"one layer", WireWindingRac(oneLayer), 0.13749896365785275, 1.1739622433498633},
        {"two layers", WireWindingRac(twoLayers), 0.1415254715912344, 1.2229669296941312},
        {"half layer", WireWindingRac(halfLayer),
         0.001 * (20 * 50 + 1.5 * 15) * (1 + 0.076 * std::pow(0.5 * pHalf, 4)) * 4 /
             (45 * 3.1416 * 0.25),
         1 + 0.076 * std::pow(0.5 * pHalf, 4)},
        {"v exactly 2", WireWindingRac(vTwo), 0.001 * 10 * 2 * 4 / (45 * 3.1416), 2.0},
        {"foil", FoilWindingRac(foil), 0.01184430816094103, 1.2843225716683042},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(r.got.racOhm, r.rac, 1e-12 * r.rac) << r.name;
        EXPECT_NEAR(r.got.fr, r.fr, 1e-12) << r.name;
    }
    EXPECT_EQ(WireWindingRac(vTwo).fr, 2.0);
}

TEST(WindingHeight, RowsAndUsedHeight) {
    // (1.09·0.5^0.93 + 0.05)·2 = 1.2442
    EXPECT_EQ(CalcRowHeight(0.5, 2, 0.05, 1), 1.24);
    EXPECT_EQ(CalcRowHeight(0.5, 2, 0.05, 2), 2.49);
    // 12 foil layers of 0.1 mm with 0.05 mm between: 0.15·12, unrounded, no sections
    EXPECT_DOUBLE_EQ(FoilRowHeight(0.1, 12, 0.05), 1.8);
    // Two outputs sharing 1 layer of 0.3 mm: 0.4058 mm, 0.2029 each
    EXPECT_EQ(SharedRowHeight(0.3, 1, 0.05, 2), 0.2);
    EXPECT_NEAR(WireLayerHeight(0.3) + 0.05, 0.4058, 5e-5);
    // (1.24 + 0.8 + 0.35 + 0.2 + 0.2 + 0 + 1·(2·0.1 + 4·0.05))·1.07
    const std::array<double, 6> rows{1.24, 0.8, 0.35, 0.2, 0.2, 0};
    EXPECT_NEAR(UsedWindingHeight(rows, 1, 0.1, 0.05), 3.4133, 1e-12);
    EXPECT_NEAR(UsedWindingHeight(rows, 2, 0.1, 0.05), (2.79 + 0.8) * 1.07, 1e-12);
}

TEST(WindingLaws, ResultsThatAreNoNumbersThrow) {
    const std::function<void()> cases[] = {
        [] { WindingPitch(1, 0, 0, 1, 0); },          // 0/0
        [] { WindingPitch(1, 15, 20, 1, 0); },        // zero strands
        [] { MaxWireDiam(-0.1); },                    // root of a negative pitch
        [] { CalcAuxOptdiam(0); },                    // zero frequency
        [] { CalcOptWireDiam(0, 1, 1, 1, 100, 20); }, // no turns
        [] { OptFoilThickness(12, 1, 100, 20, 0); },  // zero breadth
        [] { CalcOccupation(0.5, 20, 1, 1, 1, 0); },  // zero breadth
        [] {
            WireWindingRac({20, 1, 1.2, 1, 0.5, 100, 96, 20, 15, 50});
        }, // u = 0
        [] {
            WireWindingRac({20, 1, 1, 0, 0.5, 100, 96, 20, 15, 50});
        }, // no strands
        [] {
            FoilWindingRac({12, 1, 0, 100, 96, 20, 15, 50});
        },                                        // no thickness
        [] { SharedRowHeight(0.3, 1, 0.05, 0); }, // no outputs
    };
    int i = 0;
    for (const auto& c : cases)
        EXPECT_THROW(c(), NumericError) << "case " << i++;
}

} // namespace
} // namespace kelmora::models
