// Guards the data-sheet viewer on fake volumes: every question and message of
// the drive search, which of two copies is found, the stored "PDFDIR", that a
// failed search keeps a working data-sheet folder, that catalogue names cannot
// leave the folder, and that the program folder is current after every call.
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/datasheet_viewer.h"
#include "shell/profile_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kelmora;
using platform::Answer;
using platform::Buttons;
using platform::Icon;
using platform::Message;
using shell::Volume;
using shell::VolumeKind;

namespace {

// Gives the viewer a fixed list of volumes. list() returns the vector that volume() fills, in the
// order of the calls, so each test decides which drives exist and the order in which they are
// offered.
class FakeVolumes : public shell::Volumes {
public:
    std::vector<Volume> list() const override { return volumes; }
    std::vector<Volume> volumes;
};

// The catalogue name that most tests open; driveQuestion() puts it into its text.
const QString kSheet = "E20.pdf";

// The first question of every search. Ok lets the search go on, and Cancel ends it with nothing
// stored (see CancelOrNoEndsTheSearchWithNothingStored).
Message scanQuestion() {
    return {"Orvantix Kelmora has to scan your drives for datasheets. This may take some time.",
            Buttons::OkCancel, Icon::None, "Searching for datasheets"};
}

// Asked before each offered volume is searched. Yes searches it, No moves to the next volume, and
// Cancel ends the whole search. The message has no caption.
Message driveQuestion(const QString& root) {
    return {"Search " + kSheet + " on " + root + " ?", Buttons::YesNoCancel, Icon::None, {}};
}

// Asked after the CD-ROMs and before the first fixed drive. The wording depends on whether any
// CD-ROM volume is listed at all, even one without a medium (see
// NothingFoundFallsBackToTheFirstCdRom).
Message hardDriveQuestion(bool anyCdRom) {
    return {anyCdRom
                ? "There is no cd with pdf files in your cd rom player. Do you want to scan "
                  "your hard drives for the pdf files?"
                : "Your computer has no cd-roms. The pdf files must be installed on any "
                  "available harddrive. Do you want to scan your hard drives for the pdf files?",
            Buttons::YesNo,
            Icon::None,
            {}};
}

// Shown when the data-sheet folder lies on a CD-ROM without a medium, and at the end of a failed
// search that names the first CD-ROM. The "\r" is part of the compared text.
Message insertCd(const QString& drive) {
    return {"Datasheets directory not found \rInsert CD-ROM with Orvantix Data Sheets in drive " +
                drive + " and try again",
            Buttons::Ok, Icon::Exclamation, "Insert CD-ROM"};
}

// The error for a name the viewer refuses to resolve, whether or not a file of that name exists.
Message missing(const QString& name) {
    return {"Database error or pdf file " + name + " missing", Buttons::Ok, Icon::Critical,
            "File missing"};
}

class DatasheetViewerTest : public ::testing::Test {
protected:
    // Resets the global AppState so that no PdfDir or LastPdf carries over from another test. It
    // also points AppPath at "program/" inside the temporary folder, with a trailing slash, and
    // makes that folder current, because open() checks it after each call.
    void SetUp() override {
        shell::appState() = shell::AppState{};
        shell::appState().AppPath = dir.path() + "/program/";
        QDir(dir.path()).mkpath("program");
        QDir::setCurrent(shell::appState().AppPath);
    }
    // Leaves the temporary folder before the member dir removes it when the fixture is destroyed.
    void TearDown() override { QDir::setCurrent(QDir::tempPath()); }

    /// A folder standing for a volume; its root ends with "/".
    QString volume(const QString& name, VolumeKind kind, bool medium = true) {
        QDir(dir.path()).mkpath(name);
        const QString root = dir.path() + "/" + name + "/";
        volumes.volumes.push_back({root, kind, medium});
        return root;
    }

    // Creates an empty file and its parent folders; the tests need only the file's name and
    // existence.
    void file(const QString& path) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
    }

    // A fresh viewer is built for each call, so only AppState, the ini file and the recorded
    // services carry over between calls. Every caption the viewer sets is appended to captions.
    void open(const QString& name = kSheet) {
        shell::DatasheetViewer viewer(volumes, [this](const QString& c) { captions << c; });
        viewer.OpenDatasheet(name);
        EXPECT_EQ(QDir::currentPath() + "/", shell::appState().AppPath);
    }

    // Reads the PDFDIR key of the ADOBEREADER section in the program folder's Zuzaruza.ini, which
    // is where the viewer persists a found folder.
    QString storedPdfDir() const {
        return shell::ProfileFile(shell::appState().AppPath + "Zuzaruza.ini")
            .value("ADOBEREADER", "PDFDIR");
    }

    // Returns a copy of the messages shown since the last services.messages.clear().
    std::vector<Message> shown() const { return services.messages.shown; }

    QTemporaryDir dir;
    // Records shown messages, opened documents and hourglass calls. Its messages.script supplies
    // the answers to questions, in order.
    test::ScopedRecordingServices services;
    FakeVolumes volumes;
    QStringList captions;
};

TEST_F(DatasheetViewerTest, HelpOpensFromTheProgramFolderWithoutASearch) {
    // The volume list is empty here, so the help file comes straight from AppPath with no search;
    // LastPdf records the name that was asked for.
    open("Help.pdf");
    EXPECT_EQ(services.documents.opened, QStringList{shell::appState().AppPath + "Help.pdf"});
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(shell::appState().LastPdf, QString("Help.pdf"));
}

TEST_F(DatasheetViewerTest, ASheetInTheDataSheetFolderOpensWithoutAQuestion) {
    const QString sheets = volume("hd", VolumeKind::Fixed) + "sheets/";
    // The match ignores letter case, and the file opens under its spelling on disk, not under the
    // catalogue's spelling.
    file(sheets + "e20.PDF"); // the catalogue's spelling differs in letter case only
    shell::appState().PdfDir = sheets;
    open();
    EXPECT_EQ(services.documents.opened, QStringList{sheets + "e20.PDF"});
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(shell::appState().LastPdf, kSheet);
}

TEST_F(DatasheetViewerTest, ANameThatIsNoBarePdfNameOpensNothing) {
    const QString sheets = volume("hd", VolumeKind::Fixed) + "sheets/";
    file(sheets + "inner/x.pdf");
    file(dir.path() + "/secret.pdf");
    shell::appState().PdfDir = sheets;
    // "../../secret.pdf" resolved from sheets would reach dir/secret.pdf, which exists, yet it is
    // refused. Each bad form gets the missing() message naming the exact string: a subfolder, a
    // parent path, a wrong extension, an empty name, a bare ".pdf", or a backslash.
    for (const QString name :
         {"inner/x.pdf", "../../secret.pdf", "x.txt", "", ".pdf", "a\\b.pdf"}) {
        services.messages.clear();
        open(name);
        EXPECT_EQ(shown(), std::vector<Message>{missing(name)}) << name.toStdString();
    }
    EXPECT_TRUE(services.documents.opened.isEmpty());
}

TEST_F(DatasheetViewerTest, DataSheetFolderOnAnEmptyCdRomAsksForTheCd) {
    // No search question comes first: a data-sheet folder on an empty CD-ROM goes straight to
    // insertCd, which names the volume root.
    const QString cd = volume("cdrom", VolumeKind::CdRom, false);
    shell::appState().PdfDir = cd + "sheets/";
    open();
    EXPECT_EQ(shown(), std::vector<Message>{insertCd(cd)});
    EXPECT_TRUE(services.documents.opened.isEmpty());
}

TEST_F(DatasheetViewerTest, ASheetFoundOnTheCdRomIsStoredAndOpened) {
    const QString cd = volume("cdrom", VolumeKind::CdRom);
    volume("hd", VolumeKind::Fixed);
    file(cd + "data/sheets/E20.pdf");
    // A folder that does not exist starts the search. Ok answers the scan and Yes the CD-ROM, and
    // the sheet two levels down is found, so the hard drive is never asked about.
    shell::appState().PdfDir = "/gone/";
    services.messages.script = {Answer::Ok, Answer::Yes};
    open();
    EXPECT_EQ(shown(), (std::vector<Message>{scanQuestion(), driveQuestion(cd)}));
    EXPECT_EQ(shell::appState().PdfDir, cd + "data/sheets/");
    EXPECT_EQ(storedPdfDir(), cd + "data/sheets/");
    EXPECT_EQ(services.documents.opened, QStringList{cd + "data/sheets/E20.pdf"});
    // The hourglass is begun once and ended again, leaving its depth at 0.
    EXPECT_EQ(services.hourglass.begun, 1);
    EXPECT_EQ(services.hourglass.depth, 0);
    // The caption names each folder as it is entered and ends back on the program name.
    EXPECT_EQ(captions.first(), "searching . . . " + cd);
    EXPECT_EQ(captions.last(), QString("Orvantix Kelmora"));

    // The next call finds it in the stored folder without a question.
    services.messages.clear();
    open();
    EXPECT_TRUE(shown().empty());
}

TEST_F(DatasheetViewerTest, WithoutCdRomsTheHardDrivesAreOfferedOneByOne) {
    const QString first = volume("hd1", VolumeKind::Fixed);
    const QString second = volume("hd2", VolumeKind::Fixed);
    volume("usb", VolumeKind::Removable);
    volume("proc", VolumeKind::Pseudo);
    volume("unready", VolumeKind::Fixed, false);
    file(first + "E20.pdf");
    file(second + "sheets/E20.pdf");
    // Only "hd1" and "hd2" are offered; the removable, pseudo and not-ready volumes are skipped.
    // No to "hd1" passes it over even though it holds E20.pdf, and Yes to "hd2" finds the sheet in
    // a subfolder.
    services.messages.script = {Answer::Ok, Answer::Yes, Answer::No, Answer::Yes};
    open();
    EXPECT_EQ(shown(), (std::vector<Message>{scanQuestion(), hardDriveQuestion(false),
                                             driveQuestion(first), driveQuestion(second)}));
    EXPECT_EQ(storedPdfDir(), second + "sheets/");
    EXPECT_EQ(services.documents.opened, QStringList{second + "sheets/E20.pdf"});
}

TEST_F(DatasheetViewerTest, TheLastListedSubfolderIsSearchedFirstAndDepthFirst) {
    const QString hd = volume("hd", VolumeKind::Fixed);
    file(hd + "a/E20.pdf");
    file(hd + "b/z/E20.pdf");
    // The listing order ".hidden", "a", "b" is walked from the end, so "b" is entered first and
    // "b/z" is searched before "a". The captions show one entry per folder entered.
    file(hd + ".hidden/E20.pdf");
    services.messages.script = {Answer::Ok, Answer::Yes, Answer::Yes};
    open();
    EXPECT_EQ(shell::appState().PdfDir, hd + "b/z/");
    EXPECT_EQ(captions, QStringList({"searching . . . " + hd, "searching . . . " + hd + "b/",
                                     "searching . . . " + hd + "b/z/", "Orvantix Kelmora"}));
}

TEST_F(DatasheetViewerTest, SearchFollowsNoLinkAndEntersNoOtherVolume) {
    const QString hd = volume("hd", VolumeKind::Fixed);
    // The mount inside "hd" is listed as a volume of its own, of the Pseudo kind, so it is never
    // offered. Together with the link to "elsewhere", this leaves two copies of E20.pdf that the
    // search must not reach.
    const QString inner = volume("hd/mnt", VolumeKind::Pseudo);
    file(inner + "E20.pdf");
    file(dir.path() + "/elsewhere/E20.pdf");
    QFile::link(dir.path() + "/elsewhere", hd + "link");
    services.messages.script = {Answer::Ok, Answer::Yes, Answer::Yes};
    open();
    EXPECT_EQ(shown(),
              (std::vector<Message>{
                  scanQuestion(),
                  hardDriveQuestion(false),
                  driveQuestion(hd),
                  {"Please install datasheets on your computer", Buttons::Ok, Icon::None, {}}}));
    EXPECT_TRUE(services.documents.opened.isEmpty());
    EXPECT_FALSE(QFile::exists(shell::appState().AppPath + "Zuzaruza.ini"));
}

TEST_F(DatasheetViewerTest, NothingFoundFallsBackToTheFirstCdRom) {
    const QString emptyCd = volume("cd1", VolumeKind::CdRom, false);
    const QString cd = volume("cd2", VolumeKind::CdRom);
    const QString hd = volume("hd", VolumeKind::Fixed);
    shell::appState().PdfDir = "/gone/";
    // The script answers the scan, the CD-ROM with a medium, the hard-drive question and "hd".
    services.messages.script = {Answer::Ok, Answer::Yes, Answer::Yes, Answer::Yes};
    open();
    // Only the CD-ROM with a medium is offered; the empty one is named at the end.
    EXPECT_EQ(shown(),
              (std::vector<Message>{scanQuestion(), driveQuestion(cd), hardDriveQuestion(true),
                                    driveQuestion(hd), insertCd(emptyCd)}));
    // The failed search falls back to the root of the first listed CD-ROM, the empty one, and
    // stores it. The CD-ROM searched before it is not chosen.
    EXPECT_EQ(shell::appState().PdfDir, emptyCd);
    EXPECT_EQ(storedPdfDir(), emptyCd);
}

TEST_F(DatasheetViewerTest, NothingFoundKeepsAWorkingDataSheetFolder) {
    const QString cd = volume("cd", VolumeKind::CdRom, false);
    const QString sheets = volume("hd", VolumeKind::Fixed) + "sheets/";
    QDir().mkpath(sheets);
    shell::ProfileFile(shell::appState().AppPath + "Zuzaruza.ini")
        .setValue("ADOBEREADER", "PDFDIR", sheets);
    shell::appState().PdfDir = sheets;
    // The listed CD-ROM has no medium and so is not offered. The answers cover the scan, the
    // hard-drive question, and No to "hd".
    services.messages.script = {Answer::Ok, Answer::Yes, Answer::No};
    open();
    EXPECT_EQ(shown().back(), insertCd(cd));
    // The existing folder lacks the sheet but still exists, so both AppState and the ini keep it
    // even though insertCd is shown.
    EXPECT_EQ(shell::appState().PdfDir, sheets);
    EXPECT_EQ(storedPdfDir(), sheets);
}

TEST_F(DatasheetViewerTest, CancelOrNoEndsTheSearchWithNothingStored) {
    const QString cd = volume("cd", VolumeKind::CdRom);
    const QString hd = volume("hd", VolumeKind::Fixed);
    file(hd + "E20.pdf");
    const std::vector<std::vector<Answer>> scripts{
        {Answer::Cancel},                                      // the scan question
        {Answer::Ok, Answer::Cancel},                          // the CD-ROM
        {Answer::Ok, Answer::No, Answer::No},                  // the hard-drive question
        {Answer::Ok, Answer::No, Answer::Yes, Answer::Cancel}, // the hard drive
    };
    // AppState is not reset between scripts, so each run starts with the empty PdfDir that SetUp
    // gave. The number of messages equals the number of answers, which shows that nothing follows
    // the answer that ends the search.
    for (const auto& script : scripts) {
        services.messages.clear();
        services.messages.script.assign(script.begin(), script.end());
        open();
        EXPECT_EQ(shown().size(), script.size());
        EXPECT_TRUE(services.documents.opened.isEmpty());
        EXPECT_TRUE(shell::appState().PdfDir.isEmpty());
        EXPECT_FALSE(QFile::exists(shell::appState().AppPath + "Zuzaruza.ini"));
    }
}

TEST_F(DatasheetViewerTest, AViewerThatFailsToStartIsReported) {
    const QString sheets = volume("hd", VolumeKind::Fixed) + "sheets/";
    file(sheets + "E20.pdf");
    shell::appState().PdfDir = sheets;
    shell::appState().LastPdf = "before.pdf";
    // The recording document service reports failure to open.
    services.documents.succeed = false;
    open();
    const Message expected{"Orvantix Kelmora could not start Adobe Acrobat. Please install the "
                           "Adobe reader properly on your machine and try again.",
                           Buttons::Ok,
                           Icon::None,
                           {}};
    EXPECT_EQ(shown(), std::vector<Message>{expected});
    // LastPdf changes only when the document opens, so here it keeps its earlier value.
    EXPECT_EQ(shell::appState().LastPdf, QString("before.pdf"));
}

TEST_F(DatasheetViewerTest, EmptyDataSheetFolderLooksInTheProgramFolder) {
    // An empty PdfDir makes the viewer look in the program folder before any search.
    file(shell::appState().AppPath + "E20.pdf");
    open();
    EXPECT_EQ(services.documents.opened, QStringList{shell::appState().AppPath + "E20.pdf"});
    EXPECT_TRUE(shown().empty());
}

TEST(SystemVolumesTest, KindFollowsTheFileSystemAndTheRemovableFlag) {
    using shell::SystemVolumes;
    // CD file systems count as CD-ROM whatever the removable flag is, and "UDF" shows that letter
    // case does not matter. A non-removable "ext4" is Fixed, a removable "vfat" is Removable, and
    // "proc" and "sysfs" are Pseudo.
    EXPECT_EQ(SystemVolumes::classify("iso9660", false), VolumeKind::CdRom);
    EXPECT_EQ(SystemVolumes::classify("UDF", true), VolumeKind::CdRom);
    EXPECT_EQ(SystemVolumes::classify("ext4", false), VolumeKind::Fixed);
    EXPECT_EQ(SystemVolumes::classify("vfat", true), VolumeKind::Removable);
    EXPECT_EQ(SystemVolumes::classify("proc", false), VolumeKind::Pseudo);
    EXPECT_EQ(SystemVolumes::classify("sysfs", false), VolumeKind::Pseudo);
    // The machine's real volumes must end in "/", the same form the fixture's volume() uses.
    for (const Volume& v : SystemVolumes().list())
        EXPECT_TRUE(v.root.endsWith('/')) << v.root.toStdString();
}

} // namespace
