// Guards what the charts put on the screen: each of the four tabs, rendered
// offscreen, holds a drawn current curve (and the stored one once stored), and
// a chart without a curve holds none, so a blank chart cannot pass.
// With KELMORA_SCREENSHOT_DIR set, the images are also written there.
#include "window_fixture.h"

#include <QDir>
#include <QImage>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

// Pixels of a curve's colour (the charts draw without antialiasing).
int pixelsOf(const QImage& image, const QColor& colour) {
    int count = 0;
    const QRgb want = colour.rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF);
    return count;
}

} // namespace

class ChartRenderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<power_inductor::test::WindowFixture> f;

    QImage shot(int tab, const char* name) {
        f->clickTab(tab);
        QChartView* view = f->window->charts()->view(tab);
        QImage image = view->grab().toImage();
        const QString dir = qEnvironmentVariable("KELMORA_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            image.save(QDir(dir).filePath(QStringLiteral("%1_tab%2.png").arg(name).arg(tab)));
            f->window->grab().save(QDir(dir).filePath(QStringLiteral("%1_window.png").arg(name)));
        }
        return image;
    }

private slots:
    void init() { f = std::make_unique<power_inductor::test::WindowFixture>(); }
    void cleanup() { f.reset(); }

    void everyTabDrawsItsCurve() {
        for (int tab = 0; tab < kTabCount; ++tab) {
            const QImage image = shot(tab, "current");
            QVERIFY(!image.isNull());
            const int current = pixelsOf(image, ChartTabs::currentColor());
            QVERIFY2(
                current > 150,
                qPrintable(QStringLiteral("tab %1: %2 pixels of the curve").arg(tab).arg(current)));
            QCOMPARE(pixelsOf(image, ChartTabs::storedColor()), 0);
        }
    }

    void storedCurveIsDrawnBesideTheCurrentOne() {
        f->click("cmdstore");
        f->clickRow("lstMat", 1);
        for (int tab = 0; tab < kTabCount; ++tab) {
            const QImage image = shot(tab, "stored");
            QVERIFY2(pixelsOf(image, ChartTabs::storedColor()) > 100,
                     qPrintable(QString::number(tab)));
            QVERIFY2(pixelsOf(image, ChartTabs::currentColor()) > 100,
                     qPrintable(QString::number(tab)));
        }
    }

    void chartWithoutCurveIsBlank() {
        f->click("Opt140"); // E1 has no grade at 140 °C
        for (int tab = 0; tab < kTabCount; ++tab)
            QCOMPARE(pixelsOf(shot(tab, "blank"), ChartTabs::currentColor()), 0);
    }
};

QTEST_MAIN(ChartRenderTest)
#include "chart_render_test.moc"
