#pragma once
// The entry file of the forward design: what the user typed and chose in the
// input window and the turns of both windings, in one 502-byte record of texts
// and 16-bit values (no reals). Decoding is a pure function of the bytes.

#include "common/codec/record_reader.h"
#include "tools/forward/fwd_entries.h"

#include <QByteArray>
#include <QString>

namespace kelmora::forward {

inline constexpr int kFwdLogRecordLength = 502;
/// The record: the 40-character header, texts cut or filled with blanks to
/// their fields, flags as -1/0, indexes as 16-bit values, zero bytes in the
/// three unused slots and in every field the entries leave unwritten.
QByteArray EncodeFwdLogRecord(const FwdEntries& entries, const QString& header);

/// Reads a record; texts lose the blanks that filled them. A flag is set only
/// when it holds -1. Throws codec::EntryFileError, before anything is
/// applied, for a record of another length, no grade, a family index outside
/// the list, a standard core without a size or an outputs index outside 0..2.
/// The grade and size positions are checked against the catalogue by the window.
FwdEntries DecodeFwdLogRecord(const QByteArray& record);
FwdEntries DecodeFwdLogRecord(codec::RecordReader reader);

} // namespace kelmora::forward
