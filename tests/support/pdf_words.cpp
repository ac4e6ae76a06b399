/*
 * Renders a report into a temporary PDF with the program's renderer, runs pdftotext -bbox on it
 * and parses the output into words with their page and box, then checks those words against the
 * printable area. renderedReport feeds pdfWords; textsOffThePage takes the report and its
 * rendering together and uses longTexts for the check that long texts arrive whole. Failures
 * travel as an error string beside an empty word list, not as exceptions.
 */
#include "pdf_words.h"

#include "common/report/report_renderer.h"

#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace kelmora::test {

std::vector<PdfWord> pdfWords(const QString& pdf, QString& error) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        error = QStringLiteral("pdftotext (poppler-utils) is not installed, which this test needs");
        return {};
    }
    QProcess p;
    // "-enc UTF-8" matches the fromUtf8 decoding below, and "-" sends the output to standard
    // output instead of a file.
    p.start(pdftotext, {"-bbox", "-enc", "UTF-8", pdf, "-"});
    // Waits with no time limit; a run that cannot finish or exits non-zero counts as failed.
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        error = QStringLiteral("pdftotext failed on %1").arg(pdf);
        return {};
    }
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    std::vector<PdfWord> words;
    // Raised at each "<page " tag, so words on the first page carry 1.
    int page = 0;
    // One pattern matches either a page opening or a whole word element, in document order, so
    // each word takes the count of pages opened before it; the text is taken as written, with no
    // entity decoding.
    static const QRegularExpression tag(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

RenderedReport renderedReport(const report::Report& r) {
    RenderedReport out;
    // The directory and the PDF are removed when this returns, so the words are read before then.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    {
        QPdfWriter writer(pdf);
        // Points, the same unit as the pdftotext boxes; set even when rendering fails.
        out.printable = writer.pageLayout().paintRectPoints();
        if (!report::renderReport(r, writer)) {
            out.error = QStringLiteral("the report could not be rendered");
            return out;
        }
    }
    out.words = pdfWords(pdf, out.error);
    return out;
}

// Only text items count; each is split at tabs, and with longer 80 a piece of 81 characters is
// kept, one of 80 is not.
QStringList longTexts(const report::Report& r, int longer) {
    QStringList texts;
    for (const report::ReportOp& op : r.ops())
        if (const auto* print = std::get_if<report::PrintOp>(&op))
            for (const report::PrintItem& item : print->items)
                if (const auto* text = std::get_if<std::string>(&item.value()))
                    for (const QString& piece : QString::fromStdString(*text).split('\t'))
                        if (piece.size() > longer)
                            texts << piece;
    return texts;
}

QStringList textsOffThePage(const report::Report& r, const RenderedReport& rendered, int longer) {
    // No words gives a single fault: the rendering's error, or "nothing on the pages".
    if (rendered.words.empty())
        return {rendered.error.isEmpty() ? QStringLiteral("nothing on the pages") : rendered.error};
    QStringList faults;
    // Half a point for the glyphs' own bearings.
    const QRectF page = rendered.printable.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const PdfWord& w : rendered.words)
        if (w.xMin < page.left() || w.xMax > page.right() || w.yMin < page.top() ||
            w.yMax > page.bottom())
            faults << QStringLiteral("'%1' on page %2 from %3 to %4 pt, past the page's %5 to %6")
                          .arg(w.text.left(40))
                          .arg(w.page)
                          .arg(w.xMin)
                          .arg(w.xMax)
                          .arg(page.left())
                          .arg(page.right());
    // Words are cut at blanks, and a text may follow another without one:
    // each long text, without its blanks, within all the words one after another.
    QString all;
    // The words are joined with no separator, so "ab cd" is found as "abcd" even when split across
    // words.
    for (const PdfWord& w : rendered.words)
        all += w.text;
    for (const QString& text : longTexts(r, longer))
        if (!all.contains(QString(text).remove(QLatin1Char(' '))))
            faults << QStringLiteral("the pages do not hold the %1 characters of '%2...' whole")
                          .arg(text.size())
                          .arg(text.left(40));
    return faults;
}

} // namespace kelmora::test
