#include "tools/core_selection/catalogue_search_source.h"

#include "catalogue/records.h"
#include "models/update_fit_exponents.h"

namespace kelmora::coresel {

namespace {
// The fields both size layouts share.
template <typename Record> CoreRow sharedFields(const Record& r) {
    CoreRow c;
    c.shapeCode = r.shapeCode;
    c.size = r.size;
    c.leMm = r.le;
    c.aeMm2 = r.ae;
    c.aminMm2 = r.amin;
    c.veffMm3 = r.veff;
    c.gradeList = r.gradeList;
    c.datasheetFile = r.datasheetFile;
    return c;
}
} // namespace

CoreRow ReadCoreRow(const catalogue::RecordSet& rows) {
    if (rows.field(0).toText() == kRingShapeCode) {
        const catalogue::RingSizeRecord r = catalogue::readRingSize(rows);
        CoreRow c = sharedFields(r);
        c.outerDiameterMm = r.outerDiameter;
        c.innerDiameterMm = r.innerDiameter;
        c.heightMm = r.height;
        return c;
    }
    const catalogue::CoreSizeRecord r = catalogue::readCoreSize(rows);
    CoreRow c = sharedFields(r);
    c.bcfMm = r.bcf;
    c.hwMm = r.hw;
    c.lavMm = r.lav;
    return c;
}

GradeRow ReadGradeRow(const catalogue::RecordSet& rows) {
    const catalogue::MaterialRecord m = catalogue::readMaterial(rows);
    return {m.matname, m.matType, models::LossFitOf(m)};
}

CatalogueSearchSource::CatalogueSearchSource(catalogue::Catalogue& catalogue,
                                             catalogue::Persist persist)
    : catalogue_(catalogue), persist_(persist) {
    catalogue::RecordSet materials = catalogue_.openTable(catalogue::kMaterials);
    for (materials.moveFirst(); !materials.eof(); materials.moveNext()) {
        grades_.push_back(ReadGradeRow(materials));
        if (rewrittenRow_ < 0 && grades_.back().name == models::kFrequencyDependentGrade)
            rewrittenRow_ = static_cast<int>(grades_.size()) - 1;
    }
}

std::vector<CoreRow> CatalogueSearchSource::sizeRows(std::string_view table) {
    std::vector<CoreRow> out;
    catalogue::RecordSet rows = catalogue_.openTable(table);
    out.reserve(static_cast<std::size_t>(rows.recordCount()));
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        out.push_back(ReadCoreRow(rows));
    return out;
}

const GradeRow* CatalogueSearchSource::findGrade(std::string_view name) {
    for (const GradeRow& g : grades_)
        if (g.name == name)
            return &g;
    return nullptr;
}

void CatalogueSearchSource::rewriteFitExponents(const models::FitExponents& exponents) {
    if (rewrittenRow_ < 0)
        return;
    const auto status = catalogue_.updateFitExponents(exponents.x, exponents.y, persist_);
    if (status != catalogue::RewriteStatus::NotFinite)
        models::ApplyFitExponents(grades_[static_cast<std::size_t>(rewrittenRow_)].fit, exponents);
}

} // namespace kelmora::coresel
