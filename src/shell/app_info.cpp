/*
 * Supplies this program's AppInfo and formats its version line, leading each non-negative version
 * number with a blank where a minus sign would stand.
 */
#include "shell/app_info.h"

#include "common/platform/services.h"

namespace kelmora::shell {

namespace {

QString signPositionNumber(int n) {
    // A negative number keeps its own minus: -2 gives "-2", while 3 gives " 3".
    return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n);
}

} // namespace

AppInfo programInfo() {
    return {platform::kProgramTitle, QStringLiteral("Orvantix"), KELMORA_VERSION_MAJOR,
            KELMORA_VERSION_MINOR, QStringLiteral("Release of March 2010")};
}

QString versionText(const AppInfo& info) {
    return info.title + QLatin1Char(' ') + signPositionNumber(info.majorVersion) +
           QLatin1Char('.') + signPositionNumber(info.minorVersion);
}

} // namespace kelmora::shell
