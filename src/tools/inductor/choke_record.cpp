/*
 * Writes the inductor record at fixed offsets and reads it back, refusing through
 * RefuseChokeRecord any record whose fields no window state could hold. Decoding reads every field
 * first and checks them afterwards; list bounds against the catalogue and the box rules are left
 * to the window.
 */
#include "tools/inductor/choke_record.h"

#include "common/codec/entry_file_error.h"
#include "common/codec/record_writer.h"

#include <cmath>

namespace kelmora::inductor {

void RefuseChokeRecord() {
    throw codec::EntryFileError::corrupted();
}

namespace {

constexpr int kHeaderWidth = 40;
constexpr int kSizeNameWidth = 40;

/// One of the two entries of a choice list.
void requireChoice(std::int16_t value) {
    if (value != 0 && value != 1)
        RefuseChokeRecord();
}

void requirePosition(std::int16_t value) {
    if (value < 0)
        RefuseChokeRecord();
}

/// Finite and above `lowest` (or equal to it when `orEqual`): the design
/// divides by these or takes their roots.
void requireReal(double value, double lowest, bool orEqual = false) {
    // NaN is caught by isfinite, since both comparisons after it are false for NaN and would let
    // it through. With lowest 0, -1 and 0 are refused and 0.5 passes; with orEqual, 0 passes too.
    if (!std::isfinite(value) || value < lowest || (value == lowest && !orEqual))
        RefuseChokeRecord();
}

void requireFinite(double value) {
    if (!std::isfinite(value))
        RefuseChokeRecord();
}

} // namespace

QByteArray EncodeChokeRecord(const ChokeRecord& r, const QString& header) {
    codec::RecordWriter w(kChokeRecordLength);
    // The positions follow from the widths: the 40-byte header, then eight 2-byte integers ending
    // at 56, the 40-byte name at 96, one real and the 2-byte flag at 106, and ten reals ending at
    // 186, the record length.
    w.text(kHeaderWidth, header).at(40);
    w.int16(r.chokeType).int16(r.shapeIndex).int16(r.gradeIndex).int16(r.faceIndex);
    w.int16(r.optimChoice).int16(r.reserved).int16(r.windingType).int16(r.sizeIndex).at(56);
    w.text(kSizeNameWidth, r.minSizeName).at(96);
    w.real(r.currentDensity).bool16(r.sizeFixed).at(106);
    w.real(r.ratedCurrent).real(r.inductance).real(r.tamb).real(r.tmax).real(r.rdcMax);
    w.real(r.fillFactor).real(r.windHeight).real(r.insulSpacing).real(r.insulSpacingStored);
    w.real(r.mui).at(kChokeRecordLength);
    return w.bytes();
}

ChokeRecord DecodeChokeRecord(const QByteArray& bytes) {
    return DecodeChokeRecord(codec::RecordReader(bytes, kChokeRecordLength));
}

ChokeRecord DecodeChokeRecord(codec::RecordReader in) {
    ChokeRecord r;
    in.skip(kHeaderWidth);
    r.chokeType = in.int16();
    r.shapeIndex = in.int16();
    r.gradeIndex = in.int16();
    r.faceIndex = in.int16();
    r.optimChoice = in.int16();
    r.reserved = in.int16();
    r.windingType = in.int16();
    r.sizeIndex = in.int16();
    r.minSizeName = in.at(56).text(kSizeNameWidth);
    r.currentDensity = in.real();
    r.sizeFixed = in.bool16();
    r.ratedCurrent = in.at(106).real();
    r.inductance = in.real();
    r.tamb = in.real();
    r.tmax = in.real();
    r.rdcMax = in.real();
    r.fillFactor = in.real();
    r.windHeight = in.real();
    r.insulSpacing = in.real();
    r.insulSpacingStored = in.real();
    r.mui = in.real();
    in.at(kChokeRecordLength);

    // Only the choices and positions are bounded here; reserved and sizeFixed pass with any value,
    // and each position's upper bound depends on the catalogue, so the window checks it.
    requireChoice(r.chokeType);
    requirePosition(r.shapeIndex);
    requirePosition(r.gradeIndex);
    requireChoice(r.faceIndex);
    requireChoice(r.optimChoice);
    requireChoice(r.windingType);
    requirePosition(r.sizeIndex);
    requireReal(r.currentDensity, 0);
    // Current, inductance and both temperatures need only be finite: a current of 0 before any
    // design, and the temperature bounds, are left to the window's box rules.
    requireFinite(r.ratedCurrent);
    requireFinite(r.inductance);
    requireFinite(r.tamb);
    requireFinite(r.tmax);
    requireReal(r.rdcMax, 0);
    requireReal(r.fillFactor, 0);
    requireFinite(r.windHeight);
    // A spacing of 0 passes, the value an inductor stores.
    requireReal(r.insulSpacing, 0, true);
    requireReal(r.insulSpacingStored, 0, true);
    requireReal(r.mui, 0);
    return r;
}

} // namespace kelmora::inductor
