/*
 * Opens the catalogue in the program folder with the program's layout, read-only, under recording
 * services, and caches it for every later caller.
 */
#include "built_catalogue.h"

#include <gtest/gtest.h>

#include "recording_services.h"

namespace kelmora::test {

QString programDir() {
    return QStringLiteral(KELMORA_PROGRAM_DIR);
}

std::shared_ptr<catalogue::Catalogue> builtCatalogue() {
    // Kept to the end of the process (closing it after Qt's statics are gone would crash).
    static auto* kept = new std::shared_ptr<catalogue::Catalogue>();
    std::shared_ptr<catalogue::Catalogue>& opened = *kept;
    // An open that threw leaves the pointer empty, so the next call tries again.
    if (!opened) {
        ScopedRecordingServices services;
        try {
            opened =
                catalogue::Catalogue::open(programDir() + QStringLiteral("/Zuzaruza.db"),
                                           catalogue::programLayout(), catalogue::Access::ReadOnly);
        } catch (const platform::ProgramEnded& ended) {
            ADD_FAILURE() << "the built catalogue fails its layout check: "
                          << ended.reason.toStdString();
            throw;
        }
        // A catalogue that opens but shows any message still fails the test.
        EXPECT_TRUE(services.messages.shown.empty());
    }
    return opened;
}

} // namespace kelmora::test
