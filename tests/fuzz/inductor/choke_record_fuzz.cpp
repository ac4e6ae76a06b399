// The inductor's record decoder on any bytes: it refuses with the entry-file
// error or gives a record that holds only what a window can apply (choices
// 0 or 1, positions not negative, finite reals; a blank size name is a file
// saved before any design), and that record encodes to bytes that decode to
// the same record.

#include "common/codec/entry_file_error.h"
#include "support/fuzz_support.h"
#include "tools/inductor/choke_record.h"

#include <cmath>

using namespace kelmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzz::bytes(data, size);
    inductor::ChokeRecord r;
    try {
        r = inductor::DecodeChokeRecord(input);
    } catch (const codec::EntryFileError&) {
        return 0;
    }
    fuzz::check(size == inductor::kChokeRecordLength, "a record of another length was read");
    for (int choice : {r.chokeType, r.faceIndex, r.optimChoice, r.windingType})
        fuzz::check(choice == 0 || choice == 1, "a choice outside its list was accepted");
    fuzz::check(r.shapeIndex >= 0 && r.gradeIndex >= 0 && r.sizeIndex >= 0,
                "a negative list position was accepted");
    for (double v : {r.currentDensity, r.ratedCurrent, r.inductance, r.tamb, r.tmax, r.rdcMax,
                     r.fillFactor, r.windHeight, r.insulSpacing, r.insulSpacingStored, r.mui})
        fuzz::check(std::isfinite(v), "a non-finite real was accepted");
    fuzz::check(r.currentDensity > 0 && r.fillFactor > 0 && r.mui > 0 && r.rdcMax > 0,
                "a real the design divides by was accepted at or below 0");

    const QByteArray again = inductor::EncodeChokeRecord(r, QStringLiteral("Inductor design"));
    fuzz::check(again.size() == inductor::kChokeRecordLength,
                "the record encodes to another length");
    fuzz::check(inductor::DecodeChokeRecord(again) == r,
                "the re-encoded record decodes differently");
    return 0;
}
