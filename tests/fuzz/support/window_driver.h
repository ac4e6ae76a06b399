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

} // namespace kelmora::fuzz
