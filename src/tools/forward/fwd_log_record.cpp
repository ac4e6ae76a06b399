/*
 * Lays the forward entries out in one fixed 502-byte record and reads them back in the same order.
 * Encoding writes each field through a RecordWriter and decoding mirrors that sequence through a
 * RecordReader, with at() naming the byte offset at each section boundary. Fields the entries
 * leave unwritten are zero-filled on writing and skipped on reading, so both sides stay on the
 * same offsets. The list checks run only after every field is read, so a record is refused as a
 * whole with the one corrupted error.
 */
#include "tools/forward/fwd_log_record.h"

#include "common/codec/entry_file_error.h"
#include "common/codec/record_reader.h"
#include "common/codec/record_writer.h"

namespace kelmora::forward {

namespace {

constexpr int kHeaderWidth = 40;
constexpr int kText = kFwdTextWidth;
constexpr int kCaption = 25;

/// A record whose list positions no list has: the program's one refusal.
codec::EntryFileError refused() {
    return codec::EntryFileError::corrupted();
}

} // namespace

QByteArray EncodeFwdLogRecord(const FwdEntries& e, const QString& header) {
    codec::RecordWriter w(kFwdLogRecordLength);
    w.text(kHeaderWidth, header).at(40);
    for (const std::string& t : e.inputs)
        w.text(kText, t);
    // Nine inputs of 10 characters fill bytes 40 to 130; the tenth slot stays zero and brings the
    // writer to 140.
    w.zeros(kText).at(140);
    w.bool16(e.standard).bool16(e.fullyWound).bool16(e.wire).bool16(e.simple);
    // Four flags and three indexes, two bytes each, take bytes 140 to 154.
    w.int16(static_cast<std::int16_t>(e.feriteIndex))
        .int16(static_cast<std::int16_t>(e.familyIndex))
        .int16(static_cast<std::int16_t>(e.sizeIndex))
        .at(154);
    for (const std::string& t : e.custom)
        w.text(kText, t);
    // Seven custom texts reach 224, and the zeroed eighth slot reaches 234.
    w.zeros(kText).at(234);
    w.text(kText, e.flux).text(kText, e.interleaving).text(kText, e.screen).at(264);
    // 264 + 10 + 25 + 10 + 10 + 10 + 25 = 354, the offset the next line names.
    w.text(kText, e.winding1Text).text(kCaption, e.winding1Label);
    w.text(kText, e.secLayers).text(kText, e.secStrands);
    w.text(kText, e.winding2Label).text(kCaption, e.winding2Caption).at(354);
    w.text(kText, e.primLayers).text(kText, e.primStrands).bool16(e.demagOne).at(376);
    w.bool16(e.supply);
    if (e.supply)
        w.text(kText, e.supplyVoltage).text(kText, e.supplyLayers);
    else
        w.zeros(2 * kText);
    // 376 + 2 for the supply flag + 20 for its two texts = 398, whichever branch ran.
    w.at(398).bool16(e.outputs);
    if (e.outputs) {
        w.int16(static_cast<std::int16_t>(e.outputsIndex));
        for (int i = 0; i < 3; ++i) {
            // Voltages past the chosen index are written as zeros, so a stale text in a hidden
            // slot never reaches the file.
            if (i <= e.outputsIndex)
                w.text(kText, e.outputVoltages[static_cast<std::size_t>(i)]);
            else
                w.zeros(kText);
        }
        w.zeros(kText).text(kText, e.outputLayers);
    } else {
        // The index and five text slots, 2 + 50 bytes, so the secondary still starts at 452.
        w.zeros(2 + 5 * kText);
    }
    w.at(452).text(kText, e.secondary);
    for (const std::string& t : e.wireDiams)
        w.text(kText, t);
    // 452 + 10 + 3 × 10 = 492; the demagnetizing diameter ends the record at 502.
    w.at(492).text(kText, e.demagDiam);
    return w.bytes();
}

FwdEntries DecodeFwdLogRecord(const QByteArray& record) {
    return DecodeFwdLogRecord(codec::RecordReader(record, kFwdLogRecordLength));
}

FwdEntries DecodeFwdLogRecord(codec::RecordReader r) {
    FwdEntries e;
    // Only -1 sets a flag; any other value, 1 included, reads as false.
    const auto flag = [&r] { return r.int16() == -1; };
    r.skip(kHeaderWidth);
    for (std::string& t : e.inputs)
        t = r.typedText(kText);
    r.skip(kText).at(140);
    e.standard = flag();
    e.fullyWound = flag();
    e.wire = flag();
    e.simple = flag();
    e.feriteIndex = r.int16();
    e.familyIndex = r.int16();
    e.sizeIndex = r.int16();
    for (std::string& t : e.custom)
        t = r.typedText(kText);
    r.skip(kText).at(234);
    e.flux = r.typedText(kText);
    e.interleaving = r.typedText(kText);
    e.screen = r.typedText(kText);
    e.winding1Text = r.typedText(kText);
    e.winding1Label = r.text(kCaption);
    e.secLayers = r.typedText(kText);
    e.secStrands = r.typedText(kText);
    e.winding2Label = r.text(kText);
    e.winding2Caption = r.text(kCaption);
    e.primLayers = r.typedText(kText);
    e.primStrands = r.typedText(kText);
    e.demagOne = flag();
    e.supply = flag();
    if (e.supply) {
        e.supplyVoltage = r.typedText(kText);
        e.supplyLayers = r.typedText(kText);
    } else {
        r.skip(2 * kText);
    }
    e.outputs = flag();
    // The index is read whether or not outputs is set, so the reader consumes the same two bytes
    // the writer does.
    const int outputsIndex = r.int16();
    if (e.outputs) {
        // An index of 3 or more is refused, since only three voltage slots exist.
        if (outputsIndex < 0 || outputsIndex > 2)
            throw refused();
        e.outputsIndex = outputsIndex;
        for (int i = 0; i < 3; ++i) {
            // All three slots are read so the reader always advances 30 bytes; texts beyond the
            // index are dropped.
            const std::string t = r.typedText(kText);
            if (i <= outputsIndex)
                e.outputVoltages[static_cast<std::size_t>(i)] = t;
        }
        // Skips the unused slot between the voltages and the layers.
        e.outputLayers = r.skip(kText).typedText(kText);
    } else {
        r.skip(5 * kText);
    }
    r.at(452);
    e.secondary = r.typedText(kText);
    for (std::string& t : e.wireDiams)
        t = r.typedText(kText);
    e.demagDiam = r.at(492).typedText(kText);

    // A grade of -1 means no choice was made, and no design can be built without one.
    if (e.feriteIndex < 0)
        throw refused();
    // A custom core skips both list checks, so familyIndex -1 passes when standard is false.
    if (e.standard && (e.familyIndex < 0 || e.familyIndex >= kFwdFamilyCount))
        throw refused();
    if (e.standard && e.sizeIndex < 0)
        throw refused();
    return e;
}

} // namespace kelmora::forward
