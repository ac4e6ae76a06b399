// datasheets <catalogue.db> <folder> <stamp>: writes one data-sheet PDF per
// size row of the catalogue into <folder>, named by the row's DatasheetFile:
// the size name, its effective parameters and dimensions, and the grades it
// is made in with their main properties. Touches <stamp> when all are written.

#include <cstdio>
#include <map>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include "text_pdf.h"

namespace {

// Prints the message with the tool's prefix to standard error and returns exit status 1.
int fail(const QString& text) {
    std::fprintf(stderr, "datasheets: %s\n", qPrintable(text));
    return 1;
}

// Prints up to six significant digits: 12.3456789 prints as 12.3457 and 1234567 as 1.23457e+06. A
// null or non-numeric value prints as 0.
QString number(const QVariant& value) {
    return QString::number(value.toDouble(), 'g', 6);
}

// One line of the parameter table: the label and symbol shown, the catalogue column read and the
// unit printed.
struct Row {
    QString label;
    QString symbol;
    QString column;
    QString unit;
};

// What a size row holds, in the order printed; columns a layout lacks are skipped.
const std::vector<Row>& rowsPrinted() {
    // Built once on the first call and then shared by every sheet.
    static const std::vector<Row> rows = {
        {QStringLiteral("Effective magnetic path length"), QStringLiteral("le"),
         QStringLiteral("le"), QStringLiteral("mm")},
        {QStringLiteral("Effective cross-section"), QStringLiteral("Ae"), QStringLiteral("Ae"),
         QStringLiteral("mm²")},
        {QStringLiteral("Minimum cross-section"), QStringLiteral("Amin"), QStringLiteral("Amin"),
         QStringLiteral("mm²")},
        {QStringLiteral("Effective volume"), QStringLiteral("Ve"), QStringLiteral("Veff"),
         QStringLiteral("mm³")},
        {QStringLiteral("Outer diameter"), QStringLiteral("OD"), QStringLiteral("OuterDiameter"),
         QStringLiteral("mm")},
        {QStringLiteral("Inner diameter"), QStringLiteral("ID"), QStringLiteral("InnerDiameter"),
         QStringLiteral("mm")},
        {QStringLiteral("Height"), QStringLiteral("H"), QStringLiteral("Height"),
         QStringLiteral("mm")},
        {QStringLiteral("Coating distance"), QStringLiteral("c"), QStringLiteral("CapDistance"),
         QStringLiteral("mm")},
        {QStringLiteral("Window height (centre-pole leg length)"), QStringLiteral("bl"),
         QStringLiteral("bl"), QStringLiteral("mm")},
        {QStringLiteral("Coil-former breadth"), QStringLiteral("Bcf"), QStringLiteral("Bcf"),
         QStringLiteral("mm")},
        {QStringLiteral("Winding height"), QStringLiteral("hw"), QStringLiteral("hw"),
         QStringLiteral("mm")},
        {QStringLiteral("Average length of turn"), QStringLiteral("lav"), QStringLiteral("lav"),
         QStringLiteral("mm")},
        {QStringLiteral("Turn side A"), QStringLiteral("A"), QStringLiteral("TurnSideA"),
         QStringLiteral("mm")},
        {QStringLiteral("Turn side B"), QStringLiteral("B"), QStringLiteral("TurnSideB"),
         QStringLiteral("mm")},
        {QStringLiteral("Turn radius"), QStringLiteral("R"), QStringLiteral("TurnRadius"),
         QStringLiteral("mm")},
    };
    return rows;
}

// Writes the sheet in the text format that renderPdf reads. It uses a "#" title, "##" headings and
// "|" tables whose second line is a separator row, which makes the first row the header.
QString sheetSource(const QString& table, const QSqlRecord& size,
                    const std::map<QString, QSqlRecord>& grades) {
    const QString name = size.value(QStringLiteral("Size")).toString().trimmed();
    // The sheet opens with the trimmed size name as the title, then the family, which is the table
    // name, and the row's shape code.
    QString text =
        QStringLiteral("# %1\n\nOrvantix Kelmora core data sheet. Family: %2 (shape code %3).\n\n")
            .arg(name, table, size.value(QStringLiteral("ShapeCode")).toString());
    text += QStringLiteral("## Effective parameters and dimensions\n\n| Parameter | Symbol | Value "
                           "| Unit |\n|---|---|---|---|\n");
    // indexOf looks at the columns of the result record, so which rows appear depends on the
    // table's schema and not on the values. A column that is present but empty prints as 0.
    for (const Row& row : rowsPrinted())
        if (size.indexOf(row.column) >= 0)
            text += QStringLiteral("| %1 | %2 | %3 | %4 |\n")
                        .arg(row.label, row.symbol, number(size.value(row.column)), row.unit);
    text += QStringLiteral("\nEffective parameters by the IEC 60205 method, for a core set.\n\n");
    // Each grade line takes its type, µi, Bsat at 25 and 100 °C and Curie temperature from the
    // grade's Materials record and formats the numbers like the parameters.
    text += QStringLiteral("## Grades\n\n| Grade | Type | µi | Bsat 25 °C (mT) | Bsat 100 °C (mT) "
                           "| Curie temperature (°C) |\n"
                           "|---|---|---|---|---|---|\n");
    // GradeList is split at commas and each piece is looked up as it stands, without trimming.
    // Pieces that match no Materials key are skipped, so an empty list yields no grade rows unless
    // a material has an empty name.
    for (const QString& grade :
         size.value(QStringLiteral("GradeList")).toString().split(QLatin1Char(','))) {
        const auto found = grades.find(grade);
        if (found == grades.end())
            continue;
        const QSqlRecord& g = found->second;
        text += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 |\n")
                    .arg(grade, g.value(QStringLiteral("MatType")).toString(),
                         number(g.value(QStringLiteral("MuInitial"))),
                         number(g.value(QStringLiteral("Bsat25"))),
                         number(g.value(QStringLiteral("Bsat100"))),
                         number(g.value(QStringLiteral("CurieTemp"))));
    }
    return text;
}

} // namespace

// A wrong argument count exits with 2, and every other failure exits with 1.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: datasheets <catalogue.db> <folder> <stamp>\n");
        return 2;
    }
    // QGuiApplication is created for the fonts the PDF rendering uses, and the offscreen platform
    // lets it start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QDir folder(args[2]);
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(args[2]))
        return fail(QStringLiteral("cannot create %1").arg(args[2]));
    // Counts the sheets written, for the stamp.
    int written = 0;
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sheets"));
        db.setDatabaseName(args[1]);
        // The catalogue is opened read-only, so this tool never changes it.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open())
            return fail(QStringLiteral("cannot open %1: %2").arg(args[1], db.lastError().text()));
        std::map<QString, QSqlRecord> grades;
        // Grades are keyed by the first column of Materials. emplace keeps the first row when a
        // name repeats.
        QSqlQuery materials(QStringLiteral("SELECT * FROM \"Materials\" ORDER BY rowid"), db);
        while (materials.next())
            grades.emplace(materials.value(0).toString(), materials.record());
        QStringList tables;
        // Only tables whose names end in " cores" are treated as size tables, and they are taken
        // in sqlite_master's rowid order.
        QSqlQuery names(
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid"),
            db);
        while (names.next())
            if (names.value(0).toString().endsWith(QStringLiteral(" cores")))
                tables << names.value(0).toString();
        for (const QString& table : tables) {
            // The table name is quoted as an SQL identifier, with any inner quote doubled, because
            // these names contain a space.
            QString quotedName = table;
            quotedName.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            QSqlQuery sizes(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(quotedName),
                            db);
            while (sizes.next()) {
                const QSqlRecord size = sizes.record();
                // A missing DatasheetFile reads as an empty string and fails the check below, as
                // does a name such as ".pdf" that starts with a dot.
                const QString file = size.value(QStringLiteral("DatasheetFile")).toString();
                // A data-sheet name is a bare file name inside the folder, nothing else.
                if (!file.endsWith(QStringLiteral(".pdf")) || file.contains(QLatin1Char('/')) ||
                    file.contains(QLatin1Char('\\')) || file.startsWith(QLatin1Char('.')))
                    return fail(
                        QStringLiteral("%1: \"%2\" is not a bare *.pdf name").arg(table, file));
                const QString name = size.value(QStringLiteral("Size")).toString().trimmed();
                // The PDF title is the trimmed size name plus " data sheet". The first failure
                // stops the run, leaving earlier sheets in place and writing no stamp.
                if (!kelmora::textpdf::renderPdf(sheetSource(table, size, grades),
                                                 folder.filePath(file),
                                                 name + QStringLiteral(" data sheet")))
                    return fail(QStringLiteral("cannot write %1").arg(folder.filePath(file)));
                ++written;
            }
        }
    }
    // The connection is removed once db and its queries have gone out of scope.
    QSqlDatabase::removeDatabase(QStringLiteral("sheets"));
    // The stamp is written only after every sheet succeeded, so its presence shows that the whole
    // run finished. It records the count, for example "42 data sheets".
    QFile stamp(args[3]);
    if (!stamp.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1").arg(args[3]));
    stamp.write(QByteArray::number(written) + " data sheets\n");
    return 0;
}
