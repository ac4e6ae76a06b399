#pragma once
// The inductor's entry file: one 186-byte record of the window's inputs.
// Core type, grade, mating face and winding type are list positions, the
// minimum size its name; the results are recomputed when the file is opened.
//
// Decoding is a function of the bytes alone: it refuses what no window state
// can hold (a choice outside its two entries, a negative position, a real
// that is not finite or that the design cannot work with). A blank size name
// is a file saved before any design. What today's catalogue holds, and what
// each box would take typed, is checked by the window before it applies
// anything.

#include "common/codec/record_reader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>

namespace kelmora::inductor {

inline constexpr int kChokeRecordLength = 186;

struct ChokeRecord {
    std::int16_t chokeType = 0;
    std::int16_t shapeIndex = 0;
    std::int16_t gradeIndex = 0;
    std::int16_t faceIndex = 0;
    std::int16_t optimChoice = 0;
    std::int16_t reserved = 0;
    std::int16_t windingType = 0;
    std::int16_t sizeIndex = 0;
    std::string minSizeName; ///< without trailing blanks
    double currentDensity = 0;
    bool sizeFixed = false;
    double ratedCurrent = 0;
    double inductance = 0;
    double tamb = 0;
    double tmax = 0;
    double rdcMax = 0;
    double fillFactor = 0;
    double windHeight = 0;
    double insulSpacing = 0;
    double insulSpacingStored = 0;
    double mui = 0;

    bool operator==(const ChokeRecord&) const = default;
};

/// The record: the 40-character header, then the fields in file order,
/// little-endian, texts in code page 1252 filled with blanks, the flag as -1/0.
QByteArray EncodeChokeRecord(const ChokeRecord& r, const QString& header);

/// Reads and checks a record (see above). Throws codec::EntryFileError.
ChokeRecord DecodeChokeRecord(codec::RecordReader reader);
ChokeRecord DecodeChokeRecord(const QByteArray& bytes);

/// Throws the entry-file error of a record that cannot be opened
/// ("Wrong log file or file corrupted", as for every tool).
[[noreturn]] void RefuseChokeRecord();

} // namespace kelmora::inductor
