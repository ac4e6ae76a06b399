#pragma once
// The entry files of the two inductance factor windows: one fixed-length
// record each, ALStandardRecord (98 bytes) and ALUserDefRecord (256 bytes),
// written field by field in little-endian order.

#include "common/codec/record_reader.h"

#include <QByteArray>
#include <array>
#include <string>

namespace kelmora::inductance_factor {

inline constexpr int kALStandardRecordLength = 98;
inline constexpr int kALUserDefRecordLength = 256;
inline constexpr int kToolHeaderWidth = 40;

/// The selections and typed quantities of the standard-core window. List
/// indexes are 0-based positions in the window's lists.
struct ALStandardRecord {
    std::string header; ///< ToolHeader, 40 characters ending "St"
    int shapeIndex = 0;
    int sizeIndex = 0;
    int gradeIndex = 0; ///< grade loaded last
    int faceIndex = 0;  ///< 0 "polished", 1 "ground"
    double mui = 0;
    bool gapped = false; ///< written; not used when read back
    double lg = 0;       ///< mm
    double N = 0;
    double Vrms = 0;
    double freq = 0; ///< kHz
    double Idc = 0;
    bool operator==(const ALStandardRecord&) const = default;
};

/// The selections and typed quantities of the user-defined-core window.
struct ALUserDefRecord {
    std::string header; ///< ToolHeader, 40 characters ending "Ud"
    bool directInput = false;
    int shapeIndex = 0;
    int shapeTypeIndex = 0;   ///< 0 "Closed core", 1 "Two core halves"
    int gapTypeIndex = 0;     ///< 0 "Ground (single gap)", 1 "Spacer (double gap)"
    int gapPositionIndex = 0; ///< 0 "middle", 1 "end"
    std::string gapPosition;  ///< 10 characters, blank-padded
    int gradeIndex = 0;
    int faceIndex = 0;
    int dimCount = 1; ///< 1..6
    std::array<double, 6> dimensions{};
    double leIn = 0, AeIn = 0, windowHeightIn = 0;
    double mui = 0;
    std::string matingFace; ///< 10 characters, blank-padded
    bool gapped = false;    ///< written; not read back
    double AL = 0;          ///< written; not read back
    double lg = 0;
    double L = 0; ///< written; not read back
    double N = 0;
    double Vrms = 0;
    double freq = 0;
    double Bpeak = 0; ///< written; not read back
    double Hbias = 0; ///< written; not read back
    double Idc = 0;
    bool rodMode = false;
    double lcoil = 0;
    double NRod = 0;
    bool operator==(const ALUserDefRecord&) const = default;
};

QByteArray encodeALStandard(const ALStandardRecord& record);
QByteArray encodeALUserDef(const ALUserDefRecord& record);

/// Reads and validates a whole record: exact length, list positions not
/// negative, choice indexes 0 or 1, dimension count 1..6, every real that is
/// read back finite. Throws codec::EntryFileError::corrupted(); a record that
/// is refused yields nothing.
ALStandardRecord decodeALStandard(const QByteArray& bytes);
ALUserDefRecord decodeALUserDef(const QByteArray& bytes);
/// The same on a record read by codec::readEntryFile.
ALStandardRecord decodeALStandard(codec::RecordReader in);
ALUserDefRecord decodeALUserDef(codec::RecordReader in);

} // namespace kelmora::inductance_factor
