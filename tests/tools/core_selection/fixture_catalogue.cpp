/*
 * Builds the SQL text of a small test catalogue and opens it as a catalogue file. The anonymous
 * helpers emit one statement each: a CREATE TABLE whose columns come from the program's catalogue
 * layout, or an INSERT for a grade, a two-part core size or a ring size. Every value other than
 * the row's name, size and grade list is fixed, so rows differ only where the search has to tell
 * them apart. FixtureSql creates each table before inserting into it, and OpenFixtureCatalogue
 * writes that SQL into the temporary directory and opens the result.
 */
#include "fixture_catalogue.h"

#include "catalogue/layout.h"
#include "fixture.h"

#include <QStringList>

namespace kelmora::coresel::test {

namespace {

// Each column name is wrapped in double quotes, so table and column names with spaces, such as "E
// cores", stay valid identifiers.
QString createTable(const QString& name, const std::vector<std::string>& columns) {
    QStringList c;
    for (const std::string& s : columns)
        c << QStringLiteral("\"%1\"").arg(QString::fromStdString(s));
    return QStringLiteral("CREATE TABLE \"%1\" (%2);\n").arg(name, c.join(QStringLiteral(", ")));
}

QString insert(const QString& table, const QStringList& values) {
    return QStringLiteral("INSERT INTO \"%1\" VALUES (%2);\n")
        .arg(table, values.join(QStringLiteral(", ")));
}

// Wraps the UTF-8 text in single quotes as an SQL string literal; it does not escape anything.
QString text(const char* s) {
    return QStringLiteral("'%1'").arg(QString::fromUtf8(s));
}

// A grade with one fit in all three bands, from fMin to fMax Hz.
QString material(const char* name, const char* type, double fMin, double fMax) {
    QStringList v = {text(name),
                     text(type),
                     text("polished"),
                     QStringLiteral("2000"),
                     QStringLiteral("500"),
                     QStringLiteral("400"),
                     QStringLiteral("220")};
    // Band 1 starts at fMin and bands 2 and 3 both start at fMax, so only band 1 covers fMin to
    // fMax; with NB's fMin of 200000, no band covers 100 kHz.
    const double starts[3] = {fMin, fMax, fMax};
    // Precision 17 with 'g' writes each double with enough digits to read back the same value.
    for (double start : starts)
        v << QString::number(start, 'g', 17) << QStringLiteral("3.2") << QStringLiteral("1.3")
          << QStringLiteral("2.6") << QStringLiteral("0.0001") << QStringLiteral("0.012")
          << QStringLiteral("1.3");
    // Closes the row with fMax again and 0.4, after the 3 × 7 band values.
    v << QString::number(fMax, 'g', 17) << QStringLiteral("0.4");
    return insert(QStringLiteral("Materials"), v);
}

QString coreSize(const char* table, const char* code, const char* size, double bcf,
                 const char* grades) {
    return insert(QString::fromUtf8(table),
                  {text(code), text(size), QStringLiteral("92"), QStringLiteral("173"),
                   QStringLiteral("171"), QStringLiteral("15900"), QStringLiteral("23"),
                   QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("3"),
                   QString::number(bcf), QStringLiteral("8.5"), QStringLiteral("60"), text(grades),
                   text("sheet.pdf")});
}

QString ringSize(const char* size, double inner, const char* grades) {
    return insert(QStringLiteral("Ring cores"),
                  {text("TOROID"), text(size), QStringLiteral("60"), QStringLiteral("40"),
                   QStringLiteral("40"), QStringLiteral("2400"), QStringLiteral("25"),
                   QString::number(inner), QStringLiteral("10"), QStringLiteral("0.5"),
                   text(grades), text("ring.pdf")});
}

} // namespace

// The Materials table and all its grades come first, then each size table followed by its own
// rows.
QString FixtureSql() {
    QString sql = createTable(QStringLiteral("Materials"), catalogue::materialColumns());
    sql += material("P1", "power", 10000, 500000);
    sql += material("NP", "Power", 10000, 500000);
    sql += material("NB", "power", 200000, 500000);
    sql += material("HK41", "power", 10000, 500000);
    sql += material("P2", "power", 10000, 500000);
    sql += createTable(QStringLiteral("E cores"), catalogue::coreSizeColumns());
    // E1's grade list repeats P1, names MISSING, which has no Materials row, and includes NP,
    // whose type differs from "power" only in case, and NB.
    sql += coreSize("E cores", "E", "E1", 10, "P1,P1,MISSING,NP,NB");
    sql += coreSize("E cores", "E", "E2", 1.5, "P1");
    sql += coreSize("E cores", "E", "E3", 10, "P2,P1");
    sql += createTable(QStringLiteral("ETD cores"), catalogue::coreSizeColumns());
    sql += coreSize("ETD cores", "ETD", "ETD1", 12, "HK41");
    sql += createTable(QStringLiteral("Ring cores"), catalogue::ringSizeColumns());
    sql += ringSize("R1", 10, "P1");
    sql += ringSize("R0", 0.5, "P1");
    return sql;
}

// The file is written into dir, and the catalogue is opened with default (empty) options.
std::shared_ptr<catalogue::Catalogue> OpenFixtureCatalogue(const QTemporaryDir& dir) {
    const QString path = kelmora::test::makeCatalogueFile(dir, FixtureSql());
    return catalogue::Catalogue::open(path, {});
}

} // namespace kelmora::coresel::test
