/*
 * Helpers for the program tests that drive the main window's controls as a user would (typing into
 * line edits, choosing menu items that answer a file dialog, opening combo box drop-downs). They
 * also render reports and recorded drawings onto blank A4-sized pages at screen resolution. Report
 * pages are saved through ProgramFixture::keep.
 */
#include "program_helpers.h"

#include "program_fixture.h"

#include "common/report/painter_canvas.h"
#include "common/report/report_font.h"
#include "common/report/report_renderer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QtTest>

#include <list>

namespace kelmora::test {

namespace {

// The printable area the recording printer gives a drawing, as on A4 paper.
constexpr double kPageWidthTwips = 10772;
constexpr double kPageHeightTwips = 15704;

QImage blankPage() {
    // At 96 dots per inch, 15 twips make one pixel, so 10772 / 15 gives a page 718 pixels wide and
    // 15704 / 15 one 1046 high, the casts dropping the fractions.
    QImage page(static_cast<int>(kPageWidthTwips / 15), static_cast<int>(kPageHeightTwips / 15),
                QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

/// A report as it comes out, page by page, at 96 dots per inch.
std::list<QImage> renderedReport(const report::Report& r) {
    // A list rather than a vector, so the page the painter is drawing on never moves when the next
    // one is appended; drawReport calls the lambda at each page break.
    std::list<QImage> pages{blankPage()};
    QPainter painter(&pages.back());
    report::PainterCanvas canvas(painter, report::PainterCanvas::screenUnitsPerTwip(),
                                 report::reportFont());
    report::drawReport(r, canvas, kPageWidthTwips, kPageHeightTwips, [&] {
        // The painter must end on the full page before it can begin on the new one.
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
    // Selecting everything first makes the typed text replace the box's old contents rather than
    // add to them.
    box->selectAll();
    QTest::keyClicks(box, text);
}

void enter(QWidget* window, const char* name, const QString& text) {
    type(window, name, text);
    QTest::keyClick(child<QLineEdit>(window, name), Qt::Key_Return);
}

QLineEdit* editOf(QWidget* window, const QString& name) {
    QWidget* control = window->findChild<QWidget*>(name);
    // An editable combo box is typed into through its line edit; any other control that is not a
    // line edit gives null.
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

QString oneCharacterMore(QString text, int width) {
    // Pads a number to one digit past `width`: "12" with width 5 becomes "12.", then "12.00", and
    // returns "12.001".
    if (!text.contains(QLatin1Char('.')))
        text += QLatin1Char('.');
    while (text.size() < width)
        text += QLatin1Char('0');
    return text + QLatin1Char('1');
}

void keepReport(const QString& name, const report::Report& r) {
    int page = 0;
    // The first page keeps the plain name; since the condition increments first, the second is
    // saved as name-page2, the third as name-page3.
    for (const QImage& image : renderedReport(r))
        ProgramFixture::keep(page++ == 0 ? name : name + QStringLiteral("-page%1").arg(page),
                             image);
}

QImage renderedDrawing(const report::RecordingCanvas& recorded) {
    QImage page = blankPage();
    QPainter painter(&page);
    // A recorded drawing is replayed in the application's font, not the report font that
    // renderedReport uses.
    report::PainterCanvas canvas(painter, report::PainterCanvas::screenUnitsPerTwip(),
                                 QGuiApplication::font());
    recorded.replay(canvas);
    return page;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void fileMenu(ProgramFixture& f, const char* item, const QString& path) {
    auto* action = f.main().findChild<QAction*>(QString::fromLatin1(item));
    if (!action)
        qFatal("no menu item %s", item);
    // The answer is queued before the trigger so that the dialog the item opens finds it waiting.
    f.services().fileDialogs.answers.push_back(path);
    action->trigger();
}

QMap<QString, QString> sheetTexts(const QWidget* sheet) {
    QMap<QString, QString> texts;
    for (const QLabel* label : sheet->findChildren<QLabel*>())
        if (!label->objectName().isEmpty())
            texts.insert(label->objectName(), label->text());
    return texts;
}

QAbstractItemView* dropDown(QComboBox* list) {
    QStyleOptionComboBox opt;
    opt.initFrom(list);
    opt.editable = list->isEditable();
    const QRect arrow =
        list->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, list);
    // Clicking the arrow's centre opens the popup as a user's click does.
    QTest::mouseClick(list, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* view = list->view();
    // Null when the popup window never becomes exposed.
    return QTest::qWaitForWindowExposed(view->window()) ? view : nullptr;
}

QStringList hiddenEntries(QComboBox* list) {
    QAbstractItemView* view = dropDown(list);
    if (!view)
        return {QStringLiteral("the drop-down of %1 did not open").arg(list->objectName())};
    QStringList hidden;
    const QRect shown = view->viewport()->rect();
    for (int row = 0; row < list->count(); ++row) {
        const QRect entry = view->visualRect(view->model()->index(row, 0));
        // An entry only partly inside the viewport counts as hidden.
        if (entry.top() < shown.top() || entry.bottom() > shown.bottom())
            hidden << list->itemText(row);
    }
    // A scroll range above zero means the list does not fit its popup.
    if (view->verticalScrollBar()->maximum() > 0)
        hidden << QStringLiteral("(it scrolls)");
    // Escape closes the popup, so the combo box is left as it was found.
    QTest::keyClick(view, Qt::Key_Escape);
    return hidden;
}

} // namespace kelmora::test
