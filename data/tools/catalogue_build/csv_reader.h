#pragma once
// A strict CSV reader (RFC 4180: fields separated by ",", a field in double
// quotes may hold commas and doubled quotes; lines end with LF or CRLF).

#include <QString>
#include <QStringList>
#include <vector>

namespace kelmora::databuild {

struct CsvRecord {
    int line = 0; ///< 1-based line where the record starts
    QStringList fields;
};

/// Splits the text into records. Returns false and sets `error` on an
/// unterminated quote or text after a closing quote.
bool parseCsv(const QString& text, std::vector<CsvRecord>& records, QString& error);

} // namespace kelmora::databuild
