#pragma once
// The entry file of the core selection: the box texts, the two list indexes
// and the 22 family boxes in one 340-byte record.

#include "common/codec/record_reader.h"
#include "tools/core_selection/core_selection_inputs.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <string>

namespace kelmora::coresel {

inline constexpr int kTrafoLogRecordLength = 340;
/// The characters the record keeps of each box text.
inline constexpr int kTrafoTextWidth = 25;

/// The entries as the window holds them: texts as typed, list indexes, boxes.
struct TrafoEntries {
    std::string minPower;
    std::string maxPower;
    std::string frequency;
    std::string temperature;
    std::string tempRise;
    std::string creepage;
    std::string copperFill;
    std::string duty;
    std::string airgap;
    int typeIndex = 1;   ///< 0 Flyback, 1 Forward, 2 Push-Pull
    int feriteIndex = 0; ///< 0 "All", then the power grades in catalogue order
    std::array<bool, kFamilyCount> families{};
    bool operator==(const TrafoEntries&) const = default;
};

/// The text with the blanks at both ends removed (as the file's texts are restored).
std::string TrimBlanks(const std::string& s);

/// The record: 40-character header, texts cut or filled to 25 characters,
/// single-byte indexes, family flags as 16-bit −1/0, spare and reserved bytes zero.
QByteArray EncodeTrafoLogRecord(const TrafoEntries& entries, const QString& header);

/// Reads a record (texts with blanks at both ends removed). Throws
/// codec::EntryFileError::corrupted(), before anything is applied, for what
/// the window cannot hold: a record of another length, an index byte that does
/// not fit its list (feriteCount items incl. "All"), a text with a control
/// character, a family flag other than 0, −1 or 1.
TrafoEntries DecodeTrafoLogRecord(const QByteArray& record, int feriteCount);
/// The same on a record already read (readEntryFile checks the length).
TrafoEntries DecodeTrafoLogRecord(codec::RecordReader reader, int feriteCount);

} // namespace kelmora::coresel
