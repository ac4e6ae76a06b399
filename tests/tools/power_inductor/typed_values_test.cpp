// Guards what leaving a box makes of a typed value: a value that passes its
// limits, also one at or just beside a limit that is compared in 32 bits, is
// used as typed to the precision the design holds it in (a gap of 6.3 µm stays
// 6.3e-6 m, not the 32-bit minimum 6.300000222836388e-6 m), its box keeps the
// text, and Save then Open gives the same value back; a typed value with an
// infinite intermediate that no limit of its box takes is the numeric error
// "Calculation error" and leaves the design as it was.
#include "common/platform/guard.h"
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "tools/power_inductor/bh_log_record.h"
#include "tools/power_inductor/power_inductor_state.h"

#include <gtest/gtest.h>

#include <functional>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace typed_values_test {

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

const QString kHeader = QStringLiteral("Power inductor properties").leftJustified(40);

class TypedValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue::installShared(power_inductor::test::OpenFixtureCatalogue(dir));
    }
    void TearDown() override { catalogue::installShared(nullptr); }

    std::string shown() const { return services.messages.texts().join(" | ").toStdString(); }

    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
};

using Prepare = std::function<void(PowerInductorState&)>;

const Prepare kCatalogue = [](PowerInductorState&) {};
const Prepare kGapEnabled = [](PowerInductorState& s) { s.clickEnableGap(true); };
const Prepare kUserMue = [](PowerInductorState& s) { s.chooseCoreSource(CoreSource::UserDefined); };
const Prepare kUserAL = [](PowerInductorState& s) {
    s.clickFixInductance(true);
    s.chooseCoreSource(CoreSource::UserDefined);
};

// E1: le 24.02 mm, Ae 40 mm², Amin 39 mm², leg 10.02 mm, µe max 1957.85.
TEST_F(TypedValuesTest, AValueThatPassesItsLimitsIsUsedAsTyped) {
    const struct {
        const char* name;
        Prepare prepare;
        Box box;
        const char* typed;
    } cases[] = {
        {"gap at the minimum", kGapEnabled, Box::Lg, "6.3"},
        {"gap below the minimum, equal to it in 32 bits", kGapEnabled, Box::Lg, "6.299999999"},
        {"gap just above the minimum", kGapEnabled, Box::Lg, "6.30000001"},
        {"gap of many digits", kGapEnabled, Box::Lg, "25.123456789"},
        {"gap at the leg length", kGapEnabled, Box::Lg, "10020"},
        {"gap beyond the leg, equal to it in 32 bits", kGapEnabled, Box::Lg, "10020.0001"},
        {"µe at 5", kCatalogue, Box::Mue, "5"},
        {"µe below 5, equal to it in 32 bits", kCatalogue, Box::Mue, "4.9999999"},
        {"µe of many digits", kCatalogue, Box::Mue, "978.123456"},
        {"AL of many digits", kCatalogue, Box::Al, "1000.04321"},
        {"length of many digits", kUserAL, Box::Leff, "24.0123456"},
        {"area at Ae", kUserMue, Box::Amin, "40"},
        {"area of many digits", kUserMue, Box::Aeff, "40.0123456"},
        {"leg length of many digits", kUserMue, Box::Lleg, "10.0123456"},
    };
    for (const auto& c : cases) {
        PowerInductorState s;
        s.load();
        c.prepare(s);
        services.messages.clear();
        s.typeBoxText(c.box, QString::fromUtf8(c.typed));
        s.leaveBox(c.box);
        EXPECT_EQ(shown(), "") << c.name;
        const double typed = heldValue(c.box, readBox(c.box, QString::fromUtf8(c.typed)).value);
        EXPECT_EQ(s.boxValue(c.box), typed) << c.name;
        EXPECT_EQ(s.boxText(c.box).toStdString(), c.typed) << c.name << ": not rewritten";
        EXPECT_LE(s.design().effPerm, s.design().effPermMax) << c.name;
        EXPECT_TRUE(s.design().hasCurve) << c.name;

        // Reopening the same text keeps the same value.
        PowerInductorState reopened;
        reopened.load();
        reopened.restore(DecodeBHLogRecord(EncodeBHLogRecord(s.entries(), kHeader)));
        EXPECT_EQ(shown(), "") << c.name << ", reopened";
        EXPECT_EQ(reopened.boxValue(c.box), typed) << c.name << ", reopened";
        EXPECT_EQ(reopened.boxText(c.box).toStdString(), c.typed) << c.name << ", reopened";
    }
}

TEST_F(TypedValuesTest, TypedGapOfTheMinimumIsSixPointThreeMicrometres) {
    PowerInductorState s;
    s.load();
    kGapEnabled(s);
    s.typeBoxText(Box::Lg, QStringLiteral("6.3"));
    s.leaveBox(Box::Lg);
    EXPECT_EQ(s.design().gapLength, 6.3 * 1e-6);
    EXPECT_NE(s.design().gapLength, static_cast<double>(minGap()));
}

// A length of 1e41 mm with AL held needs µe = AL·le/(Ae·µ0), beyond every
// 32-bit real; a leg of 1e42 mm is itself beyond a 32-bit real. (An AL whose
// µe no 32-bit real holds asks its own question instead.)
TEST_F(TypedValuesTest, AnInfiniteIntermediateIsACalculationError) {
    const struct {
        const char* name;
        Prepare prepare;
        Box box;
        const char* typed;
    } cases[] = {
        {"length whose µe overflows with AL held", kUserAL, Box::Leff, "1e41"},
        {"leg length beyond a 32-bit real", kUserMue, Box::Lleg, "1e42"},
    };
    for (const auto& c : cases) {
        PowerInductorState s;
        s.load();
        c.prepare(s);
        const QByteArray before = EncodeBHLogRecord(s.entries(), kHeader);
        const Design d = s.design();
        services.messages.clear();
        s.typeBoxText(c.box, QString::fromUtf8(c.typed));
        s.leaveBox(c.box);
        ASSERT_EQ(services.messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(services.messages.shown[0].text, platform::kCalculationError) << c.name;
        EXPECT_EQ(services.messages.shown[0].title, platform::kCalculationErrorTitle) << c.name;
        EXPECT_EQ(services.messages.shown[0].icon, platform::Icon::Critical) << c.name;
        EXPECT_EQ(EncodeBHLogRecord(s.entries(), kHeader), before) << c.name << ": boxes kept";
        EXPECT_EQ(s.design().effPerm, d.effPerm) << c.name;
        EXPECT_EQ(s.design().indFactor, d.indFactor) << c.name;
        EXPECT_EQ(s.design().gapLength, d.gapLength) << c.name;
        EXPECT_EQ(s.design().dims.effLength, d.dims.effLength) << c.name;
        EXPECT_EQ(s.design().dims.legLength, d.dims.legLength) << c.name;
        EXPECT_TRUE(s.design().hasCurve) << c.name;
    }
}

} // namespace
} // namespace typed_values_test
