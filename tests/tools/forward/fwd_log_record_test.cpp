// Guards the 502-byte entry record: every field at its offset, texts cut and
// filled with blanks, -1/0 flags and 16-bit indexes, zero bytes in the three
// unused slots and in the fields a design leaves unwritten; decoding brings the
// entries back (texts without their filling blanks) and refuses, before
// anything is applied, a record of another length or with list positions that
// cannot be, with the program's one refusal, not texts of the tool's own.
#include "tools/forward/fwd_log_record.h"

#include "common/codec/entry_file_error.h"

#include <gtest/gtest.h>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace kelmora::forward::fwd_log_record_test {
namespace {

QByteArray padded(const char* text, int width) {
    QByteArray b(text);
    b = b.left(width);
    return b + QByteArray(width - b.size(), ' ');
}

QByteArray int16(int v) {
    const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
    return QByteArray(1, static_cast<char>(u & 0xFF)) + QByteArray(1, static_cast<char>(u >> 8));
}

const QByteArray kHeader = padded("Forward transformer design", 40);

FwdEntries sample() {
    FwdEntries e;
    e.inputs = {"100", "48", "5", "0.5", "0.7", "0.4", "60", "40", "12345678901234"};
    e.standard = true;
    e.fullyWound = false;
    e.wire = false;
    e.simple = true;
    e.feriteIndex = 2;
    e.familyIndex = 6;
    e.sizeIndex = 300;
    e.custom = {"10000", "100", "95", "28", "8", "60", "30"};
    e.flux = "229.6";
    e.interleaving = "0.05";
    e.screen = "0.1";
    e.winding1Text = "3";
    e.winding1Label = "Secondary winding turns:";
    e.secLayers = "3";
    e.secStrands = "";
    e.winding2Label = "10";
    e.winding2Caption = "Primary winding turns: and more";
    e.primLayers = "1";
    e.primStrands = "2";
    e.demagOne = false;
    e.supply = true;
    e.supplyVoltage = "-12";
    e.supplyLayers = "1";
    e.outputs = true;
    e.outputsIndex = 1;
    e.outputVoltages = {"12", "15", ""};
    e.outputLayers = "2";
    e.secondary = "0.2";
    e.wireDiams = {"0.4", "0.2", "0.2"};
    e.demagDiam = "0.3";
    return e;
}

TEST(FwdLogRecord, GoldenBytesAtEveryOffset) {
    const QByteArray r = EncodeFwdLogRecord(sample(), QString::fromLatin1(kHeader));
    ASSERT_EQ(r.size(), 502);
    QByteArray x = kHeader;
    for (const char* t : {"100", "48", "5", "0.5", "0.7", "0.4", "60", "40", "1234567890"})
        x += padded(t, 10);
    x += QByteArray(10, '\0');                        // 130: unused
    x += int16(-1) + int16(0) + int16(0) + int16(-1); // 140: options
    x += int16(2) + int16(6) + int16(300);            // 148: lists
    for (const char* t : {"10000", "100", "95", "28", "8", "60", "30"})
        x += padded(t, 10);                                                // 154: custom
    x += QByteArray(10, '\0');                                             // 224: unused
    x += padded("229.6", 10) + padded("0.05", 10) + padded("0.1", 10);     // 234
    x += padded("3", 10) + padded("Secondary winding turns:", 25);         // 264, 274
    x += padded("3", 10) + padded("", 10);                                 // 299, 309
    x += padded("10", 10) + padded("Primary winding turns: and more", 25); // 319, 329
    x += padded("1", 10) + padded("2", 10) + int16(0);                     // 354..374
    x += int16(-1) + padded("-12", 10) + padded("1", 10);                  // 376
    x += int16(-1) + int16(1) + padded("12", 10) + padded("15", 10);       // 398
    x += QByteArray(10, '\0') + QByteArray(10, '\0') + padded("2", 10);    // 422, 432, 442
    x += padded("0.2", 10) + padded("0.4", 10) + padded("0.2", 10) + padded("0.2", 10); // 452
    x += padded("0.3", 10);                                                             // 492
    ASSERT_EQ(x.size(), 502);
    for (int i = 0; i < 502; ++i)
        ASSERT_EQ(r[i], x[i]) << "offset " << i;
}

TEST(FwdLogRecord, UntickedSupplyAndOutputsLeaveTheirFieldsZero) {
    FwdEntries e = sample();
    e.inputs[8] = "0";
    e.winding2Caption = "Primary winding turns:";
    e.supply = false;
    e.outputs = false;
    const QByteArray r = EncodeFwdLogRecord(e, QString::fromLatin1(kHeader));
    EXPECT_EQ(r.mid(376, 2), int16(0));
    EXPECT_EQ(r.mid(378, 20), QByteArray(20, '\0'));
    EXPECT_EQ(r.mid(398, 2), int16(0));
    EXPECT_EQ(r.mid(400, 52), QByteArray(52, '\0'));
    const FwdEntries back = DecodeFwdLogRecord(r);
    EXPECT_FALSE(back.supply);
    EXPECT_EQ(back.supplyVoltage, "");
    EXPECT_EQ(back.outputsIndex, 0);
    EXPECT_EQ(back.outputVoltages, (std::array<std::string, 3>{}));
    FwdEntries stored = AsStored(e);
    stored.secStrands = " "; // an empty box is stored as blanks, which read back as one
    EXPECT_EQ(back, stored);
}

TEST(FwdLogRecord, DecodeBringsTheEntriesBackWithoutTheirFillingBlanks) {
    const FwdEntries e = sample();
    const FwdEntries back = DecodeFwdLogRecord(EncodeFwdLogRecord(e, QString::fromLatin1(kHeader)));
    FwdEntries cut = e;
    cut.inputs[8] = "1234567890";
    cut.winding2Caption = "Primary winding turns: an";
    // A box of blanks (or an empty one, stored as blanks) comes back as one
    // blank: a box of typed blanks passes checks an empty one does not.
    cut.secStrands = " ";
    EXPECT_EQ(back, cut);
    // Encoding what was decoded gives the same bytes.
    const QByteArray once = EncodeFwdLogRecord(back, QString::fromLatin1(kHeader));
    EXPECT_EQ(EncodeFwdLogRecord(DecodeFwdLogRecord(once), QString::fromLatin1(kHeader)), once);
}

TEST(FwdLogRecord, FlagsOtherThanMinusOneChooseTheSecondOption) {
    QByteArray r = EncodeFwdLogRecord(sample(), QString::fromLatin1(kHeader));
    r.replace(140, 2, int16(1));
    r.replace(146, 2, int16(0));
    const FwdEntries e = DecodeFwdLogRecord(r);
    EXPECT_FALSE(e.standard);
    EXPECT_FALSE(e.simple);
}

TEST(FwdLogRecord, RefusesWhatCannotBePutBack) {
    const QByteArray good = EncodeFwdLogRecord(sample(), QString::fromLatin1(kHeader));
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const auto with = [&](int offset, const QByteArray& bytes) {
        QByteArray r = good;
        return r.replace(offset, bytes.size(), bytes);
    };
    const std::vector<Case> cases{
        {"short", good.left(501)},
        {"long", good + QByteArray(1, '\0')},
        {"empty", QByteArray()},
        {"no ferrite", with(148, int16(-1))},
        {"family beyond the list", with(150, int16(15))},
        {"standard core without family", with(150, int16(-1))},
        {"standard core without size", with(152, int16(-1))},
        {"four outputs", with(400, int16(3))},
        {"no outputs count", with(400, int16(-1))},
    };
    // Each with the program's one refusal (the tool's own texts are gone).
    for (const Case& c : cases) {
        try {
            DecodeFwdLogRecord(c.bytes);
            ADD_FAILURE() << c.what << ": decoded";
        } catch (const codec::EntryFileError& e) {
            EXPECT_EQ(e.message(), codec::kCorruptEntryFileMessage) << c.what;
            EXPECT_EQ(e.title(), codec::kCorruptEntryFileTitle) << c.what;
        }
    }
    // A custom core keeps no family or size.
    EXPECT_NO_THROW(DecodeFwdLogRecord(
        with(140, int16(0) + int16(0) + int16(0) + int16(0) + int16(0) + int16(-1) + int16(-1))));
}

} // namespace
} // namespace kelmora::forward::fwd_log_record_test
