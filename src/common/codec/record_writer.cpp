/*
 * Reserves each field's bytes at one advancing offset through claim(), in a buffer that starts as
 * zero bytes. at() checks the layout part-way and bytes() checks it at the end, so a field of the
 * wrong width shows up as std::logic_error. Integers and reals are written byte by byte in
 * little-endian order, whatever the host's order. Texts are converted to code page 1252 and then
 * cut or padded to their width.
 */
#include "common/codec/record_writer.h"

#include "common/codec/cp1252.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

namespace kelmora::codec {

namespace {

template <typename T> void storeLittleEndian(char* out, T value) {
    using U = std::make_unsigned_t<T>;
    // The value is shifted in the unsigned type so no sign bits are shifted in; for example, int16
    // -1 becomes 0xFFFF and is stored as FF FF.
    auto bits = static_cast<U>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

} // namespace

RecordWriter::RecordWriter(int length) {
    // A zero or negative length would give a record that no field can fill.
    if (length <= 0)
        throw std::logic_error("record length must be positive");
    data_ = QByteArray(length, '\0');
}

char* RecordWriter::claim(int count) {
    // The same bounds rule as RecordReader::take, so a writer and a reader that share one layout
    // fail at the same field.
    if (count < 0 || offset_ + count > data_.size())
        throw std::logic_error("record field at offset " + std::to_string(offset_) +
                               " overruns the record length " + std::to_string(data_.size()));
    char* out = data_.data() + offset_;
    offset_ += count;
    return out;
}

RecordWriter& RecordWriter::text(int width, std::string_view utf8) {
    std::string bytes = toCp1252(utf8);
    // resize pads with blanks or cuts the encoded bytes; for example, width 5 and "AB" give "AB
    // ". A negative width resizes to 0, and claim then throws.
    bytes.resize(static_cast<std::size_t>(width < 0 ? 0 : width), ' ');
    char* out = claim(width);
    std::memcpy(out, bytes.data(), bytes.size());
    return *this;
}

RecordWriter& RecordWriter::text(int width, const QString& value) {
    // The temporary UTF-8 string lives until this call returns, so the view stays valid inside
    // text().
    return text(width, std::string_view(value.toStdString()));
}

RecordWriter& RecordWriter::int16(std::int16_t value) {
    storeLittleEndian(claim(2), value);
    return *this;
}

RecordWriter& RecordWriter::bool16(bool value) {
    // True is stored as FF FF, not 01 00.
    return int16(value ? -1 : 0);
}

RecordWriter& RecordWriter::byte(std::uint8_t value) {
    *claim(1) = static_cast<char>(value);
    return *this;
}

RecordWriter& RecordWriter::real(double value) {
    storeLittleEndian(claim(8), std::bit_cast<std::uint64_t>(value));
    return *this;
}

RecordWriter& RecordWriter::zeros(int count) {
    // The bytes are already zero from the constructor, but claim still advances the offset and
    // checks the bounds.
    std::memset(claim(count), 0, static_cast<std::size_t>(count));
    return *this;
}

RecordWriter& RecordWriter::at(int expected) {
    if (offset_ != expected)
        throw std::logic_error("record field expected at offset " + std::to_string(expected) +
                               " but the layout reached " + std::to_string(offset_));
    return *this;
}

QByteArray RecordWriter::bytes() const {
    // A layout that falls short of the length is refused, as one that overruns it is refused in
    // claim.
    if (offset_ != data_.size())
        throw std::logic_error("record fields fill " + std::to_string(offset_) + " of " +
                               std::to_string(data_.size()) + " bytes");
    return data_;
}

} // namespace kelmora::codec
