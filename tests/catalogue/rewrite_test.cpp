// Guards the HK41 rewrite: only the six exponent fields of the first HK41 row change, in memory and
// in the file; a read-only catalogue tells once and goes on.

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "catalogue/catalogue.h"
#include "fixture.h"
#include "recording_services.h"

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace rewrite_test {

using namespace kelmora;
using namespace kelmora::catalogue;

namespace {

QString fixtureSql() {
    QStringList columns;
    for (const std::string& c : materialColumns())
        columns << QString::fromStdString(c);
    QString sql =
        QStringLiteral("CREATE TABLE Materials (%1);\n").arg(columns.join(QStringLiteral(", ")));
    // Row r holds 1000·r + p at position p, so any changed field shows.
    const char* names[] = {"MK21", "hk41", "HK41", "HK41"};
    for (int r = 0; r < 4; ++r) {
        QStringList values = {QStringLiteral("'%1'").arg(QString::fromLatin1(names[r])),
                              QStringLiteral("'power'"), QStringLiteral("'polished'")};
        for (int p = 3; p < 30; ++p)
            values << QString::number(1000 * (r + 1) + p);
        sql += QStringLiteral("INSERT INTO Materials VALUES (%1);\n")
                   .arg(values.join(QStringLiteral(", ")));
    }
    return sql;
}

using Pair = std::optional<std::pair<double, double>>;

// Field p of row r (0-based) after the pair (x, y) went into row 2, the first
// "HK41"; no pair: the fixture as written.
double expected(int r, int p, const Pair& pair) {
    if (pair && r == 2 && (p == 9 || p == 16 || p == 23))
        return pair->first;
    if (pair && r == 2 && (p == 10 || p == 17 || p == 24))
        return pair->second;
    return 1000 * (r + 1) + p;
}

void expectRows(const RecordSet& constRows, const Pair& pair, const char* where) {
    RecordSet rows = constRows;
    int r = 0;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext(), ++r)
        for (int p = 3; p < 30; ++p)
            EXPECT_EQ(rows.field(p).toReal(), expected(r, p, pair))
                << where << " row " << r << " field " << p;
    EXPECT_EQ(r, 4) << where;
}

class FitRewrite : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = test::makeCatalogueFile(dir, fixtureSql());
    }
    QTemporaryDir dir;
    QString path;
    test::ScopedRecordingServices services;
};

TEST_F(FitRewrite, OnlyTheSixExponentFieldsOfTheFirstHK41RowChangeInMemoryAndFile) {
    const double x = 6.4e-8 * 100000; // the law's x at 100 kHz
    const double y = 20 * std::pow(100000.0, -0.14);
    auto catalogue = Catalogue::open(path, {});
    RecordSet openBefore = catalogue->openTable("materials");
    openBefore.setAbsolutePosition(0);

    EXPECT_EQ(catalogue->updateFitExponents(x, y), RewriteStatus::Stored);
    // A record set opened before the rewrite sees it and keeps its position.
    EXPECT_EQ(openBefore.absolutePosition(), 0);
    expectRows(openBefore, Pair({x, y}), "memory");
    expectRows(Catalogue::open(path, {})->openTable("Materials"), Pair({x, y}), "file");
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(FitRewrite, NonFiniteValuesAreRefusedAndNothingChanges) {
    auto catalogue = Catalogue::open(path, {});
    const double bad[] = {std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
    for (double b : bad) {
        EXPECT_EQ(catalogue->updateFitExponents(b, 1.0), RewriteStatus::NotFinite);
        EXPECT_EQ(catalogue->updateFitExponents(1.0, b), RewriteStatus::NotFinite);
    }
    expectRows(catalogue->openTable("Materials"), std::nullopt, "memory");
    expectRows(Catalogue::open(path, {})->openTable("Materials"), std::nullopt, "file");
}

TEST_F(FitRewrite, ALoopKeepsThePairInMemoryAndStoresOnlyTheLast) {
    auto catalogue = Catalogue::open(path, {});
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(catalogue->updateFitExponents(i, 10.0 * i, Persist::Later),
                  RewriteStatus::KeptInMemory);
    expectRows(catalogue->openTable("Materials"), Pair({5, 50}), "memory");
    expectRows(Catalogue::open(path, {})->openTable("Materials"), std::nullopt,
               "file before store");
    EXPECT_EQ(catalogue->storeFitExponents(), RewriteStatus::Stored);
    expectRows(Catalogue::open(path, {})->openTable("Materials"), Pair({5, 50}),
               "file after store");
}

TEST_F(FitRewrite, AReadOnlyCatalogueTellsOnceAndTheCalculationGoesOnWithThePair) {
    auto catalogue = Catalogue::open(path, {}, Access::ReadOnly);
    EXPECT_FALSE(catalogue->writable());
    EXPECT_EQ(catalogue->updateFitExponents(0.5, 2.5), RewriteStatus::NotWritable);
    EXPECT_EQ(catalogue->updateFitExponents(0.75, 2.25), RewriteStatus::NotWritable);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].icon, platform::Icon::Exclamation);
    EXPECT_TRUE(services.messages.shown[0].text.contains(path));
    expectRows(catalogue->openTable("Materials"), Pair({0.75, 2.25}), "memory");
    expectRows(Catalogue::open(path, {})->openTable("Materials"), std::nullopt, "file");
}

TEST(FitRewriteWithoutRow, ACatalogueWithoutHK41IsACatalogueError) {
    QTemporaryDir dir;
    test::ScopedRecordingServices services;
    const QString path = test::makeCatalogueFile(
        dir,
        QStringLiteral(
            "CREATE TABLE Materials (Matname TEXT);\nINSERT INTO Materials VALUES ('hk41');\n"));
    auto catalogue = Catalogue::open(path, {});
    EXPECT_THROW(catalogue->updateFitExponents(1, 2), platform::ProgramEnded);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_TRUE(services.messages.shown[0].text.contains(QStringLiteral("HK41")));
}

// Opened without the layout check, a Materials table narrower than the exponent
// fields is refused as a catalogue error, and nothing is written past its rows.
TEST(FitRewriteWithoutRow, AMaterialsTableWithoutTheExponentFieldsIsACatalogueError) {
    QTemporaryDir dir;
    test::ScopedRecordingServices services;
    const QString path = test::makeCatalogueFile(
        dir,
        QStringLiteral("CREATE TABLE Materials (Matname TEXT, a, b, c, d, e, f, g, h, i);\n"
                       "INSERT INTO Materials VALUES ('HK41', 3, 4, 5, 6, 7, 8, 9, 10, 11);\n"));
    auto catalogue = Catalogue::open(path, {});
    EXPECT_THROW(catalogue->updateFitExponents(1, 2), platform::ProgramEnded);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_TRUE(services.messages.shown[0].text.contains(QStringLiteral("HK41")));
    RecordSet rows = catalogue->openTable("Materials");
    ASSERT_EQ(rows.fieldCount(), 10);
    EXPECT_EQ(rows.field(9).toReal(), 11);
}

} // namespace

namespace {

TEST_F(FitRewrite, EveryToolSeesTheLastRewriteThroughTheSharedCatalogue) {
    installShared(Catalogue::open(path, {}));
    RecordSet toolA = shared().openTable("materials"); // e.g. a window's grade record set
    toolA.findFirst("Matname", "MK21");
    EXPECT_EQ(shared().updateFitExponents(0.25, 3.5), RewriteStatus::Stored);
    RecordSet toolB = shared().openTable("Materials");
    toolB.findFirst(QStringLiteral("matname = 'HK41'"));
    EXPECT_EQ(toolB.field("Band2X").toReal(), 0.25);
    EXPECT_EQ(toolB.field(24).toReal(), 3.5);
    EXPECT_EQ(toolA.field(0).toText(), "MK21"); // the other record set stays on its row
    toolA.findFirst("Matname", "HK41");
    EXPECT_EQ(toolA.field(9).toReal(), 0.25);
    installShared(nullptr);
}

} // namespace
} // namespace rewrite_test
