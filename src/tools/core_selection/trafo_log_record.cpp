/*
 * Writes and reads the 340-byte entry record with RecordWriter and RecordReader at fixed offsets.
 * The header takes 0–39. Minimum and maximum power are at 40 and 65, and a zero field is at 90.
 * Frequency, temperature and rise are at 115, 140 and 165. The type and grade bytes are at 190 and
 * 191, and creepage, copper fill, duty and airgap take 192–291. From 292 come the 16-bit family
 * flags, with four reserved bytes at 300–303 after the fourth flag and the rest up to 340. The at
 * calls pin each group to its offset.
 */
#include "tools/core_selection/trafo_log_record.h"

#include "common/codec/entry_file_error.h"
#include "common/codec/record_reader.h"
#include "common/codec/record_writer.h"

namespace kelmora::coresel {

namespace {
constexpr int kHeaderWidth = 40;
constexpr int kTextWidth = kTrafoTextWidth;
constexpr int kFamiliesBeforeReserved = 4; // E, E/I, E planar, E planar/PLT
} // namespace

// Only spaces are removed. An empty or all-blank text gives an empty string.
std::string TrimBlanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

QByteArray EncodeTrafoLogRecord(const TrafoEntries& e, const QString& header) {
    codec::RecordWriter w(kTrafoLogRecordLength);
    w.text(kHeaderWidth, header).at(40);
    w.text(kTextWidth, e.minPower).text(kTextWidth, e.maxPower).zeros(kTextWidth).at(115);
    w.text(kTextWidth, e.frequency)
        .text(kTextWidth, e.temperature)
        .text(kTextWidth, e.tempRise)
        .at(190);
    w.byte(static_cast<std::uint8_t>(e.typeIndex))
        .byte(static_cast<std::uint8_t>(e.feriteIndex))
        .at(192);
    w.text(kTextWidth, e.creepage).text(kTextWidth, e.copperFill).text(kTextWidth, e.duty);
    w.text(kTextWidth, e.airgap).at(292);
    for (int i = 0; i < kFamilyCount; ++i) {
        // The reserved bytes come before the fifth flag.
        if (i == kFamiliesBeforeReserved)
            w.zeros(4).at(304);
        w.bool16(e.families[static_cast<std::size_t>(i)]);
    }
    return w.bytes();
}

TrafoEntries DecodeTrafoLogRecord(const QByteArray& record, int feriteCount) {
    return DecodeTrafoLogRecord(codec::RecordReader(record, kTrafoLogRecordLength), feriteCount);
}

namespace {

// A box text as a box can hold it: typing gives no control character.
std::string boxText(codec::RecordReader& r) {
    // Trims first, then rejects any control character that is left.
    std::string t = TrimBlanks(r.text(kTextWidth));
    for (const char c : t)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw codec::EntryFileError::corrupted();
    return t;
}

} // namespace

// Reads the fields in the order they are written and passes over the header and the zero field
// unchecked. The indexes are checked only after every field has been read, and a throw at any step
// returns no entries.
TrafoEntries DecodeTrafoLogRecord(codec::RecordReader r, int feriteCount) {
    TrafoEntries e;
    r.skip(kHeaderWidth);
    e.minPower = boxText(r);
    e.maxPower = boxText(r);
    r.skip(kTextWidth);
    e.frequency = boxText(r);
    e.temperature = boxText(r);
    e.tempRise = boxText(r);
    e.typeIndex = r.at(190).byte();
    e.feriteIndex = r.byte();
    e.creepage = boxText(r);
    e.copperFill = boxText(r);
    e.duty = boxText(r);
    e.airgap = boxText(r);
    r.at(292);
    for (int i = 0; i < kFamilyCount; ++i) {
        if (i == kFamiliesBeforeReserved)
            r.skip(4);
        // A box is ticked (−1, or the 1 of its value) or not (0); nothing else.
        const int flag = r.int16();
        if (flag != 0 && flag != -1 && flag != 1)
            throw codec::EntryFileError::corrupted();
        e.families[static_cast<std::size_t>(i)] = flag != 0;
    }
    // The index bytes are unsigned, so only the upper bounds need checking.
    if (e.typeIndex > 2 || e.feriteIndex >= feriteCount)
        throw codec::EntryFileError::corrupted();
    return e;
}

} // namespace kelmora::coresel
