/*
 * Builds a small SQLite catalogue for the flyback tests as SQL text and opens it through
 * catalogue::Catalogue::open. The text holds a Materials table, an empty size table for every
 * catalogue family except the ring-core one, E and ETD core rows, and a Wires table.
 * ScopedFixtureCatalogue owns the temporary directory and installs the opened catalogue as the
 * shared one for its lifetime. sharedFixture builds one on first use, and a gtest global
 * environment deletes it after all tests. storedHk41Exponents reads the file through a connection
 * of its own, apart from the catalogue object.
 */
#include "flyback_fixture.h"

#include "catalogue/layout.h"
#include "fixture.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>

namespace kelmora::flyback::test {

namespace {

// Each column name is double-quoted, so names with spaces or SQL keywords still work; the table
// name is quoted too, since tables such as "E cores" contain a space.
QString createTable(const QString& name, const std::vector<std::string>& columns) {
    QStringList c;
    for (const std::string& s : columns)
        c << QStringLiteral("\"%1\"").arg(QString::fromStdString(s));
    return QStringLiteral("CREATE TABLE \"%1\" (%2);\n").arg(name, c.join(QStringLiteral(", ")));
}

QString insert(const QString& table, const QString& csv) {
    QStringList values;
    for (const QString& v : csv.split(QLatin1Char(','))) {
        bool number = false;
        v.toDouble(&number);
        values << (number ? v : QStringLiteral("'%1'").arg(v));
    }
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n")
        .arg(table, values.join(QStringLiteral(", ")));
}

// Materials rows as the catalogue source holds them.
const char* const kMaterials[] = {
    "MK25,power,polished,3600,480,380,210,25000.0,6.85229,1.3,2.6,0.000169697,0.0305455,2.35758,"
    "100000.0,1.43131,1.45,2.7,0.000169697,0.0305455,2.35758,250000.0,0.12915,1.65,2.75,"
    "0.000169697,0.0305455,2.35758,400000.0,0.32",
    "SK61,square loop,polished,2000,460,370,220,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,"
    "0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.0,0.36",
    "HK41,power,polished,1430,450,350,220,250000.0,1110330000.0,0.032,3.18547,0.000145455,"
    "0.0261818,2.16364,500000.0,885342000.0,0.032,3.18547,0.000145455,0.0261818,2.16364,"
    "1000000.0,980877000.0,0.032,3.18547,0.000145455,0.0261818,2.16364,2000000.0,0.29",
    "MK21,power,polished,4100,540,500,230,25000.0,13.8081,1.25,2.55,0.000106667,0.0213333,"
    "2.06667,70000.0,4.90424,1.35,2.6,0.000106667,0.0213333,2.06667,130000.0,1.77449,1.45,2.7,"
    "0.000106667,0.0213333,2.06667,200000.0,0.4",
    "MK22,power,polished,3200,490,400,215,25000.0,7.26758,1.3,2.6,0.000169697,0.0305455,"
    "2.35758,150000.0,0.433775,1.55,2.7,0.000169697,0.0305455,2.35758,400000.0,0.00980832,1.85,"
    "2.75,0.000169697,0.0305455,2.35758,800000.0,0.33",
};

const char* const kECores[] = {
    "E,E20/10/6,46.0,32.0,31.2,1490,12.6,5.9,5.9,0.41,11.09,3.28,36.5,HK41 MK25,E20_10_6.pdf"};
const char* const kEtdCores[] = {
    "ETD,ETD29/16/10,72.0,76.0,71.0,5470,22.0,0.0,0.0,5.51,19.36,4.88,50.0,MK25 MK21,"
    "ETD29_16_10.pdf",
    "ETD,ETD34/17/11,78.6,97.1,91.6,7640,23.6,0.0,0.0,6.14,20.77,5.92,57.2,MK25 MK21,"
    "ETD34_17_11.pdf"};
// "0.426,0.4" comes after "10.2,10.0", so the rows are not in ascending order.
const char* const kWires[] = {"0.06,0.05",  "0.114,0.1", "0.22,0.2",  "0.272,0.25",
                              "0.34,0.315", "0.529,0.5", "0.838,0.8", "1.041,1.0",
                              "1.163,1.12", "2.053,2.0", "10.2,10.0", "0.426,0.4"};

// Every CREATE comes before the inserts into that table. Each row string must hold one value per
// column, in the order that materialColumns, coreSizeColumns and wireColumns give.
QString fixtureSql() {
    QString sql = createTable(QStringLiteral("Materials"), catalogue::materialColumns());
    for (const char* row : kMaterials)
        sql += insert(QStringLiteral("Materials"), QString::fromLatin1(row));
    // Every family's size table, as the catalogue's layout check requires of
    // the real one, so that the wizard can list any family; only E and ETD
    // hold sizes.
    for (const catalogue::Family& f : catalogue::families())
        if (f.table != catalogue::kRingCores)
            sql += createTable(QString::fromStdString(f.table), catalogue::coreSizeColumns());
    // These inserts assume the family loop above created tables named exactly "E cores" and "ETD
    // cores".
    for (const char* row : kECores)
        sql += insert(QStringLiteral("E cores"), QString::fromLatin1(row));
    for (const char* row : kEtdCores)
        sql += insert(QStringLiteral("ETD cores"), QString::fromLatin1(row));
    sql += createTable(QStringLiteral("Wires"), catalogue::wireColumns());
    for (const char* row : kWires)
        sql += insert(QStringLiteral("Wires"), QString::fromLatin1(row));
    return sql;
}

} // namespace

std::shared_ptr<catalogue::Catalogue> OpenFixtureCatalogue(const QTemporaryDir& dir) {
    return catalogue::Catalogue::open(kelmora::test::makeCatalogueFile(dir, fixtureSql()), {});
}

// dir_ is declared before catalogue_, so the temporary directory already exists when
// OpenFixtureCatalogue writes into it.
ScopedFixtureCatalogue::ScopedFixtureCatalogue() : catalogue_(OpenFixtureCatalogue(dir_)) {
    catalogue::installShared(catalogue_);
}

// The shared catalogue is cleared here, before the members are destroyed: first catalogue_, then
// the directory that holds its file.
ScopedFixtureCatalogue::~ScopedFixtureCatalogue() {
    catalogue::installShared(nullptr);
}

namespace {
// Null until the first sharedFixture call, and again after SharedFixtureCleanup::TearDown.
ScopedFixtureCatalogue* shared = nullptr;

class SharedFixtureCleanup : public ::testing::Environment {
public:
    // Runs once, after all tests. Resetting to null lets a later sharedFixture call build a fresh
    // fixture.
    void TearDown() override {
        delete shared;
        shared = nullptr;
    }
};

// Registered during static initialization; gtest takes ownership of the environment, and the
// variable exists only for that side effect.
[[maybe_unused]] ::testing::Environment* const cleanup =
    ::testing::AddGlobalTestEnvironment(new SharedFixtureCleanup);
} // namespace

// The first call writes and installs the catalogue; later calls return the same object. Any change
// one test makes to the file is therefore seen by the tests after it.
ScopedFixtureCatalogue& sharedFixture() {
    if (!shared)
        shared = new ScopedFixtureCatalogue;
    return *shared;
}

// Uses a fixed connection name and a QSQLITE driver of its own to read the values currently in the
// file.
std::pair<double, double> ScopedFixtureCatalogue::storedHk41Exponents() const {
    const QString connection = QStringLiteral("flyback-fixture-read");
    std::pair<double, double> xy;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(catalogue_->path());
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("SELECT Band1X, Band1Y FROM Materials WHERE Matname = 'HK41'"));
        // With no HK41 row, or a failed open or query, xy stays value-initialized, so the result
        // is {0.0, 0.0}.
        if (q.next())
            xy = {q.value(0).toDouble(), q.value(1).toDouble()};
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return xy;
}

} // namespace kelmora::flyback::test
