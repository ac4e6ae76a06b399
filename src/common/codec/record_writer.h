#pragma once
// Builds one fixed-length entry-file record field by field, in declared order,
// little-endian, without gaps. The record starts as zero bytes, so a field that
// is skipped (a spare or reserved slot) stays zero. A layout that overruns or
// falls short of the declared length is a programming fault (std::logic_error).

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string_view>

namespace kelmora::codec {

class RecordWriter {
public:
    /// A record of `length` zero bytes, written from offset 0.
    explicit RecordWriter(int length);

    /// A text of `width` bytes in code page 1252: cut at the width, or filled
    /// with blanks on the right.
    RecordWriter& text(int width, std::string_view utf8);
    RecordWriter& text(int width, const QString& value);
    RecordWriter& text(int width, const char* utf8) { return text(width, std::string_view(utf8)); }
    /// Two's complement 16-bit integer.
    RecordWriter& int16(std::int16_t value);
    /// A 16-bit Boolean as the original stores it: -1 for true, 0 for false.
    RecordWriter& bool16(bool value);
    /// A single unsigned byte.
    RecordWriter& byte(std::uint8_t value);
    /// A 64-bit IEEE 754 real.
    RecordWriter& real(double value);
    /// Leaves `count` bytes zero (spare and reserved fields).
    RecordWriter& zeros(int count);

    /// Where the next field goes.
    int offset() const { return offset_; }
    /// Asserts that the next field starts at `expected`; documents a layout and
    /// catches a field of the wrong width at the place where it went wrong.
    RecordWriter& at(int expected);

    /// The finished record; the fields must fill exactly the declared length.
    QByteArray bytes() const;

private:
    char* claim(int count);
    QByteArray data_;
    int offset_ = 0;
};

} // namespace kelmora::codec
