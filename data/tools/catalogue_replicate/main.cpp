// catalogue_replicate <factor> <in.csv> <out.csv>
// Writes a size table's CSV source with every size row repeated `factor`
// times in place: the first copy keeps its name, copy k (k >= 2) has " #k"
// after its Size, so every size name stays unique in its table. The result is
// a source for catalogue_build, for benchmarks over larger catalogues.

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include "csv_reader.h"

using kelmora::databuild::CsvRecord;

namespace {

int fail(const QString& text) {
    std::fprintf(stderr, "catalogue_replicate: %s\n", qPrintable(text));
    return 1;
}

QString csvField(QString field) {
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')))
        return field;
    return QLatin1Char('"') + field.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString csvLine(const QStringList& fields) {
    QStringList out;
    for (const QString& f : fields)
        out << csvField(f);
    return out.join(QLatin1Char(',')) + QLatin1Char('\n');
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    bool ok = false;
    const int factor = args.size() == 4 ? args[1].toInt(&ok) : 0;
    if (!ok || factor < 1)
        return fail(QStringLiteral("usage: catalogue_replicate <factor> <in.csv> <out.csv>"));

    QFile in(args[2]);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(args[2]));
    std::vector<CsvRecord> records;
    QString error;
    if (!kelmora::databuild::parseCsv(QString::fromUtf8(in.readAll()), records, error) ||
        records.empty())
        return fail(QStringLiteral("%1: %2").arg(args[2], error.isEmpty() ? QStringLiteral("empty")
                                                                          : error));
    const qsizetype sizeColumn = records[0].fields.indexOf(QStringLiteral("Size"));
    if (sizeColumn < 0)
        return fail(QStringLiteral("%1: no Size column").arg(args[2]));

    QString text = csvLine(records[0].fields);
    for (std::size_t r = 1; r < records.size(); ++r)
        for (int k = 1; k <= factor; ++k) {
            QStringList fields = records[r].fields;
            if (k > 1 && sizeColumn < fields.size())
                fields[sizeColumn] += QStringLiteral(" #%1").arg(k);
            text += csvLine(fields);
        }

    QFile out(args[3]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(text.toUtf8()) < 0 ||
        !out.flush())
        return fail(QStringLiteral("cannot write %1").arg(args[3]));
    return 0;
}
