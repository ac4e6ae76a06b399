// Guards saving and opening forward designs: Save refuses before step 7 and
// when the step-7 check fails; Open -> Save gives the same bytes; a design
// opened from its own file computes what the wizard computed; a file that is
// short, names list positions the catalogue lacks or holds entries the design
// cannot be computed from shows one message and changes nothing, the shared
// HK41 row included (it used to be rewritten before anything was checked).
// And the faults of Open: a stored value that its box refuses when typed
// (V in 1e300 opened as a design) is refused with the program's one message,
// checked on a wizard of its own; the tool's own refusal texts are gone.
#include "forward_fixture.h"
#include "refused_file.h"
#include "recording_services.h"
#include "tools/forward/fwd_files.h"
#include "tools/forward/fwd_log_record.h"

#include "catalogue/catalogue.h"
#include "common/numbers/numeric_error.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

// The file's own namespace: the test program's files may be compiled as one,
// and another file's helpers have the same names.
namespace kelmora::forward::fwd_files_test {
namespace {

const QString kHeader = QStringLiteral("Forward transformer design");

QByteArray readAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

/// HK41's x of band 1 in the shared catalogue's memory copy.
double memoryHk41X() {
    catalogue::RecordSet m = catalogue::shared().openTable("Materials");
    EXPECT_TRUE(m.findFirst("Matname", "HK41"));
    return m.field(9).toReal();
}

struct Files : ::testing::Test {
    test::ForwardCatalogue cat;
    kelmora::test::ScopedRecordingServices services;
    QString path(const char* name) const { return cat.dir.filePath(QString::fromLatin1(name)); }
};

void TypeStandardStepUp(ForwardWizard& w) {
    test::TypeWorkedDesign(w, 6, [](ForwardWizard& w) {
        w.chooseOption(Ctl::ExistingOption);
        w.chooseEntry(Ctl::CorefamilyCombo, 0);
        w.chooseEntry(Ctl::CoretypeList, 0); // E1: the worked core from the catalogue
        w.chooseOption(Ctl::IecOption);
        w.type(Ctl::Input1, "12");
        w.type(Ctl::Input2, "48");
    });
    w.type(Ctl::SecondaryWireDiamCombo, "0.5"); // 32 turns take at most 0.726 mm
    w.clickContinue();
    w.clickContinue();
}

TEST_F(Files, SaveRefusesBeforeTheLastStep) {
    ForwardWizard w;
    w.load();
    test::TypeWorkedDesign(w, 6);
    FWDSave(w, path("early.log"), kHeader);
    EXPECT_EQ(services.messages.texts(), QStringList{"Please enter all data before saving."});
    EXPECT_FALSE(QFile::exists(path("early.log")));
    w.clickContinue();
    w.type(Ctl::DemagWireDiamCombo, "9");
    services.messages.clear();
    FWDSave(w, path("early.log"), kHeader);
    EXPECT_EQ(services.messages.texts(),
              QStringList{"Please enter a value >0 but <  2.392 for the demagnetization wire "
                          "diameter."});
    EXPECT_FALSE(QFile::exists(path("early.log")));
}

TEST_F(Files, OpenedDesignsComputeWhatTheWizardComputedAndSaveTheSameBytes) {
    const std::vector<std::pair<const char*, std::function<void(ForwardWizard&)>>> designs{
        {"worked", [](ForwardWizard& w) { test::TypeWorkedDesign(w); }},
        {"split foil", [](ForwardWizard& w) { test::TypeSplitFoilDesign(w); }},
        {"standard step-up", TypeStandardStepUp},
    };
    for (const auto& [name, type] : designs) {
        SCOPED_TRACE(name);
        ForwardWizard designed;
        designed.load();
        type(designed);
        ASSERT_TRUE(designed.hasDesign()) << services.messages.texts().join("|").toStdString();
        FWDSave(designed, path("a.log"), kHeader);
        const QByteArray saved = readAll(path("a.log"));
        ASSERT_EQ(saved.size(), 502);

        ForwardWizard opened;
        opened.load();
        int shown = 0;
        opened.onShowSheet([&] { ++shown; });
        services.messages.clear();
        ASSERT_TRUE(FWDload(opened, path("a.log")));
        EXPECT_TRUE(services.messages.texts().isEmpty())
            << services.messages.texts().join("|").toStdString();
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(opened.designStep(), 7);
        // The entries as the file keeps them (an empty box comes back as one
        // blank, as a box of typed blanks would).
        EXPECT_EQ(opened.entries(), DecodeFwdLogRecord(saved));
        EXPECT_EQ(EncodeFwdLogRecord(opened.entries(), kHeader), saved);
        // The restore's last occupation is the secondary's, the wizard's the primary's.
        ForwardDesign a = opened.design(), b = designed.design();
        a.StepResults[1] = b.StepResults[1] = 0;
        EXPECT_TRUE(a == b);
        FwdSheet sa = opened.sheet(), sb = designed.sheet();
        sa.caption = sb.caption = "";
        EXPECT_TRUE(sa == sb);
        // Every frame shown and disabled, as at the end of the wizard.
        for (Ctl frame :
             {Ctl::TransformerFrame, Ctl::FluxFrame, Ctl::Winding1Frame, Ctl::Winding2Frame,
              Ctl::OptionsFrame, Ctl::WiredataFrame, Ctl::DemagFrame})
            EXPECT_TRUE(opened.form()[frame].visible && !opened.form()[frame].enabled);

        FWDSave(opened, path("b.log"), kHeader);
        EXPECT_EQ(readAll(path("b.log")), saved);
    }
}

TEST_F(Files, OpenWritesTheRestoreTextsOfItsOwn) {
    ForwardWizard designed;
    designed.load();
    test::TypeWorkedDesign(designed);
    FWDSave(designed, path("a.log"), kHeader);
    ForwardWizard w;
    w.load();
    ASSERT_TRUE(FWDload(w, path("a.log")));
    EXPECT_EQ(w.form().text(Ctl::FluxLabel), "Peak flux density:\r(max.:320.0, opt:229.6)");
    EXPECT_EQ(w.form().text(Ctl::AuxOutputsLabel), "Aux. outputs:");
    EXPECT_EQ(w.sheetCaption(), "Forward transformer winding design:  Custom Core");
    EXPECT_EQ(w.form().text(Ctl::SecondaryLayerLabel), "Secondary layers:");
    // The HK41 pair for 100 kHz is stored: x = 1000·(1e-9·64·100).
    EXPECT_DOUBLE_EQ(cat.storedHk41().first, 1000 * (1e-9 * 64 * 100));
    // Saving right after an open needs no step of the wizard.
    FWDSave(w, path("b.log"), kHeader);
    EXPECT_EQ(readAll(path("b.log")), readAll(path("a.log")));
}

TEST_F(Files, ABadFileChangesNothingTheCatalogueIncluded) {
    ForwardWizard designed;
    designed.load();
    test::TypeWorkedDesign(designed);
    FWDSave(designed, path("good.log"), kHeader);
    const QByteArray good = readAll(path("good.log"));
    const FwdEntries entries = DecodeFwdLogRecord(good);

    const auto changed = [&](const std::function<void(FwdEntries&)>& change) {
        FwdEntries e = entries;
        change(e);
        return EncodeFwdLogRecord(e, kHeader);
    };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const std::vector<Case> cases{
        {"short", good.left(400)},
        {"ferrite beyond the list", changed([](FwdEntries& e) { e.feriteIndex = 4; })},
        {"size beyond the table", changed([](FwdEntries& e) {
             e.standard = true;
             e.familyIndex = 0;
             e.sizeIndex = 2;
         })},
        {"frequency outside the grade", changed([](FwdEntries& e) { e.inputs[0] = "600"; })},
        {"frequency not a number", changed([](FwdEntries& e) { e.inputs[0] = "abc"; })},
        {"duty factor", changed([](FwdEntries& e) { e.inputs[5] = "0.6"; })},
        {"creepage equal to the breadth", changed([](FwdEntries& e) { e.inputs[8] = "28"; })},
        // A one-character literal goes through std::string: gcc 12 at -O2 and above
        // warns (-Wrestrict) about its own inlined assignment of one.
        {"no primary turns", changed([](FwdEntries& e) { e.winding2Label = std::string("0"); })},
        {"primary strands", changed([](FwdEntries& e) { e.primStrands = std::string("x"); })},
        {"no primary wire", changed([](FwdEntries& e) { e.wireDiams[0] = std::string("0"); })},
        {"no demagnetising wire", changed([](FwdEntries& e) { e.demagDiam = ""; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAll(path("bad.log"), c.bytes);
        ForwardWizard w;
        w.load();
        test::TypeWorkedDesign(w, 3); // a design half done
        const auto controls = w.form().state().values();
        const ForwardDesign design = w.design();
        const auto stored = cat.storedHk41();
        const double inMemory = memoryHk41X();
        services.messages.clear();
        int shown = 0;
        w.onShowSheet([&] { ++shown; });
        EXPECT_FALSE(FWDload(w, path("bad.log")));
        // Every refused file gets the program's one refusal.
        ASSERT_EQ(services.messages.texts(), QStringList{"Wrong log file or file corrupted"});
        EXPECT_EQ(services.messages.shown.front().title, QStringLiteral("error"));
        EXPECT_EQ(services.messages.shown.front().icon, platform::Icon::Critical);
        EXPECT_TRUE(w.form().state().values() == controls);
        EXPECT_TRUE(w.design() == design);
        EXPECT_EQ(w.designStep(), 3);
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(cat.storedHk41(), stored);
        EXPECT_EQ(memoryHk41X(), inMemory);
    }
}

// A file the program wrote opens again: here turns edited at step 3 leave a
// flux used that the flux box shows as "0.0", which step 2 would refuse as a
// typed maximum. The design, saved right after the Open, gives the same bytes.
TEST_F(Files, AFluxShownFromEditedTurnsOpensAgain) {
    ForwardWizard designed;
    designed.load();
    test::TypeWorkedDesign(designed, 3, [](ForwardWizard& w) {
        w.type(Ctl::Custom3, "1000000"); // a breadth that takes many turns
    });
    designed.type(Ctl::Winding1Text, "200000");
    ASSERT_EQ(designed.form().text(Ctl::FluxText), "0.0");
    for (int step = 3; step <= 5; ++step)
        designed.clickContinue();
    designed.type(Ctl::WireDiam1, "0.5");
    designed.type(Ctl::SecondaryWireDiamCombo, "1");
    designed.clickContinue();
    designed.clickContinue();
    ASSERT_TRUE(designed.hasDesign()) << services.messages.texts().join("|").toStdString();
    FWDSave(designed, path("a.log"), kHeader);

    ForwardWizard opened;
    opened.load();
    services.messages.clear();
    ASSERT_TRUE(FWDload(opened, path("a.log")))
        << services.messages.texts().join("|").toStdString();
    EXPECT_EQ(opened.form().text(Ctl::FluxText), "0.0");
    EXPECT_EQ(opened.design().N2, 200000);
    FWDSave(opened, path("b.log"), kHeader);
    EXPECT_EQ(readAll(path("b.log")), readAll(path("a.log")));
}

// A box typed with blanks only reads 0 and passes where 0 does (the creepage
// path, the screen thickness); the file stores it padded. Reading it back as
// an empty box refused the program's own file ("Please enter a value ...").
TEST_F(Files, ABoxOfBlanksOpensAgainAsTyped) {
    ForwardWizard designed;
    designed.load();
    test::TypeWorkedDesign(designed, 8, [](ForwardWizard& w) { w.type(Ctl::Input8, "  "); });
    ASSERT_TRUE(designed.hasDesign()) << services.messages.texts().join("|").toStdString();
    FWDSave(designed, path("a.log"), kHeader);

    ForwardWizard opened;
    opened.load();
    services.messages.clear();
    ASSERT_TRUE(FWDload(opened, path("a.log")))
        << services.messages.texts().join("|").toStdString();
    EXPECT_EQ(opened.form().text(Ctl::Input8), " ");
    FWDSave(opened, path("b.log"), kHeader);
    EXPECT_EQ(readAll(path("b.log")), readAll(path("a.log")));
}

// Each stored value its box refuses when typed is refused for that box's
// reason, on a wizard of its own: the live one, its sheet and the catalogue
// are left as they were.
TEST_F(Files, OpenRefusesWhatTypingRefuses) {
    const FwdEntries worked = test::DesignedEntries(false);
    const FwdEntries splitFoil = test::DesignedEntries(true);
    ForwardWizard::CheckEntries(worked);
    ForwardWizard::CheckEntries(splitFoil);
    for (const test::RefusedEntry& row : test::RefusedEntries()) {
        SCOPED_TRACE(row.what);
        FwdEntries e = row.splitFoil ? splitFoil : worked;
        row.change(e);
        try {
            ForwardWizard::CheckEntries(e);
            ADD_FAILURE() << "accepted";
        } catch (const RestoreRefused& refused) {
            EXPECT_EQ(row.reason ? std::string(row.reason) : std::string("a calculation"),
                      refused.what());
        } catch (const NumericError& error) {
            EXPECT_EQ(row.reason ? std::string(row.reason) : std::string("a calculation"),
                      "a calculation")
                << error.what();
        }

        writeAll(path("bad.log"), test::RefusedFile(row.splitFoil ? splitFoil : worked, row, kHeader));
        ForwardWizard w;
        w.load();
        test::TypeWorkedDesign(w); // a design with its sheet
        ASSERT_TRUE(w.hasDesign());
        // A pair no frequency of these files gives: a check that stored its
        // own would show.
        catalogue::shared().updateFitExponents(7, 8);
        const auto controls = w.form().state().values();
        const ForwardDesign design = w.design();
        const FwdSheet sheet = w.sheet();
        const auto stored = cat.storedHk41();
        const double inMemory = memoryHk41X();
        services.messages.clear();
        int shown = 0;
        w.onShowSheet([&] { ++shown; });
        EXPECT_FALSE(FWDload(w, path("bad.log")));
        EXPECT_EQ(services.messages.texts(), QStringList{"Wrong log file or file corrupted"});
        EXPECT_TRUE(w.form().state().values() == controls);
        EXPECT_TRUE(w.design() == design);
        EXPECT_TRUE(w.sheet() == sheet);
        EXPECT_EQ(w.designStep(), 7);
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(cat.storedHk41(), stored);
        EXPECT_EQ(memoryHk41X(), inMemory);
    }
}

} // namespace
} // namespace kelmora::forward::fwd_files_test
