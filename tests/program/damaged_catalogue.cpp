/*
 * Breaks one row of an SQLite catalogue file for the program tests and describes the tool's design
 * on that row. damageCatalogue first strips NOT NULL from the table's stored declaration, then
 * sets the chosen cells in a fresh connection. runOn does both steps, each in a connection of its
 * own. readBack blanks result fields so two saved records can be compared.
 */
#include "damaged_catalogue.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace kelmora::test {

namespace {

/// Runs `statements` on the file at `path` in a connection of its own; each
/// UPDATE must change a row.
QString runOn(const QString& path, const QStringList& statements) {
    // One fixed connection name serves every call; it is removed before return, so later calls can
    // add it again.
    const QString name = QStringLiteral("damage");
    QString fault;
    {
        QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        c.setDatabaseName(path);
        if (!c.open())
            fault = c.lastError().text();
        QSqlQuery q(c);
        // After the first fault the remaining statements are skipped; an UPDATE matching no row is
        // a fault, so a wrong condition does not pass unnoticed.
        for (const QString& sql : statements)
            if (fault.isEmpty() && !q.exec(sql))
                fault = sql + QStringLiteral(": ") + q.lastError().text();
            else if (fault.isEmpty() && sql.startsWith(QStringLiteral("UPDATE")) &&
                     q.numRowsAffected() < 1)
                fault = sql + QStringLiteral(": no such row");
        q.finish();
        c.close();
    }
    // Only once the scope has destroyed c and q is the connection no longer in use and removable.
    QSqlDatabase::removeDatabase(name);
    return fault;
}

} // namespace

QString damageCatalogue(const QString& path, const Damage& damage) {
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner))
        return path + QStringLiteral(": cannot be made writable");
    const QString table = QStringLiteral("\"%1\"").arg(damage.table);
    // The table's declaration forbids empty cells; a damaged file need not
    // keep to it. The new declaration counts from the next connection on.
    const QString fault =
        runOn(path, {QStringLiteral("PRAGMA writable_schema = ON"),
                     QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, 'NOT NULL', '') "
                                    "WHERE type = 'table' AND name = '%1'")
                         .arg(damage.table)});
    if (!fault.isEmpty())
        return fault;
    QStringList cells;
    // For columns {"le", "Ae"} and value "1e308" this gives "le" = 1e308, "Ae" = 1e308.
    for (const QString& column : damage.columns)
        cells << QStringLiteral("\"%1\" = %2").arg(column, damage.value);
    // The value and row condition are pasted in as SQL, so "NULL" empties the cells.
    return runOn(path, {QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(table, cells.join(QStringLiteral(", ")), damage.row)});
}

QByteArray DamagedDesign::readBack(QByteArray record) const {
    // A field reaching past the record's end stays as it is, e.g. offset 206, width 16 in 210
    // bytes.
    for (const auto& [offset, width] : notReadBack)
        if (offset + width <= record.size())
            record.replace(offset, width, QByteArray(width, '\0'));
    return record;
}

QString DamagedDesign::name() const {
    // For example "standard cores, ETD cores le=Ae = 1e308".
    return tool + QStringLiteral(", ") + damage.table + QStringLiteral(" ") +
           damage.columns.join(QStringLiteral("=")) + QStringLiteral(" = ") + damage.value;
}

} // namespace kelmora::test
