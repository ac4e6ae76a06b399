/*
 * Walks the text once with a single index, building each record field by field. A quoted field
 * runs to its closing quote and may span lines; an unquoted one stops at a comma or a line end.
 * The line counter rises at each record end and at each newline inside quotes, so each record's
 * line is the line where it begins.
 */
#include "csv_reader.h"

namespace kelmora::databuild {

bool parseCsv(const QString& text, std::vector<CsvRecord>& records, QString& error) {
    records.clear();
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        CsvRecord record;
        record.line = line;
        while (true) {
            QString field;
            if (i < n && text[i] == QLatin1Char('"')) {
                ++i;
                while (true) {
                    if (i >= n) {
                        error = QStringLiteral("line %1: unterminated quote").arg(record.line);
                        return false;
                    }
                    if (text[i] == QLatin1Char('"')) {
                        // Inside quotes a doubled quote is one literal quote, and a lone quote
                        // closes the field.
                        if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                            field += QLatin1Char('"');
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    // Newlines inside a quoted field are counted so that the line numbers of later
                    // records stay right.
                    if (text[i] == QLatin1Char('\n'))
                        ++line;
                    field += text[i++];
                }
                // After the closing quote only a comma, a line end or the end of the text may
                // follow, so "ab"c fails here.
                if (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\n') &&
                    text[i] != QLatin1Char('\r')) {
                    error = QStringLiteral("line %1: text after a closing quote").arg(line);
                    return false;
                }
            } else {
                while (i < n && text[i] != QLatin1Char(',') && text[i] != QLatin1Char('\n') &&
                       text[i] != QLatin1Char('\r'))
                    field += text[i++];
            }
            record.fields << field;
            if (i < n && text[i] == QLatin1Char(',')) {
                ++i;
                continue;
            }
            break;
        }
        // CRLF and a bare LF each end a record, and a lone CR also ends one.
        if (i < n && text[i] == QLatin1Char('\r'))
            ++i;
        if (i < n && text[i] == QLatin1Char('\n'))
            ++i;
        ++line;
        // A blank line parses as one empty field and is dropped, so blank lines add no records. A
        // line holding only "" is dropped the same way.
        if (!(record.fields.size() == 1 && record.fields[0].isEmpty()))
            records.push_back(record);
    }
    return true;
}

} // namespace kelmora::databuild
