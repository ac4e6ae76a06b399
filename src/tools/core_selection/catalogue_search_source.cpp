/*
 * Reads catalogue rows into CoreRow and GradeRow, and serves them to the core search. The
 * constructor reads every materials row once into grades_, noting the first row whose name is the
 * frequency-dependent grade. forEachSize reads each size row into the one reused row_ and passes
 * it to the visitor. findGrade looks only in that cached list. rewriteFitExponents stores the pair
 * in the catalogue (except in a dry run) and then in the cached copy, so both keep the same pair.
 */
#include "tools/core_selection/catalogue_search_source.h"

#include <cmath>

#include "catalogue/records.h"
#include "models/update_fit_exponents.h"

namespace kelmora::coresel {

namespace {

// A text field into `to` without a new allocation once `to` has the room.
void assignText(std::string& to, const catalogue::Value& value, bool trim) {
    if (!value.isText()) {
        to = trim ? value.toTrimmedText() : value.toText();
        return;
    }
    std::string_view text = value.textView();
    // Trims spaces only: "  E 42 " becomes "E 42", and a field of spaces alone becomes empty.
    if (trim) {
        const std::size_t first = text.find_first_not_of(' ');
        text = first == std::string_view::npos
                   ? std::string_view{}
                   : text.substr(first, text.find_last_not_of(' ') - first + 1);
    }
    to.assign(text);
}

double real(const catalogue::RecordSet& rows, int position) {
    return rows.field(position).toReal();
}

} // namespace

// The positions of catalogue::readCoreSize and readRingSize, read straight
// into the row, each field once.
void ReadCoreRow(const catalogue::RecordSet& rows, CoreRow& c) {
    assignText(c.shapeCode, rows.field(0), false);
    assignText(c.size, rows.field(1), true);
    c.leMm = real(rows, 2);
    c.aeMm2 = real(rows, 3);
    c.aminMm2 = real(rows, 4);
    c.veffMm3 = real(rows, 5);
    // The two-part dimensions are zeroed because row_ is reused, so a ring read after a two-part
    // core keeps none of its values. Field 9 is not read in the ring layout.
    if (c.isRing()) {
        c.bcfMm = c.hwMm = c.lavMm = 0;
        c.outerDiameterMm = real(rows, 6);
        c.innerDiameterMm = real(rows, 7);
        c.heightMm = real(rows, 8);
        assignText(c.gradeList, rows.field(10), false);
        assignText(c.datasheetFile, rows.field(11), false);
        return;
    }
    // Same reason in reverse: ring dimensions from an earlier row must not survive.
    c.outerDiameterMm = c.innerDiameterMm = c.heightMm = 0;
    c.bcfMm = real(rows, 10);
    c.hwMm = real(rows, 11);
    c.lavMm = real(rows, 12);
    assignText(c.gradeList, rows.field(13), false);
    assignText(c.datasheetFile, rows.field(14), false);
}

CoreRow ReadCoreRow(const catalogue::RecordSet& rows) {
    CoreRow c;
    ReadCoreRow(rows, c);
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
        // The `< 0` test keeps the first matching row, so a later duplicate name is never
        // rewritten.
        if (rewrittenRow_ < 0 && grades_.back().name == models::kFrequencyDependentGrade)
            rewrittenRow_ = static_cast<int>(grades_.size()) - 1;
    }
}

CatalogueSearchSource::CatalogueSearchSource(catalogue::Catalogue& catalogue, DryRun)
    : CatalogueSearchSource(catalogue, catalogue::Persist::Later) {
    // With writes_ false, rewriteFitExponents checks finiteness itself instead of asking the
    // catalogue.
    writes_ = false;
}

void CatalogueSearchSource::forEachSize(std::string_view table, const SizeVisitor& visit) {
    catalogue::RecordSet rows = catalogue_.openTable(table);
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        ReadCoreRow(rows, row_);
        // The visitor sees row_, which the next row overwrites; a visitor that keeps a row must
        // copy it.
        visit(row_);
    }
}

const GradeRow* CatalogueSearchSource::findGrade(std::string_view name) {
    // The returned pointer stays valid because grades_ only grows in the constructor.
    for (const GradeRow& g : grades_)
        if (g.name == name)
            return &g;
    return nullptr;
}

void CatalogueSearchSource::rewriteFitExponents(const models::FitExponents& exponents) {
    if (rewrittenRow_ < 0)
        return;
    // The catalogue keeps its pair when the new one is not finite; so does the copy.
    const bool taken = writes_
                           ? catalogue_.updateFitExponents(exponents.x, exponents.y, persist_) !=
                                 catalogue::RewriteStatus::NotFinite
                           : std::isfinite(exponents.x) && std::isfinite(exponents.y);
    // The copy changes only when the pair was taken, matching what the catalogue kept.
    if (taken)
        models::ApplyFitExponents(grades_[static_cast<std::size_t>(rewrittenRow_)].fit, exponents);
}

} // namespace kelmora::coresel
