// Guards the layout of the power inductor window as it grows: the loop
// chart's X title stands at the right end of its plot area (Qt Charts would
// centre it), and every caption keeps its place beside or over its box when
// the window is made larger, so that no caption drifts away from its box.
#include "layout_anchors.h"
#include "window_fixture.h"

#include <QtTest>

using namespace kelmora;
using namespace kelmora::power_inductor;
using power_inductor::test::captionPlaces;

namespace {

// The tool area at the main window's default size, and a maximised one.
const QSize kSizes[] = {QSize(789, 465), QSize(1400, 960)};

} // namespace

class ChartLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<power_inductor::test::WindowFixture> f;

    void resizeTo(const QSize& size) {
        f->window->resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(f->window->size(), size);
    }

private slots:
    void init() { f = std::make_unique<power_inductor::test::WindowFixture>(); }
    void cleanup() { f.reset(); }

    void loopTitleStandsAtTheRightEndOfThePlot() {
        f->clickTab(0);
        for (const QSize& size : kSizes) {
            resizeTo(size);
            const QStringList faults =
                power_inductor::test::endTitleFaults(f->window->charts()->view(0), "H[A/m]");
            QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1x%2: %3")
                                                      .arg(size.width())
                                                      .arg(size.height())
                                                      .arg(faults.join('\n'))));
        }
        // The other charts keep Qt's title, centred under the plot.
        for (int tab = 1; tab < kTabCount; ++tab) {
            f->clickTab(tab);
            const QChartView* view = f->window->charts()->view(tab);
            const QList<QRectF> titles =
                power_inductor::test::shownTexts(view, xAxisTitle(tab).simplified());
            QCOMPARE(titles.size(), 1);
            const QRectF plot = view->chart()->mapRectToScene(view->chart()->plotArea());
            QVERIFY(std::abs(titles.front().center().x() - plot.center().x()) <= 3);
        }
    }

    void captionsStayBesideTheirBoxesAsTheWindowGrows() {
        f->click("cmdstore"); // the stored parameters' captions and values show
        resizeTo(kSizes[0]);
        const power_inductor::test::CaptionPlaces before = captionPlaces(f->window.get());
        QVERIFY(before.size() >= 30);
        resizeTo(kSizes[1]);
        const QStringList moved =
            power_inductor::test::movedCaptions(before, captionPlaces(f->window.get()));
        QVERIFY2(moved.isEmpty(), qPrintable(moved.join('\n')));
    }
};

QTEST_MAIN(ChartLayoutTest)
#include "chart_layout_test.moc"
