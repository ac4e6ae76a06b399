#include "common/codec/entry_file.h"

#include "common/codec/entry_file_error.h"
#include "common/codec/short_name_replace.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelmora::codec {

FileOpening openRegularFile(QFile& file, const QString& path) {
    // Without O_NONBLOCK the open of a named pipe blocks until a writer comes.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return FileOpening::Missing;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return FileOpening::Missing;
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileOpening::NotRegular;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return FileOpening::Missing;
    }
    return FileOpening::Opened;
}

RecordReader readEntryFile(const QString& path, int length) {
    QFile file;
    switch (openRegularFile(file, path)) {
    case FileOpening::Missing:
        throw EntryFileError::notFound();
    case FileOpening::NotRegular:
        throw EntryFileError::corrupted();
    case FileOpening::Opened:
        break;
    }
    // One byte more than a record tells a long file from a good one without
    // reading a large foreign file whole.
    QByteArray bytes = file.read(static_cast<qint64>(length) + 1);
    if (file.error() != QFileDevice::NoError)
        throw EntryFileError::notFound();
    if (bytes.size() != length)
        throw EntryFileError::corrupted();
    return RecordReader(std::move(bytes), length);
}

namespace {

/// The outcome of a failed step of `file`.
FileWrite failed(const QFileDevice& file) {
    FileWrite outcome{file.error(), file.errorString()};
    if (outcome) // a failure Qt did not name
        outcome.error = QFileDevice::WriteError;
    return outcome;
}

/// Puts `bytes` in place of the whole contents of the open `file` and syncs
/// them; errno tells why a failed sync failed.
bool overwrite(QFile& file, const QByteArray& bytes) {
    file.unsetError();
    return file.seek(0) && file.write(bytes) == bytes.size() && file.resize(bytes.size()) &&
           file.error() == QFileDevice::NoError && ::fsync(file.handle()) == 0;
}

/// Replaces the contents of the existing file at `path` where it stands,
/// for a file whose folder has no room for a temporary file. The old bytes
/// are read first and written back when the new ones cannot all be written:
/// without that a full disk left the first bytes of the new record where the
/// old file was.
FileWrite replaceInPlace(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // Unbuffered, so that bytes a failed write left behind are not written
    // again with the old ones; opened without truncating, so that the old
    // bytes stay until the new ones take their place.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return failed(file);
    const QByteArray old = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failed(file);
    if (overwrite(file, bytes))
        return {};
    FileWrite outcome =
        file.error() != QFileDevice::NoError
            ? failed(file)
            : FileWrite{QFileDevice::WriteError, QString::fromLocal8Bit(std::strerror(errno))};
    overwrite(file, old);
    return outcome;
}

} // namespace

FileWrite replaceFile(const QString& path, const QByteArray& bytes) {
    // The replacing rename would get past a write-protected file; such a file
    // is refused like any file that cannot be written.
    const QFileInfo existing(path);
    if (existing.exists() && (!existing.isFile() || !existing.isWritable()))
        return {QFileDevice::PermissionsError, QStringLiteral("Permission denied")};
    // QSaveFile names its temporary file after the target (the name and
    // ".XXXXXX"), so that a name within seven bytes of the longest the folder
    // takes (249 to 255 bytes on most file systems) could never be saved.
    // Only such a name gets a temporary file of a short name of its own;
    // every other save stays with QSaveFile.
    if (leavesNoRoomForATemporaryName(path)) {
        if (std::optional<FileWrite> outcome = replaceThroughShortName(path, bytes))
            return *outcome;
        return existing.exists() ? replaceInPlace(path, bytes)
                                 : FileWrite{QFileDevice::OpenError,
                                             QString::fromLocal8Bit(std::strerror(errno))};
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // A writable file in a folder the user cannot write to has no room
        // for the temporary file beside it: it is written in place, as a
        // plain save would.
        return existing.exists() ? replaceInPlace(path, bytes) : failed(file);
    }
    // commit() flushes the buffered bytes and syncs them but, in the Qt this
    // program is built with, renames the temporary file into place even when
    // the flush failed (a full disk) and never looks at the sync's result (a
    // network or quota file system may report a full disk only there): both
    // are checked here first.
    const bool written =
        file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    if (!written || ::fsync(file.handle()) != 0) {
        FileWrite outcome = written ? FileWrite{QFileDevice::WriteError,
                                                QString::fromLocal8Bit(std::strerror(errno))}
                                    : failed(file);
        file.cancelWriting(); // the temporary file goes with `file`
        return outcome;
    }
    if (!file.commit())
        return failed(file);
    return {};
}

void writeEntryFile(const QString& path, const QByteArray& record) {
    if (!replaceFile(path, record))
        throw EntryFileError::saveFailed();
}

} // namespace kelmora::codec
