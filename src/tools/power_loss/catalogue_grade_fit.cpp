/*
 * Keeps the materials record set positioned on one grade. The HK41 exponents are rewritten through
 * models::UpdateFitExponents, and the grade's fit is then read back from the same row. A rewrite
 * is either held in memory until store() or written at once.
 */
#include "tools/power_loss/catalogue_grade_fit.h"

#include "catalogue/layout.h"
#include "catalogue/records.h"
#include "models/update_fit_exponents.h"

namespace kelmora::power_loss {

std::optional<CatalogueGradeFit> CatalogueGradeFit::find(catalogue::Catalogue& catalogue,
                                                         const QString& grade) {
    catalogue::RecordSet rows = catalogue.openTable(catalogue::kMaterials);
    QString quoted = grade;
    // Single quotes are doubled so that a grade name containing an apostrophe stays inside the
    // quoted filter.
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    if (!rows.findFirst(QStringLiteral("matname= '") + quoted + QLatin1Char('\'')))
        return std::nullopt;
    return CatalogueGradeFit(catalogue, std::move(rows));
}

models::LossFit CatalogueGradeFit::fit() const {
    return models::LossFitOf(catalogue::readMaterial(rows_));
}

double CatalogueGradeFit::bsatLimitT() const {
    return rows_.field(29).toReal();
}

models::LossFit CatalogueGradeFit::rewriteAndRead(double fKHz) {
    // Passing rows_ keeps the record set on the grade, so fit() reads the row as it stands after
    // the rewrite.
    models::UpdateFitExponents(*catalogue_, fKHz, catalogue::Persist::Later, &rows_);
    return fit();
}

models::LossFit CatalogueGradeFit::rewriteNowAndRead(double fKHz) {
    models::UpdateFitExponents(*catalogue_, fKHz, catalogue::Persist::Now, &rows_);
    return fit();
}

void CatalogueGradeFit::store() {
    catalogue_->storeFitExponents();
}

} // namespace kelmora::power_loss
