#pragma once
// The one error family of entry files, with the program's own texts: thrown by
// the entry-file functions and the record reader, and by a tool's decoder
// when it refuses a decoded record; caught at the window boundary, which shows
//
//     platform::showCritical(error.message(), error.title());
//
// A tool refuses a record it cannot apply (an index its list does not have, a
// count out of range, a real that is not finite) with
//
//     throw codec::EntryFileError::corrupted();
//
// so that every tool says the same as File Open does about a foreign file.

#include <QString>
#include <stdexcept>

namespace kelmora::codec {

/// The file cannot be opened or read (shown with the program title).
inline const QString kFileNotFoundMessage = QStringLiteral("File not found");
/// A file of another length, or a record a tool refuses (shown with the title "error").
inline const QString kCorruptEntryFileMessage = QStringLiteral("Wrong log file or file corrupted");
inline const QString kCorruptEntryFileTitle = QStringLiteral("error");
/// The file cannot be written (shown with the program title).
inline const QString kSaveFailedMessage = QStringLiteral("Error saving file ...");

class EntryFileError : public std::runtime_error {
public:
    /// `title` empty: the message box shows the program title.
    explicit EntryFileError(const QString& message, const QString& title = {})
        : std::runtime_error(message.toStdString()), message_(message), title_(title) {}

    /// "File not found".
    static EntryFileError notFound() { return EntryFileError(kFileNotFoundMessage); }
    /// "Wrong log file or file corrupted", title "error".
    static EntryFileError corrupted() {
        return EntryFileError(kCorruptEntryFileMessage, kCorruptEntryFileTitle);
    }
    /// "Error saving file ...".
    static EntryFileError saveFailed() { return EntryFileError(kSaveFailedMessage); }

    /// A sentence fit for a message box.
    const QString& message() const { return message_; }
    /// The title of that message box ("" for the program title).
    const QString& title() const { return title_; }

private:
    QString message_;
    QString title_;
};

} // namespace kelmora::codec
