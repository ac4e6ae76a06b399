// The power inductor record decoder on any bytes: it refuses with the
// entry-file error or gives entries that hold only what the window can apply
// (options set once, one "fix" box, a tab 0..3, positions from -1, finite
// stored values), and those entries encode to a record that decodes to them.

#include "common/codec/entry_file_error.h"
#include "support/fuzz_support.h"
#include "tools/power_inductor/bh_log_record.h"

#include <cmath>

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

template <std::size_t N> bool finite(const std::array<double, N>& a) {
    for (double v : a)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::bytes(data, size);
    BHEntries e;
    try {
        e = DecodeBHLogRecord(input);
    } catch (const codec::EntryFileError&) {
        return 0;
    }
    fuzz::check(size == kBHLogRecordLength, "a record of another length was read");
    fuzz::check(e.shape >= -1 && e.size >= -1 && e.grade >= -1, "a position below -1 was accepted");
    fuzz::check(e.fixPermeability != e.fixInductance, "both or neither fix box was accepted");
    fuzz::check(e.tab >= 0 && e.tab <= 3, "a tab outside the container was accepted");
    const StoredCurve& s = e.stored;
    fuzz::check(finite(s.loopH) && finite(s.loopB) && finite(s.curveH) && finite(s.curveMu) &&
                    finite(s.curveAL) && finite(s.curveI2L) && finite(s.curveNI),
                "a non-finite stored value was accepted");

    const QByteArray again =
        EncodeBHLogRecord(e, QStringLiteral("Power inductor properties               "));
    fuzz::check(again.size() == kBHLogRecordLength, "the record encodes to another length");
    fuzz::check(DecodeBHLogRecord(again) == e, "the re-encoded record decodes differently");
    return 0;
}
