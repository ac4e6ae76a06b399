#pragma once
// A text pasted into a box as the user pastes it: put on the clipboard, then
// the Paste keys (Ctrl+V) pressed with the keyboard in the box. A clipboard
// that does not give the text back fails the paste, so that no test passes
// on a paste that never happened.

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QString>
#include <QTest>
#include <QWidget>

namespace kelmora::test {

/// Puts `text` on the clipboard. False, with a warning, when the clipboard
/// then holds another text.
[[nodiscard]] inline bool putOnClipboard(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(text);
    if (clipboard->text() == text)
        return true;
    qWarning("the clipboard gives \"%s\" for \"%s\"", qPrintable(clipboard->text()),
             qPrintable(text));
    return false;
}

/// Puts `text` on the clipboard, gives `box` the focus and presses Ctrl+V in
/// it (`keys` where given). False when the clipboard holds another text.
[[nodiscard]] inline bool pasteText(QWidget* box, const QString& text,
                                    const QKeySequence& keys = QKeySequence(Qt::CTRL | Qt::Key_V)) {
    if (!putOnClipboard(text))
        return false;
    box->setFocus();
    QTest::keySequence(box, keys);
    return true;
}

/// The columns of a table of pastes into named boxes: the box's name, the
/// text typed in it first, the text pasted after that, and what it then shows.
inline void addPasteColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
}

/// A row of the table `addPasteColumns` sets up.
inline void addPasteRow(const char* title, const char* name, const char* typed, const char* pasted,
                        const char* shown) {
    QTest::newRow(title) << QString::fromUtf8(name) << QString::fromUtf8(typed)
                         << QString::fromUtf8(pasted) << QString::fromUtf8(shown);
}

} // namespace kelmora::test
