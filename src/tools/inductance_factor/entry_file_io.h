#pragma once
// Reading the bytes of an entry file for the inductance factor windows.

#include <QByteArray>
#include <QString>

namespace kelmora::inductance_factor {

/// The whole file when it is exactly `length` bytes long. Throws
/// codec::EntryFileError ("Wrong log file or file corrupted") otherwise.
QByteArray readRecordFile(const QString& path, int length);

} // namespace kelmora::inductance_factor
