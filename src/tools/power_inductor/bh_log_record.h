#pragma once
// The entry file of the power inductor tool: one 26764-byte record of the
// selections, box texts, "fix" boxes, tab, stored-graph titles and stored
// comparison curve. Encoding and decoding are pure functions of the bytes.

#include "common/codec/record_reader.h"
#include "tools/power_inductor/bh_entries.h"

#include <QByteArray>
#include <QString>

namespace kelmora::power_inductor {

inline constexpr int kBHLogRecordLength = 26764;
/// Where the stored arrays begin; from here on a record without a stored curve is zero.
inline constexpr int kStoredArraysOffset = 716;
/// The characters the record keeps of each box text; the boxes take no more.
inline constexpr int kBoxTextWidth = 25;

/// The record, zero-filled, field by field: the 40-character header, list
/// positions, option states -1/0, texts cut or filled to 25 and 50 characters,
/// check states 0/1, the tab, CurveStored -1/0 and, only when a curve is
/// stored, its seven arrays (element 0 zero).
QByteArray EncodeBHLogRecord(const BHEntries& entries, const QString& header);

/// Reads a record (texts without their filling blanks). Throws
/// codec::EntryFileError::corrupted() for a record of another length, an
/// option or check state other than its two values, temperature or core
/// options not set exactly once, both or neither "fix" box ticked, a tab
/// outside 0..3, a position below -1, or a stored value that is not finite.
/// Whether the positions fit the catalogue's lists is for the window to check.
BHEntries DecodeBHLogRecord(codec::RecordReader reader);
BHEntries DecodeBHLogRecord(const QByteArray& record);

} // namespace kelmora::power_inductor
