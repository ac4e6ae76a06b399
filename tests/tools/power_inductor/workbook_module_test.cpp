// Guards the workbook module that the program loads the first time the user
// exports: the module built into the program folder writes the workbook; a
// failure inside it comes back as the ExportError the linked-in writer
// throws (same description and number), a target it cannot write as the
// save error of the entry files, and any other failure as an exception the
// export reports; a missing module is an ExportError naming it, not a crash.
#include "common/codec/entry_file_error.h"
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "tools/power_inductor/graph_workbook.h"
#include "tools/power_inductor/workbook_module.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

using namespace kelmora;
using namespace kelmora::power_inductor;

namespace {

class WorkbookModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue::installShared(power_inductor::test::OpenFixtureCatalogue(dir));
        state.load();
        ASSERT_TRUE(state.design().hasCurve);
    }
    void TearDown() override { catalogue::installShared(nullptr); }

    kelmora::test::ScopedRecordingServices services;
    QTemporaryDir dir;
    PowerInductorState state;
};

TEST_F(WorkbookModuleTest, ModuleInTheProgramFolderWritesTheWorkbook) {
    const WorkbookEntry entry = loadWorkbookModule(QStringLiteral(KELMORA_PROGRAM_DIR));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(loadWorkbookModule(QStringLiteral(KELMORA_PROGRAM_DIR)), entry) << "loaded once";
    const QString path = dir.filePath(QStringLiteral("through the module.xlsx"));
    writeThrough(entry, graphSheet(state), path);

    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.read(2) == "PK") << "a zip container";
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty())
        return;
    QProcess p;
    p.start(unzip, {QStringLiteral("-p"), path, QStringLiteral("xl/workbook.xml")});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QByteArray book = p.readAllStandardOutput();
    EXPECT_TRUE(book.contains(R"(<sheet name="Graphs" sheetId="1")")) << book.toStdString();
    EXPECT_TRUE(book.contains(R"(<sheet name="Graph data" sheetId="2")"));
}

TEST_F(WorkbookModuleTest, ExportErrorInsideTheModuleComesBackWithItsDescriptionAndNumber) {
    // No scratch folder to build the workbook in: the temporary folder is a
    // file, in which no folder can be made (also by root, who may write anywhere).
    const QString file = dir.filePath(QStringLiteral("a file"));
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", file.toLocal8Bit());
    const QTemporaryDir probe;
    const QString path = dir.filePath(QStringLiteral("graphs.xlsx"));
    const WorkbookEntry entry = loadWorkbookModule(QStringLiteral(KELMORA_PROGRAM_DIR));
    std::optional<ExportError> caught;
    try {
        writeThrough(entry, graphSheet(state), path);
    } catch (const ExportError& error) {
        caught = error;
    }
    qputenv("TMPDIR", tmp);
    ASSERT_FALSE(probe.isValid());
    ASSERT_TRUE(caught.has_value()) << "no ExportError";
    EXPECT_EQ(caught->description(), probe.errorString());
    EXPECT_EQ(caught->number(), 3) << "the workbook library's LXW_ERROR_CREATING_TMPFILE";
    EXPECT_FALSE(QFile::exists(path));
}

// A target that is no file (a folder, a folder that is not there): the save
// error "Error saving file ...", as the entry files give it.
TEST_F(WorkbookModuleTest, TargetTheModuleCannotWriteIsTheSaveError) {
    QDir(dir.path()).mkdir(QStringLiteral("folder.xlsx"));
    const WorkbookEntry entry = loadWorkbookModule(QStringLiteral(KELMORA_PROGRAM_DIR));
    for (const char* name : {"folder.xlsx", "no such folder/graphs.xlsx"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        try {
            writeThrough(entry, graphSheet(state), path);
            ADD_FAILURE() << name << ": nothing thrown";
        } catch (const codec::EntryFileError& error) {
            EXPECT_EQ(error.message(), codec::kSaveFailedMessage) << name;
        }
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.xlsx"))).isDir());
}

TEST(WorkbookModule, MissingModuleIsAnExportErrorNamingIt) {
    QTemporaryDir empty;
    try {
        loadWorkbookModule(empty.path());
        FAIL() << "no ExportError";
    } catch (const ExportError& error) {
        EXPECT_TRUE(error.description().contains(QString::fromLatin1(kWorkbookModuleFile)))
            << error.description().toStdString();
        EXPECT_EQ(error.number(), -1);
    }
}

// The entry's outcome turned back into what the linked-in writer throws.
TEST(WorkbookModule, OutcomeBecomesWhatTheWriterThrows) {
    struct Case {
        WorkbookEntry entry;
        std::optional<int> exportNumber; ///< an ExportError with this number
        bool otherFailure;               ///< a std::runtime_error
        QString description;
    };
    const Case cases[] = {
        {[](const GraphSheet&, const QString&, WorkbookOutcome& o) { o = {}; },
         std::nullopt,
         false,
         {}},
        {[](const GraphSheet&, const QString&, WorkbookOutcome& o) {
             o = {WorkbookOutcome::Kind::ExportFailed, 7, QStringLiteral("Error writing file")};
         },
         7, false, QStringLiteral("Error writing file")},
        {[](const GraphSheet&, const QString&, WorkbookOutcome& o) {
             o = {WorkbookOutcome::Kind::ExportFailed, 0, QStringLiteral("no number")};
         },
         0, false, QStringLiteral("no number")},
        {[](const GraphSheet&, const QString&, WorkbookOutcome& o) {
             o = {WorkbookOutcome::Kind::Failed, 0, QStringLiteral("std::bad_alloc")};
         },
         std::nullopt, true, QStringLiteral("std::bad_alloc")},
        {[](const GraphSheet&, const QString&, WorkbookOutcome& o) {
             o = {WorkbookOutcome::Kind::SaveFailed, 0, {}};
         },
         std::nullopt, false, codec::kSaveFailedMessage},
    };
    const GraphSheet sheet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        try {
            writeThrough(c.entry, sheet, QStringLiteral("unused.xlsx"));
            EXPECT_FALSE(c.exportNumber || c.otherFailure) << "nothing thrown";
        } catch (const codec::EntryFileError& error) {
            EXPECT_FALSE(c.exportNumber || c.otherFailure) << "the save error";
            EXPECT_EQ(error.message(), c.description);
        } catch (const ExportError& error) {
            ASSERT_TRUE(c.exportNumber.has_value()) << "an ExportError";
            EXPECT_EQ(error.number(), *c.exportNumber);
            EXPECT_EQ(error.description(), c.description);
        } catch (const std::runtime_error& error) {
            ASSERT_TRUE(c.otherFailure) << "another failure: " << error.what();
            EXPECT_EQ(QString::fromUtf8(error.what()), c.description);
        }
    }
}

} // namespace
