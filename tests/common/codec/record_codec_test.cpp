// Guards the byte layout of entry-file records: field widths, little-endian
// order, blank padding and cutting of texts, zero fields, and layout faults.

#include "common/codec/entry_file_error.h"
#include "common/codec/record_reader.h"
#include "common/codec/record_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using kelmora::codec::EntryFileError;
using kelmora::codec::RecordReader;
using kelmora::codec::RecordWriter;

namespace {

QByteArray hex(const char* text) {
    return QByteArray::fromHex(text);
}

// A small hand-laid record of every field kind:
//   0  text(6)  "µ°²³" + 2 blanks   b5 b0 b2 b3 20 20
//   6  int16    -2                 fe ff
//   8  bool16   true               ff ff
//  10  byte     0xAB               ab
//  11  real     1.0                00 00 00 00 00 00 f0 3f
//  19  zeros(2)                    00 00
//  21  int16    0x1234             34 12
//  23  real     -2.5               00 00 00 00 00 00 04 c0
constexpr int kLength = 31;
const QByteArray kGolden = hex("b5b0b2b32020"
                               "feff"
                               "ffff"
                               "ab"
                               "000000000000f03f"
                               "0000"
                               "3412"
                               "00000000000004c0");

TEST(RecordWriter, LaysOutTheGoldenRecord) {
    RecordWriter w(kLength);
    w.text(6, "µ°²³").int16(-2).bool16(true).byte(0xAB).at(11).real(1.0).zeros(2);
    w.int16(0x1234).real(-2.5);
    EXPECT_EQ(w.bytes().toHex(), kGolden.toHex());
}

TEST(RecordReader, ReadsTheGoldenRecord) {
    RecordReader r(kGolden, kLength);
    EXPECT_EQ(r.text(6), "µ°²³");
    EXPECT_EQ(r.int16(), -2);
    EXPECT_TRUE(r.bool16());
    EXPECT_EQ(r.byte(), 0xAB);
    EXPECT_EQ(r.at(11).real(), 1.0);
    r.skip(2);
    EXPECT_EQ(r.int16(), 0x1234);
    EXPECT_EQ(r.real(), -2.5);
    EXPECT_EQ(r.offset(), kLength);
}

TEST(RecordCodec, RoundTripGivesEqualBytes) {
    RecordReader r(kGolden, kLength);
    RecordWriter w(kLength);
    w.text(6, r.rawText(6)).int16(r.int16()).bool16(r.bool16()).byte(r.byte()).real(r.real());
    r.skip(2);
    w.zeros(2).int16(r.int16()).real(r.real());
    EXPECT_EQ(w.bytes(), kGolden);
}

TEST(RecordWriter, CutsALongTextAndPadsAShortOne) {
    RecordWriter w(12);
    w.text(4, "Inductor design").text(8, QStringLiteral("ab"));
    EXPECT_EQ(w.bytes(), QByteArray("Induab      "));
}

TEST(RecordWriter, CutsAfterEncodingSoEveryCharacterIsOneByte) {
    RecordWriter w(3);
    w.text(3, "µm²x");
    EXPECT_EQ(w.bytes(), QByteArray("\xB5m\xB2"));
}

TEST(RecordWriter, LeavesUnwrittenFieldsZero) {
    RecordWriter w(5);
    w.byte(1).zeros(3).byte(2);
    EXPECT_EQ(w.bytes(), hex("0100000002"));
}

TEST(RecordWriter, KeepsNonFiniteRealsBitExact) {
    RecordWriter w(8);
    w.real(std::numeric_limits<double>::infinity());
    EXPECT_EQ(w.bytes(), hex("000000000000f07f"));
}

TEST(RecordWriter, RefusesALayoutThatMissesTheDeclaredLength) {
    RecordWriter shortLayout(10);
    shortLayout.int16(1);
    EXPECT_THROW((void)shortLayout.bytes(), std::logic_error);

    RecordWriter longLayout(3);
    longLayout.int16(1);
    EXPECT_THROW(longLayout.int16(2), std::logic_error);

    RecordWriter misplaced(6);
    misplaced.int16(1);
    EXPECT_THROW(misplaced.at(4), std::logic_error);
}

TEST(RecordReader, TextsTrimTrailingBlanksRawTextsKeepThem) {
    RecordReader r(QByteArray("  ab  \0\0\0\0", 10), 10);
    EXPECT_EQ(r.rawText(6), "  ab  ");
    EXPECT_EQ(r.text(4), ""); // a field never written (zero bytes)
}

// A box's text as typed: blanks only stay one blank (a box of typed blanks
// passes checks an empty box does not, and the file cannot tell them apart);
// a field never written stays empty.
TEST(RecordReader, TypedTextsKeepBlanksOnlyAsOneBlank) {
    RecordReader r(QByteArray(" 1 2  " "    " "\0\0\0\0" " \0\0\0", 18), 18);
    EXPECT_EQ(r.typedText(6), " 1 2");
    EXPECT_EQ(r.typedText(4), " ");
    EXPECT_EQ(r.typedText(4), "");
    EXPECT_EQ(r.typedText(4), " ");
}

TEST(RecordReader, ZeroBytesAfterATextAreNotPartOfIt) {
    RecordReader r(QByteArray("ab\0\0", 4), 4);
    EXPECT_EQ(r.text(4), "ab");
}

TEST(RecordReader, AnyNonZeroFlagIsTrue) {
    RecordReader r(hex("01000000ffff"), 6);
    EXPECT_TRUE(r.bool16());
    EXPECT_FALSE(r.bool16());
    EXPECT_TRUE(r.bool16());
}

TEST(RecordReader, HandsOverNaNForTheCallerToReject) {
    RecordReader r(hex("000000000000f87f"), 8);
    EXPECT_TRUE(std::isnan(r.real()));
}

TEST(RecordReader, RejectsAWrongLengthWithAClearMessage) {
    for (int size : {0, kLength - 1, kLength + 1}) {
        SCOPED_TRACE(size);
        try {
            RecordReader r(kGolden.left(size).leftJustified(size, '\0'), kLength);
            FAIL() << "accepted a record of " << size << " bytes";
        } catch (const EntryFileError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Wrong log file or file corrupted"));
            EXPECT_EQ(e.title(), QStringLiteral("error"));
        }
    }
}

TEST(RecordReader, RefusesToReadPastTheRecord) {
    RecordReader r(hex("0102"), 2);
    r.byte();
    EXPECT_THROW(r.int16(), std::logic_error);
}

} // namespace
