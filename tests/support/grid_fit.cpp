#include "grid_fit.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace kelmora::test {

namespace {

// A paint device that keeps the texts drawn on it and nothing else. A view
// draws a text that fits as laid-out glyphs, an elided one as the shortened
// text: the texts kept are those to look at.
class TextEngine : public QPaintEngine {
public:
    TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    // Everything else is left undrawn (the defaults would turn one shape
    // into another, round and round).
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }
    QStringList texts;
};

class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    QStringList texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric m) const override {
        // The screen's resolution, so that the view's fonts keep their pixel sizes.
        const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
        switch (m) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return size_.width() * 254 / (10 * dpi);
        case PdmHeightMM:
            return size_.height() * 254 / (10 * dpi);
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    mutable TextEngine engine_;
};

} // namespace

QStringList elidedGridTexts(QTableView* view) {
    // A grid of thousands of rows is drawn a tall page at a time: the view
    // made as tall as a few hundred rows (the columns keep their widths), and
    // given back its height afterwards.
    const QSize shown = view->size();
    constexpr int kTallPage = 8000;
    if (view->verticalScrollBar()->maximum() > 0 && shown.height() < kTallPage) {
        view->resize(shown.width(), kTallPage);
        QCoreApplication::sendPostedEvents(view, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
    QScrollBar* down = view->verticalScrollBar();
    QScrollBar* across = view->horizontalScrollBar();
    const int top = down->value();
    const int left = across->value();
    QStringList elided;
    for (int v = down->minimum();; v += std::max(1, down->pageStep())) {
        down->setValue(std::min(v, down->maximum()));
        for (int h = across->minimum();; h += std::max(1, across->pageStep())) {
            across->setValue(std::min(h, across->maximum()));
            TextDevice device(view->size());
            {
                QPainter painter(&device);
                view->render(&painter);
            }
            for (const QString& text : device.texts())
                if (text.contains(QChar(0x2026)) && !elided.contains(text))
                    elided << text;
            if (h >= across->maximum())
                break;
        }
        if (v >= down->maximum())
            break;
    }
    down->setValue(top);
    across->setValue(left);
    if (view->size() != shown) {
        view->resize(shown);
        QCoreApplication::processEvents();
    }
    return elided;
}

} // namespace kelmora::test
