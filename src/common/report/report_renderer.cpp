/*
 * Plays a Report's ops onto a Canvas in order, through ReportWalker, a visitor that keeps the
 * print position. ColumnCursor decides the column of each text and when a line ends; the walker
 * turns columns into twips and breaks pages. drawReport starts the walk. renderReport and
 * renderDrawing open a QPainter on a paged device, wrap it in a PainterCanvas and give their
 * drawing the device's size converted to twips.
 */
#include "common/report/report_renderer.h"

#include "common/report/column_cursor.h"
#include "common/report/painter_canvas.h"
#include "common/report/report_font.h"

#include <QGuiApplication>
#include <QPainter>

#include <cmath>

namespace kelmora::report {

namespace {

// Walks the ops of a report, keeping the print position like the printer object.
class ReportWalker {
public:
    ReportWalker(Canvas& canvas, double pageWidth, double pageHeight,
                 const std::function<void()>& newPage)
        : canvas_(canvas), pageWidth_(pageWidth), pageHeight_(pageHeight), newPage_(newPage) {}

    // The page width is cut into whole columns: a 9360-twip width with a 120-twip "0" gives 78.
    // The 1e-9 keeps a quotient that lands just under a whole number from losing a column. A width
    // of 0, from the overload without a width, passes 0.
    void operator()(const PrintOp& op) {
        // A text that would run past the right edge goes on on the next line,
        // so that every digit of a long value is on the page.
        cursor_.setLastColumn(
            pageWidth_ > 0 ? static_cast<int>(std::floor(pageWidth_ / columnWidth() + 1e-9)) : 0);
        // The line-end callback moves y_ down by one font line. The column position itself stays
        // with cursor_.
        cursor_.print(
            op, [this](int column, const std::string& text) { drawText(column, text); },
            [this] { y_ += canvas_.textHeight(QStringLiteral("0")); });
    }
    void operator()(const SetYOp& op) { y_ = op.y; }
    void operator()(const GapOp& op) { y_ += op.dy; }
    void operator()(const PictureOp& op) {
        canvas_.picture(QString::fromStdString(op.path), x() + op.dx, y_ + op.dy, op.width,
                        op.height);
    }
    void operator()(const LineOp& op) { canvas_.line(op.x1, op.y1, op.x2, op.y2); }
    // Without a page width, pageWidth_ is 0, so a rule to the right edge that starts at 0 has no
    // length.
    void operator()(const RuleOp& op) {
        const double x2 = op.x2 == RuleOp::kToRightEdge ? pageWidth_ : op.x2;
        canvas_.line(op.x1, y_, x2, y_);
        y_ += op.dy;
    }
    void operator()(const LineWidthOp& op) { canvas_.setLineWidth(op.width); }
    void operator()(const FontSizeOp& op) { canvas_.setFontSize(op.points); }
    void operator()(const NewPageOp&) { startPage(); }

private:
    double columnWidth() const { return canvas_.textWidth(QStringLiteral("0")); }
    // Column 1 is x = 0. Pictures are placed from this column.
    double x() const { return (cursor_.column() - 1) * columnWidth(); }

    void startPage() {
        if (newPage_)
            newPage_();
        // Texts after a page break start again at the top of the printable area.
        y_ = 0;
    }

    void drawText(int column, const std::string& text) {
        // A break happens only below the top of a page (y_ > 0). A line taller than the page is
        // then drawn rather than opening new pages without end.
        if (y_ > 0 && y_ + canvas_.textHeight(QStringLiteral("0")) > pageHeight_)
            startPage();
        canvas_.moveTo((column - 1) * columnWidth(), y_);
        canvas_.print(QString::fromStdString(text), true);
    }

    Canvas& canvas_;
    double pageWidth_;
    double pageHeight_;
    // A reference to the caller's function. The walker lives only inside drawReport, so the
    // function outlives it.
    const std::function<void()>& newPage_;
    ColumnCursor cursor_;
    double y_ = 0;
};

} // namespace

void drawReport(const Report& report, Canvas& canvas, double pageHeightTwips,
                const std::function<void()>& newPage) {
    drawReport(report, canvas, 0, pageHeightTwips, newPage);
}

void drawReport(const Report& report, Canvas& canvas, double pageWidthTwips, double pageHeightTwips,
                const std::function<void()>& newPage) {
    canvas.resetScale();
    ReportWalker walker(canvas, pageWidthTwips, pageHeightTwips, newPage);
    for (const ReportOp& op : report.ops())
        std::visit(walker, op);
}

bool renderReport(const Report& report, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PainterCanvas canvas(painter, PainterCanvas::deviceUnitsPerTwip(device), reportFont());
    const QSizeF perTwip = PainterCanvas::deviceUnitsPerTwip(device);
    // Dividing the device's size in device units by the units per twip gives the printable area in
    // twips, in both directions.
    drawReport(report, canvas, device.width() / perTwip.width(), device.height() / perTwip.height(),
               [&device] { device.newPage(); });
    // The document is finished only when the painter ends. Its result is what the caller gets.
    return painter.end();
}

} // namespace kelmora::report

namespace kelmora::report {

// Draws a single page: `draw` receives the canvas and nothing here calls newPage.
bool renderDrawing(const std::function<void(Canvas&)>& draw, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    PainterCanvas canvas(painter, PainterCanvas::deviceUnitsPerTwip(device),
                         QGuiApplication::font());
    const QSizeF perTwip = PainterCanvas::deviceUnitsPerTwip(device);
    // The printable area is given to the canvas in twips, so fitToSurface can scale a drawing into
    // it.
    canvas.setSurfaceTwips(
        QSizeF(device.width() / perTwip.width(), device.height() / perTwip.height()));
    draw(canvas);
    return painter.end();
}

} // namespace kelmora::report
