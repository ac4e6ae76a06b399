// Guards the 7193-byte entry record: the fields at their offsets (the reals
// of the slots at odd offsets, little-endian), labels never written kept as
// zero bytes, the round trip byte for byte, the axis maximum rebuilt from the
// counted curves only, and the records refused whole: a wrong length, a count
// above six, a real that is not finite, a point above the cap.
#include "qstring_printer.h"
#include "tools/power_loss/pv_log_record.h"

#include "common/codec/entry_file_error.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace kelmora::power_loss {
namespace {

const QString kHeader = QStringLiteral("Power loss calculation").leftJustified(40, ' ');

QByteArray le(double v) {
    QByteArray b(8, '\0');
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, 8);
    for (int i = 0; i < 8; ++i)
        b[i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return b;
}

LossGraphSet sample() {
    LossGraphSet s;
    s.graphCount = 2;
    s.graphs[0] = {FixedLabel("sin. wave"), FixedLabel("MK21"), 100, -25, 150, 0};
    s.graphs[1] = {FixedLabel("custom wave"), FixedLabel("HK41"), 0, 62.5, 0, -1};
    s.graphs[2] = {FixedLabel("custom wave"), {}, 0, 0, 0, 0}; // a cancelled custom Draw
    for (int j = 0; j < kComputedPoints; ++j) {
        s.curves[0][static_cast<std::size_t>(j)] = 1.5 * j;
        s.curves[1][static_cast<std::size_t>(j)] = 1000 + j;
    }
    s.curves[5][141] = 123.25;
    return s;
}

TEST(PVLogRecord, GoldenBytesAtTheOddOffsets) {
    const QByteArray r = EncodePVLogRecord(sample(), kHeader);
    ASSERT_EQ(r.size(), 7193);
    EXPECT_EQ(r.left(40), kHeader.toLatin1());
    EXPECT_EQ(r[40], '\x02');
    // Slot 0 at 41: labels at 41 and 56, reals at 71, 79 and 87, flag at 95.
    EXPECT_EQ(r.mid(41, 15), QByteArray("sin. wave      "));
    EXPECT_EQ(r.mid(56, 15), QByteArray("MK21           "));
    EXPECT_EQ(r.mid(71, 8), QByteArray::fromHex("0000000000005940")); // 100
    EXPECT_EQ(r.mid(79, 8), QByteArray::fromHex("00000000000039c0")); // -25
    EXPECT_EQ(r.mid(87, 8), QByteArray::fromHex("0000000000c06240")); // 150
    EXPECT_EQ(r.mid(95, 2), QByteArray("\0\0", 2));
    // Slot 1 at 97: its flag -1 at 151.
    EXPECT_EQ(r.mid(97, 15), QByteArray("custom wave    "));
    EXPECT_EQ(r.mid(135, 8), le(62.5));
    EXPECT_EQ(r.mid(151, 2), QByteArray("\xff\xff", 2));
    // Slot 2 at 153: a grade label never written stays zero bytes.
    EXPECT_EQ(r.mid(168, 15), QByteArray(15, '\0'));
    // Curve rows from 377, 1136 bytes each.
    EXPECT_EQ(r.mid(377, 8), le(0));
    EXPECT_EQ(r.mid(377 + 8, 8), le(1.5));
    EXPECT_EQ(r.mid(377 + 1136 + 8 * 140, 8), le(1140));
    EXPECT_EQ(r.mid(7185, 8), le(123.25)); // point 141 of row 5, written as held
}

TEST(PVLogRecord, OpenThenSaveGivesTheSameBytes) {
    const QByteArray first = EncodePVLogRecord(sample(), kHeader);
    const LossGraphSet read = DecodePVLogRecord(first);
    EXPECT_EQ(read.graphs, sample().graphs);
    EXPECT_EQ(read.curves, sample().curves);
    EXPECT_EQ(read.graphCount, 2);
    EXPECT_EQ(EncodePVLogRecord(read, kHeader), first);

    // A record of zero bytes but for the header, and one with CP1252 bytes in a label.
    QByteArray blank = kHeader.toLatin1() + QByteArray(7193 - 40, '\0');
    EXPECT_EQ(EncodePVLogRecord(DecodePVLogRecord(blank), kHeader), blank);
    QByteArray odd = first;
    odd.replace(56, 15, QByteArray("\xb5\x81 HK\0\0\0\0\0\0\0\0\0\0", 15));
    EXPECT_EQ(EncodePVLogRecord(DecodePVLogRecord(odd), kHeader), odd);
}

TEST(PVLogRecord, AxisMaximumFromTheCountedCurves) {
    LossGraphSet s = sample(); // largest counted point 1140: 2000
    s.curves[3].fill(5e6);     // beyond the count
    EXPECT_EQ(DecodePVLogRecord(EncodePVLogRecord(s, kHeader)).axisMax, 2000);
    s.graphCount = 0;
    EXPECT_EQ(DecodePVLogRecord(EncodePVLogRecord(s, kHeader)).axisMax, 0);
    s.graphCount = 1;
    s.curves[0].fill(-3);
    EXPECT_EQ(DecodePVLogRecord(EncodePVLogRecord(s, kHeader)).axisMax, 10);
    s.graphCount = 6; // a sixth slot fits the format
    EXPECT_EQ(DecodePVLogRecord(EncodePVLogRecord(s, kHeader)).graphCount, 6);
}

TEST(PVLogRecord, RecordsThatDoNotFitAreRefusedWhole) {
    const QByteArray good = EncodePVLogRecord(sample(), kHeader);
    const auto with = [&](int offset, const QByteArray& bytes) {
        QByteArray r = good;
        r.replace(offset, bytes.size(), bytes);
        return r;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::pair<const char*, QByteArray> cases[] = {
        {"one byte short", good.left(7192)},
        {"one byte long", good + '\0'},
        {"empty", QByteArray()},
        {"seven graphs", with(40, "\x07")},
        {"255 graphs", with(40, "\xff")},
        {"NaN frequency", with(71, le(nan))},
        {"infinite AC flux in slot 5", with(41 + 5 * 56 + 46, le(-inf))},
        {"NaN curve point", with(377 + 8 * 3, le(nan))},
        {"infinite point 141", with(7185, le(inf))},
        {"point above the cap", with(377 + 1136 * 4 + 8 * 140, le(2e23))},
    };
    for (const auto& [what, bytes] : cases)
        EXPECT_THROW(DecodePVLogRecord(bytes), codec::EntryFileError) << what;
    // A large point 141 is never drawn: it passes.
    EXPECT_NO_THROW(DecodePVLogRecord(with(7185, le(1e300))));
}

} // namespace
} // namespace kelmora::power_loss
