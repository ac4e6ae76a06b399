#include "tools/inductor/choke_record.h"

#include "common/codec/entry_file_error.h"
#include "common/codec/record_writer.h"

#include <cmath>

namespace kelmora::inductor {

void RefuseChokeRecord(const QString& reason) {
    throw codec::EntryFileError(
        QStringLiteral("This inductor entry file cannot be opened: %1. Nothing was changed.")
            .arg(reason));
}

namespace {

constexpr int kHeaderWidth = 40;
constexpr int kSizeNameWidth = 40;

[[noreturn]] void refuse(const QString& reason) {
    RefuseChokeRecord(reason);
}

void requireChoice(std::int16_t value, const char* what) {
    if (value != 0 && value != 1)
        refuse(QStringLiteral("it names %1 %2, which does not exist")
                   .arg(QString::fromLatin1(what))
                   .arg(value));
}

void requirePosition(std::int16_t value, const char* what) {
    if (value < 0)
        refuse(QStringLiteral("it names %1 %2, which does not exist")
                   .arg(QString::fromLatin1(what))
                   .arg(value));
}

/// `lowest` excluded unless `orEqual`.
void requireReal(double value, const char* what, double lowest, bool orEqual = false) {
    if (!std::isfinite(value))
        refuse(QStringLiteral("its %1 is not a number").arg(QString::fromLatin1(what)));
    if (value < lowest || (value == lowest && !orEqual))
        refuse(QStringLiteral("its %1 of %2 cannot be designed with")
                   .arg(QString::fromLatin1(what))
                   .arg(value));
}

void requireFinite(double value, const char* what) {
    if (!std::isfinite(value))
        refuse(QStringLiteral("its %1 is not a number").arg(QString::fromLatin1(what)));
}

} // namespace

QByteArray EncodeChokeRecord(const ChokeRecord& r, const QString& header) {
    codec::RecordWriter w(kChokeRecordLength);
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

    requireChoice(r.chokeType, "inductor type");
    requirePosition(r.shapeIndex, "core type");
    requirePosition(r.gradeIndex, "material grade");
    requireChoice(r.faceIndex, "mating face quality");
    requireChoice(r.optimChoice, "magnetic circuit choice");
    requireChoice(r.windingType, "winding type");
    requirePosition(r.sizeIndex, "core size");
    if (r.minSizeName.find_first_not_of(' ') == std::string::npos)
        refuse(QStringLiteral("it holds no core size (it was saved before the first Go)"));
    requireReal(r.currentDensity, "current density", 0);
    requireFinite(r.ratedCurrent, "rated current");
    requireFinite(r.inductance, "inductance");
    requireFinite(r.tamb, "ambient temperature");
    requireFinite(r.tmax, "maximum operating temperature");
    requireReal(r.rdcMax, "maximum DC resistance", 0);
    requireReal(r.fillFactor, "copper fill factor", 0);
    requireFinite(r.windHeight, "winding height");
    requireReal(r.insulSpacing, "coil insulation spacing", 0, true);
    requireReal(r.insulSpacingStored, "coil insulation spacing", 0, true);
    requireReal(r.mui, "initial permeability", 0);
    return r;
}

} // namespace kelmora::inductor
