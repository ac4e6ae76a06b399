#pragma once
// What the picture of the power loss tool holds, and what its entry file
// stores: six graph slots with their labels and curves, the number of graphs
// drawn and the common maximum of the loss-density axis.

#include <QString>

#include <array>
#include <cstdint>

namespace kelmora::power_loss {

/// Graph slots of the data (the sixth is reached only through an entry file).
inline constexpr int kGraphSlots = 6;
/// Graphs that Draw puts on one picture before it asks to start a new one.
inline constexpr int kGraphsPerPicture = 5;
/// Points of a curve row; point 141 is never computed.
inline constexpr int kCurvePoints = 142;
/// Points 0..140 are computed: point j holds the loss density at j − 1 °C.
inline constexpr int kComputedPoints = 141;
/// Width of the slot labels, characters.
inline constexpr int kLabelWidth = 15;
/// Cap of every computed loss density, kW/m³; the axis accepts values up to it.
inline constexpr double kLossDensityCap = 1e23;

/// Loss density in kW/m³ (= mW/cm³) of the temperatures −1 to 139 °C, and point 141.
using LossCurve = std::array<double, kCurvePoints>;

inline const QString kSineWaveLabel = QStringLiteral("sin. wave");
inline const QString kCustomWaveLabel = QStringLiteral("custom wave");

/// One graph slot. Labels are held as the entry file keeps them: exactly
/// kLabelWidth characters, blank-padded, or empty for a label never written
/// (zero bytes in the file). Fields a custom graph does not write keep their
/// earlier content.
struct LossGraph {
    QString waveLabel;         ///< "sin. wave" or "custom wave", padded
    QString gradeLabel;        ///< the grade name, padded
    double freqKHz = 0;        ///< sine only
    double dcFlux = 0;         ///< mT: the DC flux density of a sine, the mean of a custom wave
    double acFlux = 0;         ///< mT, peak; sine only
    std::int16_t isCustom = 0; ///< −1 custom, 0 sine
    bool operator==(const LossGraph&) const = default;
};

struct LossGraphSet {
    std::array<LossGraph, kGraphSlots> graphs{};
    std::array<LossCurve, kGraphSlots> curves{};
    /// Graphs on the picture, and so the slot of the next one: 0 to 6.
    int graphCount = 0;
    /// Top of the loss-density axis, kW/m³; 0 while no curve has raised it.
    double axisMax = 0;
    bool operator==(const LossGraphSet&) const = default;
};

/// A label as a fixed-length text takes it: cut or blank-padded to kLabelWidth.
QString FixedLabel(const QString& text);
/// The label without its trailing blanks (and zero bytes), as the legend shows it.
QString ShownLabel(const QString& label);

/// The axis maximum for a point of value v: the next multiple of 10 below 100,
/// of v's decade from 100 up to 10^22, of 10^22 up to 1e23; always above v.
/// 0 for a v above 1e23, which the cap keeps from occurring.
double RoundUpAxisMax(double v);

/// A point above the axis maximum raises it to RoundUpAxisMax(point).
void RaiseAxisMax(double& axisMax, double point);

/// The axis maximum of the graphs 0..graphCount−1, rebuilt from their points
/// 0..140 as a reopened file has it (before its value axis is drawn).
double RebuildAxisMax(const LossGraphSet& set);

} // namespace kelmora::power_loss
