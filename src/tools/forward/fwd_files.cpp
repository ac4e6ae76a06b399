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

bool FWDload(ForwardWizard& wizard, const QString& path) {
    FwdEntries entries;
    try {
        entries = DecodeFwdLogRecord(codec::readEntryFile(path, kFwdLogRecordLength));
    } catch (const codec::EntryFileError& error) {
        platform::showCritical(error.message());
        return false;
    }
    return wizard.restore(entries);
}

} // namespace kelmora::forward
