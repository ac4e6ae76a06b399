/*
 * Runs SQL text on a new SQLite file through its own Qt connection, then drops that connection and
 * returns the path.
 */
#include "fixture.h"

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace kelmora::test {

QString makeCatalogueFile(const QTemporaryDir& dir, const QString& sql, const QString& name) {
    const QString path = dir.filePath(name);
    // The path in the connection name keeps fixtures of different files on separate connections.
    const QString connection = QStringLiteral("fixture-") + path;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
        for (const QString& statement : sql.split(QStringLiteral(";\n"), Qt::SkipEmptyParts)) {
            if (statement.trimmed().isEmpty())
                continue;
            QSqlQuery query(db);
            EXPECT_TRUE(query.exec(statement))
                << statement.toStdString() << ": " << query.lastError().text().toStdString();
        }
        db.close();
    }
    // removeDatabase comes after the inner scope, so no QSqlDatabase handle to the connection is
    // left in use when it is removed.
    QSqlDatabase::removeDatabase(connection);
    return path;
}

} // namespace kelmora::test
