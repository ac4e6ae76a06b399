#pragma once
// Builds small catalogue files from SQL text for the lookup tests.

#include <QString>
#include <QTemporaryDir>

namespace kelmora::test {

/// Writes a SQLite file `name` into `dir` by running the statements of `sql`
/// (separated by ";" at line ends) and returns its path. Fails the test on an
/// SQL error.
QString makeCatalogueFile(const QTemporaryDir& dir, const QString& sql,
                          const QString& name = QStringLiteral("fixture.db"));

} // namespace kelmora::test
