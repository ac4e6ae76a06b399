#pragma once
// The header of an entry file: its first text item (up to the first comma,
// carriage return or line feed), cut or filled with blanks to 40 characters.
// Its first 38 characters, trimmed, name the tool by its button caption
// (exactly, case-sensitive); its last two are the tail ("St"/"Ud" for tool 0).

#include <QString>

#include <optional>

namespace kelmora::shell {

struct EntryHeader {
    QString text;  ///< 40 characters; "" for an empty file
    int tool = -1; ///< index of the matching caption, -1 for none

    /// The header's last two characters upper-cased are "UD".
    bool userDefinedTail() const;
};

/// Reads the header of the file at path; nothing when the file cannot be opened for reading.
std::optional<EntryHeader> readEntryHeader(const QString& path);

/// The tool whose caption the header names, or -1.
int matchToolCaption(const QString& header);

} // namespace kelmora::shell
