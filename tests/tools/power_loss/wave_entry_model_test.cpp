// Guards the waveform entry: the order of hand-overs and messages, the period
// and time checks (".5" accepted and "1e-1" refused as the first time, the
// messages with the box numbers), the end of the wave on the text "1" only,
// the wave ending at point 10, the locking of boxes, the preview lines, Reset
// and Cancel.
#include "qstring_printer.h"
#include "tools/power_loss/wave_entry_model.h"

#include "common/platform/services.h"
#include "recording_services.h"

#include <gtest/gtest.h>

namespace kelmora::power_loss {
namespace {

// One log of the hand-overs and the messages, in the order they came.
class Log : public WaveSink, public platform::MessageService {
public:
    double ReadBaclim() override { return 0.4; }
    void SetUserPeriodTime(double v) override { add("period", v); }
    void SetUserTime(int i, double v) override { add(QStringLiteral("t%1").arg(i), v); }
    void SetUserB(int i, double v) override { add(QStringLiteral("B%1").arg(i), v); }
    void SetTimeMax(int i) override { lines << QStringLiteral("TimeMax %1").arg(i); }
    void SetWaveCompleted() override { lines << QStringLiteral("completed"); }
    platform::Answer show(const platform::Message& m) override {
        lines << (m.icon == platform::Icon::Critical ? QStringLiteral("critical: ")
                                                     : QStringLiteral("message: ")) +
                     m.text;
        EXPECT_TRUE(m.title.isEmpty());
        return platform::Answer::Ok;
    }
    void add(const QString& what, double v) { lines << what + QStringLiteral(" = %1").arg(v); }
    QStringList lines;
};

class WaveEntryTest : public ::testing::Test {
protected:
    WaveEntryTest() {
        platform::services().messages = &log;
        entry.onEnded = [this] { log.lines << QStringLiteral("ended"); };
        entry.activate();
    }
    // Types a text into a box and presses Enter; returns the lines this added.
    QStringList type(WaveBox box, const char* text) {
        const qsizetype before = log.lines.size();
        entry.setText(box, QString::fromUtf8(text));
        entry.enter(box);
        return log.lines.mid(before);
    }
    // The period, point 0 and then (time, flux) pairs.
    void typeWave(std::initializer_list<std::pair<const char*, const char*>> points) {
        type(WaveBox::period(), "10");
        type(WaveBox::flux(0), "0");
        int k = 1;
        for (const auto& [t, b] : points) {
            type(WaveBox::time(k - 1), t);
            type(WaveBox::flux(k), b);
            ++k;
        }
    }
    kelmora::test::ScopedRecordingServices services;
    Log log;
    WaveEntryModel entry{log};
};

TEST_F(WaveEntryTest, StartsInThePeriodBox) {
    EXPECT_EQ(entry.periodUnit(), QStringLiteral("\u00B5s"));
    EXPECT_EQ(entry.focus(), WaveBox::period());
    EXPECT_TRUE(entry.isEnabled(WaveBox::period()));
    EXPECT_FALSE(entry.isEnabled(WaveBox::flux(0)));
    EXPECT_FALSE(entry.isEnabled(WaveBox::time(0)));
}

TEST_F(WaveEntryTest, ShortestWaveEndsAfterTheTimeOneInRowTwo) {
    typeWave({{".5", "200"}, {"1", "0"}});
    EXPECT_EQ(log.lines, (QStringList{"period = 10", "B0 = 0", "t1 = 0.5", "B1 = 200", "t2 = 1",
                                      "B2 = 0", "message: You have entered a complete cycle.",
                                      "TimeMax 2", "completed", "ended"}));
    EXPECT_TRUE(entry.ended());
}

TEST_F(WaveEntryTest, PeriodChecks) {
    EXPECT_EQ(type(WaveBox::period(), ""),
              QStringList{"critical: Please enter a value for the periodtime."});
    EXPECT_EQ(type(WaveBox::period(), "0.0009"),
              QStringList{"critical: The period time has to be greater than 0.001"});
    EXPECT_EQ(type(WaveBox::period(), "us"),
              QStringList{"critical: The period time has to be greater than 0.001"});
    EXPECT_EQ(entry.focus(), WaveBox::period());
    EXPECT_EQ(type(WaveBox::period(), "0.001"), QStringList{"period = 0.001"});
    // Point 0 comes next and the period is locked once it has the focus.
    EXPECT_EQ(entry.focus(), WaveBox::flux(0));
    EXPECT_TRUE(entry.isEnabled(WaveBox::flux(0)));
    EXPECT_FALSE(entry.isEnabled(WaveBox::period()));
}

TEST_F(WaveEntryTest, FirstTimeMustSortBeforeTheTextOne) {
    const QString refused =
        QStringLiteral("critical: please enter a value greater than zero, and less than one.");
    const std::pair<const char*, bool> cases[] = {
        {"1e-1", false}, {"1", false}, {"10", false}, {"0", false},
        {"-0.5", false}, {"", false},  {"2", false},  {".5", true},
    };
    typeWave({});
    for (const auto& [text, accepted] : cases) {
        const QStringList lines = type(WaveBox::time(0), text);
        if (accepted)
            EXPECT_EQ(lines, QStringList{"t1 = 0.5"}) << text;
        else
            EXPECT_EQ(lines, QStringList{refused}) << text;
    }
    EXPECT_EQ(entry.focus(), WaveBox::flux(1));
    EXPECT_FALSE(entry.isEnabled(WaveBox::time(0)));
}

TEST_F(WaveEntryTest, LaterTimesNameTheirBoxNumbers) {
    typeWave({{".1", "10"}, {".2", "20"}, {".3", "30"}});
    EXPECT_EQ(type(WaveBox::time(3), ".3"),
              QStringList{"critical: Time  3 has to be greater than time 2"});
    EXPECT_EQ(type(WaveBox::time(3), ".25"),
              QStringList{"critical: Time  3 has to be greater than time 2"});
    EXPECT_EQ(type(WaveBox::time(3), "1.01"),
              QStringList{"critical: Time  3 has to be less than 1"});
    EXPECT_EQ(type(WaveBox::time(3), "1"), QStringList{"t4 = 1"});
}

TEST_F(WaveEntryTest, WaveEndsAtPointTenWhateverItsTime) {
    typeWave({{".09", "1"},
              {".18", "2"},
              {".27", "3"},
              {".36", "4"},
              {".45", "5"},
              {".54", "6"},
              {".63", "7"},
              {".72", "8"},
              {".81", "9"},
              {".9", "10"}});
    EXPECT_EQ(log.lines.mid(log.lines.size() - 4),
              (QStringList{"B10 = 10", "TimeMax 10", "completed", "ended"}));
}

TEST_F(WaveEntryTest, TimeOneInRowTenStillTellsTheCompleteCycle) {
    typeWave({{".09", "1"},
              {".18", "2"},
              {".27", "3"},
              {".36", "4"},
              {".45", "5"},
              {".54", "6"},
              {".63", "7"},
              {".72", "8"},
              {".81", "9"},
              {"1", "10"}});
    EXPECT_EQ(log.lines.mid(log.lines.size() - 5),
              (QStringList{"B10 = 10", "TimeMax 10", "message: You have entered a complete cycle.",
                           "completed", "ended"}));
}

// "1.0" reads 1 but is not the text "1": the entry goes on to a row where no
// time can pass, and can then only be reset or cancelled.
TEST_F(WaveEntryTest, TheOnePointZeroTrap) {
    typeWave({{".5", "100"}, {"1.0", "0"}});
    EXPECT_FALSE(entry.ended());
    EXPECT_EQ(entry.focus(), WaveBox::time(2));
    EXPECT_EQ(type(WaveBox::time(2), "1"),
              QStringList{"critical: Time  2 has to be greater than time 1"});
    EXPECT_EQ(type(WaveBox::time(2), "1.5"),
              QStringList{"critical: Time  2 has to be less than 1"});
    entry.reset();
    EXPECT_EQ(entry.focus(), WaveBox::period());
    EXPECT_FALSE(entry.ended());
}

TEST_F(WaveEntryTest, FluxDensityChecks) {
    typeWave({});
    EXPECT_EQ(log.lines.last(), QStringLiteral("B0 = 0"));
    type(WaveBox::time(0), ".5");
    EXPECT_TRUE(type(WaveBox::flux(1), "").isEmpty());
    EXPECT_EQ(type(WaveBox::flux(1), "400.5"),
              QStringList{"critical: Please enter a value less than the saturation 400"});
    EXPECT_EQ(entry.focus(), WaveBox::flux(1));
    EXPECT_EQ(type(WaveBox::flux(1), "-500"), QStringList{"B1 = -500"});
    type(WaveBox::time(1), ".75");
    EXPECT_EQ(type(WaveBox::flux(2), "400"), QStringList{"B2 = 400"});
}

TEST_F(WaveEntryTest, BoxesLockAsTheEntryMovesOn) {
    typeWave({{".5", "100"}});
    // Only the time of point 2 is open now.
    EXPECT_TRUE(entry.isEnabled(WaveBox::time(1)));
    EXPECT_FALSE(entry.isEnabled(WaveBox::period()));
    EXPECT_FALSE(entry.isEnabled(WaveBox::flux(0)));
    EXPECT_FALSE(entry.isEnabled(WaveBox::time(0)));
    EXPECT_FALSE(entry.isEnabled(WaveBox::flux(1)));
    // Enter in a locked box does nothing.
    EXPECT_TRUE(type(WaveBox::flux(1), "50").isEmpty());
}

// Lines from (3360 + 3720 t_n, 2880 - B_n s) with s = 1200 / the largest magnitude.
TEST_F(WaveEntryTest, PreviewScalesTheLargestMagnitudeTo1200Twips) {
    typeWave({{".5", "200"}});
    const auto& p = entry.preview();
    EXPECT_TRUE(p[0].visible);
    EXPECT_EQ(p[0].line, QLineF(3360, 2880, 5220, 1680));
    EXPECT_FALSE(p[1].visible);
    type(WaveBox::time(1), ".75");
    type(WaveBox::flux(2), "-400"); // s = 3
    EXPECT_EQ(p[0].line, QLineF(3360, 2880, 5220, 2280));
    EXPECT_EQ(p[1].line, QLineF(5220, 2280, 6150, 4080));
    // Reset keeps the lines until the new entry draws over them.
    entry.reset();
    EXPECT_TRUE(p[1].visible);
    typeWave({{".5", "0"}}); // all 0: flat on the middle line
    EXPECT_EQ(p[0].line, QLineF(3360, 2880, 5220, 2880));
    EXPECT_EQ(p[1].line, QLineF(5220, 2280, 6150, 4080));
}

TEST_F(WaveEntryTest, ResetStartsAgainAndCancelEndsWithoutTheWave) {
    typeWave({{".5", "100"}});
    entry.reset();
    EXPECT_TRUE(entry.text(WaveBox::period()).isEmpty());
    EXPECT_TRUE(entry.text(WaveBox::time(0)).isEmpty());
    EXPECT_TRUE(entry.text(WaveBox::flux(1)).isEmpty());
    EXPECT_TRUE(entry.isEnabled(WaveBox::period()));
    EXPECT_FALSE(entry.isEnabled(WaveBox::time(1)));
    EXPECT_EQ(entry.focus(), WaveBox::period());
    log.lines.clear();
    entry.cancel();
    entry.cancel();
    EXPECT_EQ(log.lines, QStringList{"ended"});
}

} // namespace
} // namespace kelmora::power_loss
