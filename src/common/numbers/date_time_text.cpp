/*
 * Formats dates and times for print-outs with fixed English month names and a 12-hour clock, and
 * returns an empty text for an invalid date or time. Now reads the platform clock service when one
 * is installed and the system clock otherwise.
 */
#include "date_time_text.h"

#include "common/platform/services.h"

#include <array>

namespace kelmora {

namespace {

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString DateText(const QDateTime& when) {
    // Spelled out here rather than taken from a locale, so that no system
    // setting can change a print-out.
    static const std::array<const char*, 12> months = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate date = when.date();
    if (!date.isValid())
        return {};
    // A valid date has a month from 1 to 12, so the index stays within months; the year is padded,
    // so 987 gives "0987".
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(months[static_cast<std::size_t>(date.month() - 1)]))
        .arg(date.day())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString TimeText(const QDateTime& when) {
    const QTime time = when.time();
    if (!time.isValid())
        return {};
    // Hour 0 gives 12 AM, 12 gives 12 PM, and 13 gives "01" PM.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(twoDigits(hour12), twoDigits(time.minute()), twoDigits(time.second()),
             time.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QDateTime Now() {
    // The service is looked up on each call, so a clock installed later takes effect at once.
    if (const platform::Clock* clock = platform::services().clock)
        return clock->now();
    return QDateTime::currentDateTime();
}

} // namespace kelmora
