#include "program_helpers.h"

#include "program_fixture.h"

#include "common/report/painter_canvas.h"
#include "common/report/report_font.h"
#include "common/report/report_renderer.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtTest>

#include <list>

namespace kelmora::test {

namespace {

// The printable area the recording printer gives a drawing, as on A4 paper.
constexpr double kPageWidthTwips = 10772;
constexpr double kPageHeightTwips = 15704;

QImage blankPage() {
    QImage page(static_cast<int>(kPageWidthTwips / 15), static_cast<int>(kPageHeightTwips / 15),
                QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

/// A report as it comes out, page by page, at 96 dots per inch.
std::list<QImage> renderedReport(const report::Report& r) {
    std::list<QImage> pages{blankPage()};
    QPainter painter(&pages.back());
    report::PainterCanvas canvas(painter, report::PainterCanvas::screenUnitsPerTwip(),
                                 report::reportFont());
    report::drawReport(r, canvas, kPageWidthTwips, kPageHeightTwips, [&] {
        painter.end();
        pages.push_back(blankPage());
        painter.begin(&pages.back());
        canvas.setFontSize(canvas.fontSize()); // the pen and font again on the new page
    });
    return pages;
}

} // namespace

void type(QWidget* window, const char* name, const QString& text) {
    auto* box = child<QLineEdit>(window, name);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void enter(QWidget* window, const char* name, const QString& text) {
    type(window, name, text);
    QTest::keyClick(child<QLineEdit>(window, name), Qt::Key_Return);
}

void keepReport(const QString& name, const report::Report& r) {
    int page = 0;
    for (const QImage& image : renderedReport(r))
        ProgramFixture::keep(page++ == 0 ? name : name + QStringLiteral("-page%1").arg(page),
                             image);
}

QImage renderedDrawing(const report::RecordingCanvas& recorded) {
    QImage page = blankPage();
    QPainter painter(&page);
    report::PainterCanvas canvas(painter, report::PainterCanvas::screenUnitsPerTwip(),
                                 QGuiApplication::font());
    recorded.replay(canvas);
    return page;
}

} // namespace kelmora::test
