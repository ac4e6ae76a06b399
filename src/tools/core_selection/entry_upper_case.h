#pragma once
// Go writes the air gap in capitals back into its box, and the box's text goes
// to the entry file, whose code page has no capital for some letters ("ß") and
// whose field has no room for a text that grows.

#include <QString>

namespace kelmora::coresel {

/// The text with each character replaced by its capital where that capital is
/// one character of the entry file's code page (1252); every other character
/// ("ß", "ŉ", "ﬀ", "µ", whose capitals are two characters or outside the code
/// page) stays as it is. The text never grows: it has as many characters as
/// `text`, and a text within its field stays within it.
QString EntryUpperCase(const QString& text);

} // namespace kelmora::coresel
