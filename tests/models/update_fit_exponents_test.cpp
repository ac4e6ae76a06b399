// Guards the HK41 rewrite through the catalogue: the pair of the frequency in
// the six exponent fields, nothing else of the row, the loss fit read back, and
// a caller's record set left on its own row.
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

// A caller reading its grade from a record set keeps its row: on another grade
// it reads that grade unchanged, on HK41 itself the pair just written.
TEST(UpdateFitExponents, LeavesTheCallersRecordSetOnItsRow) {
    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
    auto cat = coresel::test::OpenFixtureCatalogue(dir);
    for (const char* grade : {"P2", "HK41"}) {
        catalogue::RecordSet rows = cat->openTable("materials");
        ASSERT_TRUE(rows.findFirst(QStringLiteral("matname= '%1'").arg(grade)));
        const int position = rows.absolutePosition();
        UpdateFitExponents(*cat, 250, catalogue::Persist::Later, &rows);
        EXPECT_EQ(rows.absolutePosition(), position) << grade;
        EXPECT_EQ(rows.field(0).toText(), grade);
        const double x = LossFitOf(catalogue::readMaterial(rows)).bands[1].x;
        EXPECT_DOUBLE_EQ(x, std::string(grade) == "HK41" ? 1000 * (1e-9 * 64 * 250) : 1.3) << grade;
    }
    EXPECT_EQ(cat->storeFitExponents(), catalogue::RewriteStatus::Stored);
}

} // namespace
} // namespace kelmora::models
