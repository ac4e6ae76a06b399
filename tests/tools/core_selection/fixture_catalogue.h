#pragma once
// A small catalogue for the core selection's tests: a few grades (a power
// grade, one whose type differs in case, one without a band at 100 kHz, HK41)
// and three size tables (E, ETD, Ring) with the skips the search must make.

#include "catalogue/catalogue.h"

#include <QTemporaryDir>

#include <memory>

namespace kelmora::coresel::test {

/// The SQL that builds the fixture (all tables of the program's layout that
/// the core selection reads: Materials, "E cores", "ETD cores", "Ring cores").
QString FixtureSql();

/// Writes the fixture into dir and opens it.
std::shared_ptr<catalogue::Catalogue> OpenFixtureCatalogue(const QTemporaryDir& dir);

} // namespace kelmora::coresel::test
