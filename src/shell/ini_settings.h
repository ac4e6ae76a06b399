#pragma once
// The program's settings file "Zuzaruza.ini" in the program folder: section
// "ADOBEREADER" with the keys "EXE" (the PDF reader, kept but unused) and
// "PDFDIR" (the data-sheet folder).

#include <QString>

namespace kelmora::shell {

/// Full path of the settings file: AppPath + "Zuzaruza.ini".
QString iniPath();

/// The value of key "EXE" (index 0) or "PDFDIR" (index 1), cut at its first
/// NUL and without trailing blanks. A missing file, section or key, or an
/// empty value, shows "Zuzaruza.ini not found or corrupted" and gives "".
QString ReadIniSetting(int index);

/// The text up to its first NUL character (the whole text when it has none).
QString StripNull(const QString& text);

/// Stores the data-sheet folder as key "PDFDIR" of section "AdobeReader".
/// When the file cannot be written whole, shows "Error saving file ...",
/// leaves the file as it was and returns false.
bool writePdfDir(const QString& folder);

} // namespace kelmora::shell
