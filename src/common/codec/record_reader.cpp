/*
 * Checks a record's length once when the reader is made, then hands out its fields in order
 * through take(), which advances one offset and throws std::logic_error on an overrun. A wrong
 * file length is the user's error (EntryFileError::corrupted), but a layout that reads past the
 * end is a programming fault. Numbers are put together byte by byte in little-endian order,
 * whatever the host's order. Texts are decoded from code page 1252 unless every byte is zero.
 */
#include "common/codec/record_reader.h"

#include "common/codec/cp1252.h"
#include "common/codec/entry_file_error.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string_view>

namespace kelmora::codec {

namespace {

// The value is built in the unsigned type so that the shifts and ORs never touch a sign bit; for
// example, bytes 0x34 0x12 give 0x1234.
template <typename T> T loadLittleEndian(const char* in) {
    using U = std::make_unsigned_t<T>;
    U bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        bits |= static_cast<U>(static_cast<unsigned char>(in[i])) << (8 * i);
    return static_cast<T>(bits);
}

bool allZero(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == '\0'; });
}

} // namespace

RecordReader::RecordReader(QByteArray record, int length) : data_(std::move(record)) {
    if (data_.size() != length)
        throw EntryFileError::corrupted();
}

// A negative count is refused too, since it would move the offset backwards.
const char* RecordReader::take(int count) {
    if (count < 0 || offset_ + count > data_.size())
        throw std::logic_error("record field at offset " + std::to_string(offset_) +
                               " overruns the record length " + std::to_string(data_.size()));
    const char* in = data_.constData() + offset_;
    offset_ += count;
    return in;
}

std::string RecordReader::rawText(int width) {
    const std::string_view bytes(take(width), static_cast<std::size_t>(width));
    if (allZero(bytes))
        return {};
    return fromCp1252(bytes);
}

std::string RecordReader::text(int width) {
    std::string value = rawText(width);
    // When the text is only blanks and zeros, find_last_not_of gives npos, and npos + 1 wraps to
    // 0, so everything is erased; for example, "AB  " becomes "AB".
    value.erase(value.find_last_not_of(std::string_view(" \0", 2)) + 1);
    return value;
}

std::string RecordReader::typedText(int width) {
    const std::string raw = rawText(width);
    std::string value = raw;
    value.erase(value.find_last_not_of(std::string_view(" \0", 2)) + 1);
    // A width-4 field of four blanks gives raw "    " and value "", so it reads as " ". An
    // all-zero field gives raw "", so it stays "".
    return value.empty() && !raw.empty() ? std::string(" ") : value;
}

std::int16_t RecordReader::int16() {
    return loadLittleEndian<std::int16_t>(take(2));
}

std::uint8_t RecordReader::byte() {
    return static_cast<std::uint8_t>(*take(1));
}

double RecordReader::real() {
    // bit_cast keeps the stored bit pattern, NaN payloads and infinities included.
    return std::bit_cast<double>(loadLittleEndian<std::uint64_t>(take(8)));
}

RecordReader& RecordReader::skip(int count) {
    take(count);
    return *this;
}

// Only compares the offsets; the reader does not move.
RecordReader& RecordReader::at(int expected) {
    if (offset_ != expected)
        throw std::logic_error("record field expected at offset " + std::to_string(expected) +
                               " but the layout reached " + std::to_string(offset_));
    return *this;
}

} // namespace kelmora::codec
