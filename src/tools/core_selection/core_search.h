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
    /// Receives one size row; the row is lent for the call only.
    using SizeVisitor = std::function<void(const CoreRow&)>;

    virtual ~CoreSearchSource() = default;
    /// Calls `visit` with each row of a size table in stored order (nothing
    /// for a table without rows).
    virtual void forEachSize(std::string_view table, const SizeVisitor& visit) = 0;
    /// The first materials row of exactly that name, or nullptr.
    virtual const GradeRow* findGrade(std::string_view name) = 0;
    /// Rewrites (and stores) the frequency-dependent exponents of HK41;
    /// later findGrade("HK41") calls see the new pair.
    virtual void rewriteFitExponents(const models::FitExponents& exponents) = 0;
};

/// Amplitude permeability of a grade at a flux density in T; 0 for an unknown grade.
using MuAmplitudeFn = std::function<double(const std::string& grade, double bT)>;

/// The numbers of one listed candidate.
struct CoreResult {
    double pthrW = 0;
    double bacT = 0;
    double gapMm = 0; ///< chosen gap (flyback only)
    double gmaxM = 0; ///< required gap (flyback only)
};

/// Receives each listed candidate as the search finds it: its family, its
/// size row (lent for the call only), its grade and its numbers.
using CandidateSink = std::function<void(const CoreFamily& family, const CoreRow& core,
                                         const GradeRow& grade, const CoreResult& result)>;

/// One listed candidate with its texts.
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

/// Computes one candidate; empty when its throughput is out of range or, for
/// a flyback, the grade has no amplitude permeability (µa not above 0). A law
/// that gives an infinite or NaN value throws NumericError.
std::optional<CoreResult> CalcCoreResult(const GradeRow& grade, models::BandOffset band,
                                         const CoreRow& core, const CoreSelectionInputs& in,
                                         const MuAmplitudeFn& muAmplitude);

/// Searches one family (its HK41 rewrite included) and hands each listed
/// candidate to `sink`. Copies no row and no text.
void SearchCoreFamily(const CoreFamily& family, const CoreSelectionInputs& in,
                      CoreSearchSource& source, const MuAmplitudeFn& muAmplitude,
                      const CandidateSink& sink);

/// Searches every ticked family in the fixed family order.
void SearchCores(const CoreSelectionInputs& in, CoreSearchSource& source,
                 const MuAmplitudeFn& muAmplitude, const CandidateSink& sink);
/// The same, collecting the candidates with their texts.
std::vector<CoreCandidate> SearchCores(const CoreSelectionInputs& in, CoreSearchSource& source,
                                       const MuAmplitudeFn& muAmplitude);

} // namespace kelmora::coresel
