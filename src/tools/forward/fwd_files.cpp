#include "tools/forward/fwd_files.h"

#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/platform/services.h"
#include "tools/forward/fwd_log_record.h"

namespace kelmora::forward {

void FWDSave(ForwardWizard& wizard, const QString& path, const QString& header) {
    if (!wizard.readyToSave())
        return;
    codec::writeEntryFile(path, EncodeFwdLogRecord(wizard.entries(), header));
}

FwdEntries FWDcheck(const QString& path) {
    const FwdEntries entries = DecodeFwdLogRecord(codec::readEntryFile(path, kFwdLogRecordLength));
    try {
        ForwardWizard::CheckEntries(entries);
    } catch (const std::exception&) {
        // Whatever stopped the check, a value its box refuses or a design that
        // cannot be computed, the file gets the program's one refusal.
        throw codec::EntryFileError::corrupted();
    }
    return entries;
}

bool FWDload(ForwardWizard& wizard, const QString& path) {
    FwdEntries entries;
    try {
        entries = FWDcheck(path);
    } catch (const codec::EntryFileError& error) {
        platform::showCritical(error.message(), error.title());
        return false;
    }
    return wizard.restore(entries);
}

} // namespace kelmora::forward
