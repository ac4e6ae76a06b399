#pragma once
// A picture file read to fit a box: the drawings of the program are SVG
// files, which are rendered at the size they are shown in, so that their
// lines and letters stay sharp on screen and on paper.

#include <QImage>
#include <QSize>
#include <QString>

namespace kelmora::report {

/// The picture scaled to fit `box` (device pixels) with its proportions kept;
/// a null image when the file cannot be read. An empty box gives the picture
/// at its own size.
QImage readPictureToFit(const QString& path, const QSize& box);

} // namespace kelmora::report
