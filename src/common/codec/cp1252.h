#pragma once
// Entry files keep their texts in the Windows ANSI code page 1252, one byte per
// character. Our own table is used in both directions so that the bytes do not
// depend on the locale or on which codecs the Qt build happens to carry.

#include <QString>
#include <string>
#include <string_view>

namespace kelmora::codec {

/// UTF-8 to code page 1252, one byte per character. A character the code page
/// lacks, and every byte of a malformed UTF-8 sequence, becomes "?".
std::string toCp1252(std::string_view utf8);
std::string toCp1252(const QString& text);
inline std::string toCp1252(const char* utf8) {
    return toCp1252(std::string_view(utf8));
}

/// Code page 1252 to UTF-8. The five bytes the code page leaves unassigned
/// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same
/// number, as Windows maps them, so that every byte reads back unchanged.
std::string fromCp1252(std::string_view bytes);
QString fromCp1252ToQString(std::string_view bytes);

} // namespace kelmora::codec
