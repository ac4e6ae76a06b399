/*
 * Reads and writes the settings file in the program folder through ProfileFile, and shows the user
 * a critical message when a read gives nothing or a write fails.
 */
#include "shell/ini_settings.h"

#include "common/codec/entry_file_error.h"
#include "common/platform/services.h"
#include "shell/app_state.h"
#include "shell/profile_file.h"

namespace kelmora::shell {

QString iniPath() {
    return appState().AppPath + QStringLiteral("Zuzaruza.ini");
}

QString StripNull(const QString& text) {
    // indexOf gives -1 when there is no NUL, and then the text is returned whole. A NUL at
    // position 0 gives "".
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

QString ReadIniSetting(int index) {
    const QString key = index == 0 ? QStringLiteral("EXE") : QStringLiteral("PDFDIR");
    const QString read = ProfileFile(iniPath()).value(QStringLiteral("ADOBEREADER"), key);
    if (!read.isEmpty()) {
        QString value = StripNull(read);
        // Only blanks are cut from the end, so a trailing tab stays part of the value.
        while (value.endsWith(QLatin1Char(' ')))
            value.chop(1);
        return value;
    }
    platform::showCritical(QStringLiteral("Zuzaruza.ini") +
                           QStringLiteral(" not found or corrupted"));
    return {};
}

bool writePdfDir(const QString& folder) {
    const bool written = ProfileFile(iniPath()).setValue(QStringLiteral("AdobeReader"),
                                                         QStringLiteral("PDFDIR"), folder);
    if (!written)
        platform::showCritical(codec::kSaveFailedMessage);
    return written;
}

} // namespace kelmora::shell
