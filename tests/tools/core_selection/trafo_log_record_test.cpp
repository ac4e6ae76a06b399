// Guards the 340-byte entry record: every field at its offset, cut and padded
// texts, −1/0 flags, zero spare bytes, the round trip, and refused index bytes.
#include "tools/core_selection/trafo_log_record.h"

#include "common/codec/entry_file_error.h"

#include <gtest/gtest.h>

namespace kelmora::coresel {
namespace {

QByteArray padded(const char* text, int width) {
    QByteArray b(text);
    b = b.left(width);
    return b + QByteArray(width - b.size(), ' ');
}

TrafoEntries sample() {
    TrafoEntries e;
    e.minPower = "10";
    e.maxPower = "12345678901234567890123456789"; // 29 characters: cut to 25
    e.frequency = "100";
    e.temperature = "60";
    e.tempRise = "40";
    e.creepage = "1.5";
    e.copperFill = "0.5";
    e.duty = "0.4";
    e.airgap = "MAX";
    e.typeIndex = 2;
    e.feriteIndex = 3;
    e.families[0] = e.families[3] = e.families[4] = e.families[21] = true;
    return e;
}

TEST(TrafoLogRecord, GoldenBytesAtEveryOffset) {
    const QByteArray header = padded("Transformer core selection", 40);
    // The expected record is built field by field: a 40-byte header, then 25-byte text fields, so
    // each field's offset is the sum of the widths before it.
    const QByteArray r = EncodeTrafoLogRecord(sample(), QString::fromLatin1(header));
    ASSERT_EQ(r.size(), 340);
    QByteArray expected = header;
    // The third 25-byte field, at offset 90, is all zero bytes rather than spaces.
    expected += padded("10", 25) + padded("1234567890123456789012345", 25) + QByteArray(25, '\0');
    expected += padded("100", 25) + padded("60", 25) + padded("40", 25);
    // Type and ferrite indexes take one byte each, at offsets 190 and 191, between the temperature
    // rise and the creepage.
    expected += QByteArray("\x02\x03", 2);
    expected += padded("1.5", 25) + padded("0.5", 25) + padded("0.4", 25) + padded("MAX", 25);
    // A ticked family is stored as −1, two 0xFF bytes; an unticked one as two zero bytes.
    const QByteArray ticked("\xFF\xFF", 2), unticked("\0\0", 2);
    for (int i = 0; i < 22; ++i) {
        // Four spare zero bytes sit between family 3 and family 4, at offsets 300 to 303, which
        // brings the flags from 292 up to exactly 340.
        if (i == 4)
            expected += QByteArray(4, '\0');
        expected += (i == 0 || i == 3 || i == 4 || i == 21) ? ticked : unticked;
    }
    ASSERT_EQ(expected.size(), 340);
    for (int i = 0; i < 340; ++i)
        ASSERT_EQ(r[i], expected[i]) << "offset " << i;
}

TEST(TrafoLogRecord, DecodeRestoresTrimmedAndCutTexts) {
    TrafoEntries e = sample();
    e.duty = "  0.3 ";
    const QByteArray bytes = EncodeTrafoLogRecord(e, QStringLiteral("Transformer core selection"));
    // The second argument is the ferrite count that bounds the ferrite index byte.
    const TrafoEntries back = DecodeTrafoLogRecord(bytes, 10);
    EXPECT_EQ(back.maxPower, "1234567890123456789012345");
    EXPECT_EQ(back.duty, "0.3");
    EXPECT_EQ(back.typeIndex, 2);
    EXPECT_EQ(back.feriteIndex, 3);
    EXPECT_EQ(back.families, e.families);
    // Open -> save gives the same bytes.
    EXPECT_EQ(EncodeTrafoLogRecord(back, QStringLiteral("Transformer core selection")),
              EncodeTrafoLogRecord(
                  DecodeTrafoLogRecord(
                      EncodeTrafoLogRecord(back, QStringLiteral("Transformer core selection")), 10),
                  QStringLiteral("Transformer core selection")));
}

// The airgap field starts at 267, so the µ of "100µm" lands at 270 as the single byte 0xB5 and
// decodes back to the same text.
TEST(TrafoLogRecord, MicroAndDegreeAreSingleBytes) {
    TrafoEntries e = sample();
    e.airgap = "100\u00B5m";
    const QByteArray r = EncodeTrafoLogRecord(e, QStringLiteral("Transformer core selection"));
    EXPECT_EQ(static_cast<unsigned char>(r[270]), 0xB5);
    EXPECT_EQ(r[271], 'm');
    EXPECT_EQ(DecodeTrafoLogRecord(r, 10).airgap, "100\u00B5m");
}

TEST(TrafoLogRecord, BadRecordsAreRefusedWithAClearMessage) {
    const QByteArray good =
        EncodeTrafoLogRecord(sample(), QStringLiteral("Transformer core selection"));
    struct Case {
        const char* what;
        QByteArray bytes;
        int feriteCount;
    };
    QByteArray badType = good;
    badType[190] = 3;
    QByteArray badFerite = good;
    badFerite[191] = 10;
    // Besides out-of-range index bytes, a record one byte short or one byte long is refused: only
    // exactly 340 bytes decode.
    const Case cases[] = {
        {"type 3", badType, 10},
        {"ferite 10 of 0..9", badFerite, 10},
        {"short", good.left(339), 10},
        {"long", good + 'x', 10},
    };
    for (const Case& c : cases) {
        try {
            DecodeTrafoLogRecord(c.bytes, c.feriteCount);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const codec::EntryFileError& error) {
            // Every refusal in the program's one text, as File Open gives it.
            EXPECT_EQ(error.message(), QStringLiteral("Wrong log file or file corrupted"))
                << c.what;
            EXPECT_EQ(error.title(), QStringLiteral("error")) << c.what;
        }
    }
    // The same ferrite byte 10 decodes once the count is 11, so the bound follows the count passed
    // in.
    EXPECT_NO_THROW(DecodeTrafoLogRecord(badFerite, 11));
}

} // namespace
} // namespace kelmora::coresel
