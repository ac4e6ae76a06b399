#pragma once
// Drives a tool window from fuzz input: a sequence of actions read from the
// front of the bytes, one action byte and its arguments each, so that a seed
// can be written by hand (see the window targets for their action tables).
// Boxes, lists and buttons are addressed by their place in the window's
// controls sorted by object name, which keeps a seed's meaning stable.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>

class QLineEdit;

namespace kelmora::fuzz {

/// The fuzz input read from the front: bytes, counts and short texts.
class ActionReader {
public:
    ActionReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool atEnd() const { return pos_ >= size_; }
    std::uint8_t byte() { return atEnd() ? 0 : data_[pos_++]; }
    /// A text of a length byte (at most 40) and that many characters, each
    /// byte picking one of the characters a number box may be given.
    QString text();
    /// The bytes left.
    QByteArray rest();

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

/// Starts the offscreen Qt application once per process.
void startApplication();

/// Shows the window and makes it the active one, as a user would find it.
void showActive(QWidget& window);

/// Children of type T sorted by object name (unnamed ones left out).
template <class T> QList<T*> sortedChildren(QWidget& window) {
    QList<T*> all;
    for (T* c : window.findChildren<T*>())
        if (!c->objectName().isEmpty())
            all << c;
    std::sort(all.begin(), all.end(), [](T* a, T* b) { return a->objectName() < b->objectName(); });
    return all;
}

/// Types the text into the box as keys (replacing what it held), then Enter
/// or, when `leave`, moves the focus to `next`.
void typeInto(QLineEdit* box, const QString& text, bool leave, QWidget* next);

/// Fails when a box of the window shows NaN or infinity. Boxes named in
/// `textBoxes` show texts from an entry file as stored and are passed over.
void checkNoNonFiniteShown(QWidget& window, const QStringList& textBoxes = {});

/// Fails when anything a window shows (a box, a label, a list or combo entry,
/// a table cell) is a NaN or an infinity. Controls named in `textControls`
/// show texts from an entry file as stored and are passed over.
void checkNothingNonFiniteShown(QWidget& window, const QStringList& textControls = {});

/// What driveToolWindow needs of a tool window.
struct ToolDrive {
    /// The entry file's record length (Open is given up to this many bytes).
    int recordLength = 0;
    std::function<void(const QString& path)> open;
    std::function<void(const QString& path)> save;
    std::function<void()> print;
    /// Controls that show texts of an entry file as stored.
    QStringList textControls;
    /// A check of the tool's own after every action (its quantities finite).
    std::function<void()> check;
};

/// Drives a tool window with up to `steps` actions from the input, checking
/// after each that nothing shown is a NaN or an infinity (and the tool's own
/// check). An exception that escapes an action reaches libFuzzer as a finding.
///
/// Actions (one byte each, then their arguments):
///   0 box text: type into the box and press Enter   1 box text: type and leave
///   2 button: click a command button                3 list row: select a row
///   4 list: double-click the current row            5 combo index: choose
///   6 button: click a radio or check button         7 bytes: Open them as a file
///   8: Print, then Save and Open the saved file     9 combo text: type into an
///                                                     editable combo, Enter
///  10 tab: choose a tab
/// A control is the argument byte modulo the count of its kind, in the order
/// of their object names (enabled and visible ones only act).
void driveToolWindow(QWidget& window, ActionReader& in, const ToolDrive& tool, int steps = 24);

} // namespace kelmora::fuzz
