#pragma once
// The grade row of a Draw: the materials record set positioned on the chosen
// grade, through which every rewrite of the HK41 exponents goes and from
// which the grade's fit is read again after it.

#include "catalogue/catalogue.h"
#include "catalogue/record_set.h"
#include "tools/power_loss/loss_curves.h"

#include <QString>

#include <optional>

namespace kelmora::power_loss {

class CatalogueGradeFit : public GradeFitSource {
public:
    /// The record set on the first row matching "matname= '<grade>'", or
    /// nothing when the catalogue has no such row.
    static std::optional<CatalogueGradeFit> find(catalogue::Catalogue& catalogue,
                                                 const QString& grade);

    /// The fit of the row as it reads now.
    models::LossFit fit() const;
    /// The grade's flux density limit BsatLimit (field 29), T.
    double bsatLimitT() const;

    /// Rewrites the pair for fKHz (kept in memory with Persist::Later until
    /// store()), the record set staying on the grade; returns the fit then read.
    models::LossFit rewriteAndRead(double fKHz) override;
    /// One rewrite stored at once (a sine curve).
    models::LossFit rewriteNowAndRead(double fKHz);
    /// Stores the last pair kept in memory.
    void store();

private:
    CatalogueGradeFit(catalogue::Catalogue& catalogue, catalogue::RecordSet rows)
        : catalogue_(&catalogue), rows_(std::move(rows)) {}
    catalogue::Catalogue* catalogue_;
    catalogue::RecordSet rows_;
};

} // namespace kelmora::power_loss
