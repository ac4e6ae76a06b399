/*
 * Builds a SQLite catalogue file in a temporary directory from SQL text and installs it as the
 * shared catalogue while the fixture lives. contents() extends the E family of FiveSizesSql with
 * ring and U families and four more grades. run() executes that text statement by statement. The
 * constructor runs the standard text, then the caller's extra SQL, drops its connection and opens
 * the file through catalogue::Catalogue::open. The destructor uninstalls it again.
 */
#include "model_fixture.h"

#include "catalogue/catalogue.h"
#include "catalogue/layout.h"
#include "five_sizes.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace kelmora::inductor::test {

namespace {

QString createTable(const char* name, const std::vector<std::string>& columns) {
    QStringList c;
    for (const std::string& s : columns)
        c << QStringLiteral("\"%1\"").arg(QString::fromStdString(s));
    return QStringLiteral("CREATE TABLE \"%1\" (%2);\n")
        .arg(QString::fromUtf8(name), c.join(QStringLiteral(", ")));
}

// Builds one Materials row with Bsat 500 and 400 fixed and the values after the Curie temperature
// padded with 1 up to 30, as FiveSizesSql does for G1.
QString grade(const char* name, const char* face, double mui, double curie) {
    QStringList g = {QStringLiteral("'%1'").arg(name),
                     "'power'",
                     QStringLiteral("'%1'").arg(face),
                     QString::number(mui),
                     "500",
                     "400",
                     QString::number(curie)};
    while (g.size() < 30)
        g << "1";
    return QStringLiteral("INSERT INTO Materials VALUES (%1);\n").arg(g.join(", "));
}

// FiveSizesSql creates the Shapes and Materials tables, so it must come first. U2's grade list
// keeps its surrounding spaces.
QString contents() {
    QString sql = FiveSizesSql();
    sql += QStringLiteral("INSERT INTO Shapes VALUES ('U cores', 2, 2, 'end');\n");
    sql += QStringLiteral("INSERT INTO Shapes VALUES ('RING cores', 0, 0, 'middle');\n");
    sql += createTable(catalogue::kRingCores, catalogue::ringSizeColumns());
    sql += QStringLiteral("INSERT INTO \"Ring cores\" VALUES ('TOROID', 'R20', 43.55, 24.02, "
                          "24.02, 1046, 20, 10, 5, 1, 'G2', 'r20.pdf');\n");
    sql += QStringLiteral("INSERT INTO \"Ring cores\" VALUES ('TOROID', 'R10', 24, 10, 10, 240, "
                          "10, 6, 4, 1, 'G2,G1', 'r10.pdf');\n");
    sql += createTable("U cores", catalogue::coreSizeColumns());
    sql += QStringLiteral("INSERT INTO \"U cores\" VALUES ('U', 'U1', 60, 50, 50, 3000, 20, 8, 8, "
                          "1, 12, 6, 50, 'MK21,HK41', 'u1.pdf');\n");
    sql +=
        QStringLiteral("INSERT INTO \"U cores\" VALUES ('U', 'U2', 80, 80, 80, 6400, 25, 10, 10, "
                       "1, 15, 8, 60, ' HK41,MK22 ', 'u2.pdf');\n");
    sql += grade("G2", "ground", 3000, 145);
    sql += grade("MK21", "polished", 4100, 230);
    sql += grade("HK41", "polished", 2300, 240);
    sql += grade("MK22", "polished", 3200, 215);
    return sql;
}

void run(QSqlDatabase& db, const QString& sql) {
    // Statements are cut at ";\n", so every statement, extraSql's included, must end that way. An
    // empty extraSql yields no statements.
    for (const QString& statement : sql.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
        if (statement.trimmed().isEmpty())
            continue;
        QSqlQuery q(db);
        if (!q.exec(statement))
            qFatal("%s: %s", qPrintable(statement), qPrintable(q.lastError().text()));
    }
}

} // namespace

ChokeCatalogueFixture::ChokeCatalogueFixture(const QString& extraSql) {
    const QString file = dir_.filePath(QStringLiteral("Zuzaruza.db"));
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("choke-fixture"));
        db.setDatabaseName(file);
        db.open();
        run(db, contents());
        run(db, extraSql);
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("choke-fixture"));
    // The connection is already closed and removed when the catalogue opens the file.
    catalogue::installShared(catalogue::Catalogue::open(file, {}));
}

ChokeCatalogueFixture::~ChokeCatalogueFixture() {
    // This runs before dir_ is destroyed, so the shared catalogue is dropped before the temporary
    // directory and its database file go away.
    catalogue::installShared(nullptr);
}

} // namespace kelmora::inductor::test
