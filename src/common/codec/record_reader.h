#pragma once
// Reads one fixed-length entry-file record field by field, in declared order,
// little-endian. The whole record is in memory and its length was checked when
// the reader was made, so a tool can read and validate every field before it
// applies any of them.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>

namespace kelmora::codec {

class RecordReader {
public:
    /// Throws EntryFileError::corrupted() when `record` is not exactly `length` bytes long.
    RecordReader(QByteArray record, int length);

    /// A text of `width` bytes with its trailing blanks (and zero bytes) removed,
    /// as UTF-8. A field of zero bytes (never written) reads as "".
    std::string text(int width);
    QString qtext(int width) { return QString::fromStdString(text(width)); }
    /// The same field exactly as stored, blanks included; a field of zero bytes
    /// still reads as "".
    std::string rawText(int width);
    /// A box's text as it was typed: text() without the blanks that fill the
    /// field (a box would scroll to them), but a text of blanks only stays one
    /// blank, not empty, as the blanks typed were.
    std::string typedText(int width);
    std::int16_t int16();
    /// A 16-bit Boolean: any value other than 0 is true.
    bool bool16() { return int16() != 0; }
    std::uint8_t byte();
    /// A 64-bit real exactly as stored, which may be NaN or infinite: the caller
    /// validates it before use.
    double real();
    /// Passes over a spare or reserved field.
    RecordReader& skip(int count);

    int offset() const { return offset_; }
    /// Asserts that the next field starts at `expected` (a layout check).
    RecordReader& at(int expected);
    int length() const { return static_cast<int>(data_.size()); }

private:
    const char* take(int count);
    QByteArray data_;
    int offset_ = 0;
};

} // namespace kelmora::codec
