// Guards the drawing of the graph on a recording canvas: grid and frame, the
// frequency labels of every 50th point, the title, the value labels of both
// (or three) scales, the curve segments in their coordinates and colours, the
// legend, and that undrawn points leave gaps.
#include "tools/core_selection/trafo_graph_drawing.h"

#include "common/report/recording_canvas.h"

#include <gtest/gtest.h>

namespace kelmora::coresel {
namespace {

using report::CanvasOp;

GraphData data() {
    GraphData d;
    d.range = {25000, 525000, 1000};
    for (int k = 0; k < kGraphPointCount; ++k)
        d.points[static_cast<std::size_t>(k)] = {0.1 + 0.0002 * k, 10.0 + k, 0.3, k < 400};
    d.powerScale = 600;
    d.fluxScale = 300;
    return d;
}

std::vector<CanvasOp> linesIn(const report::RecordingCanvas& c, const QColor& colour) {
    std::vector<CanvasOp> out;
    for (const CanvasOp& op : c.opsOf(CanvasOp::Kind::Line))
        if (op.color == colour)
            out.push_back(op);
    return out;
}

TEST(DrawTrafoGraph, ForwardLayout) {
    report::RecordingCanvas canvas;
    DrawTrafoGraph(canvas, data(), ConverterType::Forward,
                   {QStringLiteral("ETD34"), QStringLiteral("P1"), 0});
    const QStringList texts = canvas.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Core: ETD34    Ferrite: P1")));
    EXPECT_TRUE(texts.contains(QStringLiteral("f (kHz)")));
    for (const char* label : {"25", "75", "125", "525"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(label))) << label;
    for (const char* label :
         {"600", "540", "60", "300", "270", "30", "0", "Bpeak", "Pthr", "Bpeak (mT)", "Pthr (W)"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(label))) << label;
    EXPECT_FALSE(texts.contains(QStringLiteral("Duty")));
    EXPECT_FALSE(texts.contains(QStringLiteral("Dutyfactor")));

    // Grid: 10 + 9 grey lines from the plot's left edge 1000.
    const auto grey = linesIn(canvas, QColor(192, 192, 192));
    ASSERT_EQ(grey.size(), 19u);
    EXPECT_EQ(grey[0].from, QPointF(1550, 1000));
    EXPECT_EQ(grey[0].to, QPointF(1550, 5500));
    // Segments: points 0..399 are computed, so 399 red segments plus the legend line.
    const auto red = linesIn(canvas, QColor(255, 0, 0));
    ASSERT_EQ(red.size(), 400u);
    // Segment k = 0: flux 100 mT of 300 from (1000, 5500 − 1500) to (1011, …).
    EXPECT_DOUBLE_EQ(red[0].from.x(), 1000);
    EXPECT_DOUBLE_EQ(red[0].from.y(), 1000 + 4500 - 4500 * (100.0 / 300));
    EXPECT_DOUBLE_EQ(red[0].to.x(), 1011);
    EXPECT_DOUBLE_EQ(red[0].to.y(), 1000 + 4500 - 4500 * (100.2 / 300));
    // The legend line of the flux curve.
    EXPECT_EQ(red.back().from, QPointF(7000, 1500));
    EXPECT_EQ(red.back().to, QPointF(7500, 1500));
    EXPECT_TRUE(linesIn(canvas, QColor(0, 128, 0)).empty());
}

TEST(DrawTrafoGraph, FlybackHasDutyScaleCurveAndGapInTitle) {
    report::RecordingCanvas canvas;
    DrawTrafoGraph(canvas, data(), ConverterType::Flyback,
                   {QStringLiteral("E1"), QStringLiteral("P1"), 120});
    const QStringList texts = canvas.texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Core: E1    Ferrite: P1     Airgap: 120 \u00B5m")));
    for (const char* label : {"0.6", "0.54", "0.3", "0.06", "0.0", "Duty", "Dutyfactor"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(label))) << label;
    const auto green = linesIn(canvas, QColor(0, 128, 0));
    ASSERT_EQ(green.size(), 400u); // 399 segments and the legend line
    EXPECT_DOUBLE_EQ(green[0].from.x(), 1500);
    EXPECT_DOUBLE_EQ(green[0].from.y(), 1000 + 4500 - 4500 * 0.5);
    EXPECT_EQ(green.back().from, QPointF(7500, 3500));
    // Scale labels are right-aligned at left − offset: the duty label at 1500 − 1100.
    for (const CanvasOp& op : canvas.opsOf(CanvasOp::Kind::Text))
        if (op.text == QStringLiteral("0.54")) {
            EXPECT_DOUBLE_EQ(op.from.x() + canvas.textWidth(op.text), 400);
        }
}

} // namespace
} // namespace kelmora::coresel
