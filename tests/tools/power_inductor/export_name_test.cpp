// Guards the name of the exported workbook: the save dialog proposes the
// chosen core's name (its field no longer starts empty), a name typed with
// the old ".xls" ending is written as ".xlsx", not "name.xls.xlsx", and an
// existing ".xlsx" the user did not name (who typed "report.xls") is no
// longer replaced without a question; a target that is a folder or a named
// pipe gives the save error of the entry files, not "Permission denied".
#include "common/codec/entry_file_error.h"
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "tools/power_inductor/graph_export.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace export_name_test {

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

class ExportNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue::installShared(power_inductor::test::OpenFixtureCatalogue(dir));
        state.load();
    }
    void TearDown() override { catalogue::installShared(nullptr); }

    /// The files `folder` holds, by name.
    static QStringList files(const QTemporaryDir& folder) {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
    PowerInductorState state;
};

TEST_F(ExportNameTest, DialogProposesTheCoresName) {
    services.fileDialogs.answers = {QString()};
    exportGraphs(state);
    state.chooseCoreSource(CoreSource::UserDefined);
    services.fileDialogs.answers = {QString()};
    exportGraphs(state);
    ASSERT_EQ(services.fileDialogs.requests.size(), 2u);
    EXPECT_EQ(services.fileDialogs.requests[0].fileName.toStdString(), "E1.xlsx");
    EXPECT_EQ(services.fileDialogs.requests[1].fileName.toStdString(), "Userdefined.xlsx");
    EXPECT_EQ(QDir(dir.path()).entryList({"*.xls*"}, QDir::Files), QStringList{})
        << "a cancelled dialog writes nothing";
}

TEST_F(ExportNameTest, DefaultNames) {
    // Sizes of the shipped catalogue, named as their data sheets are.
    const std::pair<const char*, const char*> rows[] = {
        {"E13/7/4", "E13_7_4.xlsx"},
        {"EFD12/6/3.5", "EFD12_6_3_5.xlsx"},
        {"E14/3.5/5/PLT", "E14_3_5_5_PLT.xlsx"},
        {"RM10/I", "RM10_I.xlsx"},
        {"T 25-15-10", "T_25-15-10.xlsx"},
        {"Userdefined", "Userdefined.xlsx"},
        {"", "Power inductor properties.xlsx"},
    };
    for (auto [core, name] : rows)
        EXPECT_EQ(defaultWorkbookName(QString::fromLatin1(core)).toStdString(), name) << core;
}

TEST_F(ExportNameTest, ChosenNamesAndTheFilesWritten) {
    const std::pair<const char*, const char*> rows[] = {
        {"graphs", "graphs.xlsx"},     // no extension: ".xlsx" added
        {"graphs.xls", "graphs.xlsx"}, // the old ending replaced
        {"graphs.XLS", "graphs.xlsx"}, // in any letter case
        {"graphs.Xls", "graphs.xlsx"},
        {"graphs.xlsx", "graphs.xlsx"}, // the right ending stays
        {"graphs.XLSX", "graphs.XLSX"},
        {"graphs.", "graphs.xlsx"},            // a bare dot is no extension
        {"graphs.v2", "graphs.v2.xlsx"},       // another extension is part of the name
        {"graphs.xls.xls", "graphs.xls.xlsx"}, // only the last ending is replaced
        {"graphs.xlsm", "graphs.xlsm.xlsx"},
    };
    for (auto [chosen, written] : rows) {
        const QTemporaryDir out;
        const QString path = out.filePath(QString::fromLatin1(chosen));
        EXPECT_EQ(workbookPath(path).toStdString(),
                  out.filePath(QString::fromLatin1(written)).toStdString());
        services.fileDialogs.answers = {path};
        services.messages.clear();
        exportGraphs(state);
        EXPECT_EQ(files(out).join(' ').toStdString(), written) << chosen;
        EXPECT_EQ(services.messages.texts(), QStringList{exportCompleteMessage()}) << chosen;
    }
}

// A name the user chose whose workbook is written under another name: an
// existing file of that name is replaced only after Yes; No writes nothing.
TEST_F(ExportNameTest, AFileTheUserDidNotNameIsReplacedOnlyAfterYes) {
    const QByteArray earlier = "an earlier workbook";
    const struct {
        const char* chosen;
        const char* existing; ///< the file there before the export
        bool asked;
        platform::Answer answer;
        bool replaced;
    } rows[] = {
        {"report.xls", "report.xlsx", true, platform::Answer::No, false},
        {"report.xls", "report.xlsx", true, platform::Answer::Yes, true},
        {"report", "report.xlsx", true, platform::Answer::No, false},
        {"report.XLS", "report.xlsx", true, platform::Answer::Yes, true},
        // The dialog's own name: the user chose the file it showed.
        {"report.xlsx", "report.xlsx", false, platform::Answer::Yes, true},
        // Nothing of the name written stands there: nothing to ask.
        {"report.xls", "report.xls", false, platform::Answer::Yes, false},
    };
    for (const auto& r : rows) {
        const QTemporaryDir out;
        const QString existing = out.filePath(QString::fromLatin1(r.existing));
        {
            QFile f(existing);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(earlier);
        }
        services.messages.clear();
        services.messages.script = {r.answer};
        services.fileDialogs.answers = {out.filePath(QString::fromLatin1(r.chosen))};
        exportGraphs(state);
        const std::string name = std::string(r.chosen) + " over " + r.existing;
        QStringList expected;
        if (r.asked)
            expected << replaceQuestion(QStringLiteral("report.xlsx"));
        if (!r.asked || r.answer == platform::Answer::Yes)
            expected << exportCompleteMessage();
        EXPECT_EQ(services.messages.texts(), expected) << name;
        if (r.asked) {
            const platform::Message& q = services.messages.shown[0];
            EXPECT_EQ(q.buttons, platform::Buttons::YesNo) << name;
            EXPECT_EQ(q.icon, platform::Icon::Question) << name;
            EXPECT_EQ(q.title, exportMessageTitle()) << name;
        }
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        EXPECT_EQ(f.readAll() != earlier, r.replaced) << name;
        if (r.answer == platform::Answer::No) {
            EXPECT_EQ(files(out), QStringList{QString::fromLatin1(r.existing)}) << name;
        }
    }
    EXPECT_EQ(replaceQuestion(QStringLiteral("report.xlsx")),
              QStringLiteral("The workbook is written as report.xlsx,\r\nwhich exists already !!"
                             "\r\n\nDo you want to replace it?"));
}

// A target that is no file: the save error the entry files give, nothing
// written, no completion message.
TEST_F(ExportNameTest, ATargetThatIsNoFileGivesTheSaveError) {
    for (const char* kind : {"folder", "named pipe", "folder of the name written"}) {
        const QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("target.xlsx"));
        QString chosen = target;
        if (std::string(kind) == "named pipe") {
            ASSERT_EQ(::mkfifo(target.toLocal8Bit().constData(), 0600), 0);
        } else {
            ASSERT_TRUE(QDir().mkdir(target));
            if (std::string(kind) == "folder of the name written")
                chosen = out.filePath(QStringLiteral("target.xls"));
        }
        services.messages.clear();
        services.fileDialogs.answers = {chosen};
        exportGraphs(state);
        ASSERT_EQ(services.messages.shown.size(), 1u) << kind;
        const platform::Message& m = services.messages.shown[0];
        EXPECT_EQ(m.text, codec::kSaveFailedMessage) << kind;
        EXPECT_EQ(m.icon, platform::Icon::Critical) << kind;
        EXPECT_EQ(m.title, QString()) << kind;
        EXPECT_EQ(files(out), QStringList{}) << kind << ": nothing written beside it";
    }
}

} // namespace
} // namespace export_name_test
