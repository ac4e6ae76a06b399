// Guards the HK41 rewrite through the catalogue: the pair of the frequency in
// the six exponent fields, nothing else of the row, and the loss fit read back.
#include "fixture_catalogue.h"
#include "models/update_fit_exponents.h"
#include "recording_services.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kelmora::models {
namespace {

TEST(UpdateFitExponents, StoresThePairOfTheFrequency) {
    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
    auto cat = coresel::test::OpenFixtureCatalogue(dir);
    catalogue::RecordSet before = cat->openTable("Materials");
    ASSERT_TRUE(before.findFirst("Matname", "HK41"));
    const catalogue::MaterialRecord original = catalogue::readMaterial(before);

    EXPECT_EQ(UpdateFitExponents(*cat, 100), catalogue::RewriteStatus::Stored);

    auto reopened = catalogue::Catalogue::open(cat->path(), {});
    catalogue::RecordSet rows = reopened->openTable("Materials");
    ASSERT_TRUE(rows.findFirst("Matname", "HK41"));
    const LossFit fit = LossFitOf(catalogue::readMaterial(rows));
    const LossFit old = LossFitOf(original);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(fit.bands[k].x, 0.0064);
        EXPECT_DOUBLE_EQ(fit.bands[k].y, 20 * std::pow(10.0, -0.7));
        EXPECT_EQ(fit.bands[k].startHz, old.bands[k].startHz);
        EXPECT_EQ(fit.bands[k].cm, old.bands[k].cm);
        EXPECT_EQ(fit.bands[k].ct2, old.bands[k].ct2);
        EXPECT_EQ(fit.bands[k].ct1, old.bands[k].ct1);
        EXPECT_EQ(fit.bands[k].ct0, old.bands[k].ct0);
    }
    EXPECT_EQ(fit.freqMaxHz, old.freqMaxHz);
    EXPECT_EQ(fit.bsatLimitT, old.bsatLimitT);
    // Another grade's row is untouched.
    ASSERT_TRUE(rows.findFirst("Matname", "P1"));
    EXPECT_EQ(LossFitOf(catalogue::readMaterial(rows)).bands[0].x, 1.3);
    EXPECT_TRUE(services.messages.shown.empty());
}

} // namespace
} // namespace kelmora::models
