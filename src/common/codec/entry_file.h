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
//
// Below them, the file layer every file the program reads or writes goes
// through (entry files, the settings file, the exported workbook).

#include "common/codec/record_reader.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QFile;

namespace kelmora::codec {

/// Reads the whole file and checks that it is exactly `length` bytes long.
/// Throws EntryFileError::notFound() when the file cannot be opened or read,
/// EntryFileError::corrupted() when it has another length or is not a
/// regular file (a named pipe, a device); nothing of a rejected file reaches
/// the caller.
RecordReader readEntryFile(const QString& path, int length);

/// Replaces the file with `record` through replaceFile. A failed save, or a
/// file that is write-protected, throws EntryFileError::saveFailed() and
/// leaves an existing file as replaceFile says.
void writeEntryFile(const QString& path, const QByteArray& record);

/// How an attempt to open a file for reading ended.
enum class FileOpening {
    Opened,    ///< a regular file (or a link to one), open for reading
    Missing,   ///< it does not exist, is a folder or cannot be opened
    NotRegular ///< it exists but is no regular file: a named pipe, a device, a socket
};

/// Opens `path` into `file` for reading when it is a regular file. Anything
/// else is refused at once: opening a named pipe the ordinary way would wait
/// for a writer for ever.
FileOpening openRegularFile(QFile& file, const QString& path);

/// How replaceFile ended: no error, or the file error and its description.
struct FileWrite {
    QFileDevice::FileError error = QFileDevice::NoError;
    QString description;
    explicit operator bool() const { return error == QFileDevice::NoError; }
};

/// Replaces the file at `path` with `bytes` atomically (a temporary file
/// beside it takes its place once every byte is on disk). Fails when any
/// step failed - open, write, the flush of the buffered bytes, the sync,
/// close, the rename - or when an existing file is write-protected or not a
/// regular file; the file at `path` then keeps every byte it had (or stays
/// absent). Any name the file system takes can be saved: where the name
/// leaves no room for the temporary name made from it, the temporary file in
/// the same folder has a short name of its own, and the rename that puts it
/// in place stays atomic.
///
/// A writable file in a folder the user cannot write to has no room for the
/// temporary file: it is written in place instead, after its old bytes have
/// been read. When the new bytes cannot all be written and synced (a full
/// disk, a size limit) the old ones are written back, and the file again
/// holds exactly what it held. Only there, and only when that write-back
/// fails too or the program ends part-way, can a failed save leave a part of
/// the new bytes in the file.
FileWrite replaceFile(const QString& path, const QByteArray& bytes);

} // namespace kelmora::codec
