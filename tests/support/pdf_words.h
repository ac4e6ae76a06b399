#pragma once
// A print-out as it stands on paper: rendered by the program's own renderer
// into a PDF file and read back with pdftotext (poppler-utils), word by word
// with the box of each word, for the tests that check where the texts lie.

#include "common/report/report.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace kelmora::test {

/// One word of a PDF page and its box in points from the page's top-left corner.
struct PdfWord {
    int page; ///< from 1
    double xMin, yMin, xMax, yMax;
    QString text;
};

/// The words of the PDF file `pdf` in reading order, as pdftotext -bbox
/// gives them. Empty, with `error` said, where pdftotext is missing or fails.
std::vector<PdfWord> pdfWords(const QString& pdf, QString& error);

/// A report rendered onto an A4 page of a PDF writer (a QGuiApplication
/// must exist) and read back.
struct RenderedReport {
    std::vector<PdfWord> words;
    QRectF printable; ///< the printable area of each page, points
    QString error;    ///< why there are no words, if there are none
};
RenderedReport renderedReport(const report::Report& r);

/// What keeps `rendered` from holding every text of `r` inside its pages: a
/// word beyond the printable area, and each text longer than `longer`
/// characters (one piece between tabs of a print item) that the words, one
/// after another, do not spell whole.
QStringList textsOffThePage(const report::Report& r, const RenderedReport& rendered,
                            int longer = 80);

/// The pieces of the print items of `r` longer than `longer` characters.
QStringList longTexts(const report::Report& r, int longer = 80);

} // namespace kelmora::test
