/*
 * Writes a graph set into one fixed-length record and reads one back in the same field order:
 * header, count byte, six slots, six curve rows. Decoding refuses the whole record on any real
 * that is not finite, a count above the slots or a computed point above the cap. The axis maximum
 * is never stored and is rebuilt on reading.
 */
#include "tools/power_loss/pv_log_record.h"

#include "common/codec/entry_file_error.h"
#include "common/codec/record_writer.h"
#include "tools/power_loss/pv_log_refusal.h"

#include <cmath>

namespace kelmora::power_loss {

namespace {

constexpr int kHeaderWidth = 40;

// A label never written is zero bytes in the file and empty in memory.
void writeLabel(codec::RecordWriter& w, const QString& label) {
    if (label.isEmpty())
        w.zeros(kLabelWidth);
    else
        w.text(kLabelWidth, label);
}

QString readLabel(codec::RecordReader& r) {
    return QString::fromStdString(r.rawText(kLabelWidth));
}

// A NaN or an infinity anywhere refuses the whole record.
double finiteReal(codec::RecordReader& r) {
    const double v = r.real();
    if (!std::isfinite(v))
        refuse();
    return v;
}

} // namespace

QByteArray EncodePVLogRecord(const LossGraphSet& set, const QString& header) {
    codec::RecordWriter w(kPVLogRecordLength);
    // The header fills bytes 0 to 39, and the count byte goes at 40.
    w.text(kHeaderWidth, header).at(40);
    w.byte(static_cast<std::uint8_t>(set.graphCount)).at(kPVSlotOffset);
    // All six slots are written whatever the count. Six slots of 56 bytes from offset 41 end at
    // 377, where the curves begin.
    for (const LossGraph& g : set.graphs) {
        writeLabel(w, g.waveLabel);
        writeLabel(w, g.gradeLabel);
        w.real(g.freqKHz).real(g.dcFlux).real(g.acFlux).int16(g.isCustom);
    }
    w.at(kPVCurvesOffset);
    for (const LossCurve& curve : set.curves)
        for (double point : curve)
            w.real(point);
    return w.bytes();
}

LossGraphSet DecodePVLogRecord(const QByteArray& record) {
    return DecodePVLogRecord(codec::RecordReader(record, kPVLogRecordLength));
}

LossGraphSet DecodePVLogRecord(codec::RecordReader r) {
    LossGraphSet set;
    r.skip(kHeaderWidth);
    // The byte gives 0 to 255, and only up to six slots are allowed here.
    set.graphCount = r.byte();
    if (set.graphCount > kGraphSlots)
        refuse();
    for (LossGraph& g : set.graphs) {
        g.waveLabel = readLabel(r);
        g.gradeLabel = readLabel(r);
        g.freqKHz = finiteReal(r);
        g.dcFlux = finiteReal(r);
        g.acFlux = finiteReal(r);
        g.isCustom = r.int16();
    }
    r.at(kPVCurvesOffset);
    for (LossCurve& curve : set.curves)
        for (int j = 0; j < kCurvePoints; ++j) {
            const double v = finiteReal(r);
            // No drawn point ever lies above the cap, and the axis cannot show one.
            if (j < kComputedPoints && v > kLossDensityCap)
                refuse();
            curve[static_cast<std::size_t>(j)] = v;
        }
    // Rebuilt from the curves, not read. Counted graphs that never rise above 0 get 10.
    set.axisMax = RebuildAxisMax(set);
    if (set.graphCount > 0 && set.axisMax == 0)
        set.axisMax = 10;
    return set;
}

} // namespace kelmora::power_loss
