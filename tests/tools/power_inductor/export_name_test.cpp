// Guards the name of the exported workbook: the save dialog proposes the
// chosen core's name (its field no longer starts empty), and a name typed
// with the old ".xls" ending is written as ".xlsx", not "name.xls.xlsx".
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "tools/power_inductor/graph_export.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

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

} // namespace
