/*
 * Lays the power inductor entries into the fixed-length record and reads them back. The encoder
 * places each field at its byte offset with at(), so a field keeps its place whatever the widths
 * before it. The decoder reads the same fields in the same order without seeking. It checks each
 * coded state as it goes and refuses the whole record at the first value outside its allowed set.
 */
#include "tools/power_inductor/bh_log_record.h"

#include "common/codec/entry_file_error.h"
#include "common/codec/record_writer.h"

#include <cmath>

namespace kelmora::power_inductor {

namespace {

constexpr int kCaptionWidth = 50;
constexpr int kCaptionSlots = 9; ///< the ninth is never written

// Marked noreturn so the checking helpers below can return their value right after the test.
[[noreturn]] void refuse() {
    throw codec::EntryFileError::corrupted();
}

// The box texts in the record's order, before and after the fix boxes.
const Box kTextsBeforeChecks[] = {Box::Leff, Box::Aeff, Box::Amin, Box::Lleg, Box::Mui, Box::Mue};
const Box kTextsAfterChecks[] = {Box::Al, Box::Lg};

// The texts array is indexed by the Box value: one overload fills it on decode, the other reads it
// on encode.
QString& boxText(BHEntries& e, Box box) {
    return e.texts[static_cast<std::size_t>(box)];
}
const QString& boxText(const BHEntries& e, Box box) {
    return e.texts[static_cast<std::size_t>(box)];
}

template <std::size_t N> void writeArray(codec::RecordWriter& w, const std::array<double, N>& a) {
    // Element 0 is written as zero whatever the array holds, so two entries that differ only there
    // encode alike.
    w.real(0); // element 0 is never computed
    for (std::size_t k = 1; k < N; ++k)
        w.real(a[k]);
}

template <std::size_t N> void readArray(codec::RecordReader& r, std::array<double, N>& a) {
    // The stored element 0 is read and dropped and a[0] set to zero, so it is never tested for
    // being finite.
    r.real();
    a[0] = 0;
    for (std::size_t k = 1; k < N; ++k) {
        a[k] = r.real();
        if (!std::isfinite(a[k]))
            refuse();
    }
}

/// An option state: -1 set, 0 not set.
bool option(codec::RecordReader& r) {
    const std::int16_t v = r.int16();
    // Any other stored value, such as 1, refuses the record instead of being read as set.
    if (v != -1 && v != 0)
        refuse();
    return v == -1;
}

/// A check state: 1 ticked, 0 clear.
bool check(codec::RecordReader& r) {
    const std::int16_t v = r.int16();
    if (v != 1 && v != 0)
        refuse();
    return v == 1;
}

int position(codec::RecordReader& r) {
    // The int16 widens to int, so -1 survives; only the lower bound is tested here.
    const int v = r.int16();
    if (v < -1)
        refuse();
    return v;
}

} // namespace

QByteArray EncodeBHLogRecord(const BHEntries& e, const QString& header) {
    codec::RecordWriter w(kBHLogRecordLength);
    w.text(40, header);
    w.at(40).int16(static_cast<std::int16_t>(e.shape));
    w.int16(static_cast<std::int16_t>(e.size));
    w.int16(static_cast<std::int16_t>(e.grade));
    // Each temperature gets its own flag, so exactly one of the three is written set.
    w.at(46).bool16(e.temperature == Temperature::C25);
    w.bool16(e.temperature == Temperature::C100);
    w.bool16(e.temperature == Temperature::C140);
    w.at(52);
    for (Box b : kTextsBeforeChecks)
        w.text(kBoxTextWidth, boxText(e, b));
    w.at(202).int16(e.fixPermeability ? 1 : 0);
    w.int16(e.enableGap ? 1 : 0);
    w.int16(e.fixInductance ? 1 : 0);
    w.at(208);
    for (Box b : kTextsAfterChecks)
        w.text(kBoxTextWidth, boxText(e, b));
    w.at(258).bool16(e.source == CoreSource::Catalogue);
    w.bool16(e.source == CoreSource::UserDefined);
    w.at(262);
    for (const QString& caption : e.captions)
        w.text(kCaptionWidth, caption);
    // Fills the one unused caption slot so the tab lands at 712.
    w.zeros((kCaptionSlots - kSavedCaptions) * kCaptionWidth);
    w.at(712).int16(static_cast<std::int16_t>(e.tab));
    w.bool16(e.stored.stored);
    w.at(kStoredArraysOffset);
    if (e.stored.stored) {
        const StoredCurve& s = e.stored;
        writeArray(w, s.loopH);
        w.at(8740);
        writeArray(w, s.loopB);
        w.at(16764);
        writeArray(w, s.curveH);
        writeArray(w, s.curveMu);
        writeArray(w, s.curveAL);
        writeArray(w, s.curveI2L);
        writeArray(w, s.curveNI);
    } else {
        // Without a stored curve the rest of the record is zeros, even if e.stored's arrays hold
        // values.
        w.zeros(kBHLogRecordLength - kStoredArraysOffset);
    }
    return w.bytes();
}

BHEntries DecodeBHLogRecord(codec::RecordReader r) {
    BHEntries e;
    r.skip(40);
    e.shape = position(r);
    e.size = position(r);
    e.grade = position(r);
    const bool t25 = option(r), t100 = option(r), t140 = option(r);
    // The flags add as 0 or 1: options set, set, clear sum to 2 and are refused, as are three
    // clear ones.
    if (t25 + t100 + t140 != 1)
        refuse();
    e.temperature = t25 ? Temperature::C25 : t100 ? Temperature::C100 : Temperature::C140;
    for (Box b : kTextsBeforeChecks)
        boxText(e, b) = r.qtext(kBoxTextWidth);
    e.fixPermeability = check(r);
    e.enableGap = check(r);
    e.fixInductance = check(r);
    // Exactly one of fix permeability and fix inductance must be ticked; enable gap may take
    // either state.
    if (e.fixPermeability == e.fixInductance)
        refuse();
    for (Box b : kTextsAfterChecks)
        boxText(e, b) = r.qtext(kBoxTextWidth);
    const bool catalogue = option(r), own = option(r);
    // Exactly one source must be set, so testing own alone then picks the right one.
    if (catalogue == own)
        refuse();
    e.source = own ? CoreSource::UserDefined : CoreSource::Catalogue;
    for (QString& caption : e.captions)
        caption = r.qtext(kCaptionWidth);
    r.skip((kCaptionSlots - kSavedCaptions) * kCaptionWidth);
    e.tab = r.int16();
    if (e.tab < 0 || e.tab > 3)
        refuse();
    e.stored.stored = option(r);
    // With the flag clear the arrays are not read and keep the values a new BHEntries gives them.
    if (e.stored.stored) {
        StoredCurve& s = e.stored;
        readArray(r, s.loopH);
        readArray(r, s.loopB);
        readArray(r, s.curveH);
        readArray(r, s.curveMu);
        readArray(r, s.curveAL);
        readArray(r, s.curveI2L);
        readArray(r, s.curveNI);
    }
    return e;
}

BHEntries DecodeBHLogRecord(const QByteArray& record) {
    // The expected length goes to the reader, which is where a record of another length is
    // refused.
    return DecodeBHLogRecord(codec::RecordReader(record, kBHLogRecordLength));
}

} // namespace kelmora::power_inductor
