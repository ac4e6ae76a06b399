#pragma once
// RegulatorRecord, the entry file of the magnetic regulator: 114 bytes, the
// 40-character header, the ring's list position and the nine inputs as
// 64-bit reals, little-endian, without gaps. The file holds the inputs only;
// the design is recomputed after opening.

#include "common/codec/record_reader.h"
#include "tools/magnetic_regulator/regulator_design.h"
#include "tools/magnetic_regulator/regulator_state.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace kelmora::regulator {

inline constexpr int kRegulatorRecordLength = 114;
inline constexpr int kToolHeaderWidth = 40;

struct RegulatorRecord {
    std::string header;  ///< ToolHeader, without its trailing blanks
    int ToroidIndex = 0; ///< position in the ring list, 0 = first
    RegulatorInputs inputs;
    bool operator==(const RegulatorRecord&) const = default;
};

/// BuildRegulatorRecord: the header (the caption of the tool in front, cut
/// or filled to 40 characters when written), the chosen ring's position and
/// the stored inputs (not the box texts).
RegulatorRecord BuildRegulatorRecord(const RegulatorState& state, const std::string& header);

/// The record's bytes: the header cut or filled with blanks to 40
/// characters, ToroidIndex as a 16-bit integer, then Vin, Vout, Iout,
/// FreqHz, CyclePeriod, OnTime, DutyFactor, Tamb and DeltaTmax.
QByteArray EncodeRegulatorRecord(const RegulatorRecord& record);

/// Reads and checks a whole record against a ring list of `ringCount`
/// entries: a pure function of the bytes. Throws
/// codec::EntryFileError::corrupted(), and yields nothing, for a record that
/// is not 114 bytes long, a ring position outside the list, or a real that is
/// not a finite number.
RegulatorRecord DecodeRegulatorRecord(const QByteArray& bytes, int ringCount);
/// The same on a record already read (readEntryFile checks the length).
RegulatorRecord DecodeRegulatorRecord(codec::RecordReader reader, int ringCount);

} // namespace kelmora::regulator
