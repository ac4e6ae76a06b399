// Guards the catalogue's lookup rules: name case, exact values, first match, quotes, order, the
// HK41 rewrite.

#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QTemporaryDir>

#include "catalogue/catalogue.h"
#include "fixture.h"
#include "recording_services.h"

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace lookup_test {

using namespace kelmora;
using namespace kelmora::catalogue;

namespace {

// Matname, MatType and MatingFace become TEXT and every other column of materialColumns() REAL.
// materialRow inserts thirty values with no column list, the first three quoted, so its insert
// fits only a table of thirty columns with those three first.
QString materialsTable() {
    QStringList columns;
    for (const std::string& c : materialColumns())
        columns << QString::fromStdString(c) +
                       (c == "Matname" || c == "MatType" || c == "MatingFace"
                            ? QStringLiteral(" TEXT")
                            : QStringLiteral(" REAL"));
    return QStringLiteral("CREATE TABLE Materials (%1);\n").arg(columns.join(QStringLiteral(", ")));
}

// A row whose number at position p is base + p, so that a changed field shows.
QString materialRow(const QString& name, int base) {
    // Positions 0 to 2 hold the quoted name, type and face; each later position p holds base + p,
    // so the second HK41 row (base 3000) has 3003 at position 3.
    QStringList values = {QLatin1Char('\'') + name + QLatin1Char('\''), QStringLiteral("'power'"),
                          QStringLiteral("'polished'")};
    for (int p = 3; p < 30; ++p)
        values << QString::number(base + p);
    return QStringLiteral("INSERT INTO Materials VALUES (%1);\n")
        .arg(values.join(QStringLiteral(", ")));
}

// E cores stores E20/10/6 twice, at positions 0 and 4, and at 2 a size whose doubled quote stores
// one quote. The Shapes row names RING cores in other case, EC cores stays empty, and Wires rows
// are out of dcu order.
const char* const kSizesSql =
    "CREATE TABLE Shapes (Shape TEXT, FaceCount INTEGER, GapCount INTEGER, GapPosition TEXT);\n"
    "INSERT INTO Shapes VALUES ('E cores', 2, 1, 'middle'), ('RING cores', 0, 0, 'middle');\n"
    "CREATE TABLE \"E cores\" (ShapeCode TEXT, Size TEXT, le REAL, Ae REAL, Amin REAL, Veff "
    "REAL);\n"
    "INSERT INTO \"E cores\" VALUES ('E', 'E20/10/6', 42.8, 32.0, 31.0, 1340),\n"
    " ('E', 'E42/21/15', 97, 178, 175, 17300), ('E', 'O''Brien', 1, 1, 1, 1340),\n"
    " ('E', 'E13/7/4', 29.7, 12.4, 12.2, 368), ('E', 'E20/10/6', 1, 2, 3, 4);\n"
    "CREATE TABLE \"Ring cores\" (ShapeCode TEXT, Size TEXT);\n"
    "INSERT INTO \"Ring cores\" VALUES ('TOROID', 'T25/15/10');\n"
    "CREATE TABLE \"EC cores\" (ShapeCode TEXT, Size TEXT);\n"
    "CREATE TABLE Wires (dout REAL, dcu REAL);\n"
    "INSERT INTO Wires VALUES (0.56, 0.5), (0.071, 0.05), (0.33, 0.3);\n";

// Each test gets a new temporary file with MK21 at position 0 and HK41 twice, at 1 and 2; services
// records every message shown during the test.
class CatalogueLookup : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = test::makeCatalogueFile(
            dir, materialsTable() + materialRow(QStringLiteral("MK21"), 1000) +
                     materialRow(QStringLiteral("HK41"), 2000) +
                     materialRow(QStringLiteral("HK41"), 3000) + QString::fromLatin1(kSizesSql));
    }
    std::shared_ptr<Catalogue> open(Access access = Access::ReadWrite) {
        return Catalogue::open(path, {}, access);
    }
    QTemporaryDir dir;
    QString path;
    test::ScopedRecordingServices services;
};

TEST_F(CatalogueLookup, TableAndFieldNamesMatchWithoutRegardToCase) {
    auto catalogue = open();
    EXPECT_EQ(catalogue->tableName("materials"), "Materials");
    EXPECT_EQ(catalogue->tableName("RING cores"), "Ring cores");
    EXPECT_EQ(catalogue->tableName("wires"), "Wires");

    RecordSet rings = catalogue->openTable("RING cores");
    EXPECT_EQ(rings.tableName(), "Ring cores");
    EXPECT_EQ(rings.field("size").toText(), "T25/15/10");

    RecordSet materials = catalogue->openTable("materials");
    for (const char* criterion :
         {"matname = 'HK41'", "Matname = 'HK41'", "matname= 'HK41'", "MATNAME='HK41'"}) {
        EXPECT_TRUE(materials.findFirst(QString::fromLatin1(criterion))) << criterion;
        EXPECT_EQ(materials.field("MatName").toText(), "HK41") << criterion;
        // Position 1 is the first HK41 row; the second HK41, at 2, is not the one found.
        EXPECT_EQ(materials.absolutePosition(), 1) << criterion;
    }
}

TEST_F(CatalogueLookup, ValuesCompareExactlyAndTheFirstMatchWins) {
    auto catalogue = open();
    RecordSet sizes = catalogue->openTable("E cores");
    struct Case {
        const char* value;
        int position; // -1: no match
    };
    // Each position is the row's place in the insert order of kSizesSql; another case, a trailing
    // space, a prefix or an empty value finds nothing.
    const Case cases[] = {
        {"E20/10/6", 0},  // duplicate key: the first stored row
        {"e20/10/6", -1}, // other case
        {"E20/10/6 ", -1}, {"E20", -1},
        {"", -1},          {"O'Brien", 2}, // a quote inside the value is data
        {"E13/7/4", 3},
    };
    // The cases run in turn on one record set: after a miss leaves it at eof with position -1, the
    // next value is still found at its own row.
    for (const Case& c : cases) {
        EXPECT_EQ(sizes.findFirst("Size", c.value), c.position >= 0) << c.value;
        EXPECT_EQ(sizes.noMatch(), c.position < 0) << c.value;
        EXPECT_EQ(sizes.absolutePosition(), c.position) << c.value;
        EXPECT_EQ(sizes.eof(), c.position < 0) << c.value;
    }
    // In a criterion string the quote must be doubled as in SQL; field 1 is Size and field 2 is
    // le.
    EXPECT_TRUE(sizes.findFirst(QStringLiteral("Size = 'O''Brien'")));
    EXPECT_EQ(sizes.field(1).toText(), "O'Brien");
    EXPECT_EQ(sizes.field(2).toReal(), 1.0);
}

TEST_F(CatalogueLookup, SortedListsOrderByValueAndBreakTiesInStoredOrder) {
    auto catalogue = open();
    for (const QString& source : {QStringLiteral("SELECT * FROM [E cores] ORDER BY Veff ASC"),
                                  QStringLiteral("select * from [e CORES] order by veff")}) {
        RecordSet list = catalogue->openSource(source);
        std::vector<std::string> sizes;
        for (list.moveFirst(); !list.eof(); list.moveNext())
            sizes.push_back(list.field(1).toText() + "@" + list.field(2).toText());
        // Veff sorts the rows as 4, 368, 1340, 1340, 17300; the two at 1340 keep stored order,
        // E20/10/6 (le 42.8) before the quoted size (le 1).
        const std::vector<std::string> expected = {"E20/10/6@1", "E13/7/4@29.7", "E20/10/6@42.8",
                                                   "O'Brien@1", "E42/21/15@97"};
        EXPECT_EQ(sizes, expected) << source.toStdString();
        // The first match follows the record set's order.
        EXPECT_TRUE(list.findFirst("Size", "E20/10/6"));
        EXPECT_EQ(list.field("le").toReal(), 1.0);
    }
    // No moveFirst here: a newly opened set is expected on its first row; stored dcu 0.5, 0.05,
    // 0.3 comes back ascending.
    RecordSet wires = catalogue->openSource(QStringLiteral("SELECT * FROM Wires ORDER BY dcu ASC"));
    std::vector<double> dcu;
    for (; !wires.eof(); wires.moveNext())
        dcu.push_back(wires.field("dcu").toReal());
    EXPECT_EQ(dcu, (std::vector<double>{0.05, 0.3, 0.5}));
    EXPECT_EQ(catalogue->openSource(QStringLiteral("SELECT * FROM Shapes")).recordCount(), 2);
    // A bare table name as the source yields the same rows as SELECT * from it.
    EXPECT_EQ(catalogue->openSource(QStringLiteral("Shapes")).recordCount(), 2);
}

TEST_F(CatalogueLookup, MovesPositionsAndCounts) {
    auto catalogue = open();
    RecordSet sizes = catalogue->openTable("E cores");
    EXPECT_EQ(sizes.recordCount(), 5);
    EXPECT_FALSE(sizes.bof());
    // A new set stands on row 0, not at bof; one step back leaves it before the first row with
    // position -1.
    sizes.movePrevious();
    EXPECT_TRUE(sizes.bof());
    EXPECT_EQ(sizes.absolutePosition(), -1);
    sizes.moveLast();
    EXPECT_EQ(sizes.absolutePosition(), 4);
    sizes.moveNext();
    EXPECT_TRUE(sizes.eof());
    sizes.moveNext();
    EXPECT_TRUE(sizes.eof());
    // Saving a position and setting it again after a search moved the set returns to row 2, the
    // row whose size holds a quote.
    sizes.setAbsolutePosition(2);
    const int remembered = sizes.absolutePosition();
    sizes.findFirst("Size", "E42/21/15");
    sizes.setAbsolutePosition(remembered);
    EXPECT_EQ(sizes.field("Size").toText(), "O'Brien");
    // Position 5 equals the record count, one past the last row, and lands at eof.
    sizes.setAbsolutePosition(5);
    EXPECT_TRUE(sizes.eof());
}

TEST_F(CatalogueLookup, TableDefsListTablesInCreationOrder) {
    auto catalogue = open();
    const std::vector<std::string> expected = {"Materials",  "Shapes",   "E cores",
                                               "Ring cores", "EC cores", "Wires"};
    EXPECT_EQ(catalogue->tableNames(), expected);
}

TEST_F(CatalogueLookup, AnEmptyTableIsAtBothEndsAndHasNoRowToRead) {
    auto catalogue = open();
    RecordSet empty = catalogue->openTable("EC cores");
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_EQ(empty.recordCount(), 0);
    EXPECT_FALSE(empty.findFirst("Size", "EC35"));
    // Reading a field with no current row ends the program with one critical message, while a
    // search on the empty set only returns false.
    EXPECT_THROW(empty.field(0), platform::ProgramEnded);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].icon, platform::Icon::Critical);
}

TEST_F(CatalogueLookup, CatalogueErrorsEndTheProgramNamingWhatIsMissing) {
    auto catalogue = open();
    RecordSet sizes = catalogue->openTable("E cores");
    struct Case {
        std::function<void()> action;
        const char* named;
    };
    // Each case must throw ProgramEnded with one message naming what is wrong: field 6 is one past
    // the six E cores columns, Size = E42 lacks quotes around its value, Wires has no Size or dia
    // column, and the table name holding SQL is reported as missing.
    const Case cases[] = {
        {[&] { catalogue->openTable("X cores"); }, "X cores"},
        {[&] { catalogue->openTable("Materials'; DROP TABLE Materials; --"); }, "DROP"},
        {[&] { sizes.field("Height"); }, "Height"},
        {[&] { sizes.field(6); }, "6"},
        // A Shapes row "Ring cores" in other letter case is read with the
        // two-part layout: its grade list at position 13 is not there.
        {[&] { catalogue->openTable("Ring cores").field(13); }, "13"},
        {[&] { sizes.findFirst("Grade", "x"); }, "Grade"},
        {[&] { sizes.findFirst(QStringLiteral("Size = E42")); }, "Size = E42"},
        {[&] { catalogue->openSource(QStringLiteral("SELECT Size FROM Wires")); },
         "SELECT Size FROM Wires"},
        {[&] { catalogue->openSorted("Wires", "dia"); }, "dia"},
    };
    for (const Case& c : cases) {
        services.messages.clear();
        EXPECT_THROW(c.action(), platform::ProgramEnded) << c.named;
        ASSERT_EQ(services.messages.shown.size(), 1u) << c.named;
        EXPECT_TRUE(services.messages.shown[0].text.contains(QString::fromLatin1(c.named)))
            << services.messages.shown[0].text.toStdString();
    }
    // Materials still has its three rows, so the table name that held SQL was not run as
    // statements.
    EXPECT_EQ(catalogue->openTable("Materials").recordCount(), 3);
}

} // namespace
} // namespace lookup_test
