#pragma once
// Dates and times of print-outs, in English whatever the system's language.

#include <QDateTime>
#include <QString>

namespace kelmora {

/// "mmm d yyyy": the month's English three-letter name, the day without a
/// leading zero, the four-digit year ("Mar 4 2010").
QString DateText(const QDateTime& when);

/// "hh:mm:ss AMPM": the hour on the 12-hour clock with two digits, "AM" or
/// "PM" after a blank ("02:05:06 PM"; midnight is "12:00:00 AM", noon
/// "12:00:00 PM").
QString TimeText(const QDateTime& when);

/// The current time from the installed clock service (a fixed clock in
/// tests); the system clock when none is installed.
QDateTime Now();

// An invalid date or time gives an empty text.

} // namespace kelmora
