#pragma once
// Saving and opening forward entry files: FWDSave and FWDload over the
// widget-free wizard.

#include "tools/forward/forward_wizard.h"

#include <QString>

namespace kelmora::forward {

/// Writes the design's record to path (atomically), or refuses before step 7
/// or when the step-7 check fails, after that message, writing nothing.
/// Throws codec::EntryFileError when the file cannot be written.
void FWDSave(ForwardWizard& wizard, const QString& path, const QString& header);

/// Reads the record at path and puts the design back (ForwardWizard::restore).
/// A file that cannot be read or decoded shows its message and changes
/// nothing. True when the design was put back.
bool FWDload(ForwardWizard& wizard, const QString& path);

} // namespace kelmora::forward
