#pragma once
// Saving and opening forward entry files: FWDSave and FWDload over the
// widget-free wizard. File Open runs FWDload in two halves: FWDcheck reads
// and checks the file, changing nothing; ForwardWizard::restore applies it.

#include "tools/forward/forward_wizard.h"

#include <QString>

namespace kelmora::forward {

/// Writes the design's record to path (atomically), or refuses before step 7
/// or when the step-7 check fails, after that message, writing nothing.
/// Throws codec::EntryFileError when the file cannot be written.
void FWDSave(ForwardWizard& wizard, const QString& path, const QString& header);

/// Reads the record at path and checks all of it as typing it would be
/// checked (ForwardWizard::CheckEntries), changing nothing. Throws
/// codec::EntryFileError: "File not found" for a file that cannot be read,
/// "Wrong log file or file corrupted" for any record it refuses.
FwdEntries FWDcheck(const QString& path);

/// FWDcheck, then the design put back (ForwardWizard::restore). A refused
/// file shows its one message and changes nothing. True when the design was
/// put back.
bool FWDload(ForwardWizard& wizard, const QString& path);

} // namespace kelmora::forward
