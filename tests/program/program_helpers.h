#pragma once
// What the program tests do to the windows and keep of the print-outs: find a
// control by its name, type into a box as the user does, keep a report or a
// printed drawing as pictures beside the screenshots; what a sheet shows and
// what a drop-down list hides.

#include "common/report/recording_canvas.h"
#include "common/report/report.h"

#include <QByteArray>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractItemView;
class QComboBox;

namespace kelmora::test {

class ProgramFixture;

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

/// The box of a value control `name`: the line edit itself, or the edit of an
/// editable drop-down list; null where it is neither.
QLineEdit* editOf(QWidget* window, const QString& name);

/// `text` led on to one character more than a field of `width` keeps, its
/// first `width` characters the same number ("300" in 10 gives
/// "300.0000001").
QString oneCharacterMore(QString text, int width);

/// The bytes of the file at `path`; none where it cannot be read.
QByteArray bytesOf(const QString& path);

/// The item `item` of the main window's File menu ("mnuFileOpen",
/// "mnuFileSave"), its file dialog answered with `path`.
void fileMenu(ProgramFixture& f, const char* item, const QString& path);

/// What every named label of a window (a result sheet) shows, by name.
QMap<QString, QString> sheetTexts(const QWidget* sheet);

/// Opens a drop-down list as the user does, by a click on its arrow (which
/// opens an editable list too): its list in sight, or null where it did not
/// open.
QAbstractItemView* dropDown(QComboBox* list);

/// The entries of a drop-down list not in sight when it is opened by
/// dropDown(), and "(it scrolls)"
/// where its popup scrolls.
QStringList hiddenEntries(QComboBox* list);

/// Keeps a report's pages as pictures: `name`, `name`-page2, ...
void keepReport(const QString& name, const report::Report& r);
/// A printed drawing replayed onto a page.
QImage renderedDrawing(const report::RecordingCanvas& recorded);

} // namespace kelmora::test
