/*
 * Builds the SQL text of a small test catalogue and opens it. Helpers turn a table name and column
 * list into a CREATE TABLE statement and a values text into an INSERT statement, one statement per
 * line. FixtureSql creates each table from the catalogue layout's column list just before filling
 * it, ending with the BHmath rows. OpenFixtureCatalogue writes that text into a file in the given
 * temporary directory and opens it.
 */
#include "fixture_catalogue.h"

#include "catalogue/layout.h"
#include "fixture.h"

#include <QStringList>

namespace kelmora::power_inductor::test {

namespace {

// Every column name is put inside double quotes as it stands, and the names are joined with ", ";
// for the name T and the columns a and b the result is CREATE TABLE "T" ("a", "b"); and a newline.
QString createTable(const QString& name, const std::vector<std::string>& columns) {
    QStringList c;
    for (const std::string& s : columns)
        c << QStringLiteral("\"%1\"").arg(QString::fromStdString(s));
    return QStringLiteral("CREATE TABLE \"%1\" (%2);\n").arg(name, c.join(QStringLiteral(", ")));
}

// The values are spliced in unchanged, so text values must already carry their single quotes, as
// size and bh give them.
QString insert(const QString& table, const QString& values) {
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n").arg(table, values);
}

// One size row: the shape letter 'E', the quoted name, the dimension list spliced unquoted, fixed
// values, the grades as one quoted comma-separated text, and a sheet file named after the size;
// E1's row ends in 'MK21,MK22', 'E1.pdf'.
QString size(const char* table, const char* name, const char* dims, const char* grades) {
    return insert(QString::fromUtf8(table),
                  QStringLiteral("'E', '%1', %2, 10, 10, 3, 8, 4, 40, '%3', '%4.pdf'")
                      .arg(QString::fromUtf8(name), QString::fromUtf8(dims),
                           QString::fromUtf8(grades), QString::fromUtf8(name)));
}

// The coefficients c4..c20 of a catalogue loop at 25, 100 and 140 °C.
const char* const kLoop25 = "0.04894320155, 0.42066, 15.38, 61.52, 1.0, 0.02869267757, "
                            "0.1059810338, 61.52, 0.0002129315984, 0.2991975105, -30.76, 1.0, "
                            "0.0297837434, 0.1036742425, -30.76, 0.0001830566852, -0.300575939";
const char* const kLoop100 = "0.05782468069, 0.3895, 10.0, 50.0, 1.0, 0.03479662411, 0.09369345723, "
                             "50.0, 0.0001825305157, 0.2810117689, -30.0, 1.0, 0.03544768543, "
                             "0.09270792351, -30.0, 0.0001659368325, -0.2816755162";
const char* const kLoop140 = "0.05617055295, 0.35055, 8.46, 48.46, 1.0, 0.03477326684, "
                             "0.08609947687, 48.46, 0.0001665689401, 0.2504362285, -31.54, 1.0, "
                             "0.03532378063, 0.08533132159, -31.54, 0.0001536679675, -0.2509522674";
// c15 = 0.5 with c18 = -300: (c18 − H)^c15 has no value below c14.
const char* const kBadLoop = "0.04894320155, 0.42066, 15.38, 61.52, 1.0, 0.02869267757, "
                             "0.1059810338, 61.52, 0.0002129315984, 0.2991975105, -30.76, 0.5, "
                             "0.0297837434, 0.1036742425, -300, 0.0001830566852, -0.300575939";

// The key is quoted, µ and the temperature go in as integers, and the seventeen coefficients of
// the loop are spliced unquoted as the row's remaining values.
QString bh(const char* key, int mu, int temperature, const char* loop) {
    return insert(QStringLiteral("BHmath"), QStringLiteral("'%1', %2, %3, %4")
                                                .arg(QString::fromUtf8(key))
                                                .arg(mu)
                                                .arg(temperature)
                                                .arg(QString::fromUtf8(loop)));
}

} // namespace

QString FixtureSql() {
    QString sql = createTable(QStringLiteral("Shapes"), catalogue::shapeColumns());
    sql += insert(QStringLiteral("Shapes"), QStringLiteral("'E cores', 2, 1, 'middle'"));
    sql += createTable(QStringLiteral("E cores"), catalogue::coreSizeColumns());
    sql += size("E cores", "E1", "24.016, 40.004, 38.996, 961, 10.016", "MK21,MK22");
    sql += size("E cores", "E2", "30, 50, 48, 1500, 12", "MK210,MK21");
    sql += size("E cores", "E3", "30, 50, 48, 1500, 12", "MK21,BAD");
    sql += size("E cores", "E4", "30, 0, 48, 1500, 12", "MK21");
    sql += size("E cores", "E5", "124, 353, 345, 43772, 30", "MK21");
    sql += size("E cores", "E6", "5, 10, 10, 50, 3", "MK21");
    sql += size("E cores", "E7", "100, 1, 1, 100, 30", "MK21");
    sql += size("E cores", "E8", "10, 0.5, 0.5, 5, 5", "MK21");
    sql += createTable(QStringLiteral("Planar E cores"), catalogue::coreSizeColumns());
    sql += size("Planar E cores", "PE1", "20.3, 60, 60, 1218, 2.2", "MK23,MK21");
    // 9e999 lies beyond the range of a 64-bit real, which gives PE2 its infinite first dimension.
    sql += size("Planar E cores", "PE2", "9e999, 60, 60, 1218, 2.2", "MK21");
    sql += createTable(QStringLiteral("Ring cores"), catalogue::ringSizeColumns());
    // The ring row is written whole because its columns follow ringSizeColumns, not the layout
    // that size builds.
    sql += insert(QStringLiteral("Ring cores"),
                  QStringLiteral("'TOROID', 'R1', 60, 40, 40, 2400, 25, 15, 10, 0.5, 'MK21', "
                                 "'R1.pdf'"));
    sql += createTable(QStringLiteral("BHmath"), catalogue::bhColumns());
    // Each key is the temperature in three digits followed by the grade, and it matches the row's
    // temperature column; at 140 °C only MK23 has a row, so neither of E1's grades has one there.
    sql += bh("025_MK21", 4100, 25, kLoop25);
    sql += bh("025_MK22", 3200, 25, kLoop25);
    sql += bh("025_MK23", 3000, 25, kLoop25);
    sql += bh("025_BAD", 2000, 25, kBadLoop);
    sql += bh("100_MK21", 5125, 100, kLoop100);
    sql += bh("100_MK23", 3800, 100, kLoop100);
    sql += bh("140_MK23", 3300, 140, kLoop140);
    return sql;
}

// The catalogue's file lies inside dir, so dir has to outlive the returned catalogue; only BHmath
// is named, with its columns, when the file is opened.
std::shared_ptr<catalogue::Catalogue> OpenFixtureCatalogue(const QTemporaryDir& dir) {
    const QString path = kelmora::test::makeCatalogueFile(dir, FixtureSql());
    return catalogue::Catalogue::open(path, {{catalogue::kBHmath, catalogue::bhColumns()}});
}

} // namespace kelmora::power_inductor::test
