#pragma once
// The loss model's link to the catalogue: a grade's loss fit read from its
// materials record, and the HK41 exponent rewrite stored through the
// catalogue's one shared connection.

#include "catalogue/catalogue.h"
#include "catalogue/records.h"
#include "models/fit_exponents.h"
#include "models/loss_band.h"

namespace kelmora::models {

/// The loss fit of a materials record (fields 7 to 29).
LossFit LossFitOf(const catalogue::MaterialRecord& record);

/// Rewrites the HK41 pair for a frequency in kHz. Persist::Later keeps the
/// pair in memory for a loop that rewrites many times in a row; the caller
/// stores the last pair with catalogue.storeFitExponents(). A catalogue
/// without an HK41 row has nothing to rewrite and is left alone.
///
/// `current`: a materials record set the caller reads its grade from. It
/// ends on the row it stood on (its position is remembered and restored), and
/// reads the new pair when that row is HK41's, so a caller positioned on its
/// grade reads the fit of the frequency just written.
catalogue::RewriteStatus UpdateFitExponents(catalogue::Catalogue& catalogue, double fKHz,
                                            catalogue::Persist persist = catalogue::Persist::Now,
                                            catalogue::RecordSet* current = nullptr);

/// Whether the catalogue holds a materials row of the frequency-dependent grade.
bool HasFrequencyDependentGrade(const catalogue::Catalogue& catalogue);

} // namespace kelmora::models
