#pragma once
// The points of the throughput power graph: 501 frequencies over the grade's
// fit range, each with flux swing, throughput power and (flyback) duty factor,
// and the two value scales. Forward and push-pull use the core selection's
// laws at every frequency; flyback scales the selected row's own values.

#include "models/fit_exponents.h"
#include "tools/core_selection/core_row.h"
#include "tools/core_selection/core_selection_inputs.h"
#include "tools/core_selection/grade_row.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kelmora::coresel {

inline constexpr int kGraphPointCount = 501;

/// Point k lies at startHz + k·stepHz (whole hertz).
struct FrequencyRange {
    std::int64_t startHz = 0;
    std::int64_t endHz = 0;
    std::int64_t stepHz = 0;
    bool operator==(const FrequencyRange&) const = default;
};

/// The range of a grade's fit, bounds and step rounded halves to even; empty
/// when the span is too small for a step of at least one hertz (or not finite).
std::optional<FrequencyRange> MakeFrequencyRange(const models::LossFit& fit);

struct GraphPoint {
    double b = 0;          ///< flux swing (or flyback's scaled flux), T
    double pthr = 0;       ///< W
    double duty = 0;       ///< flyback only
    bool computed = false; ///< false: outside the fit or undefined; never drawn
};

/// What the graph is drawn for: the selected row and the entries of that moment.
struct GraphRequest {
    ConverterType type = ConverterType::Forward;
    CoreRow core;
    GradeRow grade;
    CoreSelectionInputs inputs;
    std::int64_t baseFrequencyKHz = 0; ///< frequency box, rounded
    std::int64_t bmaxMT = 0;           ///< row's Bmax column, rounded
    std::int64_t pthrW = 0;            ///< row's Pthr column, rounded
    std::int64_t gapUm = 0;            ///< row's G column, rounded (flyback)
};

struct GraphData {
    FrequencyRange range;
    std::array<GraphPoint, kGraphPointCount> points{};
    std::int64_t powerScale = 0; ///< W, rounded up
    std::int64_t fluxScale = 0;  ///< mT, rounded up
    bool smoothed = false;
};

/// Told the HK41 pair of every point's frequency (the caller keeps the last one).
using Hk41Rewrite = std::function<void(const models::FitExponents&)>;

/// The next multiple of 10 (below 100) or of v's decade above v: 37 gives 40,
/// 40 gives 50, 100 gives 200, 0 gives 10, 250 gives 300.
std::int64_t RoundUpScale(double v);

/// The duty d of the flyback point: the candidate t of 0.001, 0.002, … 0.499
/// with the least (K1·(2t)³ + K2·(2t)^e − 1)², the first of equal ones; 0 when
/// none is below 1000.
double FlybackDutySearch(double k1, double k2, double e);

/// The flyback point at f kHz from the selected row's values at the base frequency.
GraphPoint CalcFlybackPoint(const models::LossBand& band, double bsatLimitT, double fKHz,
                            const GraphRequest& request);

/// Evens out the jumps at the band joins (grade HK43). Leaves the points as
/// they are and returns false when a band is narrower than one step or the
/// joins would reach past the last point.
bool SmoothRangeJoins(std::array<GraphPoint, kGraphPointCount>& points, const models::LossFit& fit,
                      std::int64_t stepHz);

/// All 501 points, the scales and, for HK43, the smoothing. A point whose
/// flux, power or duty is not finite throws NumericError.
GraphData ComputeGraph(const GraphRequest& request, const FrequencyRange& range,
                       const Hk41Rewrite& rewrite);

} // namespace kelmora::coresel
