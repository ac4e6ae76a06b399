/*
 * Connects catalogue material records to the loss model. It copies a record's bands into a
 * LossFit. It also rewrites the HK41 exponents for a frequency, but only when the catalogue has
 * that grade. The rewrite can disturb a caller's materials record set, so that set's row position
 * is saved before the rewrite and restored after it.
 */
#include "models/update_fit_exponents.h"

#include <string>

namespace kelmora::models {

LossFit LossFitOf(const catalogue::MaterialRecord& record) {
    LossFit fit;
    for (std::size_t k = 0; k < 3; ++k) {
        const catalogue::LossBand& b = record.bands[k];
        // Catalogue field order: start, cm, x, y, ct2, ct1, ct0. This matches LossBand's member
        // order.
        fit.bands[k] = {b.start, b.cm, b.x, b.y, b.ct2, b.ct1, b.ct0};
    }
    fit.freqMaxHz = record.freqMax;
    fit.bsatLimitT = record.bsatLimit;
    return fit;
}

bool HasFrequencyDependentGrade(const catalogue::Catalogue& catalogue) {
    catalogue::RecordSet materials = catalogue.openTable(catalogue::kMaterials);
    return materials.findFirst("Matname", kFrequencyDependentGrade);
}

catalogue::RewriteStatus UpdateFitExponents(catalogue::Catalogue& catalogue, double fKHz,
                                            catalogue::Persist persist,
                                            catalogue::RecordSet* current) {
    // A catalogue without HK41 reports Stored and is not touched.
    if (!HasFrequencyDependentGrade(catalogue))
        return catalogue::RewriteStatus::Stored;
    // The position is read before the rewrite. It is -1 when no record set is passed.
    const int position = current ? current->absolutePosition() : -1;
    const FitExponents e = Hk41FitExponents(fKHz);
    const catalogue::RewriteStatus status = catalogue.updateFitExponents(e.x, e.y, persist);
    // A set with no valid position is left where the rewrite put it.
    if (current && position >= 0)
        current->setAbsolutePosition(position);
    return status;
}

} // namespace kelmora::models
