// Guards the search over a real catalogue file: exactly the expected rows
// (duplicate, missing, non-power and band-less grades, Bcf equal to the
// creepage, ring cores) and the HK41 pair stored in the file.
#include "fixture.h"
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "tools/core_selection/catalogue_search_source.h"

#include <gtest/gtest.h>

namespace kelmora::coresel {
namespace {

TEST(CatalogueSearch, ExactRowsFromTheFixtureFile) {
    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
    auto catalogue = test::OpenFixtureCatalogue(dir);
    CatalogueSearchSource source(*catalogue);
    CoreSelectionInputs in;
    in.minPowerW = 0.001;
    in.maxPowerW = 1e9;
    in.fKHz = 100;
    in.tAmbC = 60;
    in.dTK = 40;
    in.creepageMm = 1.5;
    in.copperFill = 0.5;
    in.duty = 0.4;
    in.families[0] = in.families[11] = in.families[21] = true;
    const auto results = SearchCores(in, source, [](const std::string&, double) { return 2500.0; });
    std::vector<std::string> listed;
    for (const CoreCandidate& c : results)
        listed.push_back(c.shapeCode + "/" + c.size + "/" + c.grade);
    EXPECT_EQ(listed, (std::vector<std::string>{"E/E1/P1", "E/E1/P1", "E/E3/P2", "E/E3/P1",
                                                "ETD/ETD1/HK41", "TOROID/R1/P1"}));
    EXPECT_TRUE(services.messages.shown.empty());

    // The file holds the pair of 100 kHz; nothing else of the row changed.
    auto reopened = catalogue::Catalogue::open(catalogue->path(), {});
    catalogue::RecordSet m = reopened->openTable("materials");
    ASSERT_TRUE(m.findFirst("matname = 'HK41'"));
    for (int p : {9, 16, 23})
        EXPECT_DOUBLE_EQ(m.field(p).toReal(), 0.0064);
    for (int p : {10, 17, 24})
        EXPECT_NEAR(m.field(p).toReal(), 3.99052, 5e-6);
    // Cm, ct2, ct1, ct0 of band 1 as the fixture wrote them.
    EXPECT_EQ(m.field(8).toReal(), 3.2);
    EXPECT_EQ(m.field(11).toReal(), 0.0001);
    EXPECT_EQ(m.field(12).toReal(), 0.012);
    EXPECT_EQ(m.field(13).toReal(), 1.3);
    EXPECT_EQ(m.field(28).toReal(), 500000);
}

} // namespace
} // namespace kelmora::coresel

namespace kelmora::coresel {
namespace {

TEST(CatalogueSearch, ReadOnlyCatalogueTellsOnceAndStillLists) {
    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
    const QString path = kelmora::test::makeCatalogueFile(dir, test::FixtureSql());
    auto catalogue = catalogue::Catalogue::open(path, {}, catalogue::Access::ReadOnly);
    CoreSelectionInputs in;
    in.minPowerW = 0.001;
    in.maxPowerW = 1e9;
    in.fKHz = 100;
    in.tAmbC = 60;
    in.dTK = 40;
    in.creepageMm = 1.5;
    in.copperFill = 0.5;
    in.duty = 0.4;
    in.families[11] = true; // ETD: HK41 only
    for (int run = 0; run < 2; ++run) {
        CatalogueSearchSource source(*catalogue, catalogue::Persist::Later);
        const auto results =
            SearchCores(in, source, [](const std::string&, double) { return 2500.0; });
        catalogue->storeFitExponents();
        ASSERT_EQ(results.size(), 1u);
        // Evaluated with the pair of 100 kHz, kept in memory.
        EXPECT_EQ(source.findGrade("HK41")->fit.bands[2].x, 0.0064);
    }
    EXPECT_EQ(services.messages.shown.size(), 1u);
}

} // namespace
} // namespace kelmora::coresel
