#pragma once
// Renders a plain text source to a PDF: the build's way of making documents
// (the help file, the data sheets) from sources that read well in review.
//
// Source format, line by line:
//   "# Title"            heading (first level)
//   "## Section"         heading (second level)
//   "- item"             bullet list item
//   "| a | b | c |"      table row; a row "|---|---|" makes the row above it a header
//   "\newpage"           page break
//   blank line           ends a paragraph, list or table
//   other text           paragraph text; consecutive lines join with a blank

#include <QString>

namespace kelmora::textpdf {

/// The source as HTML (text escaped), for QTextDocument.
QString toHtml(const QString& source);

/// Renders the source to an A4 PDF at `pdfPath` with `title` as the
/// document title. Needs a QGuiApplication. Returns false when the file
/// cannot be written.
bool renderPdf(const QString& source, const QString& pdfPath, const QString& title);

} // namespace kelmora::textpdf
