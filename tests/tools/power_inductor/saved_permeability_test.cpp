// Guards the µe found behind three saved box texts (µe to a whole number, AL
// to 0.1 nH, the gap to 0.1 µm) for a µe the window set itself: a µe just above
// the one whose gap reaches the leg was not found when the middle of the
// bracket its AL text gives lay below that µe (its gap beyond the leg), and the
// file saved with it could not open as saved.
#include "tools/power_inductor/saved_permeability.h"

#include <gtest/gtest.h>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace saved_permeability_test {

using namespace kelmora::power_inductor;

namespace {

TEST(SavedPermeability, FindsAPermeabilityThatGivesTheSavedTextsBack) {
    // le 100 mm, Ae = Amin = 100 mm² and a short leg, µi 4100: the gap of µe
    // reaches the leg G where (1/µe − 1/µi)·le = G/F(G), µe about 58.7 for G 1.9 mm.
    // Each µe shows the leg as its gap (texts worked out by hand from the gap
    // laws); AL's bracket of 0.1 nH holds µe whose gap would be longer.
    const struct {
        float leg; ///< m
        float mue;
        PermeabilityTexts texts;
    } cases[] = {
        {1.9e-3f, 58.710140228271484f, {"59", "73.8", "1900"}},
        {2.01e-3f, 55.90976333618164f, {"56", "70.3", "2010"}},
        {2.29e-3f, 49.98274230957031f, {"50", "62.8", "2290"}},
        // An ordinary design: E1's µe at half its maximum.
        {10.02e-3f, 978.9234008789062f, {"979", "2048.5", "18.6"}},
    };
    for (const auto& c : cases) {
        CoreDimensions core{0.1f, 1e-4f, 1e-4f, c.leg};
        if (c.mue > 100)
            core = {24.02e-3f, 40e-6f, 39e-6f, c.leg};
        ASSERT_EQ(textsOfPermeability(c.mue, 4100, core), c.texts) << c.mue;
        const std::optional<float> found = permeabilityOfTexts(c.texts, 4100, core);
        ASSERT_TRUE(found) << c.mue;
        EXPECT_EQ(textsOfPermeability(*found, 4100, core), c.texts) << c.mue;
    }
}

TEST(SavedPermeability, NoPermeabilityForTextsNoneGives) {
    const CoreDimensions core{24.02e-3f, 40e-6f, 39e-6f, 10.02e-3f};
    // 979 shows AL 2048.5 nH; 3000 nH belongs to another µe.
    EXPECT_FALSE(permeabilityOfTexts({"979", "3000", "18.6"}, 4100, core));
    // Every µe of the text "59" on the short leg has its gap at the leg or beyond.
    EXPECT_FALSE(permeabilityOfTexts({"59", "73.8", "1800"}, 4100, {0.1f, 1e-4f, 1e-4f, 1.9e-3f}));
}

} // namespace
} // namespace saved_permeability_test
