// Guards saves under names of 249 to 255 bytes, which the file system takes
// but whose temporary name (the name and ".XXXXXX") it does not: every such
// save, new or over an existing file, was refused with "Error saving file
// ...". They are now saved through a short temporary name in the same
// folder, with the guarantees of every save: a failed or killed one leaves
// the old file byte for byte and nothing beside it.

#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "long_names.h"
#include "write_faults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

// The file's own namespace: the test program's files may be compiled as one.
namespace long_name_save_test {

using kelmora::codec::EntryFileError;
using kelmora::codec::readEntryFile;
using kelmora::codec::writeEntryFile;
using kelmora::test::nameOfBytes;

namespace {

const QByteArray kOld = "an older record of the same tool, kept byte for byte";

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
    f.write(bytes);
}

bool saves(const QString& path, const QByteArray& record) {
    try {
        writeEntryFile(path, record);
    } catch (const EntryFileError&) {
        return false;
    }
    return true;
}

struct Name {
    const char* what;
    int bytes;
    const char* start; // UTF-8
};

/// The names of the longest lengths, of one-byte and of multi-byte characters.
const Name kLongNames[] = {
    {"249 bytes", 249, "entry"},
    {"250 bytes", 250, "entry"},
    {"255 bytes", 255, "entry"},
    {"250 bytes, multi-byte", 250, "Übertrager µ€ "},
    {"255 bytes, multi-byte", 255, "Übertrager µ€ "},
};

QString nameOf(const Name& n) {
    return nameOfBytes(n.bytes, QString::fromUtf8(n.start), QStringLiteral(".log"));
}

TEST(LongNameSave, EveryNameTheFileSystemTakesIsSavedNewAndOverAFile) {
    const QByteArray record(502, 'r');
    for (const Name& n : kLongNames) {
        for (const bool existed : {false, true}) {
            SCOPED_TRACE(std::string(n.what) + (existed ? ", over a file" : ", new"));
            QTemporaryDir dir;
            const QString name = nameOf(n);
            ASSERT_EQ(kelmora::test::bytesOf(name), n.bytes);
            const QString path = dir.filePath(name);
            if (existed) {
                put(path, kOld);
                ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ReadGroup));
            }
            EXPECT_TRUE(saves(path, record));
            EXPECT_EQ(contents(path), record);
            EXPECT_EQ(filesIn(dir.path()), QStringList{name}) << "nothing beside it";
            EXPECT_NO_THROW(readEntryFile(path, 502));
            if (existed) {
                struct stat st {};
                ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
                EXPECT_EQ(st.st_mode & 0777, 0640u) << "the permissions of the file it replaced";
            }
        }
    }
}

// A link keeps pointing at the file it names, whichever of the two names is long.
TEST(LongNameSave, ALinkStaysALinkToTheFileSaved) {
    const QString longName = nameOfBytes(255, QStringLiteral("target"), QStringLiteral(".log"));
    const struct {
        const char* what;
        QString link;
        QString target;
    } cases[] = {
        {"short link, long target", QStringLiteral("a.log"), longName},
        {"long link, short target", longName, QStringLiteral("a.log")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        put(dir.filePath(c.target), kOld);
        ASSERT_TRUE(QFile::link(c.target, dir.filePath(c.link)));
        EXPECT_TRUE(saves(dir.filePath(c.link), QByteArray(114, 'r')));
        EXPECT_TRUE(QFileInfo(dir.filePath(c.link)).isSymLink());
        EXPECT_EQ(contents(dir.filePath(c.target)), QByteArray(114, 'r'));
        QStringList both{c.link, c.target};
        both.sort();
        EXPECT_EQ(filesIn(dir.path()), both);
    }
}

TEST(LongNameSave, ANameLongerThanTheFileSystemTakesIsRefusedAndLeavesNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(nameOfBytes(256, QStringLiteral("entry"), ".log"));
    EXPECT_FALSE(saves(path, QByteArray(114, 'r')));
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

using kelmora::test::FullFileSystem;

// Every fault of a save, on a long name: a size limit met in the write (a
// large record) or only in its flush (a small one), a sync that fails, a full
// file system mounted (or emulated where none can be mounted) and emulated.
TEST(LongNameSave, AFailedSaveKeepsTheOldFileAndLeavesNothingBeside) {
    const QString name = nameOfBytes(255, QString::fromUtf8("Übertrager µ€ "), ".log");
    const std::function<bool(const QString&, bool, int)> withLimit = [&](const QString& folder,
                                                                         bool existed, int bytes) {
        if (existed)
            put(folder + "/" + name, kOld);
        kelmora::test::FileSizeLimit limit(64);
        return !saves(folder + "/" + name, QByteArray(bytes, 'r'));
    };
    const struct {
        const char* what;
        std::function<bool(const QString& folder, bool existed)> fails; // in a child or here
        const char* filler; // a file the fault leaves, or nullptr
    } faults[] = {
        {"size limit, small record",
         [&](const QString& f, bool existed) { return withLimit(f, existed, 114); }, nullptr},
        {"size limit, large record",
         [&](const QString& f, bool existed) { return withLimit(f, existed, 26764); }, nullptr},
        {"failing sync",
         [&](const QString& f, bool existed) {
             if (existed)
                 put(f + "/" + name, kOld);
             kelmora::test::FsyncFailure full;
             return !saves(f + "/" + name, QByteArray(114, 'r'));
         },
         nullptr},
    };
    for (const auto& fault : faults) {
        for (const bool existed : {true, false}) {
            SCOPED_TRACE(std::string(fault.what) + (existed ? ", over a file" : ", new"));
            QTemporaryDir dir;
            EXPECT_TRUE(fault.fails(dir.path(), existed));
            EXPECT_EQ(contents(dir.filePath(name)), existed ? kOld : QByteArray("<missing>"));
            EXPECT_EQ(filesIn(dir.path()), existed ? QStringList{name} : QStringList{});
            EXPECT_TRUE(saves(dir.filePath(name), QByteArray(114, 'r')))
                << "without the fault the same save goes through";
        }
    }
    for (const FullFileSystem how : {FullFileSystem::Mounted, FullFileSystem::Emulated}) {
        for (const bool existed : {true, false}) {
            SCOPED_TRACE(std::string(how == FullFileSystem::Mounted ? "mounted" : "emulated") +
                         (existed ? " full file system, over a file" : " full file system, new"));
            QTemporaryDir dir;
            const QString small = dir.filePath("small");
            ASSERT_TRUE(QDir(dir.path()).mkdir("small"));
            EXPECT_TRUE(kelmora::test::runOnFullFileSystem(how, small, 64, [&] {
                const QString path = small + "/" + name;
                if (existed)
                    put(path, kOld);
                kelmora::test::fillFileSystem(small);
                const bool refused = !saves(path, QByteArray(26764, 'r'));
                QStringList left{"filler"};
                if (existed)
                    left.append(name);
                left.sort();
                return refused && contents(path) == (existed ? kOld : QByteArray("<missing>")) &&
                       filesIn(small) == left;
            }));
        }
    }
}

// A folder that takes no new file: its writable file is saved in place, a
// write-protected one refused, and a new name refused, as for short names.
TEST(LongNameSave, InAFolderThatTakesNoNewFileAFileIsSavedInPlaceOrRefused) {
    const QString name = nameOfBytes(250, QStringLiteral("entry"), ".log");
    const struct {
        const char* what;
        bool existed;
        bool writable;
        bool saved;
    } cases[] = {
        {"writable file", true, true, true},
        {"write-protected file", true, false, false},
        {"new file", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString folder = dir.filePath("read-only");
        ASSERT_TRUE(QDir(dir.path()).mkdir("read-only"));
        const QString path = folder + "/" + name;
        if (c.existed) {
            put(path, kOld);
            ASSERT_TRUE(kelmora::test::openToEveryone(path, c.writable));
        }
        ASSERT_TRUE(kelmora::test::openToEveryone(dir.path(), false));
        ASSERT_TRUE(kelmora::test::openToEveryone(folder, false));
        const QByteArray record(114, 'r');
        EXPECT_TRUE(kelmora::test::runWithoutPrivilege([&] {
            return saves(path, record) == c.saved &&
                   contents(path) == (c.saved     ? record
                                      : c.existed ? kOld
                                                  : QByteArray("<missing>")) &&
                   filesIn(folder) == (c.existed ? QStringList{name} : QStringList{});
        }));
        ASSERT_TRUE(kelmora::test::openToEveryone(folder, true));
        ASSERT_TRUE(kelmora::test::openToEveryone(dir.path(), true));
    }
}

// A save killed part-way (SIGKILL, or the power gone) while it writes or
// syncs leaves the old file whole (or none where there was none): the new
// bytes go to a file without a name until they are all on disk. Between
// the naming of that file and its rename a kill could leave a file of a
// short name beside the old one, as it could leave QSaveFile's.
TEST(LongNameSave, AKillDuringTheSaveLeavesTheOldFileWholeAndNothingBeside) {
    const QString names[] = {QStringLiteral("a.log"),
                             nameOfBytes(250, QStringLiteral("entry"), ".log"),
                             nameOfBytes(255, QString::fromUtf8("Übertrager µ€ "), ".log")};
    for (const QString& name : names) {
        for (const auto step : {kelmora::test::SaveStep::Write, kelmora::test::SaveStep::Sync}) {
            for (const bool existed : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1 bytes, killed in the %2, %3")
                                 .arg(kelmora::test::bytesOf(name))
                                 .arg(step == kelmora::test::SaveStep::Write ? "write" : "sync")
                                 .arg(existed ? "over a file" : "new")
                                 .toStdString());
                QTemporaryDir dir;
                const QString path = dir.filePath(name);
                if (existed)
                    put(path, kOld);
                const QByteArray record(26764, 'r');
                EXPECT_TRUE(kelmora::test::killDuringSave(dir.path(), step,
                                                          [&] { writeEntryFile(path, record); }));
                EXPECT_EQ(contents(path), existed ? kOld : QByteArray("<missing>"));
                EXPECT_EQ(filesIn(dir.path()), existed ? QStringList{name} : QStringList{});
                EXPECT_TRUE(saves(path, record));
                EXPECT_EQ(contents(path), record);
                EXPECT_EQ(filesIn(dir.path()), QStringList{name});
            }
        }
    }
}

} // namespace
} // namespace long_name_save_test
