// Guards the 186-byte inductor entry record: every field at its offset
// (golden bytes), the round trip, a blank size name read as a file saved
// before any design, and the refusal of records that would fail or crash
// inside Open (choices outside their lists, non-finite or unusable reals)
// before anything is applied.
#include "tools/inductor/choke_record.h"

#include "common/codec/entry_file_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace kelmora::inductor {
namespace {

// These values must match kGolden byte for byte, so changing one means rebuilding kGolden. The
// reserved field is 7, not 0, so the round trip shows it is carried through.
ChokeRecord sample() {
    ChokeRecord r;
    r.chokeType = 1;
    r.shapeIndex = 3;
    r.gradeIndex = 2;
    r.faceIndex = 1;
    r.optimChoice = 0;
    r.reserved = 7;
    r.windingType = 1;
    r.sizeIndex = 2;
    r.minSizeName = "E20/10/6";
    r.currentDensity = 8e6;
    r.sizeFixed = true;
    r.ratedCurrent = 1.5;
    r.inductance = 0.0022;
    r.tamb = 60;
    r.tmax = 115;
    r.rdcMax = 1e9;
    r.fillFactor = 0.5;
    r.windHeight = 0.003;
    r.insulSpacing = 0.003;
    r.insulSpacingStored = 0.003;
    r.mui = 2500;
    return r;
}

// Written out field by field with an independent encoder: header, eight
// 16-bit fields, the size name, J, the flag -1, ten reals.
const QByteArray kGolden =
    QByteArray::fromHex("496e647563746f722064657369676e2020202020202020202020202020202020"
                        "2020202020202020010003000200010000000700010002004532302f31302f36"
                        "2020202020202020202020202020202020202020202020202020202020202020"
                        "0000000080845e41ffff000000000000f83f2f6ea301bc05623f000000000000"
                        "4e400000000000c05c400000000065cdcd41000000000000e03ffa7e6abc7493"
                        "683ffa7e6abc7493683ffa7e6abc7493683f000000000088a340");

// Checks four things: the golden length equals kChokeRecordLength, encoding the sample gives the
// golden bytes, decoding the golden bytes gives the sample, and re-encoding that decode reproduces
// the bytes exactly.
TEST(ChokeRecord, GoldenBytesAndRoundTrip) {
    ASSERT_EQ(kGolden.size(), kChokeRecordLength);
    const QByteArray bytes = EncodeChokeRecord(sample(), QStringLiteral("Inductor design"));
    EXPECT_EQ(bytes.toHex(), kGolden.toHex());
    EXPECT_EQ(DecodeChokeRecord(kGolden), sample());
    EXPECT_EQ(EncodeChokeRecord(DecodeChokeRecord(kGolden), QStringLiteral("Inductor design")),
              kGolden);
}

// The size name occupies a 40-byte field. A 45-character name keeps its first 40 characters, and
// trailing blanks are stripped on reading, so "T10/6/4 " comes back as "T10/6/4".
TEST(ChokeRecord, NameIsCutAtFortyCharactersAndReadWithoutItsBlanks) {
    ChokeRecord r = sample();
    r.minSizeName = std::string(45, 'x');
    const ChokeRecord back = DecodeChokeRecord(EncodeChokeRecord(r, {}));
    EXPECT_EQ(back.minSizeName, std::string(40, 'x'));
    r.minSizeName = "T10/6/4 "; // a trailing blank is padding
    EXPECT_EQ(DecodeChokeRecord(EncodeChokeRecord(r, {})).minSizeName, "T10/6/4");
}

// Writes low byte first, the order the record stores its 16-bit fields in; for example -1 writes
// 0xFF 0xFF.
void putInt16(QByteArray& b, int offset, std::int16_t v) {
    b[offset] = static_cast<char>(v & 0xFF);
    b[offset + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// Copies the double's native bytes unchanged, which match the record only on a little-endian
// build.
void putReal(QByteArray& b, int offset, double v) {
    std::memcpy(b.data() + offset, &v, sizeof v); // the build is little-endian
}

// The offsets follow the layout comment above kGolden. The 40-byte header ends at 40, then the
// eight 16-bit fields sit at 40 to 54, the name at 56, J at 96 and the flag at 104. The ten reals
// start at 106 and are 8 bytes apart, ending at 186.
TEST(ChokeRecord, RefusesWhatOpenCouldNotApply) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> spoil;
    } const cases[] = {
        {"inductor type 2", [](QByteArray& b) { putInt16(b, 40, 2); }},
        {"core type -1", [](QByteArray& b) { putInt16(b, 42, -1); }},
        {"grade -3", [](QByteArray& b) { putInt16(b, 44, -3); }},
        {"mating face 2", [](QByteArray& b) { putInt16(b, 46, 2); }},
        {"circuit choice -1", [](QByteArray& b) { putInt16(b, 48, -1); }},
        {"winding type 5", [](QByteArray& b) { putInt16(b, 52, 5); }},
        {"size index -1", [](QByteArray& b) { putInt16(b, 54, -1); }},
        {"current density 0", [&](QByteArray& b) { putReal(b, 96, 0); }},
        {"current NaN", [&](QByteArray& b) { putReal(b, 106, nan); }},
        {"inductance infinite", [&](QByteArray& b) { putReal(b, 114, inf); }},
        {"Tamb NaN", [&](QByteArray& b) { putReal(b, 122, nan); }},
        {"Tmax -inf", [&](QByteArray& b) { putReal(b, 130, -inf); }},
        {"RdcMax 0", [&](QByteArray& b) { putReal(b, 138, 0); }},
        {"fill factor -0.5", [&](QByteArray& b) { putReal(b, 146, -0.5); }},
        {"winding height NaN", [&](QByteArray& b) { putReal(b, 154, nan); }},
        {"spacing -1 mm", [&](QByteArray& b) { putReal(b, 162, -0.001); }},
        {"stored spacing NaN", [&](QByteArray& b) { putReal(b, 170, nan); }},
        {"µi 0", [&](QByteArray& b) { putReal(b, 178, 0); }},
    };
    // Each case spoils a fresh copy of kGolden, so exactly one field differs from a record that
    // decodes.
    for (const Case& c : cases) {
        QByteArray bytes = kGolden;
        c.spoil(bytes);
        EXPECT_THROW(DecodeChokeRecord(bytes), codec::EntryFileError) << c.what;
    }
    // Lengths 0 and 185 cut the golden record short, and 187 is the full record plus one 'x'. All
    // three must be refused, since only exactly 186 bytes are accepted.
    for (int length : {0, 185, 187})
        EXPECT_THROW(
            DecodeChokeRecord(kGolden.left(length) + QByteArray(length > 186 ? 1 : 0, 'x')),
            codec::EntryFileError)
            << length;
    // A spacing of 0 (an inductor) and a zero reserved field are fine.
    QByteArray inductor = kGolden;
    // A spacing of 0 decodes although -0.001 is refused, and the reserved field at offset 50 is
    // accepted at 0 as well as at 7.
    putReal(inductor, 162, 0);
    putInt16(inductor, 50, 0);
    EXPECT_NO_THROW(DecodeChokeRecord(inductor));
}

TEST(ChokeRecord, WithoutASizeIsAFileSavedBeforeAnyDesign) {
    // A name field filled with blanks or with NUL bytes both decode to an empty size name, with
    // every other field unchanged.
    for (char fill : {' ', '\0'}) {
        QByteArray bytes = kGolden;
        bytes.replace(56, 40, QByteArray(40, fill));
        ChokeRecord expected = sample();
        expected.minSizeName.clear();
        EXPECT_EQ(DecodeChokeRecord(bytes), expected) << int(fill);
    }
}

// A refusal carries the shared corrupt-entry-file message and title from codec, not text specific
// to the inductor.
TEST(ChokeRecord, RefusalSaysWhatEveryToolSays) {
    QByteArray bytes = kGolden;
    putInt16(bytes, 40, 2);
    try {
        DecodeChokeRecord(bytes);
        FAIL() << "accepted";
    } catch (const codec::EntryFileError& e) {
        EXPECT_EQ(e.message(), codec::kCorruptEntryFileMessage);
        EXPECT_EQ(e.title(), codec::kCorruptEntryFileTitle);
    }
}

} // namespace
} // namespace kelmora::inductor
