#pragma once
// Reading and writing an entry file: one fixed-length record and nothing else.
// Every tool's Open and Save goes through these two functions, so that every
// tool refuses a file with the same texts (see entry_file_error.h):
//
//     try {
//         const MyRecord r = decodeMyRecord(codec::readEntryFile(path, kMyLength));
//         ...validate against the window's lists, throw EntryFileError::corrupted()...
//         apply(r);
//     } catch (const codec::EntryFileError& e) {
//         platform::showCritical(e.message(), e.title());
//     }

#include "common/codec/record_reader.h"

#include <QByteArray>
#include <QString>

namespace kelmora::codec {

/// Reads the whole file and checks that it is exactly `length` bytes long.
/// Throws EntryFileError::notFound() when the file cannot be opened or read,
/// EntryFileError::corrupted() when it has another length; nothing of a
/// rejected file reaches the caller.
RecordReader readEntryFile(const QString& path, int length);

/// Replaces the file with `record` atomically: the new bytes go to a temporary
/// file beside it, which takes the file's place only when all was written. A
/// failed save, or a file that is write-protected, throws
/// EntryFileError::saveFailed() and leaves an existing file as it was.
void writeEntryFile(const QString& path, const QByteArray& record);

} // namespace kelmora::codec
