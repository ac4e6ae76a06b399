#pragma once
// The property of an entry-file reader: a record it accepts encodes to bytes
// that it accepts again and reads as the same record, which encodes to the
// same bytes once more. Records are compared by their bytes, so that a field
// the reader keeps without using (a NaN among them) compares as stored.
// A refusal must be the entry-file error.

#include "common/codec/entry_file_error.h"
#include "support/fuzz_support.h"

#include <QByteArray>
#include <optional>

namespace kelmora::fuzz {

template <class Decode, class Encode>
void checkRecordRoundTrip(const QByteArray& bytes, Decode decode, Encode encode) {
    using Record = decltype(decode(bytes));
    std::optional<Record> first;
    try {
        first = decode(bytes);
    } catch (const codec::EntryFileError&) {
        return; // refused with the one message
    }
    const QByteArray written = encode(*first);
    std::optional<Record> second;
    try {
        second = decode(written);
    } catch (const codec::EntryFileError&) {
        fail("a record the reader accepted was written as bytes it refuses");
    }
    check(encode(*second) == written, "a written record reads back as another record");
}

} // namespace kelmora::fuzz
