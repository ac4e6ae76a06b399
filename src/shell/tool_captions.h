#pragma once
// The names of the eight tools. A tool's button caption is also the header of
// its entry files, so these texts are part of the file format.

#include <QString>

namespace kelmora::shell {

inline constexpr int kToolCount = 8;

/// Caption of button cmdMain(index), 0..7 ("Inductance factor calculation", ...).
QString toolCaption(int index);

/// Caption of Tools menu item mnuToolsItem(index), with its "&" mnemonic.
QString toolMenuCaption(int index);

/// The 40-character ToolHeader that tools 1..7 write: the caption of
/// cmdMain(CurrentTool) filled with blanks to 40 characters.
QString toolHeader();

/// The ToolHeader of the two inductance factor windows: the caption of tool 0
/// filled to 38 characters, then "St" (standard cores) or "Ud" (user-defined cores).
QString inductanceFactorHeader(bool userDefined);

} // namespace kelmora::shell
