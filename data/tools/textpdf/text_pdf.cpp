/*
 * Turns a small line-based markup into HTML and prints it through QTextDocument to an A4 PDF.
 * toHtml reads the text line by line and keeps one block open (a paragraph, list or table),
 * closing it on a blank line, a heading, a page break or a line of another kind. The table helpers
 * split a row into cells and recognise the separator rows that mark a header. renderPdf sets up
 * the page and metadata, then lays out toHtml's result.
 */
#include "text_pdf.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringList>
#include <QTextDocument>

namespace kelmora::textpdf {

namespace {

enum class Block { None, Paragraph, List, Table };

// Outer pipes are stripped before the split, so "| a | b |" gives a and b. An empty cell stays as
// an empty string.
QStringList tableCells(const QString& line) {
    QString inner = line.trimmed();
    if (inner.startsWith(QLatin1Char('|')))
        inner.remove(0, 1);
    if (inner.endsWith(QLatin1Char('|')))
        inner.chop(1);
    QStringList cells = inner.split(QLatin1Char('|'));
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

// Accepts a row made only of pipes, dashes, colons and spaces that holds at least one dash, such
// as "|---|:--|". A line of bare pipes is not a separator.
bool isSeparatorRow(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('|')))
        return false;
    for (const QChar c : t)
        if (c != QLatin1Char('|') && c != QLatin1Char('-') && c != QLatin1Char(':') &&
            c != QLatin1Char(' '))
            return false;
    return t.contains(QLatin1Char('-'));
}

// Cell text is HTML-escaped, so markup characters print literally.
QString rowHtml(const QStringList& cells, bool header) {
    const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
    QString html = QStringLiteral("<tr>");
    for (const QString& cell : cells)
        html += QStringLiteral("<%1>%2</%1>").arg(tag, cell.toHtmlEscaped());
    return html + QStringLiteral("</tr>\n");
}

} // namespace

QString toHtml(const QString& source) {
    QString html =
        QStringLiteral("<html><head><style>"
                       "body { font-family: sans-serif; font-size: 10pt; }"
                       "h1 { font-size: 16pt; } h2 { font-size: 12pt; margin-top: 12pt; }"
                       "th { background-color: #e0e0e0; text-align: left; }"
                       "</style></head><body>\n");
    Block block = Block::None;
    QString paragraph;
    QStringList
        pendingRow; // the last table row, written when the next line says whether it is a header
    // Tells whether pendingRow holds a row that has not yet been written.
    bool rowPending = false;

    // A row is written only once the next line has been seen: a separator after it makes it a
    // header row, and anything else makes it a data row.
    const auto flushRow = [&](bool header) {
        if (rowPending)
            html += rowHtml(pendingRow, header);
        rowPending = false;
    };
    // Ends the open block and writes what it needs. A table's last row is still pending here and
    // goes out as a data row.
    const auto close = [&] {
        switch (block) {
        case Block::Paragraph:
            html += QStringLiteral("<p>") + paragraph.toHtmlEscaped() + QStringLiteral("</p>\n");
            paragraph.clear();
            break;
        case Block::List:
            html += QStringLiteral("</ul>\n");
            break;
        case Block::Table:
            flushRow(false);
            html += QStringLiteral("</table>\n");
            break;
        case Block::None:
            break;
        }
        block = Block::None;
    };

    QString text = source;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        // Lines are trimmed, so indentation carries no meaning and a line of spaces counts as
        // blank.
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            close();
        } else if (line == QStringLiteral("\\newpage")) {
            close();
            html += QStringLiteral("<p style=\"page-break-after: always\"></p>\n");
        } else if (line.startsWith(QStringLiteral("## "))) {
            close();
            html +=
                QStringLiteral("<h2>") + line.mid(3).toHtmlEscaped() + QStringLiteral("</h2>\n");
        } else if (line.startsWith(QStringLiteral("# "))) {
            close();
            html +=
                QStringLiteral("<h1>") + line.mid(2).toHtmlEscaped() + QStringLiteral("</h1>\n");
        } else if (line.startsWith(QLatin1Char('|'))) {
            if (block != Block::Table) {
                close();
                block = Block::Table;
                html +=
                    QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
            }
            if (isSeparatorRow(line)) {
                flushRow(true);
            } else {
                flushRow(false);
                pendingRow = tableCells(line);
                rowPending = true;
            }
        } else if (line.startsWith(QStringLiteral("- "))) {
            if (block != Block::List) {
                close();
                block = Block::List;
                html += QStringLiteral("<ul>\n");
            }
            html +=
                QStringLiteral("<li>") + line.mid(2).toHtmlEscaped() + QStringLiteral("</li>\n");
        } else {
            // Consecutive plain lines join into one paragraph, separated by single spaces. The
            // text is escaped only when the paragraph closes.
            if (block != Block::Paragraph) {
                close();
                block = Block::Paragraph;
            } else {
                paragraph += QLatin1Char(' ');
            }
            paragraph += line;
        }
    }
    // Closes the last block, such as a table that runs to the end of the text.
    close();
    return html + QStringLiteral("</body></html>\n");
}

bool renderPdf(const QString& source, const QString& pdfPath, const QString& title) {
    QPdfWriter writer(pdfPath);
    // Margins are 20 mm on every side. If the page layout is refused, the function returns false
    // before anything is printed.
    if (!writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                          QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter)))
        return false;
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Orvantix Kelmora"));
    QTextDocument document;
    document.setHtml(toHtml(source));
    document.print(&writer);
    // Success is judged from the file, because QTextDocument::print returns nothing. A missing or
    // empty file counts as failure.
    return QFile::exists(pdfPath) && QFile(pdfPath).size() > 0;
}

} // namespace kelmora::textpdf
