// The user-defined-core entry record: any bytes are refused with the entry-file
// error or read as a record that writes and reads back unchanged.
#include "support/fuzz_support.h"
#include "support/record_round_trip.h"
#include "tools/inductance_factor/al_entry_records.h"

using namespace kelmora;
using namespace kelmora::inductance_factor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::checkRecordRoundTrip(
        fuzz::bytes(data, size), [](const QByteArray& b) { return decodeALUserDef(b); },
        [](const ALUserDefRecord& r) { return encodeALUserDef(r); });
    return 0;
}
