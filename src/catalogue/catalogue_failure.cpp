/*
 * Reports a fatal catalogue error in a critical message box, then ends the program with the same
 * text.
 */
#include "catalogue/catalogue_failure.h"

#include "common/platform/services.h"

namespace kelmora::catalogue {

void failCatalogue(const QString& text) {
    platform::showCritical(text, QStringLiteral("Catalogue error"));
    platform::endProgram(text);
}

} // namespace kelmora::catalogue
