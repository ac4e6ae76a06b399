#pragma once
// The one error family of entry files: thrown by the record reader and the file
// functions, caught at the window boundary, which shows message() to the user.

#include <QString>
#include <stdexcept>

namespace kelmora::codec {

class EntryFileError : public std::runtime_error {
public:
    explicit EntryFileError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    /// A sentence fit for a message box.
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace kelmora::codec
