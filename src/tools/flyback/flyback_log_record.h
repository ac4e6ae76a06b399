#pragma once
// The entry file of the flyback design: one FBLogRecord of 460 bytes that
// keeps the wizard's entries as typed (texts of 10 characters) and the list
// positions of grade, family and size; every result is computed again on Open.
//
// Layout (offset, width): header 0,40; input_text(0..8) 40 + 10·i; a tenth
// text 130 never written; the four option pairs 140..146 (int16, −1 for the
// first option); grade, family, size positions 148..152 (int16, −1 none);
// CustomInput_text(0..6) 154 + 10·i; an eighth text 224 never written;
// flux, interleaving, screen 234, 244, 254; primary turns, layers, strands
// 264, 274, 284; secondary turns, layers, strands 294, 304, 314; supply flag
// 324 (int16), supply voltage and layers 326, 336; outputs flag 346, outputs
// position 348 (int16); output texts 350 + 10·i (i = 0..3, the fourth never
// written); output layers 390; foil thickness 400; primary wire 410;
// secondary, supply and auxiliary wires 420, 430, 440; air gap 450.

#include "common/codec/record_reader.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <string>

namespace kelmora::flyback {

inline constexpr int kFBLogRecordLength = 460;
inline constexpr int kFBTextWidth = 10;

/// The entries of one record. Texts are as they were typed: the stored 10
/// characters without the blanks that fill them (a text of blanks only reads
/// as one blank), "" for a field that was never written (zero bytes); a
/// record the encoder wrote decodes to texts that encode to its bytes again.
struct FBEntries {
    std::array<std::string, 9> inputs;
    std::int16_t standardCore = -1; ///< −1 "Standard", else "Custom"
    std::int16_t fullyWound = -1;   ///< −1 "Fully wound", else "IEC 2"
    std::int16_t wire = -1;         ///< −1 "Wire", else "Foil"
    std::int16_t simple = -1;       ///< −1 "Simple", else "Split / sandwiched"
    std::int16_t grade = -1;        ///< list positions, −1 for none
    std::int16_t family = -1;
    std::int16_t size = -1;
    std::array<std::string, 7> custom;
    std::string flux, interleaving, screen;
    std::string primTurns, primLayers, primStrands;
    std::string secTurns, secLayers, secStrands;
    std::int16_t supply = 0; ///< −1 ticked
    std::string supplyVoltage, supplyLayers;
    std::int16_t outputs = 0;        ///< −1 ticked
    std::int16_t outputPosition = 0; ///< 0..2 for one to three outputs
    std::array<std::string, 3> outputVoltages;
    std::string outputLayers;
    std::string foil, primWire;
    std::array<std::string, 3> wires; ///< secondary, supply, auxiliary
    std::string airgap;
    bool operator==(const FBEntries&) const = default;
};

/// The record: all zero bytes, then each field; texts cut to 10 characters
/// or filled with blanks. The supply texts only when the supply flag is set;
/// the output position, the output texts up to the position and the output
/// layers only when the outputs flag is set (other texts stay zero bytes).
QByteArray EncodeFBLogRecord(const FBEntries& entries, const QString& header);

/// Reads a record (a pure function of its bytes). Throws codec::EntryFileError
/// for a record of another length; the values are not checked here.
FBEntries DecodeFBLogRecord(const QByteArray& record);
FBEntries DecodeFBLogRecord(codec::RecordReader reader);

} // namespace kelmora::flyback
