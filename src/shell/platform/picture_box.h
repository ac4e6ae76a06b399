#pragma once
// A picture box on screen: a white widget that keeps what a tool draws on its
// canvas and paints it again whenever the widget is shown or uncovered, at 15
// twips to a pixel. Tools draw their graphs on canvas() with the same code
// that draws them on the printer.

#include "common/report/recording_canvas.h"

#include <QWidget>

namespace kelmora::platform {

class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr);

    /// The kept drawing; call update() after drawing on it (draw() does).
    report::RecordingCanvas& canvas() { return canvas_; }
    /// Runs `draw` on the kept canvas and repaints.
    template <typename Draw> void draw(Draw&& draw) {
        draw(static_cast<report::Canvas&>(canvas_));
        update();
    }
    /// Cls: forgets the kept drawing.
    void clearDrawing();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    report::RecordingCanvas canvas_;
};

} // namespace kelmora::platform
