#pragma once
// The entry file of the power loss tool: the graphs of the picture, not the
// input boxes, in one record of 7193 bytes. The 64-bit reals of the six
// 56-byte slots sit at odd offsets (slot g at 41 + 56·g): the record is
// written and read field by field.

#include "common/codec/record_reader.h"
#include "tools/power_loss/loss_graph_set.h"

#include <QByteArray>
#include <QString>

namespace kelmora::power_loss {

inline constexpr int kPVLogRecordLength = 7193;
inline constexpr int kPVSlotOffset = 41;
inline constexpr int kPVSlotLength = 56;
inline constexpr int kPVCurvesOffset = 377;
inline constexpr int kPVCurveLength = kCurvePoints * 8;

/// The record: the 40-character header, the graph count as one byte, the six
/// slots and the six curve rows as they are (all of them, whatever the count).
QByteArray EncodePVLogRecord(const LossGraphSet& set, const QString& header);

/// The graphs of a record, with the axis maximum rebuilt from the counted
/// curves (10 when they never rise above 0). Everything is checked before
/// anything is returned: a count above 6, a real that is not finite or a
/// curve point above the 1e23 cap throws codec::EntryFileError::corrupted().
LossGraphSet DecodePVLogRecord(codec::RecordReader reader);
/// The same on the bytes of a file (any length; a wrong one is refused).
LossGraphSet DecodePVLogRecord(const QByteArray& record);

} // namespace kelmora::power_loss
