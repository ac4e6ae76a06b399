// Guards the canvas's own rules, shared by screen and paper: the current
// position after Line, PSet and Print, user scales, and the state recorded
// with each operation.

#include "common/report/recording_canvas.h"

#include <gtest/gtest.h>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace canvas_test {

using namespace kelmora::report;
using Kind = CanvasOp::Kind;

namespace {

TEST(Canvas, LineAndPointMoveTheCurrentPosition) {
    RecordingCanvas c;
    c.line(100, 200, 300, 400);
    EXPECT_EQ(QPointF(c.currentX(), c.currentY()), QPointF(300, 400));
    c.lineTo(500, 400);
    c.point(7, 8);
    ASSERT_EQ(c.ops.size(), 3u);
    EXPECT_EQ(c.ops[1].from, QPointF(300, 400));
    EXPECT_EQ(c.ops[1].to, QPointF(500, 400));
    EXPECT_EQ(c.ops[2].kind, Kind::Point);
    EXPECT_EQ(QPointF(c.currentX(), c.currentY()), QPointF(7, 8));
}

TEST(Canvas, PrintGoesToTheNextLineOrStaysWithJoin) {
    RecordingCanvas c; // 10 points: 120 twips a character, 240 a line
    c.moveTo(1000, 500);
    c.print("abc", true);
    EXPECT_EQ(QPointF(c.currentX(), c.currentY()), QPointF(1360, 500));
    c.print("d");
    EXPECT_EQ(QPointF(c.currentX(), c.currentY()), QPointF(0, 740));
    EXPECT_EQ(c.texts(), (QStringList{"abc", "d"}));
    EXPECT_EQ(c.ops[1].from, QPointF(1360, 500));
}

TEST(Canvas, TextExtentsFollowTheFontSize) {
    RecordingCanvas c;
    c.setFontSize(9);
    EXPECT_DOUBLE_EQ(c.textWidth("f (kHz)"), 7 * 108);
    EXPECT_DOUBLE_EQ(c.textHeight("x"), 216);
    c.setFontSize(0); // refused: keeps 9
    EXPECT_EQ(c.fontSize(), 9);
}

TEST(Canvas, RecordsColourWidthAndSizeInForce) {
    RecordingCanvas c;
    c.setColor(colorFromBgr(0x00ABA8)); // olive: red 168, green 171, blue 0
    c.setLineWidth(2);
    c.line(0, 0, 1, 1);
    c.setLineWidth(0); // at least one pixel
    c.print("t");
    EXPECT_EQ(c.ops[0].color, QColor(168, 171, 0));
    EXPECT_EQ(c.ops[0].lineWidth, 2);
    EXPECT_EQ(c.ops[1].lineWidth, 1);
    EXPECT_EQ(c.ops[1].color, QColor(168, 171, 0));
}

TEST(Canvas, UserScaleMapsOntoTwips) {
    RecordingCanvas c;
    // 9375 × 5775 twips shown as 0..9648.6 × 0..6458.1 units (0.9716522 and
    // 0.8942179 twips per unit).
    c.setScale(QRectF(0, 0, 9375 / 0.9716522, 5775 / 0.8942179), QSizeF(9375, 5775));
    EXPECT_NEAR(c.twipsPerUnit().width(), 0.9716522, 1e-12);
    const QPointF t = c.toTwips({1000, 1000});
    EXPECT_NEAR(t.x(), 971.6522, 1e-9);
    EXPECT_NEAR(t.y(), 894.2179, 1e-9);
    // Text extents are in user units: 120 twips are 123.5 units across.
    EXPECT_NEAR(c.textWidth("x"), 120 / 0.9716522, 1e-9);
    c.line(1, 2, 3, 4); // recorded as the tool gave it
    EXPECT_EQ(c.ops.back().to, QPointF(3, 4));

    c.setScale(QRectF(0, 0, 0, 10), QSizeF(100, 100)); // no extent: ignored
    EXPECT_NEAR(c.twipsPerUnit().width(), 0.9716522, 1e-12);
    c.resetScale();
    EXPECT_EQ(c.toTwips({5, 6}), QPointF(5, 6));
}

TEST(Canvas, OffsetScaleWithYUpwards) {
    RecordingCanvas c;
    c.setScale(QRectF(QPointF(-10, 100), QPointF(90, 0)), QSizeF(1000, 2000)); // y runs up
    EXPECT_EQ(c.toTwips({-10, 100}), QPointF(0, 0));
    EXPECT_EQ(c.toTwips({90, 0}), QPointF(1000, 2000));
    EXPECT_EQ(c.toTwips({40, 50}), QPointF(500, 1000));
}

// A drawing fills the surface as far as its proportions allow, whichever
// side limits it; a canvas that does not know its surface stays in twips.
TEST(Canvas, FitToSurfaceKeepsTheProportions) {
    RecordingCanvas c;
    c.fitToSurface({100, 400});
    EXPECT_EQ(c.toTwips({100, 400}), QPointF(100, 400));
    c.setSurfaceTwips({1000, 1000});
    c.fitToSurface({100, 400}); // tall: the height limits
    EXPECT_EQ(c.toTwips({100, 400}), QPointF(250, 1000));
    c.fitToSurface({500, 250}); // wide: the width limits
    EXPECT_EQ(c.toTwips({500, 250}), QPointF(1000, 500));
    EXPECT_EQ(c.twipsPerUnit(), QSizeF(2, 2));
}

TEST(Canvas, ClearRecordsAndHomesThePosition) {
    RecordingCanvas c;
    c.moveTo(5, 5);
    c.clear();
    EXPECT_EQ(c.ops.back().kind, Kind::Clear);
    EXPECT_EQ(QPointF(c.currentX(), c.currentY()), QPointF(0, 0));
}

TEST(RecordingCanvas, ReplaysAKeptDrawingInTwips) {
    RecordingCanvas kept;
    kept.setScale(QRectF(0, 0, 1000, 500), QSizeF(2000, 2000)); // 2 × 4 twips a unit
    kept.setColor(Qt::red);
    kept.setLineWidth(2);
    kept.line(10, 10, 20, 30);
    kept.setFontSize(13);
    kept.moveTo(100, 100);
    kept.print("Core: E 42/21/15");
    kept.picture("sk61.png", 5, 5, 50, 25);

    RecordingCanvas screen;
    kept.replay(screen);
    ASSERT_EQ(screen.ops.size(), 3u);
    EXPECT_EQ(screen.ops[0].from, QPointF(20, 40));
    EXPECT_EQ(screen.ops[0].to, QPointF(40, 120));
    EXPECT_EQ(screen.ops[0].color, QColor(Qt::red));
    EXPECT_EQ(screen.ops[0].lineWidth, 2);
    EXPECT_EQ(screen.ops[1].from, QPointF(200, 400));
    EXPECT_EQ(screen.ops[1].fontSize, 13);
    EXPECT_EQ(screen.ops[2].from, QPointF(10, 20));
    EXPECT_EQ(screen.ops[2].to, QPointF(100, 100));
}

} // namespace
} // namespace canvas_test
