#include "common/codec/entry_file.h"

#include "common/codec/entry_file_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kelmora::codec {

RecordReader readEntryFile(const QString& path, int length) {
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw EntryFileError::notFound();
    // One byte more than a record tells a long file from a good one without
    // reading a large foreign file whole.
    QByteArray bytes = file.read(static_cast<qint64>(length) + 1);
    if (file.error() != QFileDevice::NoError)
        throw EntryFileError::notFound();
    if (bytes.size() != length)
        throw EntryFileError::corrupted();
    return RecordReader(std::move(bytes), length);
}

void writeEntryFile(const QString& path, const QByteArray& record) {
    // The replacing rename would get past a write-protected file; such a file
    // is refused like any file that cannot be written.
    const QFileInfo existing(path);
    if (existing.exists() && (!existing.isFile() || !existing.isWritable()))
        throw EntryFileError::saveFailed();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EntryFileError::saveFailed();
    if (file.write(record) != record.size()) {
        file.cancelWriting();
        throw EntryFileError::saveFailed();
    }
    if (!file.commit())
        throw EntryFileError::saveFailed();
}

} // namespace kelmora::codec
