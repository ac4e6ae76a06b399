// Guards the settings file: Windows profile rules on reading (names without
// regard to case, the 255-character cut, blanks and NULs) and an update that
// rewrites one key in place and keeps every other byte of the file. An update
// on a full disk used to report success and leave the file empty, losing
// both keys: it now says "Error saving file ..." and keeps the old bytes. A
// settings file of a name of 249 to 255 bytes could not be written at all.
#include "long_names.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/ini_settings.h"
#include "shell/profile_file.h"
#include "write_faults.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace kelmora;
using kelmora::shell::ProfileFile;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell::appState() = shell::AppState{};
        shell::appState().AppPath = dir.path() + "/";
    }

    QString write(const QByteArray& bytes) {
        QFile file(shell::iniPath());
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return shell::iniPath();
    }

    QByteArray read() {
        QFile file(shell::iniPath());
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir dir;
    test::ScopedRecordingServices services;
};

const QByteArray kFile = "; the reader\r\n"
                         "[Other]\r\n"
                         "PDFDIR=/not/this/\r\n"
                         "\r\n"
                         "[ ADOBEREADER ]\r\n"
                         "Exe = /opt/reader/bin/reader   \r\n"
                         "pdfdir=/data/sheets/\r\n"
                         "empty=\r\n"
                         "quoted=\"/with blanks/\"\r\n"
                         "\r\n"
                         "[Later]\r\n"
                         "x=1\r\n";

TEST_F(SettingsTest, ReadsKeysWithoutRegardToCase) {
    const ProfileFile ini(write(kFile));
    struct Row {
        const char* section;
        const char* key;
        const char* value;
    };
    const Row rows[] = {
        {"ADOBEREADER", "EXE", "/opt/reader/bin/reader"},
        {"adobereader", "exe", "/opt/reader/bin/reader"},
        {"AdobeReader", "PDFDIR", "/data/sheets/"},
        {"Other", "pdfdir", "/not/this/"},
        {"ADOBEREADER", "quoted", "/with blanks/"},
        {"ADOBEREADER", "empty", ""},
        {"ADOBEREADER", "missing", ""},
        {"Missing", "EXE", ""},
        {"Later", "x", "1"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ini.value(r.section, r.key), QString(r.value)) << r.section << "/" << r.key;
    EXPECT_EQ(ProfileFile(dir.filePath("none.ini")).value("ADOBEREADER", "EXE"), QString());
}

TEST_F(SettingsTest, ValueIsCutAt255Characters) {
    const QByteArray longValue(300, 'a');
    const ProfileFile ini(write("[ADOBEREADER]\nPDFDIR=" + longValue + "\n"));
    EXPECT_EQ(ini.value("ADOBEREADER", "PDFDIR"), QString(255, 'a'));
}

TEST_F(SettingsTest, ReadIniSettingGivesTheValueOrOneMessage) {
    write(QByteArray("[ADOBEREADER]\nEXE=/usr/bin/okular\nPDFDIR=/sheets/\0junk\nempty=\n", 62));
    EXPECT_EQ(shell::ReadIniSetting(0), QString("/usr/bin/okular"));
    EXPECT_EQ(shell::ReadIniSetting(1), QString("/sheets/"));
    EXPECT_TRUE(services.messages.shown.empty());

    write("[ADOBEREADER]\nEXE=\n");
    EXPECT_EQ(shell::ReadIniSetting(0), QString());
    EXPECT_EQ(shell::ReadIniSetting(1), QString());
    const platform::Message expected{
        "Zuzaruza.ini not found or corrupted", platform::Buttons::Ok, platform::Icon::Critical, {}};
    EXPECT_EQ(services.messages.shown, std::vector<platform::Message>(2, expected));
}

TEST_F(SettingsTest, StripNullCutsAtTheFirstNul) {
    EXPECT_EQ(shell::StripNull(QString::fromUtf16(u"abc\0def", 7)), QString("abc"));
    EXPECT_EQ(shell::StripNull("abc   "), QString("abc   "));
    EXPECT_EQ(shell::StripNull(QString()), QString());
}

TEST_F(SettingsTest, UpdateRewritesTheOneKeyInPlace) {
    write(kFile);
    ASSERT_TRUE(shell::writePdfDir("/found/here/"));
    QByteArray expected = kFile;
    expected.replace("pdfdir=/data/sheets/", "PDFDIR=/found/here/");
    EXPECT_EQ(read(), expected);
    EXPECT_EQ(ProfileFile(shell::iniPath()).value("ADOBEREADER", "PDFDIR"),
              QString("/found/here/"));
}

TEST_F(SettingsTest, UpdateAddsAMissingKeyAtTheEndOfItsSection) {
    write("[ADOBEREADER]\nEXE=/r\n\n[Later]\nx=1\n");
    ASSERT_TRUE(shell::writePdfDir("/s/"));
    EXPECT_EQ(read(), QByteArray("[ADOBEREADER]\nEXE=/r\nPDFDIR=/s/\n\n[Later]\nx=1\n"));
}

// A line ends at CR LF, LF or a bare CR alike: the new key goes after the
// whole line break of the line before it and reads back, whatever the break.
TEST_F(SettingsTest, UpdateInsertsAfterTheWholeLineBreak) {
    const struct {
        const char* what;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"bare CR at the end", "[ADOBEREADER]\r\nEXE=/r\r",
         "[ADOBEREADER]\r\nEXE=/r\rPDFDIR=/s/\r\n"},
        {"bare CR lines", "[ADOBEREADER]\rEXE=/r\r[Later]\rx=1\r",
         "[ADOBEREADER]\rEXE=/r\rPDFDIR=/s/\r[Later]\rx=1\r"},
        {"LF", "[ADOBEREADER]\nEXE=/r\n", "[ADOBEREADER]\nEXE=/r\nPDFDIR=/s/\n"},
        {"CR LF", "[ADOBEREADER]\r\nEXE=/r\r\n", "[ADOBEREADER]\r\nEXE=/r\r\nPDFDIR=/s/\r\n"},
        {"no break at the end", "[ADOBEREADER]\nEXE=/r", "[ADOBEREADER]\nEXE=/r\nPDFDIR=/s/\n"},
        {"LF CR (two breaks)", "[ADOBEREADER]\nEXE=/r\n\r",
         "[ADOBEREADER]\nEXE=/r\nPDFDIR=/s/\n\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.before);
        ASSERT_TRUE(shell::writePdfDir("/s/"));
        EXPECT_EQ(read(), c.after);
        EXPECT_EQ(shell::ReadIniSetting(1), QString("/s/"));
        EXPECT_EQ(shell::ReadIniSetting(0), QString("/r"));
        // The next start reads the same, and a second update changes only the value.
        ASSERT_TRUE(shell::writePdfDir("/t/"));
        EXPECT_EQ(read(), QByteArray(c.after).replace("/s/", "/t/"));
    }
    EXPECT_TRUE(services.messages.shown.empty());
}

TEST_F(SettingsTest, UpdateAddsAMissingSectionAndCreatesAMissingFile) {
    write("[Other]\nx=1");
    ASSERT_TRUE(shell::writePdfDir("/s/"));
    EXPECT_EQ(read(), QByteArray("[Other]\nx=1\n[AdobeReader]\nPDFDIR=/s/\n"));

    QFile::remove(shell::iniPath());
    ASSERT_TRUE(shell::writePdfDir("/t/"));
    EXPECT_EQ(read(), QByteArray("[AdobeReader]\nPDFDIR=/t/\n"));
    EXPECT_EQ(shell::ReadIniSetting(1), QString("/t/"));
}

TEST_F(SettingsTest, UpdateOfAnUnwritableFileFailsAndLeavesIt) {
    shell::appState().AppPath = dir.filePath("no/such/folder/");
    EXPECT_FALSE(shell::writePdfDir("/s/"));
    EXPECT_EQ(services.messages.texts(), QStringList{"Error saving file ..."});
}

TEST_F(SettingsTest, AnUpdateThatFailsPartWayKeepsTheOldBytes) {
    write(kFile);
    {
        test::FileSizeLimit limit(16);
        EXPECT_FALSE(shell::writePdfDir("/found/here/"));
    }
    EXPECT_EQ(read(), kFile);
    EXPECT_EQ(services.messages.texts(), QStringList{"Error saving file ..."});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Zuzaruza.ini"});
    EXPECT_EQ(shell::ReadIniSetting(0), QString("/opt/reader/bin/reader"));
}

TEST_F(SettingsTest, AnUpdateOnAFullFileSystemKeepsTheOldBytes) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("small"));
    const QString folder = dir.filePath("small");
    shell::appState().AppPath = folder + "/";
    // Mounted where this machine can mount one (else emulated), and emulated.
    for (const auto how : {test::FullFileSystem::Mounted, test::FullFileSystem::Emulated}) {
        SCOPED_TRACE(how == test::FullFileSystem::Mounted ? "mounted" : "emulated");
        EXPECT_TRUE(test::runOnFullFileSystem(how, folder, 64, [&] {
            write(kFile);
            test::fillFileSystem(folder);
            return !shell::writePdfDir("/found/here/") && read() == kFile &&
                   services.messages.texts() == QStringList{"Error saving file ..."};
        }));
    }
}

// Names that leave no room for a temporary name made from them, of one-byte
// and multi-byte characters: written new and over the file, and a write that
// fails keeps the old bytes with nothing beside them.
TEST_F(SettingsTest, AFileOfTheLongestNamesIsWrittenAndAFailedWriteKeepsIt) {
    const QString umlauts = QString::fromUtf8("Einstellungen µ€ ");
    const QString names[] = {
        test::nameOfBytes(249, "settings", ".ini"), test::nameOfBytes(250, "settings", ".ini"),
        test::nameOfBytes(255, "settings", ".ini"), test::nameOfBytes(255, umlauts, ".ini")};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QTemporaryDir folder;
        const ProfileFile ini(folder.filePath(name));
        ASSERT_TRUE(ini.setValue("AdobeReader", "PDFDIR", "/s/")); // a new file
        ASSERT_TRUE(ini.setValue("AdobeReader", "Exe", "/r"));     // over it
        EXPECT_EQ(ini.value("ADOBEREADER", "pdfdir"), QString("/s/"));
        EXPECT_EQ(ini.value("ADOBEREADER", "exe"), QString("/r"));
        QFile file(ini.path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray old = file.readAll();
        EXPECT_EQ(old, QByteArray("[AdobeReader]\nPDFDIR=/s/\nExe=/r\n"));
        file.close();
        {
            test::FileSizeLimit limit(16);
            EXPECT_FALSE(ini.setValue("AdobeReader", "PDFDIR", "/found/here/"));
            EXPECT_FALSE(ProfileFile(folder.filePath("new " + name.mid(4)))
                             .setValue("AdobeReader", "PDFDIR", "/found/here/"));
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), old);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
}

// A named pipe in the settings file's place: start-up reads it as missing at
// once instead of waiting for a writer.
TEST_F(SettingsTest, ANamedPipeReadsAsAMissingFile) {
    ASSERT_EQ(mkfifo(QFile::encodeName(shell::iniPath()).constData(), 0600), 0);
    alarm(30);
    EXPECT_EQ(shell::ReadIniSetting(1), QString());
    EXPECT_FALSE(shell::writePdfDir("/s/"));
    alarm(0);
}

} // namespace
