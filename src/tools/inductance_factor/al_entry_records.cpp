/*
 * Encodes the two inductance factor entry records into fixed-length bytes and decodes them back.
 * Each encoder places its fields at fixed offsets with a RecordWriter. Each decoder checks the
 * length first, then reads the fields in the same order and validates indices, choices, counts and
 * reals only after every read. Any failed check throws the corrupted entry-file error, so a caller
 * never receives a partly checked record.
 */
#include "tools/inductance_factor/al_entry_records.h"

#include "common/codec/entry_file_error.h"
#include "common/codec/record_reader.h"
#include "common/codec/record_writer.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace kelmora::inductance_factor {
namespace {

// Each choice text gets ten bytes: the gap position written at 50 reaches 60, and the mating face
// written at 146 reaches 156, which is where the next field is placed.
constexpr int kChoiceTextWidth = 10;

// Every decode check ends here with the same corrupted-file error, which does not name the field
// that failed.
[[noreturn]] void refuse() {
    throw codec::EntryFileError::corrupted();
}

// Narrows an index to the 16 bits that the record stores it in.
std::int16_t int16(int v) {
    return static_cast<std::int16_t>(v);
}

void requireFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v))
            refuse();
    }
}

void requireIndex(int index) {
    if (index < 0)
        refuse();
}

// A two-way choice is stored as 0 or 1, so a value such as 2 or -1 is refused.
void requireChoice(int index) {
    if (index != 0 && index != 1)
        refuse();
}

} // namespace

QByteArray encodeALStandard(const ALStandardRecord& r) {
    codec::RecordWriter w(kALStandardRecordLength);
    // The at() jumps fix the offset of each field: the indices from 40, µi at 48, the gap flag at
    // 56, lg through freq from 58, and Idc at 90.
    w.text(kToolHeaderWidth, r.header)
        .at(40)
        .int16(int16(r.shapeIndex))
        .int16(int16(r.sizeIndex))
        .int16(int16(r.gradeIndex))
        .int16(int16(r.faceIndex))
        .at(48)
        .real(r.mui)
        .at(56)
        .bool16(r.gapped)
        .at(58)
        .real(r.lg)
        .real(r.N)
        .real(r.Vrms)
        .real(r.freq)
        .at(90)
        .real(r.Idc);
    return w.bytes();
}

ALStandardRecord decodeALStandard(const QByteArray& bytes) {
    return decodeALStandard(codec::RecordReader(bytes, kALStandardRecordLength));
}

ALStandardRecord decodeALStandard(codec::RecordReader in) {
    // The length is checked first, so a record of the wrong size is refused before any field is
    // read.
    if (in.length() != kALStandardRecordLength)
        refuse();
    ALStandardRecord r;
    r.header = in.rawText(kToolHeaderWidth);
    r.shapeIndex = in.int16();
    r.sizeIndex = in.int16();
    r.gradeIndex = in.int16();
    r.faceIndex = in.int16();
    r.mui = in.real();
    r.gapped = in.bool16();
    r.lg = in.real();
    r.N = in.real();
    r.Vrms = in.real();
    r.freq = in.real();
    r.Idc = in.real();
    // Shape, size and grade indices are refused only when negative; the face index must be one of
    // the two choices.
    for (int i : {r.shapeIndex, r.sizeIndex, r.gradeIndex})
        requireIndex(i);
    requireChoice(r.faceIndex);
    // A single NaN or infinite real among these refuses the whole record.
    requireFinite({r.mui, r.lg, r.N, r.Vrms, r.freq, r.Idc});
    return r;
}

QByteArray encodeALUserDef(const ALUserDefRecord& r) {
    codec::RecordWriter w(kALUserDefRecordLength);
    w.text(kToolHeaderWidth, r.header)
        .at(40)
        .bool16(r.directInput)
        .int16(int16(r.shapeIndex))
        .int16(int16(r.shapeTypeIndex))
        .int16(int16(r.gapTypeIndex))
        .int16(int16(r.gapPositionIndex))
        .at(50)
        .text(kChoiceTextWidth, r.gapPosition)
        .at(60)
        .int16(int16(r.gradeIndex))
        .int16(int16(r.faceIndex))
        .int16(int16(r.dimCount));
    w.at(66);
    // Every dimension slot is written whatever dimCount says, so the offsets after the slots stay
    // the same.
    for (double d : r.dimensions)
        w.real(d);
    w.at(114)
        .real(r.leIn)
        .real(r.AeIn)
        .real(r.windowHeightIn)
        .at(138)
        .real(r.mui)
        .at(146)
        .text(kChoiceTextWidth, r.matingFace)
        .at(156)
        .bool16(r.gapped)
        .at(158)
        .real(r.AL)
        .real(r.lg)
        .real(r.L)
        .real(r.N)
        .real(r.Vrms)
        .real(r.freq)
        .real(r.Bpeak)
        .real(r.Hbias)
        .at(222)
        .real(r.Idc)
        .at(230)
        .bool16(r.rodMode)
        .at(232)
        .real(r.lcoil)
        .real(r.NRod)
        .at(248)
        .real(0.0);
    return w.bytes();
}

ALUserDefRecord decodeALUserDef(const QByteArray& bytes) {
    return decodeALUserDef(codec::RecordReader(bytes, kALUserDefRecordLength));
}

ALUserDefRecord decodeALUserDef(codec::RecordReader in) {
    if (in.length() != kALUserDefRecordLength)
        refuse();
    ALUserDefRecord r;
    r.header = in.rawText(kToolHeaderWidth);
    r.directInput = in.bool16();
    r.shapeIndex = in.int16();
    r.shapeTypeIndex = in.int16();
    r.gapTypeIndex = in.int16();
    r.gapPositionIndex = in.int16();
    r.gapPosition = in.rawText(kChoiceTextWidth);
    r.gradeIndex = in.int16();
    r.faceIndex = in.int16();
    r.dimCount = in.int16();
    for (double& d : r.dimensions)
        d = in.real();
    r.leIn = in.real();
    r.AeIn = in.real();
    r.windowHeightIn = in.real();
    r.mui = in.real();
    r.matingFace = in.rawText(kChoiceTextWidth);
    r.gapped = in.bool16();
    r.AL = in.real();
    r.lg = in.real();
    r.L = in.real();
    r.N = in.real();
    r.Vrms = in.real();
    r.freq = in.real();
    r.Bpeak = in.real();
    r.Hbias = in.real();
    r.Idc = in.real();
    r.rodMode = in.bool16();
    r.lcoil = in.real();
    r.NRod = in.real();
    // Moves to the slot at 248, which the encoder always fills with 0.0; that value is neither
    // read nor checked.
    in.at(248);
    for (int i : {r.shapeIndex, r.gradeIndex})
        requireIndex(i);
    for (int c : {r.shapeTypeIndex, r.gapTypeIndex, r.gapPositionIndex, r.faceIndex})
        requireChoice(c);
    // dimCount must lie between 1 and 6, so 0 or 7 is refused. Every dimension slot is still
    // checked for finiteness, whatever the count.
    if (r.dimCount < 1 || r.dimCount > 6)
        refuse();
    for (double d : r.dimensions)
        requireFinite({d});
    requireFinite({r.leIn, r.AeIn, r.windowHeightIn, r.mui, r.lg, r.N, r.Vrms, r.freq, r.Idc,
                   r.lcoil, r.NRod});
    return r;
}

} // namespace kelmora::inductance_factor
