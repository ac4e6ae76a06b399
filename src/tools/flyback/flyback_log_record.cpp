/*
 * Converts FBEntries to and from the fixed 460-byte entry record: the encoder fills a RecordWriter
 * field by field, and the decoder reads the same offsets back through a RecordReader. Each group
 * of fields is followed by at(offset), which ties the cursor to the layout's offset before the
 * next group. Because of this, a slot left as zero bytes keeps every later field in place. The
 * encoder writes the supply and output texts only under their flags, while the decoder reads them
 * whatever the flags say.
 */
#include "tools/flyback/flyback_log_record.h"

#include "common/codec/record_writer.h"

namespace kelmora::flyback {

namespace {
constexpr int kHeaderWidth = 40;
constexpr int kW = kFBTextWidth;

} // namespace

QByteArray EncodeFBLogRecord(const FBEntries& e, const QString& header) {
    codec::RecordWriter w(kFBLogRecordLength);
    w.text(kHeaderWidth, header).at(40);
    for (const std::string& t : e.inputs)
        w.text(kW, t);
    // Nine inputs fill 40..130; the tenth slot is written as zero bytes, which brings the cursor
    // to 140.
    w.zeros(kW).at(140);
    // The four option flags take two bytes each (140..147), so the list positions start at 148.
    w.int16(e.standardCore).int16(e.fullyWound).int16(e.wire).int16(e.simple).at(148);
    w.int16(e.grade).int16(e.family).int16(e.size).at(154);
    for (const std::string& t : e.custom)
        w.text(kW, t);
    // Seven custom texts fill 154..224; the eighth slot is zeros, reaching 234.
    w.zeros(kW).at(234);
    w.text(kW, e.flux).text(kW, e.interleaving).text(kW, e.screen).at(264);
    w.text(kW, e.primTurns).text(kW, e.primLayers).text(kW, e.primStrands).at(294);
    w.text(kW, e.secTurns).text(kW, e.secLayers).text(kW, e.secStrands).at(324);
    w.int16(e.supply);
    // Both branches write 20 bytes, so the cursor is at 346 either way (324 + 2 + 20).
    if (e.supply != 0)
        w.text(kW, e.supplyVoltage).text(kW, e.supplyLayers);
    else
        w.zeros(2 * kW);
    w.at(346).int16(e.outputs);
    const bool outputs = e.outputs != 0;
    w.int16(outputs ? e.outputPosition : 0).at(350);
    for (int i = 0; i < 4; ++i) {
        // A slot gets text only up to outputPosition, and slot 3 never does; e.g. position 1
        // writes slots 0 and 1 and zeros 2 and 3, ending at 350 + 40 = 390.
        if (outputs && i <= e.outputPosition && i < 3)
            w.text(kW, e.outputVoltages[static_cast<std::size_t>(i)]);
        else
            w.zeros(kW);
    }
    w.at(390);
    if (outputs)
        w.text(kW, e.outputLayers);
    else
        w.zeros(kW);
    w.at(400).text(kW, e.foil).text(kW, e.primWire);
    for (const std::string& t : e.wires)
        w.text(kW, t);
    w.at(450).text(kW, e.airgap);
    return w.bytes();
}

FBEntries DecodeFBLogRecord(const QByteArray& record) {
    return DecodeFBLogRecord(codec::RecordReader(record, kFBLogRecordLength));
}

FBEntries DecodeFBLogRecord(codec::RecordReader r) {
    FBEntries e;
    // The header is not part of FBEntries and is not read back.
    r.skip(kHeaderWidth);
    for (std::string& t : e.inputs)
        t = r.typedText(kW);
    r.skip(kW).at(140);
    e.standardCore = r.int16();
    e.fullyWound = r.int16();
    e.wire = r.int16();
    e.simple = r.int16();
    e.grade = r.int16();
    e.family = r.int16();
    e.size = r.int16();
    for (std::string& t : e.custom)
        t = r.typedText(kW);
    r.skip(kW).at(234);
    e.flux = r.typedText(kW);
    e.interleaving = r.typedText(kW);
    e.screen = r.typedText(kW);
    e.primTurns = r.typedText(kW);
    e.primLayers = r.typedText(kW);
    e.primStrands = r.typedText(kW);
    e.secTurns = r.typedText(kW);
    e.secLayers = r.typedText(kW);
    e.secStrands = r.typedText(kW);
    e.supply = r.at(324).int16();
    // Read even when the supply flag is clear, where the encoder left zero bytes.
    e.supplyVoltage = r.typedText(kW);
    e.supplyLayers = r.typedText(kW);
    e.outputs = r.at(346).int16();
    e.outputPosition = r.int16();
    // Three output texts are read, then the fourth slot is skipped to reach 390.
    for (std::string& t : e.outputVoltages)
        t = r.typedText(kW);
    r.skip(kW).at(390);
    e.outputLayers = r.typedText(kW);
    e.foil = r.typedText(kW);
    e.primWire = r.typedText(kW);
    for (std::string& t : e.wires)
        t = r.typedText(kW);
    r.at(450);
    e.airgap = r.typedText(kW);
    return e;
}

} // namespace kelmora::flyback
