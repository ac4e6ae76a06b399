// Guards the layout of the power inductor window as it grows: the loop
// chart's X title stands at the right end of its plot area (Qt Charts would
// centre it), and every caption keeps its place beside or over its box when
// the window is made larger, so that no caption drifts away from its box.
#include "window_fixture.h"

#include <QCheckBox>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <map>

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

// The tool area at the main window's default size, and a maximised one.
const QSize kSizes[] = {QSize(789, 465), QSize(1400, 960)};

/// The text items of a chart's scene that show `text` (blanks aside).
QList<QRectF> shownTexts(const QChartView* view, const QString& text) {
    QList<QRectF> out;
    for (const QGraphicsItem* item : view->scene()->items()) {
        if (!item->isVisible())
            continue;
        QString shown;
        if (const auto* t = dynamic_cast<const QGraphicsTextItem*>(item))
            shown = t->toPlainText();
        else if (const auto* s = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
            shown = s->text();
        if (shown.trimmed() == text)
            out << item->sceneBoundingRect();
    }
    return out;
}

} // namespace

class ChartLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<power_inductor::test::WindowFixture> f;

    void resizeTo(const QSize& size) {
        f->window->resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(f->window->size(), size);
    }

    /// Each caption of the frames over the charts (and the headings over the
    /// lists, the stored parameters' captions) with its box, the place of the
    /// caption taken from its box.
    std::map<QString, QRect> captionPlaces() const {
        std::map<QString, QRect> out;
        const auto place = [&out](const QString& key, const QWidget* caption, const QWidget* box) {
            const QPoint origin = box->mapTo(caption->window(), QPoint(0, 0));
            const QRect at(caption->mapTo(caption->window(), QPoint(0, 0)), caption->size());
            out[key] = at.translated(-origin);
        };
        // In a frame of value boxes: every label and check box with the box of its row.
        for (const QGroupBox* frame : f->window->findChildren<QGroupBox*>()) {
            const QList<QLineEdit*> boxes = frame->findChildren<QLineEdit*>();
            if (boxes.isEmpty())
                continue;
            QList<const QWidget*> captions;
            for (const QLabel* l : frame->findChildren<QLabel*>())
                captions << l;
            for (const QCheckBox* c : frame->findChildren<QCheckBox*>())
                captions << c;
            for (const QWidget* caption : captions) {
                const int middle = caption->geometry().center().y();
                for (const QLineEdit* box : boxes)
                    if (box->geometry().top() <= middle && middle <= box->geometry().bottom()) {
                        const QString text = qobject_cast<const QLabel*>(caption)
                                                 ? qobject_cast<const QLabel*>(caption)->text()
                                                 : caption->objectName();
                        place(box->objectName() + QStringLiteral(": ") + text, caption, box);
                    }
            }
        }
        const std::pair<const char*, const char*> headings[] = {
            {"Label2", "lstShapes"}, {"Label3", "lstSizes"}, {"lblMat", "lstMat"}};
        for (auto [heading, list] : headings)
            place(QString::fromLatin1(heading), f->child<QWidget>(heading),
                  f->child<QWidget>(list));
        for (int k = 0; k < 12; ++k)
            place(QStringLiteral("Label1_%1").arg(k),
                  f->child<QWidget>(qPrintable(QStringLiteral("Label1_%1").arg(k))),
                  f->child<QWidget>(qPrintable(QStringLiteral("value_%1").arg(k))));
        return out;
    }

private slots:
    void init() { f = std::make_unique<power_inductor::test::WindowFixture>(); }
    void cleanup() { f.reset(); }

    void loopTitleStandsAtTheRightEndOfThePlot() {
        f->clickTab(0);
        QChartView* view = f->window->charts()->view(0);
        for (const QSize& size : kSizes) {
            resizeTo(size);
            const QList<QRectF> titles = shownTexts(view, QStringLiteral("H[A/m]"));
            QCOMPARE(titles.size(), 1);
            const QRectF title = titles.front();
            const QRectF plot = view->chart()->mapRectToScene(view->chart()->plotArea());
            const QString where = QStringLiteral("%1x%2: title %3..%4, plot %5..%6")
                                      .arg(size.width())
                                      .arg(size.height())
                                      .arg(title.left())
                                      .arg(title.right())
                                      .arg(plot.left())
                                      .arg(plot.right());
            QVERIFY2(std::abs(title.right() - plot.right()) <= 3, qPrintable(where));
            // Under the plot and its axis labels, and whole inside the chart.
            QVERIFY2(title.top() > plot.bottom() + 4, qPrintable(where));
            const QRectF chart = view->chart()->mapRectToScene(view->chart()->rect());
            QVERIFY2(chart.contains(title), qPrintable(where));
            QVERIFY2(view->mapFromScene(title).boundingRect().bottom() < view->height(),
                     qPrintable(where));
        }
    }

    void captionsStayBesideTheirBoxesAsTheWindowGrows() {
        f->click("cmdstore"); // the stored parameters' captions and values show
        resizeTo(kSizes[0]);
        const std::map<QString, QRect> before = captionPlaces();
        QVERIFY(before.size() >= 30);
        resizeTo(kSizes[1]);
        const std::map<QString, QRect> after = captionPlaces();
        QStringList moved;
        for (const auto& [caption, place] : before) {
            const QRect now = after.count(caption) ? after.at(caption) : QRect();
            if (now != place)
                moved << QStringLiteral("%1: %2,%3 %4x%5 from its box, then %6,%7 %8x%9")
                             .arg(caption)
                             .arg(place.x())
                             .arg(place.y())
                             .arg(place.width())
                             .arg(place.height())
                             .arg(now.x())
                             .arg(now.y())
                             .arg(now.width())
                             .arg(now.height());
        }
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join('\n')));
    }
};

QTEST_MAIN(ChartLayoutTest)
#include "chart_layout_test.moc"
