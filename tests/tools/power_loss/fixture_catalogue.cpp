/*
 * Builds the power loss test catalogue as SQL text: a Materials table whose columns come from
 * materialColumns(), then one INSERT per grade. The text is written to a file in the temporary
 * folder and opened with the options' access. Each grade row is assembled by material() from a
 * name, a type, three loss bands and two trailing numbers.
 */
#include "fixture_catalogue.h"

#include "catalogue/layout.h"
#include "fixture.h"

#include <QStringList>

namespace kelmora::power_loss::test {

namespace {

struct Band {
    double start, cm, x, y;
};

QString material(const char* name, const char* type, const Band (&bands)[3], double fMax,
                 double limit) {
    QStringList v = {QStringLiteral("'%1'").arg(name),
                     QStringLiteral("'%1'").arg(type),
                     QStringLiteral("'polished'"),
                     "2000",
                     "500",
                     "400",
                     "220"};
    // Each band adds seven values, its own four and then 0.0001, 0.01 and 1; 'g' with 17 digits
    // writes each double so that it reads back unchanged, as OV's 1e300 needs.
    for (const Band& b : bands)
        v << QString::number(b.start, 'g', 17) << QString::number(b.cm, 'g', 17)
          << QString::number(b.x, 'g', 17) << QString::number(b.y, 'g', 17) << "0.0001"
          << "0.01"
          << "1";
    v << QString::number(fMax, 'g', 17) << QString::number(limit, 'g', 17);
    // With no column list the INSERT fills columns in order, so its 7 leading, 21 band and 2
    // trailing values, 30 in all, must follow materialColumns().
    return QStringLiteral("INSERT INTO \"Materials\" VALUES (%1);\n").arg(v.join(", "));
}

} // namespace

std::shared_ptr<catalogue::Catalogue> OpenPowerLossCatalogue(const QTemporaryDir& dir,
                                                             FixtureOptions options) {
    QStringList columns;
    // Column names are double-quoted so that each stays one SQL identifier whatever characters it
    // holds.
    for (const std::string& c : catalogue::materialColumns())
        columns << QStringLiteral("\"%1\"").arg(QString::fromStdString(c));
    QString sql = QStringLiteral("CREATE TABLE \"Materials\" (%1);\n").arg(columns.join(", "));
    sql += material("P1", "power", {{25000, 2, 1, 2}, {100000, 4, 1, 2}, {300000, 8, 1, 2}}, 500000,
                    0.4);
    sql += material("Q2", "Power", {{25000, 2, 1, 2}, {100000, 4, 1, 2}, {300000, 8, 1, 2}}, 500000,
                    0.4);
    if (options.withHk41)
        sql += material("HK41", "power",
                        {{10000, 1.11033e9, 0.032, 3.18547},
                         {1e7, 1.11033e9, 0.032, 3.18547},
                         {1e7, 1.11033e9, 0.032, 3.18547}},
                        2e6, 0.29);
    sql += material("SQ", "square loop", {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, 0, 0.36);
    sql += material("OV", "power", {{10000, 1e300, 3, 2}, {1e7, 1e300, 3, 2}, {1e7, 1e300, 3, 2}},
                    500000, 0.4);
    const QString path = kelmora::test::makeCatalogueFile(dir, sql);
    return catalogue::Catalogue::open(path, {{catalogue::kMaterials, catalogue::materialColumns()}},
                                      options.access);
}

} // namespace kelmora::power_loss::test
