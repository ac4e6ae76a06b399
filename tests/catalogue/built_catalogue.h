#pragma once
// The catalogue the build placed in the program folder, opened once for the
// data tests with the program's full layout check.

#include <memory>

#include <QString>

#include "catalogue/catalogue.h"

namespace kelmora::test {

/// The program folder of this build (ends without "/").
QString programDir();
/// The built catalogue; fails the test run when it cannot be opened.
std::shared_ptr<catalogue::Catalogue> builtCatalogue();

} // namespace kelmora::test
