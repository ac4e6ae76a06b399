// The chart pages built with Qt Charts: linked into tests, and built into the
// module libkelmora_charts.so that the program loads (chart_pages.h).
#include "tools/power_inductor/chart_pages.h"

#include "tools/power_inductor/axis_end_title.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace kelmora::power_inductor {

namespace {

const char* const kChartNames[kTabCount] = {"chtBH", "chtMud", "chtAL", "chtI2L"};
const char* const kLabelNames[kTabCount] = {"BHselected", "Muselected", "ALselected",
                                            "I2Lselected"};

// A chart view that reports a press before the chart handles it, so that a
// press away from the curves blanks the read-out and one on a curve sets it.
class PressingChartView : public QChartView {
public:
    PressingChartView(QChart* chart, QWidget* parent, std::function<void()> pressed)
        : QChartView(chart, parent), pressed_(std::move(pressed)) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (pressed_)
            pressed_();
        QChartView::mousePressEvent(event);
    }

private:
    std::function<void()> pressed_;
};

QList<QPointF> toPoints(const std::vector<ChartPoint>& points) {
    QList<QPointF> out;
    out.reserve(static_cast<qsizetype>(points.size()));
    for (const ChartPoint& p : points)
        out.append(QPointF(p.x, p.y));
    return out;
}

// 1, 2, 5 or 10 times the power of ten at or below x: the one at or above x
// (`up`), or the nearest.
double niceNumber(double x, bool up) {
    const double z = std::pow(10.0, std::floor(std::log10(x)));
    const double q = x / z;
    if (up)
        return (q <= 1 ? 1 : q <= 2 ? 2 : q <= 5 ? 5 : 10) * z;
    return (q < 1.5 ? 1 : q < 3 ? 2 : q < 7 ? 5 : 10) * z;
}

// The axis covers both curves in about four steps of a nice number; an empty
// chart keeps 0..1. An axis is set only where its range or ticks change: each
// change lays its labels and the series out again, which takes milliseconds.
void fitAxes(QValueAxis* x, QValueAxis* y, const ChartTable& table) {
    double xMin = std::numeric_limits<double>::max(), xMax = -xMin;
    double yMin = xMin, yMax = -xMin;
    for (const auto* points : {&table.current, &table.stored})
        for (const ChartPoint& p : *points) {
            xMin = std::min(xMin, p.x), xMax = std::max(xMax, p.x);
            yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
        }
    const auto set = [](QValueAxis* axis, double lo, double hi) {
        if (lo > hi) {
            lo = 0, hi = 1;
        } else if (lo == hi) {
            lo -= 0.5, hi += 0.5;
        }
        const double step = niceNumber(niceNumber(hi - lo, true) / 4, false);
        lo = std::floor(lo / step) * step;
        hi = std::ceil(hi / step) * step;
        const int ticks = static_cast<int>(std::lround((hi - lo) / step)) + 1;
        if (axis->tickCount() != ticks)
            axis->setTickCount(ticks);
        if (axis->min() != lo || axis->max() != hi)
            axis->setRange(lo, hi);
    };
    set(x, xMin, xMax);
    set(y, yMin, yMax);
}

class QtChartPages : public ChartPages {
public:
    explicit QtChartPages(QWidget* parent) {
        for (int tab = 0; tab < kTabCount; ++tab)
            buildPage(tab, parent);
    }

    QWidget* page(int tab) const override { return at(tab).widget; }

    void fill(int tab, const ChartTable& table) override {
        Page& page = at(tab);
        // Each change of an axis lays the series out again, which for a loop of
        // 1002 points takes milliseconds: the axes are fitted while the series
        // are empty, and the points laid out once.
        page.current->clear();
        page.stored->clear();
        fitAxes(page.x, page.y, table);
        page.current->replace(toPoints(table.current));
        page.stored->replace(toPoints(table.stored));
        page.hasCurrent = !table.current.empty();
        showNote(page);
    }

    void setNote(const QString& note) override {
        if (note == note_)
            return;
        note_ = note;
        for (Page& page : pages_)
            showNote(page);
    }

    void setPointText(int tab, const QString& text) override {
        QLabel* label = at(tab).label;
        if (label->text() != text)
            label->setText(text);
    }

    QChartView* view(int tab) const override { return at(tab).view; }

    QLineSeries* series(int tab, int s) const override {
        const Page& page = at(tab);
        return s == 0 ? page.current : page.stored;
    }

private:
    struct Page {
        QWidget* widget = nullptr;
        QChartView* view = nullptr;
        QChart* chart = nullptr;
        QLineSeries* current = nullptr;
        QLineSeries* stored = nullptr;
        QValueAxis* x = nullptr;
        QValueAxis* y = nullptr;
        QLabel* label = nullptr;
        bool hasCurrent = false;
    };

    Page& at(int tab) { return pages_[static_cast<std::size_t>(tab)]; }
    const Page& at(int tab) const { return pages_[static_cast<std::size_t>(tab)]; }

    void buildPage(int tab, QWidget* parent) {
        Page& page = at(tab);
        page.widget = new QWidget(parent);
        QWidget* widget = page.widget;
        page.chart = new QChart;
        page.chart->legend()->hide();
        page.chart->setMargins(QMargins(2, 2, 2, 2));
        page.chart->setBackgroundRoundness(0);
        QFont small = parent->font();
        small.setPointSizeF(std::max(6.0, small.pointSizeF() - 1));
        page.chart->setTitleFont(small);
        page.current = new QLineSeries;
        page.stored = new QLineSeries;
        page.current->setPen(QPen(currentCurveColor(), 1.5));
        page.stored->setPen(QPen(storedCurveColor(), 1.5));
        page.chart->addSeries(page.current);
        page.chart->addSeries(page.stored);
        page.x = new QValueAxis;
        page.y = new QValueAxis;
        page.x->setTitleText(xAxisTitle(tab));
        page.y->setTitleText(yAxisTitle(tab));
        for (QValueAxis* axis : {page.x, page.y}) {
            axis->setTitleFont(small);
            axis->setLabelsFont(small);
            axis->setLabelFormat(QStringLiteral("%g"));
        }
        page.chart->addAxis(page.x, Qt::AlignBottom);
        page.chart->addAxis(page.y, Qt::AlignLeft);
        if (xAxisTitlePlace(tab) == TitlePlace::RightEnd)
            new AxisEndTitle(page.chart, page.x);
        for (QLineSeries* s : {page.current, page.stored}) {
            s->attachAxis(page.x);
            s->attachAxis(page.y);
        }
        page.view = new PressingChartView(page.chart, widget, [this, tab] {
            if (onChartPressed)
                onChartPressed(tab);
        });
        page.view->setObjectName(QString::fromLatin1(kChartNames[tab]));
        page.view->setRenderHint(QPainter::Antialiasing, false);
        page.label = new QLabel(widget);
        page.label->setObjectName(QString::fromLatin1(kLabelNames[tab]));
        // The chart fills its tab above the read-out of a selected point.
        auto* column = new QVBoxLayout(widget);
        column->setContentsMargins(120 / 15, 60 / 15, 120 / 15, 2);
        column->setSpacing(2);
        column->addWidget(page.view, 1);
        column->addWidget(page.label);
        QObject::connect(page.current, &QLineSeries::clicked, page.current,
                         [this, tab](const QPointF& p) { pointClicked(tab, 0, p); });
        QObject::connect(page.stored, &QLineSeries::clicked, page.stored,
                         [this, tab](const QPointF& p) { pointClicked(tab, 1, p); });
        showNote(page);
    }

    void showNote(Page& page) {
        const QString title = page.hasCurrent ? QString() : note_;
        if (page.chart->title() != title)
            page.chart->setTitle(title);
    }

    void pointClicked(int tab, int s, const QPointF& where) {
        // The series reports where on its line the click fell; the read-out is
        // that of the nearest point of the series on the screen.
        const Page& page = at(tab);
        QLineSeries* series = s == 0 ? page.current : page.stored;
        const QPointF target = page.chart->mapToPosition(where, series);
        int best = -1;
        double bestDistance = std::numeric_limits<double>::max();
        const QList<QPointF> points = series->points();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF d = page.chart->mapToPosition(points[i], series) - target;
            const double distance = d.x() * d.x() + d.y() * d.y();
            if (distance < bestDistance)
                bestDistance = distance, best = static_cast<int>(i);
        }
        if (best >= 0 && onPointSelected)
            onPointSelected(tab, s, best);
    }

    std::array<Page, kTabCount> pages_;
    QString note_;
};

} // namespace

std::unique_ptr<ChartPages> makeChartPages(QWidget* parent) {
    return std::make_unique<QtChartPages>(parent);
}

} // namespace kelmora::power_inductor
