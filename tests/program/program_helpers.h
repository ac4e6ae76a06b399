#pragma once
// What the program tests do to the windows and keep of the print-outs: find a
// control by its name, type into a box as the user does, keep a report or a
// printed drawing as pictures beside the screenshots.

#include "common/report/recording_canvas.h"
#include "common/report/report.h"

#include <QImage>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace kelmora::test {

/// The control `name` of `window`; ends the test program when there is none.
template <typename T> T* child(const QWidget* window, const char* name) {
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

/// Types `text` over the box's text and presses Enter, as the user does.
void enter(QWidget* window, const char* name, const QString& text);
/// Types `text` over the box's text, without Enter.
void type(QWidget* window, const char* name, const QString& text);

/// Keeps a report's pages as pictures: `name`, `name`-page2, ...
void keepReport(const QString& name, const report::Report& r);
/// A printed drawing replayed onto a page.
QImage renderedDrawing(const report::RecordingCanvas& recorded);

} // namespace kelmora::test
