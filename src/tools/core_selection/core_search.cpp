#include "tools/core_selection/core_search.h"

#include "tools/core_selection/throughput_laws.h"

#include "common/numbers/numeric_error.h"

#include <cmath>

namespace kelmora::coresel {

std::string FirstListItem(std::string_view t) {
    return std::string(t.substr(0, t.find(',')));
}

bool PthrInRange(double pthrW, const CoreSelectionInputs& in) {
    return in.minPowerW < pthrW && pthrW < in.maxPowerW;
}

namespace {

// The powers of the laws that depend on the core alone.
struct CoreTerms {
    double thermalVolume = 0;
    double windingVolume = 0;
};

CoreTerms TermsOf(const CoreRow& core) {
    return {models::ThermalVolumeTerm(core.veffMm3), WindingVolumeTerm(core.veffMm3)};
}

// What the search needs of a grade at the entered frequency, looked up once
// per family search for every grade name its size rows list: the row (none
// when the grade is missing, not "power" or without a band at the frequency),
// its band and the band's f^(−x). The HK41 rewrite comes before a family's
// rows, so the rows of one family all see the same pair.
class GradeLookup {
public:
    struct Grade {
        const GradeRow* row = nullptr;
        models::BandOffset band = models::BandOffset::Band1;
        double frequencyTerm = 0;
    };

    GradeLookup(CoreSearchSource& source, double fHz) : source_(source), fHz_(fHz) {}

    const Grade& find(std::string_view name) {
        for (const Entry& e : entries_)
            if (e.name == name)
                return e.grade;
        Entry e{std::string(name), {}};
        const GradeRow* row = source_.findGrade(name);
        if (row != nullptr && row->type == kPowerType) {
            if (const auto band = models::SelectLossBand(fHz_, row->fit)) {
                e.grade.row = row;
                e.grade.band = *band;
                e.grade.frequencyTerm = models::ThermalFrequencyTerm(row->fit.band(*band), fHz_);
            }
        }
        entries_.push_back(std::move(e));
        return entries_.back().grade;
    }

private:
    struct Entry {
        std::string name;
        Grade grade;
    };
    CoreSearchSource& source_;
    double fHz_;
    std::vector<Entry> entries_;
};

std::optional<CoreResult> Calc(const GradeRow& grade, models::BandOffset band, const CoreRow& core,
                               const CoreSelectionInputs& in, const MuAmplitudeFn& muAmplitude,
                               const CoreTerms& coreTerms, double frequencyTerm) {
    // An infinite or NaN intermediate is a numeric error of the whole search,
    // never a candidate quietly left out of the list.
    const auto finite = [](double v) {
        if (!std::isfinite(v))
            throw NumericError("a law of the core search is not finite");
        return v;
    };
    const double g = WindingBreadthMm(core);
    CoreResult c;
    c.bacT = finite(CalcBac(grade.fit, band, core.veffMm3, in.fKHz, in,
                            {coreTerms.thermalVolume, frequencyTerm}));
    const double pt =
        finite(CalcAwPwPt(grade.fit, band, c.bacT, in.fKHz, core, in, coreTerms.windingVolume));
    if (in.type == ConverterType::Flyback) {
        // A grade without amplitude permeability data (0 for a grade the table
        // lacks) stores no energy to pass: it is no flyback candidate.
        const double muA = muAmplitude(grade.name, c.bacT);
        if (!(muA > 0) || !std::isfinite(muA))
            return std::nullopt;
        // No swing (an allowed rise so small that the thermal budget rounds
        // to nothing) stores no energy: Pthr is 0, never above the minimum,
        // where the gap law would divide 0 by 0.
        if (c.bacT == 0)
            return std::nullopt;
        c.gmaxM = finite(CalcAirgap(c.bacT, pt, muA, in.fKHz, core, g));
        c.gapMm = finite(ChooseAirgap(c.gmaxM, in));
        const double fringe = finite(TrafoFringeFactor(c.gapMm, core));
        c.pthrW = finite(CalcPthrFlyback(muA, fringe, c.bacT, c.gapMm, in.fKHz, core));
    } else {
        c.pthrW = finite(CalcPthrForw(pt, in));
    }
    if (!PthrInRange(c.pthrW, in))
        return std::nullopt;
    return c;
}

} // namespace

std::optional<CoreResult> CalcCoreResult(const GradeRow& grade, models::BandOffset band,
                                         const CoreRow& core, const CoreSelectionInputs& in,
                                         const MuAmplitudeFn& muAmplitude) {
    return Calc(grade, band, core, in, muAmplitude, TermsOf(core),
                models::ThermalFrequencyTerm(grade.fit.band(band), 1000 * in.fKHz));
}

void SearchCoreFamily(const CoreFamily& family, const CoreSelectionInputs& in,
                      CoreSearchSource& source, const MuAmplitudeFn& muAmplitude,
                      const CandidateSink& sink) {
    source.rewriteFitExponents(models::Hk41FitExponents(in.fKHz));
    const bool allGrades = in.ferrite == kAllGrades;
    GradeLookup lookup(source, 1000 * in.fKHz);
    source.forEachSize(family.table, [&](const CoreRow& core) {
        if (in.creepageMm >= WindingBreadthMm(core))
            return;
        std::optional<CoreTerms> coreTerms;
        std::string_view grades = core.gradeList;
        while (!grades.empty()) {
            const std::string_view grade = grades.substr(0, grades.find(','));
            grades =
                grade.size() < grades.size() ? grades.substr(grade.size() + 1) : std::string_view{};
            if (!allGrades && in.ferrite != grade)
                continue;
            const GradeLookup::Grade& g = lookup.find(grade);
            if (g.row == nullptr)
                continue;
            if (!coreTerms)
                coreTerms = TermsOf(core);
            if (const auto result =
                    Calc(*g.row, g.band, core, in, muAmplitude, *coreTerms, g.frequencyTerm))
                sink(family, core, *g.row, *result);
        }
    });
}

void SearchCores(const CoreSelectionInputs& in, CoreSearchSource& source,
                 const MuAmplitudeFn& muAmplitude, const CandidateSink& sink) {
    for (int i = 0; i < kFamilyCount; ++i)
        if (in.families[static_cast<std::size_t>(i)])
            SearchCoreFamily(kCoreFamilies[static_cast<std::size_t>(i)], in, source, muAmplitude,
                             sink);
}

std::vector<CoreCandidate> SearchCores(const CoreSelectionInputs& in, CoreSearchSource& source,
                                       const MuAmplitudeFn& muAmplitude) {
    std::vector<CoreCandidate> results;
    SearchCores(in, source, muAmplitude,
                [&](const CoreFamily& family, const CoreRow& core, const GradeRow& grade,
                    const CoreResult& r) {
                    results.push_back({std::string(family.table), core.shapeCode, core.size,
                                       grade.name, r.pthrW, r.bacT, r.gapMm, r.gmaxM});
                });
    return results;
}

} // namespace kelmora::coresel
