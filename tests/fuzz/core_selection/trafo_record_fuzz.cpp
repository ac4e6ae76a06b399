// The core selection's entry record: any bytes, read against a grade list of
// 1 to 256 entries (the input's first byte), are refused with the entry-file
// error or read as entries that write and read back unchanged.
#include "support/fuzz_support.h"
#include "support/record_round_trip.h"
#include "tools/core_selection/trafo_log_record.h"

using namespace kelmora;
using namespace kelmora::coresel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const int feriteCount = data[0] + 1;
    const QByteArray record = fuzz::bytes(data + 1, size - 1);
    // The header is not part of the entries: any fixed one will do.
    const QString header = QStringLiteral("Transformer core selection");
    fuzz::checkRecordRoundTrip(
        record, [&](const QByteArray& b) { return DecodeTrafoLogRecord(b, feriteCount); },
        [&](const TrafoEntries& e) { return EncodeTrafoLogRecord(e, header); });
    return 0;
}
