// Guards the kept screen drawing: what a tool drew on the picture box is
// painted again at 15 twips to a pixel whenever the widget paints, until the
// drawing is cleared.

#include "shell/platform/picture_box.h"

#include "test_application.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

using kelmora::platform::PictureBox;

namespace {

using kelmora::test::app;

TEST(PictureBox, PaintsTheKeptDrawingAtFifteenTwipsAPixel) {
    app();
    PictureBox box;
    box.resize(200, 100);
    box.draw([](kelmora::report::Canvas& c) {
        c.setColor(Qt::red);
        c.line(150, 600, 1500, 600); // pixels (10, 40) to (100, 40)
    });
    QImage shot = box.grab().toImage();
    EXPECT_EQ(shot.pixelColor(50, 40), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(50, 60), QColor(Qt::white));
    EXPECT_EQ(shot.pixelColor(150, 40), QColor(Qt::white));

    shot = box.grab().toImage(); // painted again, as when uncovered
    EXPECT_EQ(shot.pixelColor(50, 40), QColor(Qt::red));

    box.clearDrawing();
    EXPECT_EQ(box.grab().toImage().pixelColor(50, 40), QColor(Qt::white));
}

} // namespace
