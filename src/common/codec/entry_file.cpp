#include "common/codec/entry_file.h"

#include "common/codec/entry_file_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace kelmora::codec {

namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

RecordReader readEntryFile(const QString& path, int length) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EntryFileError(QStringLiteral("The file %1 cannot be read.").arg(shown(path)));
    // One byte more than a record tells a long file from a good one without
    // reading a large foreign file whole.
    QByteArray bytes = file.read(static_cast<qint64>(length) + 1);
    if (file.error() != QFileDevice::NoError)
        throw EntryFileError(QStringLiteral("The file %1 cannot be read.").arg(shown(path)));
    if (bytes.size() != length)
        throw EntryFileError(
            QStringLiteral("The file %1 is not a valid entry file: it does not hold a record of %2 "
                           "bytes.")
                .arg(shown(path))
                .arg(length));
    return RecordReader(std::move(bytes), length);
}

void writeEntryFile(const QString& path, const QByteArray& record) {
    // The replacing rename would get past a write-protected file; such a file
    // is refused like any file that cannot be written.
    const QFileInfo existing(path);
    if (existing.exists() && (!existing.isFile() || !existing.isWritable()))
        throw EntryFileError(QStringLiteral("The file %1 cannot be written.").arg(shown(path)));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EntryFileError(QStringLiteral("The file %1 cannot be written.").arg(shown(path)));
    if (file.write(record) != record.size()) {
        file.cancelWriting();
        throw EntryFileError(QStringLiteral("The file %1 cannot be written.").arg(shown(path)));
    }
    if (!file.commit())
        throw EntryFileError(QStringLiteral("The file %1 cannot be written.").arg(shown(path)));
}

} // namespace kelmora::codec
