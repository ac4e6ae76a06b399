// Guards the power inductor entry file: the bytes at their offsets (the stored
// arrays at unaligned offsets from 716, option states -1 against check states
// 1, zero bytes from 716 on without a stored curve, the never-written ninth
// caption), a record that decodes to what was encoded, and the refusal of a
// record whose flags, tab or stored values no window can have written.
#include "common/codec/entry_file_error.h"
#include "tools/power_inductor/bh_log_record.h"

#include <gtest/gtest.h>

#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace bh_log_record_test {

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

const QString kHeader = QStringLiteral("Power inductor properties               ");

BHEntries sampleEntries(bool stored) {
    BHEntries e;
    e.shape = 1;
    e.size = 3;
    e.grade = -1;
    e.temperature = Temperature::C100;
    e.source = CoreSource::Catalogue;
    const char* const texts[kBoxCount] = {"24.02", "40",  "39",     "10.02",
                                          "4100",  "979", "2048.5", "18.6"};
    for (int b = 0; b < kBoxCount; ++b)
        e.texts[static_cast<std::size_t>(b)] = QString::fromLatin1(texts[b]);
    e.fixPermeability = true;
    e.enableGap = true;
    e.fixInductance = false;
    e.captions[0] = QStringLiteral("shape: ");
    e.captions[5] = QStringLiteral("effective area: ");
    e.captions[7] = QStringLiteral("window heigth: ");
    e.tab = 2;
    if (stored) {
        StoredCurve& s = e.stored;
        s.stored = true;
        for (std::size_t k = 1; k < s.loopH.size(); ++k) {
            s.loopH[k] = -250.5 + static_cast<double>(k);
            s.loopB[k] = 1.5 * static_cast<double>(k);
        }
        for (std::size_t k = 1; k < s.curveH.size(); ++k) {
            s.curveH[k] = static_cast<double>(k);
            s.curveMu[k] = 1000.25;
            s.curveAL[k] = 2048.5;
            s.curveI2L[k] = -5.125;
            s.curveNI[k] = 0.5 * static_cast<double>(k);
        }
    }
    return e;
}

std::int16_t int16At(const QByteArray& r, int offset) {
    return qFromLittleEndian<std::int16_t>(r.constData() + offset);
}

double realAt(const QByteArray& r, int offset) {
    return qFromLittleEndian<double>(r.constData() + offset);
}

QByteArray bytesAt(const QByteArray& r, int offset, int count) {
    return r.mid(offset, count);
}

TEST(BHLogRecord, FieldsStandAtTheirOffsets) {
    const QByteArray r = EncodeBHLogRecord(sampleEntries(true), kHeader);
    ASSERT_EQ(r.size(), 26764);
    EXPECT_EQ(r.left(40), QByteArray("Power inductor properties") + QByteArray(15, ' '));
    EXPECT_EQ(int16At(r, 40), 1);
    EXPECT_EQ(int16At(r, 42), 3);
    EXPECT_EQ(bytesAt(r, 44, 2), QByteArray("\xFF\xFF", 2)) << "no grade: -1";
    // Option states are -1 for set: 25, 100, 140 °C.
    EXPECT_EQ(bytesAt(r, 46, 6), QByteArray("\x00\x00\xFF\xFF\x00\x00", 6));
    EXPECT_EQ(bytesAt(r, 52, 25), QByteArray("24.02") + QByteArray(20, ' '));
    EXPECT_EQ(bytesAt(r, 77, 2), QByteArray("40"));
    EXPECT_EQ(bytesAt(r, 102, 2), QByteArray("39"));
    EXPECT_EQ(bytesAt(r, 127, 5), QByteArray("10.02"));
    EXPECT_EQ(bytesAt(r, 152, 25), QByteArray("4100") + QByteArray(21, ' '));
    EXPECT_EQ(bytesAt(r, 177, 3), QByteArray("979"));
    // Check states are 1 for ticked: µe fixed, gap enabled, AL not fixed.
    EXPECT_EQ(bytesAt(r, 202, 6), QByteArray("\x01\x00\x01\x00\x00\x00", 6));
    EXPECT_EQ(bytesAt(r, 208, 25), QByteArray("2048.5") + QByteArray(19, ' '));
    EXPECT_EQ(bytesAt(r, 233, 4), QByteArray("18.6"));
    EXPECT_EQ(bytesAt(r, 258, 4), QByteArray("\xFF\xFF\x00\x00", 4)) << "catalogue cores";
    EXPECT_EQ(bytesAt(r, 262, 50), QByteArray("shape: ") + QByteArray(43, ' '));
    EXPECT_EQ(bytesAt(r, 312, 50), QByteArray(50, ' ')) << "an empty caption is blanks";
    EXPECT_EQ(bytesAt(r, 512, 16), QByteArray("effective area: "));
    EXPECT_EQ(bytesAt(r, 612, 15), QByteArray("window heigth: "));
    EXPECT_EQ(bytesAt(r, 662, 50), QByteArray(50, '\0')) << "the ninth caption is never written";
    EXPECT_EQ(int16At(r, 712), 2);
    EXPECT_EQ(int16At(r, 714), -1);
    // Element 0 of each array is zero; the values follow at unaligned offsets.
    EXPECT_EQ(bytesAt(r, 716, 8), QByteArray(8, '\0'));
    EXPECT_EQ(bytesAt(r, 724, 8), QByteArray("\x00\x00\x00\x00\x00\x30\x6F\xC0", 8)) << "-249.5";
    EXPECT_EQ(realAt(r, 716 + 8 * 1002), 751.5);
    EXPECT_EQ(bytesAt(r, 8740, 8), QByteArray(8, '\0'));
    EXPECT_EQ(bytesAt(r, 8748, 8), QByteArray("\x00\x00\x00\x00\x00\x00\xF8\x3F", 8)) << "1.5";
    EXPECT_EQ(realAt(r, 8740 + 8 * 1002), 1503.0);
    const int curves[] = {16764, 18764, 20764, 22764, 24764};
    for (int offset : curves)
        EXPECT_EQ(bytesAt(r, offset, 8), QByteArray(8, '\0')) << offset;
    EXPECT_EQ(realAt(r, 16764 + 8 * 249), 249.0) << "CurveHStored(249)";
    EXPECT_EQ(realAt(r, 18764 + 8), 1000.25) << "CurveMuStored(1)";
    EXPECT_EQ(realAt(r, 20764 + 8), 2048.5) << "CurveALStored(1)";
    EXPECT_EQ(realAt(r, 22764 + 8), -5.125) << "CurveI2LStored(1)";
    EXPECT_EQ(realAt(r, 26756), 124.5) << "CurveNIStored(249), the last field";
}

TEST(BHLogRecord, WithoutStoredCurveEverythingFrom714IsZero) {
    const QByteArray r = EncodeBHLogRecord(sampleEntries(false), kHeader);
    ASSERT_EQ(r.size(), 26764);
    EXPECT_EQ(r.mid(714), QByteArray(26764 - 714, '\0'));
}

TEST(BHLogRecord, DecodesWhatWasEncoded) {
    for (bool stored : {false, true}) {
        BHEntries e = sampleEntries(stored);
        const QByteArray r = EncodeBHLogRecord(e, kHeader);
        // A text comes back without the blanks that fill its field.
        for (QString& caption : e.captions)
            caption = caption.trimmed();
        EXPECT_EQ(DecodeBHLogRecord(r), e) << stored;
        EXPECT_EQ(EncodeBHLogRecord(DecodeBHLogRecord(r), kHeader), r) << stored;
    }
    // A text longer than its field is cut to 25 characters.
    BHEntries e = sampleEntries(false);
    e.texts[0] = QStringLiteral("123456789012345678901234567890");
    EXPECT_EQ(DecodeBHLogRecord(EncodeBHLogRecord(e, kHeader)).texts[0],
              QStringLiteral("1234567890123456789012345"));
}

TEST(BHLogRecord, RecordsNoWindowWritesAreRefused) {
    const QByteArray good = EncodeBHLogRecord(sampleEntries(true), kHeader);
    const auto put16 = [](QByteArray r, int offset, std::int16_t v) {
        qToLittleEndian(v, r.data() + offset);
        return r;
    };
    const auto putReal = [](QByteArray r, int offset, double v) {
        qToLittleEndian(v, r.data() + offset);
        return r;
    };
    const struct {
        const char* what;
        QByteArray record;
    } cases[] = {
        {"one byte short", good.left(26763)},
        {"one byte long", good + QByteArray(1, '\0')},
        {"position below -1", put16(good, 40, -2)},
        {"temperature option 1", put16(good, 48, 1)},
        {"no temperature", put16(good, 48, 0)},
        {"two temperatures", put16(good, 46, -1)},
        {"check state -1", put16(good, 204, -1)},
        {"both fix boxes", put16(good, 206, 1)},
        {"neither fix box", put16(good, 202, 0)},
        {"both core options", put16(good, 260, -1)},
        {"core option 2", put16(good, 258, 2)},
        {"tab 4", put16(good, 712, 4)},
        {"tab -1", put16(good, 712, -1)},
        {"stored flag 1", put16(good, 714, 1)},
        {"NaN in the loop", putReal(good, 716 + 8 * 5, std::numeric_limits<double>::quiet_NaN())},
        {"infinity in the last curve point",
         putReal(good, 26756, std::numeric_limits<double>::infinity())},
    };
    for (const auto& c : cases) {
        try {
            DecodeBHLogRecord(c.record);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const codec::EntryFileError& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Wrong log file or file corrupted"))
                << c.what;
        }
    }
    // Without a stored curve the arrays are not read, whatever they hold.
    QByteArray notStored = put16(good, 714, 0);
    notStored = putReal(notStored, 724, std::numeric_limits<double>::quiet_NaN());
    EXPECT_FALSE(DecodeBHLogRecord(notStored).stored.stored);
}

} // namespace
} // namespace bh_log_record_test
