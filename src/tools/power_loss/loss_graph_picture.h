#pragma once
// The picture box of the power loss window: white, 9375 × 5775 twips as
// designed and larger when the window grows, painted from the graphs of the
// model on every paint (grid and axes always, the curves, value axis and
// legend while graphs are on the picture), stretched to fill the box.

#include "tools/power_loss/loss_graph_drawing.h"
#include "tools/power_loss/loss_graph_set.h"

#include <QWidget>

#include <functional>

namespace kelmora::power_loss {

class LossGraphPicture : public QWidget {
public:
    /// `graphs` is read at every paint; `measure` places the axes' texts.
    LossGraphPicture(std::function<const LossGraphSet&()> graphs, TextMeasure measure,
                     QWidget* parent);

    QSize sizeHint() const override;
    /// Draws what a paint shows onto `canvas`, in the scale of the box's
    /// present size (the canvas's surface becomes the box).
    void drawOn(report::Canvas& canvas) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<const LossGraphSet&()> graphs_;
    TextMeasure measure_;
};

} // namespace kelmora::power_loss
