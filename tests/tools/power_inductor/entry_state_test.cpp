// Guards the power inductor design put back from its entry file: saving what
// was reopened gives the same bytes, a user-defined core reopens with its own
// dimensions (not the catalogue size's), a typed gap and a stored curve come
// back as saved, the stored values stand empty rather than stale, a file
// saved before the window's first result opens as it was, a box that follows
// from the saved input is worked out again rather than refused, a file
// that does not fit the catalogue's lists changes nothing, and what the
// window writes after a typing left unchecked, a held AL beyond every real or
// a chain without values opens again.
#include "catalogue/layout.h"
#include "common/codec/entry_file_error.h"
#include "common/platform/guard.h"
#include "fixture.h"
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "tools/power_inductor/bh_log_record.h"
#include "tools/power_inductor/limit_messages.h"
#include "tools/power_inductor/power_inductor_state.h"

#include <gtest/gtest.h>

#include <functional>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace entry_state_test {

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

const QString kHeader = QStringLiteral("Power inductor properties               ");

class EntryStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue::installShared(power_inductor::test::OpenFixtureCatalogue(dir));
        saved.load();
        reopened.load();
    }
    void TearDown() override { catalogue::installShared(nullptr); }

    static void leave(PowerInductorState& s, Box box, const char* text) {
        s.typeBoxText(box, QString::fromUtf8(text));
        s.leaveBox(box);
    }
    QByteArray record(const PowerInductorState& s) const {
        return EncodeBHLogRecord(s.entries(), kHeader);
    }
    /// Reopens what `saved` holds into `reopened` and checks that saving it again gives
    /// the same bytes.
    void reopen() {
        const QByteArray bytes = record(saved);
        services.messages.clear();
        const int before = reopened.calculations();
        reopened.restore(DecodeBHLogRecord(bytes));
        EXPECT_EQ(reopened.calculations() - before, 1) << "the chain runs once";
        EXPECT_EQ(record(reopened), bytes) << "Open, then Save, gives the same file";
    }

    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
    PowerInductorState saved, reopened;
};

void expectSameDesign(const Design& a, const Design& b) {
    EXPECT_EQ(a.dims.effLength, b.dims.effLength);
    EXPECT_EQ(a.dims.effArea, b.dims.effArea);
    EXPECT_EQ(a.dims.minArea, b.dims.minArea);
    EXPECT_EQ(a.dims.legLength, b.dims.legLength);
    EXPECT_EQ(a.initialPerm, b.initialPerm);
    EXPECT_NEAR(a.effPerm, b.effPerm, 1e-4 * a.effPerm);
    EXPECT_NEAR(a.gapLength, b.gapLength, 1e-4 * a.gapLength);
    EXPECT_TRUE(b.hasCurve);
}

TEST_F(EntryStateTest, CatalogueDesignReopensAsSaved) {
    saved.clickShape(1); // Planar E, PE1
    saved.clickGrade(1); // MK23
    saved.chooseTemperature(Temperature::C100);
    saved.clickTab(3);
    reopen();
    EXPECT_EQ(reopened.shapes().current, 1);
    EXPECT_EQ(reopened.grades().currentText(), QStringLiteral("MK23"));
    EXPECT_EQ(reopened.bhKey(), QStringLiteral("100_MK23"));
    EXPECT_EQ(reopened.currentTab(), 3);
    EXPECT_EQ(reopened.chart(3).current.size(), 249u);
    expectSameDesign(saved.design(), reopened.design());
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(EntryStateTest, UserDefinedCoreReopensWithItsOwnDimensions) {
    saved.chooseCoreSource(CoreSource::UserDefined);
    leave(saved, Box::Leff, "30.005");
    leave(saved, Box::Aeff, "55");
    leave(saved, Box::Amin, "50");
    leave(saved, Box::Lleg, "12");
    saved.clickFixInductance(true);
    leave(saved, Box::Mue, "700");
    ASSERT_TRUE(services.messages.shown.empty())
        << services.messages.texts().join("|").toStdString();
    reopen();
    EXPECT_TRUE(reopened.userDefined());
    EXPECT_EQ(reopened.boxText(Box::Leff), QStringLiteral("30.005"));
    EXPECT_EQ(reopened.design().dims.effLength, static_cast<float>(0.030005));
    EXPECT_FALSE(reopened.fixPermeability());
    expectSameDesign(saved.design(), reopened.design());
    EXPECT_EQ(reopened.design().curves.curveMu, saved.design().curves.curveMu)
        << "the typed µe comes back exactly";
}

TEST_F(EntryStateTest, TypedGapReopensAsTyped) {
    saved.clickEnableGap(true);
    leave(saved, Box::Lg, "25.04");
    reopen();
    EXPECT_EQ(reopened.boxText(Box::Lg), QStringLiteral("25.04"));
    EXPECT_EQ(reopened.design().gapLength, saved.design().gapLength);
    EXPECT_EQ(reopened.design().effPerm, saved.design().effPerm);
}

// A box typed in and not left, whose focus-out never came (a key sent to a
// window that was not active, a message box that took the focus), is checked
// when another box is left. "x0.1" typed into the effective area stood
// unchecked once the minimum area was left, and the file then saved held it
// and was refused on Open. It reads 0 and asks M4: Cancel keeps 40 mm²; OK
// takes 1 mm², and the minimum area of 39 mm², left, then asks M7 and becomes
// 1 mm². Saved, the design opens again as it was.
TEST_F(EntryStateTest, TypingNotLeftIsCheckedWhenAnotherBoxIsLeft) {
    const struct {
        platform::Answer answer;
        QStringList messages;
        const char* areas; ///< the effective and the minimum area afterwards
    } cases[] = {
        {platform::Answer::Cancel, {limitMessage(4)}, "40 39"},
        {platform::Answer::Ok, {limitMessage(4), limitMessage(7)}, "1 1"},
    };
    for (const auto& c : cases) {
        saved = PowerInductorState();
        saved.load();
        saved.chooseCoreSource(CoreSource::UserDefined);
        services.messages.clear();
        services.messages.script = {c.answer};
        saved.typeBoxText(Box::Aeff, QStringLiteral("x0.1"));
        saved.leaveBox(Box::Amin);
        EXPECT_EQ(services.messages.texts().join(" | ").toStdString(),
                  c.messages.join(" | ").toStdString());
        EXPECT_FALSE(saved.typingBox()) << c.areas;
        EXPECT_EQ(
            (saved.boxText(Box::Aeff) + QLatin1Char(' ') + saved.boxText(Box::Amin)).toStdString(),
            c.areas);
        EXPECT_NO_THROW(reopen()) << c.areas;
        EXPECT_TRUE(services.messages.shown.empty()) << c.areas;
        for (int b = 0; b < kBoxCount; ++b)
            EXPECT_EQ(reopened.boxText(static_cast<Box>(b)).toStdString(),
                      saved.boxText(static_cast<Box>(b)).toStdString())
                << c.areas << ": " << boxName(static_cast<Box>(b)).toStdString();
    }
}

// A held AL carried over to a core on which it asks for a µe beyond every
// 32-bit real is beyond the maximum, as the AL box's own check counts it: the
// chain sets µe to its maximum with its message, as for any held AL beyond
// it, instead of "Calculation error" and no curve, and the file saved so opens
// again. AL 1.25e34 H comes of a user-defined core of 1e44 mm² (µe 2.4 at the
// 10.02 mm leg); on E1 it would need µe = AL·le/(Ae·µ0) = 6e42.
TEST_F(EntryStateTest, HeldALBeyondEveryRealIsSetToTheMaximum) {
    saved.chooseCoreSource(CoreSource::UserDefined);
    saved.clickFixInductance(true);
    leave(saved, Box::Aeff, "1e44");
    saved.clickFixPermeability(true);
    leave(saved, Box::Amin, "1e44");
    leave(saved, Box::Al, "1e39");
    saved.clickFixInductance(true);
    services.messages.clear();
    EXPECT_GT(saved.design().indFactor, 1e34f);
    saved.chooseCoreSource(CoreSource::Catalogue);
    EXPECT_EQ(services.messages.texts().join(" | ").toStdString(),
              permeabilityMaximumMessage().toStdString());
    EXPECT_TRUE(saved.design().hasCurve);
    EXPECT_EQ(saved.design().effPerm, saved.design().effPermMax);
    EXPECT_NO_THROW(reopen());
    EXPECT_TRUE(services.messages.shown.empty());
}

// A grade whose chain finds no value (MK21 at 100 °C on E4, whose area is 0)
// leaves the table of the grade before in the design. A box left afterwards
// worked the design out with that table's µi (4100, MK21's at 25 °C; it has
// 5125 at 100 °C) and drew no curve, and the file saved so opened with
// another µi. Once a typed area gives the chosen grade values, its chain runs.
TEST_F(EntryStateTest, TypedAreaGivesTheChosenGradeItsChain) {
    saved.clickSize(static_cast<int>(saved.sizes().items.indexOf("E4")));
    saved.chooseTemperature(Temperature::C100);
    saved.chooseCoreSource(CoreSource::UserDefined);
    ASSERT_FALSE(saved.design().hasCurve);
    ASSERT_EQ(saved.bhKey(), QStringLiteral("100_MK21"));
    EXPECT_EQ(saved.boxText(Box::Mui), QStringLiteral("4100"));
    services.messages.clear();
    const int calculations = saved.calculations();
    leave(saved, Box::Aeff, "40");
    EXPECT_TRUE(services.messages.shown.empty())
        << services.messages.texts().join(" | ").toStdString();
    EXPECT_EQ(saved.boxText(Box::Mui).toStdString(), "5125");
    EXPECT_TRUE(saved.design().hasCurve);
    EXPECT_EQ(saved.calculations(), calculations + 1);
    EXPECT_NO_THROW(reopen());
    for (int b = 0; b < kBoxCount; ++b)
        EXPECT_EQ(reopened.boxText(static_cast<Box>(b)).toStdString(),
                  saved.boxText(static_cast<Box>(b)).toStdString())
            << boxName(static_cast<Box>(b)).toStdString();
}

TEST_F(EntryStateTest, StoredCurveReopensWithItsTitlesAndEmptyValues) {
    saved.clickStore();
    saved.clickGrade(1);
    reopened.clickSize(4);
    reopened.clickStore(); // the window that opens the file shows another stored graph
    reopen();
    EXPECT_EQ(reopened.storedCurve(), saved.storedCurve());
    EXPECT_EQ(reopened.chart(0).stored.size(), 1002u);
    for (std::size_t k = 0; k < 12; ++k) {
        EXPECT_EQ(reopened.storedParameters().captions[k], storedCaption(static_cast<int>(k)));
        EXPECT_TRUE(reopened.storedParameters().values[k].isEmpty()) << "no stale value " << k;
    }
}

TEST_F(EntryStateTest, FileWithoutStoredCurveClearsTheShownOne) {
    reopened.clickStore();
    reopen();
    EXPECT_FALSE(reopened.storedCurve().stored);
    EXPECT_TRUE(reopened.chart(0).stored.empty());
    for (const QString& caption : reopened.storedParameters().captions)
        EXPECT_TRUE(caption.isEmpty());
}

TEST_F(EntryStateTest, SizeWithoutGradesReopensWithItsMessage) {
    saved.chooseTemperature(Temperature::C140); // E1 lists no grade
    const QByteArray bytes = record(saved);
    services.messages.clear();
    reopened.restore(DecodeBHLogRecord(bytes));
    EXPECT_EQ(services.messages.texts(), QStringList{notAvailableMessage()});
    EXPECT_FALSE(reopened.design().hasCurve);
    EXPECT_EQ(record(reopened), bytes);
}

// A choice whose chain has no finite value stays chosen without a curve (E4's
// effective area of 0, the grade BAD whose loop has no value, E4 with no grade
// at 140 °C); the file saved so was refused as corrupted. It opens as it was:
// the choice, the texts, no curve, and the message choosing it gave.
TEST_F(EntryStateTest, ChoiceWithoutFiniteValuesReopensAsItWas) {
    const struct {
        const char* name;
        const char* size;
        const char* grade;
        Temperature temperature;
        QStringList messages;
    } cases[] = {
        {"a size of no area", "E4", nullptr, Temperature::C25, {platform::kCalculationError}},
        {"a grade whose loop has no value",
         "E3",
         "BAD",
         Temperature::C25,
         {platform::kCalculationError}},
        {"a size of no area without a grade",
         "E4",
         nullptr,
         Temperature::C140,
         {notAvailableMessage()}},
    };
    for (const auto& c : cases) {
        saved = PowerInductorState();
        saved.load();
        saved.chooseTemperature(c.temperature);
        saved.clickSize(static_cast<int>(saved.sizes().items.indexOf(c.size)));
        if (c.grade)
            saved.clickGrade(static_cast<int>(saved.grades().items.indexOf(c.grade)));
        ASSERT_FALSE(saved.design().hasCurve) << c.name;
        const QByteArray bytes = record(saved);
        services.messages.clear();
        reopened.restore(DecodeBHLogRecord(bytes));
        EXPECT_EQ(services.messages.texts(), c.messages) << c.name;
        EXPECT_FALSE(reopened.design().hasCurve) << c.name;
        EXPECT_EQ(reopened.sizes().currentText(), QString::fromLatin1(c.size)) << c.name;
        for (int b = 0; b < kBoxCount; ++b)
            EXPECT_EQ(reopened.boxText(static_cast<Box>(b)), saved.boxText(static_cast<Box>(b)))
                << c.name << ": " << boxName(static_cast<Box>(b)).toStdString();
        EXPECT_EQ(record(reopened), bytes) << c.name;
    }
}

// A catalogue whose first size lists no calculable grade: the load gives no
// result and the boxes keep their design texts, which Save writes and Open
// puts back as they stand, without a design.
TEST(EntryStateBeforeFirstResult, SavedBeforeTheFirstResultOpensAsItWas) {
    QTemporaryDir dir;
    QString sql = power_inductor::test::FixtureSql();
    sql.replace(QStringLiteral("'MK21,MK22'"), QStringLiteral("'MK99'"));
    catalogue::installShared(
        catalogue::Catalogue::open(kelmora::test::makeCatalogueFile(dir, sql),
                                   {{catalogue::kBHmath, catalogue::bhColumns()}}));
    kelmora::test::ScopedRecordingServices services;
    PowerInductorState saved;
    saved.load();
    ASSERT_EQ(services.messages.texts(), QStringList{notAvailableMessage()});
    ASSERT_EQ(saved.boxText(Box::Mue), designText(Box::Mue));
    const QByteArray bytes = EncodeBHLogRecord(saved.entries(), kHeader);

    PowerInductorState reopened;
    reopened.load();
    reopened.clickSize(1); // E2 lists MK21: a design
    ASSERT_TRUE(reopened.design().hasCurve);
    services.messages.clear();
    reopened.restore(DecodeBHLogRecord(bytes));
    EXPECT_EQ(services.messages.texts(), QStringList{notAvailableMessage()});
    EXPECT_EQ(EncodeBHLogRecord(reopened.entries(), kHeader), bytes);
    EXPECT_FALSE(reopened.design().hasCurve) << "not computed when saved, not computed on Open";
    for (const Box b : {Box::Mui, Box::Mue, Box::Al, Box::Lg}) {
        EXPECT_EQ(reopened.boxText(b), designText(b));
        EXPECT_EQ(reopened.boxValue(b), 0)
            << boxName(b).toStdString() << ": no value of the design before";
    }
    catalogue::installShared(nullptr);
}

// The fix boxes name the input of the saved design (µe while modfixper2 is
// ticked); the chain works out the others, so a box that follows from the
// input and shows another value refuses no file.
TEST_F(EntryStateTest, EntriesOpenWithWhatFollowsFromTheirInput) {
    const BHEntries good = saved.entries();
    const auto at = [](BHEntries& e, Box b) -> QString& {
        return e.texts[static_cast<std::size_t>(b)];
    };
    const struct {
        const char* what;
        std::function<void(BHEntries&)> change;
        Box kept; ///< the box whose text the design follows from
    } cases[] = {
        // Typing a smaller effective area leaves the minimum area above it.
        {"user-defined minimum area above the effective area",
         [&](BHEntries& e) {
             e.source = CoreSource::UserDefined;
             at(e, Box::Amin) = QStringLiteral("41");
         },
         Box::Mue},
        {"an AL that is not that of the held µe",
         [&](BHEntries& e) { at(e, Box::Al) = QStringLiteral("3000"); }, Box::Mue},
        {"a gap that is not that of the held µe",
         [&](BHEntries& e) { at(e, Box::Lg) = QStringLiteral("30"); }, Box::Mue},
        {"a µe that is not that of the held AL",
         [&](BHEntries& e) {
             e.fixPermeability = false;
             e.fixInductance = true;
             at(e, Box::Mue) = QStringLiteral("500");
         },
         Box::Al},
    };
    for (const auto& c : cases) {
        BHEntries e = good;
        c.change(e);
        services.messages.clear();
        reopened.restore(e);
        EXPECT_TRUE(services.messages.shown.empty()) << c.what;
        EXPECT_EQ(reopened.boxText(c.kept), at(e, c.kept)) << c.what;
        const Design& d = reopened.design();
        EXPECT_NEAR(d.indFactor, ALFromPermeability(d.effPerm, d.dims), 1e-6 * d.indFactor)
            << c.what;
        for (const Box b : {Box::Mue, Box::Al, Box::Lg})
            EXPECT_TRUE(showsValue(b, reopened.boxText(b), reopened.boxValue(b)))
                << c.what << ": " << boxName(b).toStdString();
        EXPECT_TRUE(d.hasCurve) << c.what;
        // What opened saves as it stands and opens again as it was.
        const QByteArray bytes = record(reopened);
        reopened.restore(DecodeBHLogRecord(bytes));
        EXPECT_EQ(record(reopened), bytes) << c.what;
    }
}

TEST_F(EntryStateTest, EntriesThatDoNotFitChangeNothing) {
    saved.clickStore();
    const BHEntries good = saved.entries();
    reopened.clickSize(4);
    const QByteArray before = record(reopened);
    const int calculations = reopened.calculations();
    const struct {
        const char* what;
        std::function<void(BHEntries&)> change;
    } cases[] = {
        {"shape beyond the list", [](BHEntries& e) { e.shape = 2; }},
        {"no shape", [](BHEntries& e) { e.shape = -1; }},
        {"size beyond the list", [](BHEntries& e) { e.size = 8; }},
        {"grade beyond the list", [](BHEntries& e) { e.grade = 2; }},
        {"no grade of a list with grades", [](BHEntries& e) { e.grade = -1; }},
        {"a grade where the size lists none",
         [](BHEntries& e) { e.temperature = Temperature::C140; }},
        {"user-defined length below 1 mm",
         [](BHEntries& e) {
             e.source = CoreSource::UserDefined;
             e.texts[0] = QStringLiteral("0.5");
         }},
        {"user-defined empty leg length",
         [](BHEntries& e) {
             e.source = CoreSource::UserDefined;
             e.texts[3] = QString();
         }},
        {"no µe or AL to calculate with",
         [](BHEntries& e) {
             e.texts[static_cast<std::size_t>(Box::Mue)] = QStringLiteral("abc");
             e.texts[static_cast<std::size_t>(Box::Al)] = QStringLiteral("0");
         }},
    };
    for (const auto& c : cases) {
        BHEntries e = good;
        c.change(e);
        EXPECT_THROW(reopened.restore(e), codec::EntryFileError) << c.what;
        EXPECT_EQ(record(reopened), before) << c.what;
        EXPECT_EQ(reopened.calculations(), calculations) << c.what;
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

} // namespace
} // namespace entry_state_test
