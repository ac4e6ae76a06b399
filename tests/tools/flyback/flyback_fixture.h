#pragma once
// A small catalogue for the flyback design's tests: the grades MK25, SK61
// (not a power grade), HK41, MK21 and MK22 with their published fits, the
// sizes "E20/10/6" (E cores) and "ETD29/16/10", "ETD34/17/11" (ETD cores; the
// other families' size tables are there, empty),
// and a wire list whose text order differs from its numeric order.

#include "catalogue/catalogue.h"

#include <QTemporaryDir>

#include <memory>

namespace kelmora::flyback::test {

/// Writes the fixture into dir and opens it (installed as the shared
/// catalogue by ScopedFixtureCatalogue).
std::shared_ptr<catalogue::Catalogue> OpenFixtureCatalogue(const QTemporaryDir& dir);

/// Installs the fixture as the shared catalogue for its lifetime.
class ScopedFixtureCatalogue {
public:
    ScopedFixtureCatalogue();
    ~ScopedFixtureCatalogue();
    catalogue::Catalogue& catalogue() { return *catalogue_; }
    const QTemporaryDir& dir() const { return dir_; }
    /// The HK41 fit exponents x and y as the file holds them now.
    std::pair<double, double> storedHk41Exponents() const;

private:
    QTemporaryDir dir_;
    std::shared_ptr<catalogue::Catalogue> catalogue_;
};

/// One fixture catalogue for a whole test program (writing the file is the
/// slow part), removed when the tests have run.
ScopedFixtureCatalogue& sharedFixture();

} // namespace kelmora::flyback::test
