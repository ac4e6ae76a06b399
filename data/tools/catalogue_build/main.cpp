// catalogue_build <output.db> <schema.sql> <table>=<file.csv> ...
// Builds the catalogue file from its text sources: runs the schema (the tables
// in their creation order), then loads each CSV into its table. Strict: the
// header must name the table's columns in order, every record must have every
// field, and a REAL or INTEGER column takes only a number. The file is built
// under a temporary name and renamed at the end, so a failed build leaves no
// half-made catalogue behind.

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "csv_reader.h"

using kelmora::databuild::CsvRecord;

namespace {

// Prints the message to standard error with the tool's prefix and returns 1, so a caller can
// return the result as the exit status.
int fail(const QString& text) {
    std::fprintf(stderr, "catalogue_build: %s\n", qPrintable(text));
    return 1;
}

// Reads the whole file as UTF-8. It returns false only when the file cannot be opened.
bool readText(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

// Makes an SQL identifier by wrapping the name in double quotes and doubling any quote inside it,
// so a"b becomes "a""b".
QString quoted(QString name) {
    return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// Statements of an SQL text, comments ("--" to the end of the line) removed.
QStringList statements(const QString& sql) {
    // Cuts each line at its first "--" but keeps the newline, so text on separate lines stays
    // separated before the split at semicolons.
    QString plain;
    for (const QString& line : sql.split(QLatin1Char('\n'))) {
        const qsizetype comment = line.indexOf(QStringLiteral("--"));
        plain += (comment >= 0 ? line.left(comment) : line) + QLatin1Char('\n');
    }
    QStringList out;
    // Pieces that are blank once trimmed are dropped. For example, "CREATE TABLE t (a);\n" splits
    // into the statement and a blank tail, which leaves one statement.
    for (const QString& s : plain.split(QLatin1Char(';')))
        if (!s.trimmed().isEmpty())
            out << s.trimmed();
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return fail(QStringLiteral(
            "usage: catalogue_build <output.db> <schema.sql> <table>=<file.csv> ..."));
    const QString output = args[1];
    // The build goes into <output>.part. A leftover from an earlier run is removed first so that
    // SQLite starts on an empty file.
    const QString temporary = output + QStringLiteral(".part");
    QFile::remove(temporary);

    QString schema;
    if (!readText(args[2], schema))
        return fail(QStringLiteral("cannot read %1").arg(args[2]));
    // Only a failed commit sets status. It lets that case still close and remove the connection
    // before the tool exits.
    int status = 0;
    {
        // The connection is named so that removeDatabase below can drop it by name once db is out
        // of scope.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("build"));
        db.setDatabaseName(temporary);
        if (!db.open())
            return fail(
                QStringLiteral("cannot create %1: %2").arg(temporary, db.lastError().text()));
        // One transaction covers the schema and every insert, so the rows are not committed one by
        // one and everything lands in the single commit at the end.
        db.transaction();
        for (const QString& statement : statements(schema)) {
            QSqlQuery query(db);
            if (!query.exec(statement))
                return fail(QStringLiteral("%1: %2").arg(args[2], query.lastError().text()));
        }
        // Each argument has the form table=file. lastIndexOf splits at the last "=", so
        // "Rings=a.csv" gives table Rings and path a.csv, and a table name may itself contain "=".
        for (int a = 3; a < args.size() && status == 0; ++a) {
            const qsizetype equals = args[a].lastIndexOf(QLatin1Char('='));
            const QString table = args[a].left(equals);
            const QString csvPath = args[a].mid(equals + 1);
            QString text;
            std::vector<CsvRecord> records;
            QString error;
            // equals <= 0 catches both a missing "=" (-1) and an empty table name (0).
            if (equals <= 0 || !readText(csvPath, text))
                return fail(QStringLiteral("cannot read %1").arg(args[a]));
            // A file that parses to no records fails with "empty", because it has no header
            // either.
            if (!kelmora::databuild::parseCsv(text, records, error) || records.empty())
                return fail(QStringLiteral("%1: %2").arg(
                    csvPath, error.isEmpty() ? QStringLiteral("empty") : error));

            QSqlQuery info(db);
            info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table)));
            QStringList columns, types;
            while (info.next()) {
                columns << info.value(1).toString();
                types << info.value(2).toString().toUpper();
            }
            // No rows means that the schema has no table of that name.
            if (columns.isEmpty())
                return fail(
                    QStringLiteral("%1: the schema has no table \"%2\"").arg(csvPath, table));
            // The header must equal the column names exactly, in order and case. Record 0 is the
            // header and is never inserted.
            if (records[0].fields != columns)
                return fail(QStringLiteral("%1: the header must be %2")
                                .arg(csvPath, columns.join(QLatin1Char(','))));

            QStringList marks;
            for (qsizetype c = 0; c < columns.size(); ++c)
                marks << QStringLiteral("?");
            QSqlQuery insert(db);
            // One ? per column. The statement is prepared once and re-bound for each record.
            insert.prepare(QStringLiteral("INSERT INTO %1 VALUES (%2)")
                               .arg(quoted(table), marks.join(QLatin1Char(','))));
            for (std::size_t r = 1; r < records.size(); ++r) {
                const CsvRecord& record = records[r];
                // Both short and long records fail, reported with the line where the record
                // starts.
                if (record.fields.size() != columns.size())
                    return fail(QStringLiteral("%1 line %2: %3 fields, the table has %4")
                                    .arg(csvPath)
                                    .arg(record.line)
                                    .arg(record.fields.size())
                                    .arg(columns.size()));
                for (qsizetype c = 0; c < columns.size(); ++c) {
                    const QString& field = record.fields[c];
                    // Only a declared type of exactly TEXT binds the field as text. Every other
                    // type must parse as a number and is bound as a double, unless it is INTEGER.
                    if (types[c] == QStringLiteral("TEXT")) {
                        insert.bindValue(static_cast<int>(c), field);
                        continue;
                    }
                    bool ok = false;
                    const double value = field.toDouble(&ok); // "." as decimal point in any locale
                    if (!ok)
                        return fail(QStringLiteral("%1 line %2: %3 \"%4\" is not a number")
                                        .arg(csvPath)
                                        .arg(record.line)
                                        .arg(columns[c], field));
                    // A whole number survives the round trip through qlonglong unchanged. "12"
                    // passes, while "12.5" fails because it truncates to 12.
                    if (types[c] == QStringLiteral("INTEGER") &&
                        value != static_cast<double>(static_cast<qlonglong>(value)))
                        return fail(QStringLiteral("%1 line %2: %3 \"%4\" is not a whole number")
                                        .arg(csvPath)
                                        .arg(record.line)
                                        .arg(columns[c], field));
                    if (types[c] == QStringLiteral("INTEGER"))
                        insert.bindValue(static_cast<int>(c), static_cast<qlonglong>(value));
                    else
                        insert.bindValue(static_cast<int>(c), value);
                }
                // SQLite's own errors, such as a constraint failure, are reported with the
                // record's line.
                if (!insert.exec())
                    return fail(QStringLiteral("%1 line %2: %3")
                                    .arg(csvPath)
                                    .arg(record.line)
                                    .arg(insert.lastError().text()));
            }
        }
        // When the commit fails, status is set and the rename below is skipped, so the output
        // keeps its .part name.
        if (!db.commit())
            status =
                fail(QStringLiteral("cannot write %1: %2").arg(temporary, db.lastError().text()));
        db.close();
    }
    // This is done after the block so that no QSqlDatabase handle still refers to the connection
    // when it is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("build"));
    if (status != 0)
        return status;
    // The old output is removed first because QFile::rename does not overwrite an existing file.
    QFile::remove(output);
    if (!QFile::rename(temporary, output))
        return fail(QStringLiteral("cannot rename %1 to %2").arg(temporary, output));
    return 0;
}
