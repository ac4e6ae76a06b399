#include "tools/core_selection/core_search.h"

#include "tools/core_selection/throughput_laws.h"

#include <cmath>

namespace kelmora::coresel {

std::string FirstListItem(std::string_view t) {
    return std::string(t.substr(0, t.find(',')));
}

bool PthrInRange(double pthrW, const CoreSelectionInputs& in) {
    return in.minPowerW < pthrW && pthrW < in.maxPowerW;
}

std::optional<CoreCandidate> CalcCoreResult(const GradeRow& grade, models::BandOffset band,
                                            const CoreRow& core, const CoreSelectionInputs& in,
                                            const MuAmplitudeFn& muAmplitude) {
    const double g = WindingBreadthMm(core);
    CoreCandidate c{{}, core.shapeCode, core.size, grade.name, 0, 0, 0, 0};
    c.bacT = CalcBac(grade.fit, band, core.veffMm3, in.fKHz, in);
    if (!std::isfinite(c.bacT))
        return std::nullopt;
    const double pt = CalcAwPwPt(grade.fit, band, c.bacT, in.fKHz, core, in);
    if (in.type == ConverterType::Flyback) {
        const double muA = muAmplitude(grade.name, c.bacT);
        if (!(muA > 0) || !std::isfinite(muA))
            return std::nullopt;
        c.gmaxM = CalcAirgap(c.bacT, pt, muA, in.fKHz, core, g);
        c.gapMm = ChooseAirgap(c.gmaxM, in);
        const double fringe = TrafoFringeFactor(c.gapMm, core);
        c.pthrW = CalcPthrFlyback(muA, fringe, c.bacT, c.gapMm, in.fKHz, core);
        if (!std::isfinite(c.gmaxM) || !std::isfinite(c.gapMm))
            return std::nullopt;
    } else {
        c.pthrW = CalcPthrForw(pt, in);
    }
    if (!std::isfinite(pt) || !std::isfinite(c.pthrW) || !PthrInRange(c.pthrW, in))
        return std::nullopt;
    return c;
}

void SearchCoreFamily(const CoreFamily& family, const CoreSelectionInputs& in,
                      CoreSearchSource& source, const MuAmplitudeFn& muAmplitude,
                      std::vector<CoreCandidate>& results) {
    const std::vector<CoreRow> sizes = source.sizeRows(family.table);
    source.rewriteFitExponents(models::Hk41FitExponents(in.fKHz));
    const bool allGrades = in.ferrite == kAllGrades;
    for (const CoreRow& core : sizes) {
        if (in.creepageMm >= WindingBreadthMm(core))
            continue;
        std::string_view grades = core.gradeList;
        while (!grades.empty()) {
            const std::string grade = FirstListItem(grades);
            grades =
                grade.size() < grades.size() ? grades.substr(grade.size() + 1) : std::string_view{};
            if (!allGrades && in.ferrite != grade)
                continue;
            const GradeRow* row = source.findGrade(grade);
            if (row == nullptr || row->type != kPowerType)
                continue;
            const auto band = models::SelectLossBand(1000 * in.fKHz, row->fit);
            if (!band)
                continue;
            if (auto candidate = CalcCoreResult(*row, *band, core, in, muAmplitude)) {
                candidate->table = family.table;
                results.push_back(std::move(*candidate));
            }
        }
    }
}

std::vector<CoreCandidate> SearchCores(const CoreSelectionInputs& in, CoreSearchSource& source,
                                       const MuAmplitudeFn& muAmplitude) {
    std::vector<CoreCandidate> results;
    for (int i = 0; i < kFamilyCount; ++i)
        if (in.families[static_cast<std::size_t>(i)])
            SearchCoreFamily(kCoreFamilies[static_cast<std::size_t>(i)], in, source, muAmplitude,
                             results);
    return results;
}

} // namespace kelmora::coresel
