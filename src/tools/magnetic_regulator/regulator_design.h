#pragma once
// The design of a magnetic regulator on a square-loop ring core of grade
// SK61: the relations that keep the timing inputs consistent, the core
// temperature, and the design itself (td + tb, the smallest wire, the range
// of turns Nmin..Nmax and one result row per admissible N).
//
// The model is the tool's own: its loss, thermal and wire laws are written
// here with their own constants, not taken from the shared models.
// Units are SI throughout (V, A, Hz, s, m, m², m³, °C, K); flux swings are mT.
//
// Every quantity these laws form, the intermediates included, is a finite
// number or the law throws NumericError: an overflow or a division by zero
// is the error it is, never an infinity that a comparison, a cap or a bound
// of the turns would quietly turn into a design.

#include <optional>
#include <vector>

namespace kelmora::regulator {

/// π and 2π as the tool writes them; the last digits of the results follow them.
inline constexpr double kPi = 3.1415927;
inline constexpr double kTwoPi = 6.2831854;
/// Coercive field Hc of the square-loop grade, A/m (the locked box shows it).
inline constexpr double kCoerciveField = 25;
/// Copper resistivity, Ω·m, fixed (no temperature dependence in this model).
inline constexpr double kCopperResistivity = 2.25e-8;
/// Current density of the winding, A/m².
inline constexpr double kCurrentDensity = 8e6;
/// Flux swings above this show as this, mT.
inline constexpr double kFluxSwingCeiling = 620;
/// The design runs only for a td + tb above this, s.
inline constexpr double kShortestTdTb = 1e-13;
/// td + tb at or below this shows the duty-factor warning, s.
inline constexpr double kDutyWarningTdTb = 1e-9;
/// Turns are 16-bit counts: a bound above this is cut to it.
inline constexpr int kMostTurns = 32767;

/// x when it is a finite number; NumericError("Overflow") otherwise.
double Finite(double x);

/// The ring-core data of the chosen size, in metres.
struct RingData {
    double CoreLe = 0;     ///< m
    double CoreAe = 0;     ///< m²
    double CoreVe = 0;     ///< m³
    double CoreOD = 0;     ///< m
    double CoreID = 0;     ///< m
    double CoreHeight = 0; ///< m
    bool operator==(const RingData&) const = default;
};

/// The ring data from the catalogue's millimetres (le mm, Ae mm², Veff mm³,
/// diameters and height mm).
RingData RingDataFromMillimetres(double le, double ae, double veff, double outerDiameter,
                                 double innerDiameter, double height);

/// True when every ring quantity is finite and above 0, so that no law of the
/// design divides by zero; the window lists only such rings.
bool UsableRing(const RingData& ring);

/// The nine inputs of the design, as the entry file stores them.
struct RegulatorInputs {
    double Vin = 0;         ///< V
    double Vout = 0;        ///< V
    double Iout = 0;        ///< A
    double FreqHz = 0;      ///< Hz
    double CyclePeriod = 0; ///< s
    double OnTime = 0;      ///< s
    double DutyFactor = 0;  ///< meaningful between 0 and 1
    double Tamb = 0;        ///< °C
    double DeltaTmax = 0;   ///< K
    bool operator==(const RegulatorInputs&) const = default;
};

// The input relations: each gives its value when its condition holds, and
// nothing otherwise (the caller then empties the box and keeps the old value).
// A value that is not a finite number throws NumericError.

/// td + tb = (DutyFactor − Vout/Vin) / FreqHz, whatever its sign, when
/// FreqHz > 0, Vout > 0, 0 < DutyFactor < 1 and Vin > 0.
std::optional<double> CalcBlockingTime(const RegulatorInputs& in);
/// OnTime = DutyFactor / FreqHz when FreqHz > 0 and 0 < DutyFactor < 1.
std::optional<double> CalcTonFromDuty(const RegulatorInputs& in);
/// DutyFactor = OnTime × FreqHz when OnTime > 0 and FreqHz > 0.
std::optional<double> CalcDutyFromTon(const RegulatorInputs& in);
/// CyclePeriod = 1 / FreqHz when FreqHz > 0.
std::optional<double> CalcPeriodFromFreq(const RegulatorInputs& in);
/// FreqHz = 1 / CyclePeriod when CyclePeriod > 0.
std::optional<double> CalcFreqFromPeriod(const RegulatorInputs& in);
/// Tcore = DeltaTmax + Tamb.
double CalcCoreTemp(const RegulatorInputs& in);

/// One result row: the design at N turns.
struct RegulatorRow {
    int N = 0;
    double DeltaB = 0; ///< flux swing, mT, at most 620
    double DcuMax = 0; ///< largest wire that fits N turns, m
    double Ireset = 0; ///< reset current, A
    double Td = 0;     ///< s
    double Tb = 0;     ///< s (negative when td exceeds td + tb)
    double DeltaT = 0; ///< temperature rise, K
    bool operator==(const RegulatorRow&) const = default;
};

enum class DesignOutcome {
    Invalid,       ///< an input is missing or out of range: nothing computed
    NoAdmissibleN, ///< no N in 1..Nmax passes the loss test
    Designed,      ///< Nmin..Nmax, one row each
};

struct RegulatorDesign {
    DesignOutcome outcome = DesignOutcome::Invalid;
    double DcuMin = 0; ///< m; computed unless Invalid
    /// The two bounds of Nmax, each rounded down and cut to kMostTurns.
    int windingRoomBound = 0;
    int voltageTimeBound = 0;
    /// 0 and 0 unless Designed.
    int Nmin = 0;
    int Nmax = 0;
    double FluxSwingMax = 0;        ///< mT at Nmin, at most 620; Designed only
    std::vector<RegulatorRow> rows; ///< row j is N = Nmin + j; Designed only
};

/// The design. It runs only when FreqHz > 0, Vin > 0, TdTb > 1e-13 s,
/// CoreAe > 0, Iout > 0, 0 < DutyFactor < 1 and OnTime > 0, and when
/// `tdTbCurrent` says that TdTb was computed from the present inputs (a TdTb
/// left from inputs since changed gives no design). Throws NumericError when
/// a quantity of the design (a bound, a loss term, the loss test, a row) is
/// not a finite number.
RegulatorDesign CalcRegulator(const RegulatorInputs& in, double TdTb, bool tdTbCurrent,
                              const RingData& ring);

/// DcuMin: the enamelled diameter (m) of the copper that carries Iout at
/// 8 A/mm², with a 5 % margin: 0.001·1.05·1.14·(√(Iout/2π))^0.921.
double SmallestWire(double Iout);

} // namespace kelmora::regulator
