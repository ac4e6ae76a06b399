// The FBLogRecord decoder on any bytes: a record of another length is refused
// with an EntryFileError and nothing else escapes; any 460 bytes decode, and
// once written by the encoder a record decodes and encodes to the same bytes
// (the encoder writes blanks for empty texts and zero bytes for what a flag
// leaves out, so the first pass normalises).

#include "common/codec/entry_file_error.h"
#include "support/fuzz_support.h"
#include "tools/flyback/flyback_log_record.h"

using namespace kelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::bytes(data, size);
    flyback::FBEntries entries;
    try {
        entries = flyback::DecodeFBLogRecord(input);
    } catch (const codec::EntryFileError&) {
        fuzz::check(input.size() != flyback::kFBLogRecordLength,
                    "a record of the right length was refused");
        return 0;
    }
    fuzz::check(input.size() == flyback::kFBLogRecordLength, "a record of another length decoded");
    const QString header = QStringLiteral("Flyback transformer design");
    const QByteArray once = flyback::EncodeFBLogRecord(entries, header);
    fuzz::check(once.size() == flyback::kFBLogRecordLength, "the encoder wrote another length");
    const QByteArray twice = flyback::EncodeFBLogRecord(flyback::DecodeFBLogRecord(once), header);
    fuzz::check(twice == once, "a written record does not decode and encode to its bytes");
    return 0;
}
