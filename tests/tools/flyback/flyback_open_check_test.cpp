// Guards Open against entry files that typing would refuse: for every box
// that has a check, a record holding a text its check refuses when typed (a
// range or sign, an empty or blank box, a text that is not a number, a value
// whose design is not finite) is refused for the same reason typing it
// gives, as are list positions and secondary turns out of their range; the
// check changes nothing, the catalogue's HK41 row included; and the records
// both designs save are taken.
#include "refused_records.h"
#include "wizard_fixture.h"

#include <gtest/gtest.h>

#include <map>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace kelmora::flyback::test::flyback_open_check_test {
namespace {

const QString kHeader = QStringLiteral("Flyback transformer design");

/// The entries each design saves, typed through.
std::map<Design, FBEntries> SavedEntries() {
    std::map<Design, FBEntries> saved;
    for (Design d : {Design::Worked, Design::CustomFoil}) {
        WizardFixture x;
        EXPECT_EQ(RunDesign(x.wizard, x.services.messages, d), "");
        const auto record = x.wizard.FBSave(kHeader);
        EXPECT_TRUE(record.has_value());
        saved[d] = DecodeFBLogRecord(record.value_or(QByteArray(kFBLogRecordLength, ' ')));
    }
    return saved;
}

TEST(FlybackOpenCheck, RefusesWhatTypingRefusesForTheSameReason) {
    const std::map<Design, FBEntries> saved = SavedEntries();
    // What typing each row's text at its step shows first.
    std::vector<std::string> typed;
    for (const RefusedRecord& row : RefusedRecords()) {
        if (row.typed.step == 0) {
            typed.push_back(row.reason);
            continue;
        }
        WizardFixture x;
        typed.push_back(RunDesign(x.wizard, x.services.messages, row.design, row.typed));
        EXPECT_NE(typed.back(), "") << row.name << ": typing '" << row.typed.text << "' into "
                                    << row.typed.box << " was taken";
    }

    // A wizard with a state of its own, the HK41 pair stored for 150 kHz (the
    // records are at 100 kHz: applying one would store its pair).
    WizardFixture x;
    x.fillStep1();
    x.type("input_text_0", "150");
    x.wizard.Continue();
    ASSERT_EQ(x.wizard.DesignStep(), 2);
    const auto stored = x.catalogue.storedHk41Exponents();
    const auto values = x.form().values();
    const FlybackDesignState design = x.wizard.design().state();
    for (const auto& [d, entries] : saved)
        EXPECT_EQ(x.wizard.FBRefusal(entries).value_or("taken"), "taken");
    for (std::size_t i = 0; i < RefusedRecords().size(); ++i) {
        const RefusedRecord& row = RefusedRecords()[i];
        const std::string what =
            std::string(row.name) + " (" + row.typed.box + " '" + row.typed.text + "')";
        const auto refusal = x.wizard.FBRefusal(Spoiled(saved.at(row.design), row));
        EXPECT_EQ(refusal.value_or("taken"), typed[i]) << what;
        EXPECT_TRUE(x.form().values() == values) << what;
        EXPECT_EQ(x.wizard.design().state(), design) << what;
        EXPECT_EQ(x.wizard.DesignStep(), 2) << what;
        EXPECT_EQ(x.catalogue.storedHk41Exponents(), stored) << what;
    }
    EXPECT_TRUE(x.messages().isEmpty()) << x.messages().join("|").toStdString();
    EXPECT_EQ(x.sheetsShown, 0);
}

} // namespace
} // namespace kelmora::flyback::test::flyback_open_check_test
