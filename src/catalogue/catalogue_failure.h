#pragma once
// A catalogue error (missing file, table, field or row, a read without a
// current row) is fatal: the program cannot go on without its data.

#include <QString>

namespace kelmora::catalogue {

/// Shows the text with the critical icon, then ends the program.
[[noreturn]] void failCatalogue(const QString& text);

} // namespace kelmora::catalogue
