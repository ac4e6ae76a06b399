#pragma once
// The core search's source over the shared catalogue: size tables read by
// position (a row whose code is "TOROID" by the ring layout), the materials
// read once per search, the HK41 rewrite stored through the catalogue.

#include "catalogue/catalogue.h"
#include "tools/core_selection/core_search.h"

namespace kelmora::coresel {

/// A size row of the current record-set position, in the layout its code says.
CoreRow ReadCoreRow(const catalogue::RecordSet& rows);
/// The same into `row`, reusing the room its texts already have.
void ReadCoreRow(const catalogue::RecordSet& rows, CoreRow& row);
/// A materials row of the current record-set position.
GradeRow ReadGradeRow(const catalogue::RecordSet& rows);

class CatalogueSearchSource : public CoreSearchSource {
public:
    /// persist: Now for a search (one store per family), Later for a loop
    /// whose caller stores the last pair itself.
    explicit CatalogueSearchSource(catalogue::Catalogue& catalogue,
                                   catalogue::Persist persist = catalogue::Persist::Now);
    /// A source for a dry run: the HK41 rewrite changes this source's copy
    /// of the grade only, never the catalogue.
    struct DryRun {};
    CatalogueSearchSource(catalogue::Catalogue& catalogue, DryRun);

    void forEachSize(std::string_view table, const SizeVisitor& visit) override;
    const GradeRow* findGrade(std::string_view name) override;
    void rewriteFitExponents(const models::FitExponents& exponents) override;

private:
    catalogue::Catalogue& catalogue_;
    catalogue::Persist persist_;
    bool writes_ = true;
    std::vector<GradeRow> grades_;
    CoreRow row_;           ///< the row lent to the visitor, reused from row to row
    int rewrittenRow_ = -1; ///< the first HK41 row, -1 when the catalogue has none
};

} // namespace kelmora::coresel
