// Guards the date and time of print-outs: English month names whatever the
// locale, the 12-hour clock with AM/PM (midnight and noon), and that the
// time comes from the injected clock.
#include "common/numbers/date_time_text.h"

#include "recording_services.h"

#include <gtest/gtest.h>

#include <QLocale>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace date_time_text_test {

using namespace kelmora;

namespace {

TEST(DateTimeText, EnglishDateAndTwelveHourTime) {
    const struct {
        QDate date;
        QTime time;
        const char* dateText;
        const char* timeText;
    } cases[] = {
        {{2010, 3, 4}, {14, 5, 6}, "Mar 4 2010", "02:05:06 PM"},
        {{2010, 12, 31}, {0, 0, 0}, "Dec 31 2010", "12:00:00 AM"},
        {{2011, 1, 1}, {12, 0, 1}, "Jan 1 2011", "12:00:01 PM"},
        {{1999, 9, 15}, {11, 59, 59}, "Sep 15 1999", "11:59:59 AM"},
        {{2024, 5, 9}, {23, 7, 0}, "May 9 2024", "11:07:00 PM"},
    };
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& c : cases) {
        const QDateTime when(c.date, c.time);
        EXPECT_EQ(DateText(when).toStdString(), c.dateText);
        EXPECT_EQ(TimeText(when).toStdString(), c.timeText);
    }
    QLocale::setDefault(saved);
    EXPECT_TRUE(DateText(QDateTime()).isEmpty());
    EXPECT_TRUE(TimeText(QDateTime()).isEmpty());
}

TEST(DateTimeText, NowReadsTheInjectedClock) {
    test::ScopedRecordingServices s;
    EXPECT_EQ(DateText(Now()), "Mar 4 2010");
    EXPECT_EQ(TimeText(Now()), "02:05:06 PM");
}

} // namespace
} // namespace date_time_text_test
