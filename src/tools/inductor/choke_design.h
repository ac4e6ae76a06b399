#pragma once
// The design state of the inductor tool and its magnetic laws: saturation at
// temperature, the magnetising share of a common mode choke, the volume and
// permeability limits, AL, the thinnest wire, the turns and the bias flux.
//
// Units inside the design are SI (H, A, m, m², m³, T, Ω, W), temperatures in
// °C; the saturation values of a grade stay in mT as the catalogue gives them.

#include "tools/inductor/size_cursor.h"

#include <cstdint>
#include <string>

namespace kelmora::inductor {

/// µ0 as this tool writes it (the last digits of every result depend on it).
inline constexpr double kMu0 = 1.256637e-6;
/// π as this tool writes it.
inline constexpr double kPi = 3.1415927;
/// The maximum DC resistance that stands for "no limit".
inline constexpr double kNoResistanceLimit = 1e9;
/// Most turns a winding gets (the largest 16-bit count).
inline constexpr int kMostTurns = 32767;
/// The smallest largest-allowed permeability a gapped search designs with.
inline constexpr double kLeastGappedMue = 50;
/// The highest maximum operating temperature any grade allows, °C.
inline constexpr double kTmaxCap = 130;
/// Parasitic gap of one mating face, m: polished or any other finish.
inline constexpr double kPolishedFaceGap = 0.0006 / 1e3;
inline constexpr double kOtherFaceGap = 0.0025 / 1e3;

/// The parasitic gap of one mating face for a mating-face text (trimmed).
double ParGapFor(const std::string& matingFace);

/// x when it is a finite number; NumericError("Overflow") otherwise. The laws
/// pass their results, and the intermediates they decide on, through it: a
/// product that overflowed or a division by zero is the numeric error it is,
/// never a size that seems too small, a wire that seems to fit or a winding
/// that seems to run away.
double Finite(double x);

/// 0 "Inductor" (one winding), 1 "Common mode choke" (two windings).
enum ChokeTypeIndex : std::int16_t { kInductor = 0, kCommonModeChoke = 1 };
/// 0 "Minimum core size with airgap", 1 "Minimum core size without airgap".
enum OptimChoiceIndex : std::int16_t { kWithAirgap = 0, kWithoutAirgap = 1 };

/// Everything a design reads and writes: the inputs, the core type and grade,
/// the size read last, the size table with its current row, and the results.
struct ChokeDesign {
    // Inputs.
    std::int16_t chokeType = kInductor; ///< c; c + 1 windings
    double inductance = 0;              ///< L, H
    double ratedCurrent = 0;            ///< I, A (DC of an inductor, RMS of a choke)
    double tamb = 60;                   ///< °C
    double tmax = 130;                  ///< °C
    double rdcMax = kNoResistanceLimit; ///< Ω, one winding
    double currentDensity = 8e6;        ///< J, A/m²
    double fillFactor = 0.5;            ///< f
    double insulSpacing = 0;            ///< s, m (0 for an inductor)
    double insulSpacingStored = 0.003;  ///< m, the spacing entered last
    double mui = 0;                     ///< µi
    std::int16_t windingType = 0;       ///< ring: single layer / fully wound; else 1 / 2 sections
    std::int16_t optimChoice = kWithAirgap;
    bool sizeFixed = false;

    // Core type and grade.
    std::string shapeName;
    std::int16_t faceCount = 0;
    std::int16_t gapCount = 0; ///< GapCount of the type's Shapes row
    bool gappable = false;     ///< faceCount >= 1
    std::int16_t gapMode = 0;  ///< gaps ground: 0 when optimChoice is 1, else gapCount
    std::string gapPosition;   ///< "middle" or "end"
    double parGap = kOtherFaceGap;
    double bsat25 = 0;    ///< mT
    double bsat100 = 0;   ///< mT
    double curieTemp = 0; ///< °C

    // The size table and the size read last.
    SizeCursor sizes;
    std::string sizeName;
    double coreLe = 0, coreAe = 0, coreAmin = 0, coreVe = 0;
    double legLength = 0;      ///< G of the gap laws, m
    double windHeight = 0.003; ///< m
    std::string datasheetName;
    /// Geometry of the size row read last by a design.
    SizeRow geometry;

    // Results.
    std::string minSizeName;
    std::int16_t sizeIndex = 0; ///< designed size counted from minSizeName
    double reqVolume = 0;       ///< m³
    double totalGap = 0;        ///< lg, m
    double fringeFactor = 1;
    double mue = 0;
    double alValue = 0; ///< H
    std::int16_t turns = 0;
    double minWireDiam = 0, maxWireDiam = 0; ///< m
    double wireOuter = 0, wireCopper = 0;    ///< m
    double wireLength = 0;                   ///< m, one winding
    double rdc = 0;                          ///< Ω, one winding
    double dissipation = 0;                  ///< W, all windings
    double tempOper = 0;                     ///< °C
    bool runaway = false;
    double bbias = 0; ///< T

    bool ring() const;
    /// Windings c + 1.
    int windings() const { return chokeType + 1; }
    /// The gap that the mating faces alone leave, m.
    double parasiticGap() const { return faceCount * parGap; }
};

/// Bsat of the grade at t °C, mT: Bsat25 up to 25 °C, linear to Bsat100 at
/// 100 °C, linear to 0 at the Curie temperature, 0 above it.
double BsatAtTemp(const ChokeDesign& d, double t);

/// The share k of the rated current that magnetises the core: 1 for an
/// inductor; for a common mode choke 0.06 below µi 200 down to 0.01 from 5000.
double CurrentFactor(int chokeType, double mui);

/// µ·µ0·(k·I)²·L / Bs², m³ (Bs in T). A Bs of 0 is a division by zero.
double CalcRequiredVolume(const ChokeDesign& d, double mu, double bs);

/// m = Bs²·Ve / (µ0·(k·I)²·L), kept within 1..µi; (k·I)² or the
/// denominator not finite, or a denominator of 0, is a numeric error.
double CalcMaxPermeability(const ChokeDesign& d, double bs);

/// AL = µ·µ0·Ae/le, H.
double CalcAL(double mu, double ae, double le);

/// dmin = √(4·I/(π·J)), m.
double CalcMinWireDiam(const ChokeDesign& d);

/// Turns from L and AL: the integer part of √(L/AL) plus 1 (so a whole 10
/// gives 11), at most 32767; an AL of 0 keeps the turns.
void CalcTurns(ChokeDesign& d);

/// Bbias = µe·µ0·N·I/le with the full current; -1 when le is 0.
int CalcBbias(ChokeDesign& d);

/// The highest maximum operating temperature of the grade: Curie − 30 °C,
/// at most kTmaxCap.
double HighestTmax(const ChokeDesign& d);

/// True when every number a display, a print-out or a file shows is finite.
bool ResultsFinite(const ChokeDesign& d);

} // namespace kelmora::inductor
