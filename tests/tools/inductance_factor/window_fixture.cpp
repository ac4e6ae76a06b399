/*
 * Builds a throwaway SQLite catalogue in a temporary folder and installs it as the shared
 * catalogue while the fixture lives. The constructor opens a named connection and creates the
 * materials, shapes, user-shapes, E-core and ring-core tables from the catalogue's column lists.
 * It fills them with three grades and fixed rows, then runs any caller-supplied statements and
 * closes. It then drops the connection, writes white pictures for three of the four user shapes,
 * points AppPath at the folder and opens the catalogue from the file. The destructor clears the
 * shared catalogue.
 */
#include "window_fixture.h"

#include "catalogue/catalogue.h"
#include "catalogue/layout.h"
#include "shell/app_state.h"

#include <QImage>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QtTest>

namespace kelmora::test {
namespace {

// The table name and every column are double-quoted, so a name with a space such as "E cores"
// works, and columns carry no type, which SQLite accepts; e.g. table T with columns a, b gives
// CREATE TABLE "T" ("a", "b").
QString createTable(const QString& name, const std::vector<std::string>& columns) {
    QStringList cols;
    for (const std::string& c : columns)
        cols << QStringLiteral("\"%1\"").arg(QString::fromStdString(c));
    return QStringLiteral("CREATE TABLE \"%1\" (%2)").arg(name, cols.join(", "));
}

// A Materials row: name, type, mating face, µi; the loss fields all 1.
QString material(const char* name, const char* face, double mui) {
    // Four leading values are padded with "1" to 30 in all, so the insert works only if
    // materialColumns() yields exactly 30 columns; otherwise run() stops the test.
    QStringList v{QStringLiteral("'%1'").arg(name), "'power'", QStringLiteral("'%1'").arg(face),
                  QString::number(mui)};
    while (v.size() < 30)
        v << "1";
    return QStringLiteral("INSERT INTO Materials VALUES (%1)").arg(v.join(", "));
}

const char* const kRows[] = {
    "INSERT INTO Shapes VALUES ('RING cores', 0, 0, 'middle')",
    "INSERT INTO Shapes VALUES ('E cores', 2, 1, 'middle')",
    // E100: le = Ae = 100, window height 20: the worked example of the chain.
    "INSERT INTO \"E cores\" VALUES ('E', 'E200', 200, 100, 90, 20000, 30, 1, 1, 1, 1, 1, 1, "
    "'MK30', 'e200.pdf')",
    "INSERT INTO \"E cores\" VALUES ('E', 'E100', 100, 100, 90, 10000, 20, 1, 1, 1, 1, 1, 1, "
    "'MK30,MK25', 'e100.pdf')",
    "INSERT INTO \"Ring cores\" VALUES ('TOROID', 'R20', 43.55, 24.02, 24.02, 1046, 20, 10, 5, 1, "
    "'MK25', 'r20.pdf')",
    "INSERT INTO UdShapes VALUES ('Toroid', 'TORREC', 'torrec.png', 3, 0, 0, 'middle')",
    "INSERT INTO UdShapes VALUES ('E pair', 'E', 'epair.png', 6, 2, 1, 'middle')",
    "INSERT INTO UdShapes VALUES ('Rod', 'rod', 'rod.png', 2, 0, 0, 'middle')",
    "INSERT INTO UdShapes VALUES ('U pair', 'U', 'missing.png', 5, 2, 2, 'end')",
};

// Any failing statement ends the test process with the statement and SQLite's error text, so a
// broken fixture cannot pass with a partial catalogue.
void run(QSqlDatabase& db, const QString& statement) {
    QSqlQuery q(db);
    if (!q.exec(statement))
        qFatal("%s: %s", qPrintable(statement), qPrintable(q.lastError().text()));
}

} // namespace

InductanceFactorFixture::InductanceFactorFixture(const QString& extraSql) {
    const QString file = dir_.filePath("Zuzaruza.db");
    {
        // The inner scope destroys this handle before removeDatabase below, which needs no live
        // QSqlDatabase copy of "if-fixture".
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "if-fixture");
        db.setDatabaseName(file);
        db.open();
        run(db, createTable(catalogue::kMaterials, catalogue::materialColumns()));
        run(db, createTable(catalogue::kShapes, catalogue::shapeColumns()));
        run(db, createTable(catalogue::kUserShapes, catalogue::userShapeColumns()));
        run(db, createTable("E cores", catalogue::coreSizeColumns()));
        run(db, createTable(catalogue::kRingCores, catalogue::ringSizeColumns()));
        run(db, material("MK30", "ground", 3000));
        run(db, material("MK25", "polished", 2000));
        run(db, material("HK41", "polished", 2300));
        for (const char* row : kRows)
            run(db, QString::fromLatin1(row));
        // Pieces are split on every ';' and empty ones dropped, e.g. "DELETE FROM Shapes;" runs
        // one statement; a ';' inside a quoted literal would be split as well.
        for (const QString& s : extraSql.split(';', Qt::SkipEmptyParts))
            run(db, s);
        db.close();
    }
    QSqlDatabase::removeDatabase("if-fixture");
    // Only three of the four user shapes get a picture, so the U pair's missing.png stays absent.
    for (const char* name : {"torrec.png", "epair.png", "rod.png"}) {
        QImage picture(153, 89, QImage::Format_RGB32);
        picture.fill(Qt::white);
        picture.save(dir_.filePath(name));
    }
    shell::appState().AppPath = dir_.path() + "/";
    shell::appState().UserDefALActive = false;
    // Opened only after the connection is closed and removed, so the catalogue reads the finished
    // file.
    catalogue::installShared(catalogue::Catalogue::open(file, {}));
}

InductanceFactorFixture::~InductanceFactorFixture() {
    catalogue::installShared(nullptr);
}

} // namespace kelmora::test
