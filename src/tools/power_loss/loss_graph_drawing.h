#pragma once
// Draws the loss density graph on a canvas in twips from the surface's
// top-left corner: the plot area is 7000 × 4500 from (750, 1000), 50 twips
// per °C across and the axis maximum at its top. The screen (with the
// picture's user scale) and the printer share these routines.

#include "common/report/canvas.h"
#include "tools/power_loss/loss_graph_set.h"

#include <QColor>
#include <QSizeF>
#include <QString>

#include <functional>

namespace kelmora::power_loss {

inline constexpr int kGraphOriginX = 750;
inline constexpr int kGraphOriginY = 1000;

/// The colours of graphs 0..5 as 0x00BBGGRR values; slot 5 is never set (black).
inline constexpr std::array<quint32, kGraphSlots> kGraphColours = {0xFF0000, 0x00ABA8, 0x0000FF,
                                                                   0x808000, 0xFF00FF, 0};
QColor GraphColour(int graph);

/// Where the graph is drawn: the value labels stand 50 twips left of the plot
/// on the screen and 150 on paper.
enum class Surface { Screen, Printer };

/// Width and height of a text line in twips. The axes' texts are placed by
/// the metrics of the tool window's own font, whatever font and size the
/// surface draws in; the legend is placed by the surface's own.
using TextMeasure = std::function<QSizeF(const QString&)>;
/// Metrics of a fixed-pitch font: `charWidth` twips per character, `lineHeight` per line.
TextMeasure FixedTextMeasure(double charWidth, double lineHeight);

struct GraphPen {
    report::Canvas& canvas;
    const TextMeasure& measure;
    Surface surface = Surface::Screen;
};

/// Grey grid every 10 °C and every tenth of the axis, black frame.
void DrawLossGrid(GraphPen& pen);
/// Temperature labels " 0" .. " 140", the axis caption and the graph title.
void DrawLossAxes(GraphPen& pen);
/// Eleven value labels from `max` at the top down to 0 at the bottom, every
/// label its own value; "0.0e+00" form above 1e7. A maximum of 0 becomes 10,
/// also in the caller's variable.
void DrawLossValueAxis(GraphPen& pen, double& max);
/// y of a fraction of the axis: (Y0 + 4500) − 4500·v, rounded half to even
/// and kept within 16 bits.
int LossAxisY(double v);
/// One piece of a curve from temperature index j to j + 1.
void DrawLossSegment(GraphPen& pen, double a, double b, int j, const QColor& colour);
/// The curves of graphs 0..lastGraph against the axis maximum (flat at 0 while it is 0).
void DrawLossCurves(GraphPen& pen, const LossGraphSet& set, int lastGraph);
/// The legend entries of graphs 0..lastGraph, at y = 1000 + 1000·i, placed
/// by the widths of their texts in the surface's own font (loss_graph_legend.cpp).
void DrawLossLegend(GraphPen& pen, const LossGraphSet& set, int lastGraph);
/// The curves, value axis and legend of the graphs on the picture (none when
/// the count is 0); a maximum of 0 becomes 10 in `set`.
void RedrawLossCurves(GraphPen& pen, LossGraphSet& set);

/// Everything the picture shows: grid, axes and RedrawLossCurves.
void DrawLossPicture(GraphPen& pen, const LossGraphSet& set);

/// The picture box as designed, in twips.
inline constexpr QSizeF kLossPictureTwips{9375, 5775};
/// Twips per unit of the screen's user scale at the designed size: the graph
/// and its temperature caption fit the box.
inline constexpr QSizeF kScreenTwipsPerUnit{0.9716522, 0.8942179};
/// The screen's user scale of a picture box of `pictureTwips`, which is also
/// the canvas's surface: at the designed size one unit is kScreenTwipsPerUnit;
/// a larger box stretches the graph to fill it, each way by its own factor
/// (the texts keep their size in points).
void SetScreenLossGraphScale(report::Canvas& canvas, QSizeF pictureTwips = kLossPictureTwips);
/// `measure` for a canvas in the screen's scale of a stretched box: the texts
/// of the axes keep the places beside their marks that they have at the
/// designed size (a label's half height above its grid line, for instance)
/// however far the graph is stretched.
TextMeasure StretchedTextMeasure(TextMeasure measure, const report::Canvas& canvas);

} // namespace kelmora::power_loss
