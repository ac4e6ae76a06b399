#pragma once
// The core search: every size of every ticked family, every power grade the
// size is made in, kept when its throughput power lies strictly inside the
// entered range. Results come in the order family, size, grade.

#include "models/fit_exponents.h"
#include "tools/core_selection/core_row.h"
#include "tools/core_selection/core_selection_inputs.h"
#include "tools/core_selection/grade_row.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kelmora::coresel {

/// Where the search reads its catalogue data.
class CoreSearchSource {
public:
    virtual ~CoreSearchSource() = default;
    /// The rows of a size table in stored order.
    virtual std::vector<CoreRow> sizeRows(std::string_view table) = 0;
    /// The first materials row of exactly that name, or nullptr.
    virtual const GradeRow* findGrade(std::string_view name) = 0;
    /// Rewrites (and stores) the frequency-dependent exponents of HK41;
    /// later findGrade("HK41") calls see the new pair.
    virtual void rewriteFitExponents(const models::FitExponents& exponents) = 0;
};

/// Amplitude permeability of a grade at a flux density in T; 0 for an unknown grade.
using MuAmplitudeFn = std::function<double(const std::string& grade, double bT)>;

/// One listed candidate.
struct CoreCandidate {
    std::string table; ///< the size table the row came from
    std::string shapeCode;
    std::string size;
    std::string grade;
    double pthrW = 0;
    double bacT = 0;
    double gapMm = 0; ///< chosen gap (flyback only)
    double gmaxM = 0; ///< required gap (flyback only)
};

/// The characters of t up to the first ","; all of t without one.
std::string FirstListItem(std::string_view t);

/// True exactly when min < P < max.
bool PthrInRange(double pthrW, const CoreSelectionInputs& in);

/// Computes one candidate; empty when its throughput is out of range or any
/// of its laws gives a non-finite value (undefined fit, unknown µa).
std::optional<CoreCandidate> CalcCoreResult(const GradeRow& grade, models::BandOffset band,
                                            const CoreRow& core, const CoreSelectionInputs& in,
                                            const MuAmplitudeFn& muAmplitude);

/// Searches one family (its HK41 rewrite included) and appends its results.
void SearchCoreFamily(const CoreFamily& family, const CoreSelectionInputs& in,
                      CoreSearchSource& source, const MuAmplitudeFn& muAmplitude,
                      std::vector<CoreCandidate>& results);

/// Searches every ticked family in the fixed family order.
std::vector<CoreCandidate> SearchCores(const CoreSelectionInputs& in, CoreSearchSource& source,
                                       const MuAmplitudeFn& muAmplitude);

} // namespace kelmora::coresel
