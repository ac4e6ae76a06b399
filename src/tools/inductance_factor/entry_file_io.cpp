/*
 * Reads an entry file whole and refuses it unless its size is exactly the length the caller
 * expects.
 */
#include "tools/inductance_factor/entry_file_io.h"

#include "common/codec/entry_file_error.h"
#include "tools/inductance_factor/al_entry_records.h"

#include <QFile>

namespace kelmora::inductance_factor {

QByteArray readRecordFile(const QString& path, int length) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw codec::EntryFileError(QStringLiteral("File not found"));
    // One byte beyond the length is requested, so a longer file comes back with length + 1 bytes
    // and fails the size check.
    const QByteArray bytes = file.read(length + 1);
    if (bytes.size() != length)
        throw codec::EntryFileError(QString::fromUtf8(kCorruptEntryFileMessage));
    return bytes;
}

} // namespace kelmora::inductance_factor
