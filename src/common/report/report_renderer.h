#pragma once
// Puts a Report on paper: onto any canvas (tests use RecordingCanvas), or
// onto a QPrinter or QPdfWriter through a QPainter.

#include "common/report/canvas.h"
#include "common/report/report.h"

#include <QPagedPaintDevice>
#include <functional>

namespace kelmora::report {

/// Draws the report on `canvas` in twips. A text line that would not fit above
/// `pageHeightTwips` goes to the top of a new page, for which `newPage` is
/// called (as it is for NewPageOp). Columns are the width of "0" in the
/// canvas's font; a text line is as high as the font's line.
void drawReport(const Report& report, Canvas& canvas, double pageHeightTwips,
                const std::function<void()>& newPage);
/// The same on a page of a known printable width, which a rule across the
/// page reaches (the overload above draws such a rule with no length) and
/// no text passes: a text that would run past it is wrapped onto the next
/// lines (ColumnCursor::setLastColumn).
void drawReport(const Report& report, Canvas& canvas, double pageWidthTwips, double pageHeightTwips,
                const std::function<void()>& newPage);

/// Renders the report as one document on a printer or PDF writer, in the
/// report font. False when no painter could be opened on the device.
bool renderReport(const Report& report, QPagedPaintDevice& device);

/// Renders one page drawn by `draw` on a PainterCanvas in twips from the
/// printable top-left corner, texts in the application's font; the canvas
/// knows the printable area as its surface (Canvas::fitToSurface). False when
/// no painter could be opened on the device.
bool renderDrawing(const std::function<void(Canvas&)>& draw, QPagedPaintDevice& device);

} // namespace kelmora::report
