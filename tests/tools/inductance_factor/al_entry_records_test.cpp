// Guards the byte layout of both inductance factor entry files and their
// refusal of corrupt records before anything is applied.
#include "tools/inductance_factor/al_entry_records.h"

#include "common/codec/entry_file_error.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace kelmora::inductance_factor {
namespace {

// Both headers are 40 characters long and differ only in their last two, so in either file every
// field offset used below counts on from 40.
const std::string kStandardHeader = "Inductance factor calculation         St";
const std::string kUserHeader = "Inductance factor calculation         Ud";

// Every field differs from its neighbours and from zero, so a field that is written at the wrong
// offset, or skipped, changes the golden bytes.
ALStandardRecord standardSample() {
    ALStandardRecord r;
    r.header = kStandardHeader;
    r.shapeIndex = 2;
    r.sizeIndex = 5;
    r.gradeIndex = 1;
    r.faceIndex = 1;
    r.mui = 2300;
    r.gapped = true;
    r.lg = 0.25;
    r.N = 100;
    r.Vrms = 1;
    r.freq = 10;
    r.Idc = 0.5;
    return r;
}

// Header, four indexes, µi 2300, gapped -1, lg 0.25, N 100, 1 V, 10 kHz, 0.5 A.
const char kStandardGolden[] =
    "496e64756374616e636520666163746f722063616c63756c6174696f6e202020202020202020537402000500"
    "010001000000000000f8a140ffff000000000000d03f0000000000005940000000000000f03f000000000000"
    "2440000000000000e03f";

// dimCount is 5, yet six dimensions are given and the round trip gives all six back, so the sixth
// slot is stored whatever the count. Both texts are padded to ten characters by hand, and decoding
// must keep that padding for the record to compare equal.
ALUserDefRecord userSample() {
    ALUserDefRecord r;
    r.header = kUserHeader;
    r.shapeIndex = 3;
    r.shapeTypeIndex = 1;
    r.gapTypeIndex = 1;
    r.gapPositionIndex = 1;
    r.gapPosition = "end       ";
    r.gradeIndex = 4;
    r.faceIndex = 0;
    r.dimCount = 5;
    r.dimensions = {40, 20, 30, 20, 10, 12.5};
    r.mui = 2000;
    r.matingFace = "polished  ";
    r.gapped = true;
    r.AL = 250;
    r.lg = 0.5;
    r.L = 2.5e6;
    r.N = 100;
    r.Vrms = 1;
    r.freq = 10;
    r.Bpeak = 2.25;
    r.lcoil = 50;
    r.NRod = 100;
    return r;
}

const char kUserGolden[] =
    "496e64756374616e636520666163746f722063616c63756c6174696f6e202020202020202020556400000300"
    "010001000100656e642020202020202004000000050000000000000044400000000000003440000000000000"
    "3e40000000000000344000000000000024400000000000002940000000000000000000000000000000000000"
    "0000000000000000000000409f40706f6c69736865642020ffff0000000000406f40000000000000e03f0000"
    "0000d01243410000000000005940000000000000f03f00000000000024400000000000000240000000000000"
    "000000000000000000000000000000000000494000000000000059400000000000000000";

TEST(ALEntryRecords, StandardRecordBytesAndRoundTrip) {
    const QByteArray bytes = encodeALStandard(standardSample());
    // 98 = a 40-byte header, four 2-byte indexes, the 8-byte µi, a 2-byte gapped flag and five
    // 8-byte reals from lg to Idc, which matches the offsets the corruption cases write at.
    ASSERT_EQ(bytes.size(), 98);
    EXPECT_EQ(bytes.toHex().toStdString(), kStandardGolden);
    const ALStandardRecord back = decodeALStandard(bytes);
    // The decoded record must equal the sample and must re-encode to the same bytes, so neither
    // side may drop, round or normalise a field.
    EXPECT_EQ(back, standardSample());
    EXPECT_EQ(encodeALStandard(back), bytes);
}

TEST(ALEntryRecords, UserDefinedRecordBytesAndRoundTrip) {
    const QByteArray bytes = encodeALUserDef(userSample());
    ASSERT_EQ(bytes.size(), 256);
    EXPECT_EQ(bytes.toHex().toStdString(), kUserGolden);
    const ALUserDefRecord back = decodeALUserDef(bytes);
    EXPECT_EQ(back, userSample());
    EXPECT_EQ(encodeALUserDef(back), bytes);
    // The last real is 0 in every file written.
    EXPECT_EQ(bytes.right(8), QByteArray(8, '\0'));
}

// Writes v as two bytes, low byte first, so -1 becomes two 0xff bytes.
void putInt16(QByteArray& b, int offset, int v) {
    b[offset] = static_cast<char>(v & 0xff);
    b[offset + 1] = static_cast<char>((v >> 8) & 0xff);
}

// Copies the double's in-memory bytes straight in, so a NaN or an infinity reaches the decoder as
// raw data that no encode of the sample would produce.
void putReal(QByteArray& b, int offset, double v) {
    std::memcpy(b.data() + offset, &v, 8);
}

// what labels the case in failure output; apply damages a fresh encoded copy in place.
struct Corruption {
    const char* what;
    std::function<void(QByteArray&)> apply;
};

TEST(ALEntryRecords, CorruptStandardRecordsAreRefusedWhole) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The offsets follow the layout: indexes at 40, 42, 44 and 46, µi at 48, N at 66 and Idc at
    // 90, the last real. A length off by one byte either way is refused too.
    const Corruption cases[] = {
        {"short", [](QByteArray& b) { b.chop(1); }},
        {"long", [](QByteArray& b) { b.append('x'); }},
        {"negative shape index", [](QByteArray& b) { putInt16(b, 40, -1); }},
        {"negative size index", [](QByteArray& b) { putInt16(b, 42, -3); }},
        {"face index 2", [](QByteArray& b) { putInt16(b, 46, 2); }},
        {"NaN µi", [nan](QByteArray& b) { putReal(b, 48, nan); }},
        {"infinite N", [](QByteArray& b) { putReal(b, 66, INFINITY); }},
        {"NaN Idc", [nan](QByteArray& b) { putReal(b, 90, nan); }},
    };
    for (const Corruption& c : cases) {
        QByteArray bytes = encodeALStandard(standardSample());
        c.apply(bytes);
        // A decode that returns counts as a failure. Only EntryFileError is caught, so any other
        // exception escapes and fails the test, and the message text is checked as well as the
        // type.
        try {
            decodeALStandard(bytes);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const codec::EntryFileError& e) {
            EXPECT_EQ(e.message(), "Wrong log file or file corrupted") << c.what;
        }
    }
}

TEST(ALEntryRecords, CorruptUserDefinedRecordsAreRefusedWhole) {
    // Dimension F at 106 is refused even though dimCount is 5, so every dimension slot is checked,
    // counted or not; counts of 0 and 7 are refused as well.
    const Corruption cases[] = {
        {"short", [](QByteArray& b) { b.chop(10); }},
        {"shape type 2", [](QByteArray& b) { putInt16(b, 44, 2); }},
        {"gap position -1", [](QByteArray& b) { putInt16(b, 48, -1); }},
        {"no dimensions", [](QByteArray& b) { putInt16(b, 64, 0); }},
        {"seven dimensions", [](QByteArray& b) { putInt16(b, 64, 7); }},
        {"NaN dimension F", [](QByteArray& b) { putReal(b, 106, NAN); }},
        {"infinite window height", [](QByteArray& b) { putReal(b, 130, -INFINITY); }},
        {"NaN coil length", [](QByteArray& b) { putReal(b, 232, NAN); }},
    };
    for (const Corruption& c : cases) {
        QByteArray bytes = encodeALUserDef(userSample());
        c.apply(bytes);
        EXPECT_THROW(decodeALUserDef(bytes), codec::EntryFileError) << c.what;
    }
    // Fields written but never read back may hold anything.
    QByteArray bytes = encodeALUserDef(userSample());
    // Offset 158 lies among the fields the decoder never reads back, so a NaN there must not make
    // the file fail.
    putReal(bytes, 158, NAN);
    EXPECT_NO_THROW(decodeALUserDef(bytes));
}

} // namespace
} // namespace kelmora::inductance_factor
