#pragma once
// The replacement of a file whose name leaves no room for the temporary name
// QSaveFile makes from it (the name and ".XXXXXX"): such a name of 249 to 255
// bytes is one the file system takes, but its temporary name is not.

#include "common/codec/entry_file.h"

#include <QString>

#include <optional>

namespace kelmora::codec {

/// Whether the temporary name made from the name of `target` (its encoded
/// bytes and a suffix of seven) passes the longest name its folder takes.
bool leavesNoRoomForATemporaryName(const QString& target);

/// Replaces `target` with `bytes` atomically through a temporary file of a
/// short name of its own in the same folder: written, synced, given the
/// permissions of the file it replaces and renamed over `target`. On any
/// failure the temporary file is removed and `target` keeps every byte it
/// had. No value: the folder takes no new file at all (nothing was tried
/// on `target`).
std::optional<FileWrite> replaceThroughShortName(const QString& target, const QByteArray& bytes);

} // namespace kelmora::codec
