/*
 * Converts between a RegulatorRecord and its fixed-length bytes. Encoding and decoding both walk
 * the nine inputs through eachInput, so the write order and the read order cannot drift apart. The
 * header takes 40 bytes, the ring index 2 and each real 8, which adds up to 114.
 */
#include "tools/magnetic_regulator/regulator_record.h"

#include "common/codec/entry_file_error.h"
#include "common/codec/record_writer.h"

#include <cmath>

namespace kelmora::regulator {

namespace {

// The reals in the order of the record, for writing and reading alike.
template <typename Inputs, typename Visit> void eachInput(Inputs& in, Visit&& visit) {
    visit(in.Vin);
    visit(in.Vout);
    visit(in.Iout);
    visit(in.FreqHz);
    visit(in.CyclePeriod);
    visit(in.OnTime);
    visit(in.DutyFactor);
    visit(in.Tamb);
    visit(in.DeltaTmax);
}

} // namespace

RegulatorRecord BuildRegulatorRecord(const RegulatorState& state, const std::string& header) {
    RegulatorRecord record;
    record.header = header;
    record.ToroidIndex = state.ToroidIndex();
    record.inputs = state.inputs();
    return record;
}

QByteArray EncodeRegulatorRecord(const RegulatorRecord& record) {
    codec::RecordWriter w(kRegulatorRecordLength);
    w.text(kToolHeaderWidth, record.header).at(40);
    w.int16(static_cast<std::int16_t>(record.ToroidIndex)).at(42);
    eachInput(record.inputs, [&](double v) { w.real(v); });
    return w.bytes();
}

RegulatorRecord DecodeRegulatorRecord(const QByteArray& bytes, int ringCount) {
    return DecodeRegulatorRecord(codec::RecordReader(bytes, kRegulatorRecordLength), ringCount);
}

RegulatorRecord DecodeRegulatorRecord(codec::RecordReader r, int ringCount) {
    RegulatorRecord record;
    record.header = r.text(kToolHeaderWidth);
    // The 16-bit read can give a negative position; the check after the reals refuses it, as it
    // does any index at or past ringCount.
    record.ToroidIndex = r.at(40).int16();
    bool finite = true;
    // All nine reals are read before anything is checked, so a non-finite value in any field
    // raises the same corrupted error as a bad index.
    eachInput(record.inputs, [&](double& v) {
        v = r.real();
        finite = finite && std::isfinite(v);
    });
    // The same refusal as File Open gives a foreign file.
    if (record.ToroidIndex < 0 || record.ToroidIndex >= ringCount || !finite)
        throw codec::EntryFileError::corrupted();
    return record;
}

} // namespace kelmora::regulator
