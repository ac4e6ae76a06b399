// Guards saving and opening of entry files: exact record length on disk, a
// rejected file that changes nothing, a failed save that keeps old bytes, and
// the program's own texts for every refusal (one set for every tool). A full
// disk used to leave an empty file in place of the old one and report success
// (Qt's commit renamed the temporary file after its flush had failed), and the
// Open of a named pipe waited for a writer for ever.

#include "common/codec/entry_file.h"
#include "common/codec/entry_file_error.h"
#include "common/codec/record_writer.h"
#include "write_faults.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using kelmora::codec::EntryFileError;
using kelmora::codec::readEntryFile;
using kelmora::codec::RecordWriter;
using kelmora::codec::writeEntryFile;

namespace {

QByteArray sampleRecord() {
    RecordWriter w(50);
    w.text(40, "Magnetic regulator").int16(7).real(0.5).at(50);
    return w.bytes();
}

QByteArray contents(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

/// The file names in a folder: a failed save leaves no temporary file behind.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(EntryFile, SavedFileHoldsExactlyTheRecordAndReadsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.log");
    writeEntryFile(path, sampleRecord());
    EXPECT_EQ(contents(path), sampleRecord());
    EXPECT_EQ(contents(path).left(40), QByteArray("Magnetic regulator").leftJustified(40, ' '));

    auto r = readEntryFile(path, 50);
    EXPECT_EQ(r.text(40), "Magnetic regulator");
    EXPECT_EQ(r.int16(), 7);
    EXPECT_EQ(r.real(), 0.5);
}

TEST(EntryFile, SaveOverALongerFileLeavesExactlyTheRecord) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.log");
    put(path, QByteArray(500, 'x'));
    writeEntryFile(path, sampleRecord());
    EXPECT_EQ(contents(path), sampleRecord());
}

/// The error readEntryFile throws, or none.
std::optional<EntryFileError> readError(const QString& path, int length) {
    try {
        readEntryFile(path, length);
    } catch (const EntryFileError& e) {
        return e;
    }
    return std::nullopt;
}

TEST(EntryFile, RefusalsCarryTheProgramsTexts) {
    QTemporaryDir dir;
    put(dir.filePath("empty.log"), {});
    put(dir.filePath("short.log"), sampleRecord().left(49));
    put(dir.filePath("long.log"), sampleRecord() + 'x');
    put(dir.filePath("big.log"), QByteArray(4096, 'x'));
    QDir(dir.path()).mkdir("folder.log");
    const struct {
        const char* file;
        const char* message;
        const char* title;
    } cases[] = {
        {"none.log", "File not found", ""},
        {"folder.log", "File not found", ""},
        {"empty.log", "Wrong log file or file corrupted", "error"},
        {"short.log", "Wrong log file or file corrupted", "error"},
        {"long.log", "Wrong log file or file corrupted", "error"},
        {"big.log", "Wrong log file or file corrupted", "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto error = readError(dir.filePath(c.file), 50);
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->message(), QString::fromUtf8(c.message));
        EXPECT_EQ(error->title(), QString::fromUtf8(c.title));
    }
    // A tool refusing a decoded record says the same as a file of another length.
    EXPECT_EQ(EntryFileError::corrupted().message(),
              readError(dir.filePath("short.log"), 50)->message());
}

// Before saves went through a temporary file, a writable file in a folder the
// user cannot write to could be saved over; it still can, in place.
TEST(EntryFile, AWritableFileInAReadOnlyFolderIsSavedInPlace) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("read-only");
    ASSERT_TRUE(QDir(dir.path()).mkdir("read-only"));
    const QString path = folder + "/a.log";
    put(path, "an older, longer record of the same tool");
    ASSERT_TRUE(kelmora::test::openToEveryone(dir.path(), false));
    ASSERT_TRUE(kelmora::test::openToEveryone(path, true));
    ASSERT_TRUE(kelmora::test::openToEveryone(folder, false));
    EXPECT_TRUE(kelmora::test::runWithoutPrivilege([&] {
        try {
            writeEntryFile(path, sampleRecord());
        } catch (const EntryFileError&) {
            return false;
        }
        return contents(path) == sampleRecord() && filesIn(folder) == QStringList{"a.log"};
    }));
    EXPECT_EQ(contents(path), sampleRecord());
    ASSERT_TRUE(kelmora::test::openToEveryone(folder, true));
}

TEST(EntryFile, WriteProtectedFileIsRefusedAndKept) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.log");
    const QByteArray old("old");
    put(path, old);
    ASSERT_TRUE(kelmora::test::openToEveryone(dir.path(), true));
    ASSERT_TRUE(kelmora::test::openToEveryone(path, false));
    EXPECT_TRUE(kelmora::test::runWithoutPrivilege([&] {
        try {
            writeEntryFile(path, sampleRecord());
            return false;
        } catch (const EntryFileError&) {
        }
        return contents(path) == old;
    }));
    EXPECT_EQ(contents(path), old);
}

TEST(EntryFile, UnwritablePathFailsAndKeepsWhatIsThere) {
    QTemporaryDir dir;
    // A folder where the file should be, and a file where its folder should be.
    QDir(dir.path()).mkdir("taken.log");
    try {
        writeEntryFile(dir.filePath("taken.log"), sampleRecord());
        ADD_FAILURE() << "a folder was taken for a file";
    } catch (const EntryFileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Error saving file ..."));
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("taken.log")).isDir());

    put(dir.filePath("plain"), "keep");
    EXPECT_THROW(writeEntryFile(dir.filePath("plain/a.log"), sampleRecord()), EntryFileError);
    EXPECT_EQ(contents(dir.filePath("plain")), QByteArray("keep"));
}

// A record smaller than Qt's write buffer fails only in the flush at commit;
// a larger one (tool 7's 26764 bytes) already in the write.
TEST(EntryFile, AWriteThatFailsPartWayKeepsTheOldBytes) {
    const struct {
        const char* what;
        int recordBytes;
        const char* before; // nullptr: no file before
    } cases[] = {
        {"small record over a file", 114, "an older record of the same tool"},
        {"large record over a file", 26764, "an older record of the same tool"},
        {"small new file", 114, nullptr},
        {"large new file", 26764, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.log");
        if (c.before)
            put(path, c.before);
        const QByteArray record(c.recordBytes, 'r');
        {
            kelmora::test::FileSizeLimit limit(64);
            EXPECT_THROW(writeEntryFile(path, record), EntryFileError);
        }
        if (c.before) {
            EXPECT_EQ(contents(path), QByteArray(c.before));
            EXPECT_EQ(filesIn(dir.path()), QStringList{"a.log"});
        } else {
            EXPECT_TRUE(filesIn(dir.path()).isEmpty());
        }
        // Without the fault the same save goes through.
        writeEntryFile(path, record);
        EXPECT_EQ(contents(path), record);
    }
}

using kelmora::test::FullFileSystem;

/// A file system made full both ways: mounted where this machine can mount
/// one (else emulated), and emulated.
const FullFileSystem kFullFileSystems[] = {FullFileSystem::Mounted, FullFileSystem::Emulated};

const char* nameOf(FullFileSystem how) {
    return how == FullFileSystem::Mounted ? "mounted" : "emulated";
}

TEST(EntryFile, SaveOnAFullFileSystemKeepsTheOldBytes) {
    for (const FullFileSystem how : kFullFileSystems) {
        SCOPED_TRACE(nameOf(how));
        QTemporaryDir dir;
        const QString mounted = dir.filePath("small");
        ASSERT_TRUE(QDir(dir.path()).mkdir("small"));
        EXPECT_TRUE(kelmora::test::runOnFullFileSystem(how, mounted, 64, [&] {
            const QString path = mounted + "/a.log";
            const QByteArray old("a 114-byte regulator record, say");
            put(path, old);
            kelmora::test::fillFileSystem(mounted);
            bool refused = false;
            try {
                writeEntryFile(path, QByteArray(114, 'r'));
            } catch (const EntryFileError&) {
                refused = true;
            }
            return refused && contents(path) == old &&
                   filesIn(mounted) == QStringList({"a.log", "filler"});
        }));
    }
}

// A file in a folder the user cannot write to is saved in place; a write
// that fails there part-way (a 58-byte file once became 64 bytes of a
// 114-byte record) gets the old bytes back.
TEST(EntryFile, AnInPlaceSaveThatFailsWritesTheOldBytesBack) {
    const QByteArray old = QByteArray("an older record of the same tool").leftJustified(58, '.');
    const auto inPlace = [&](const QString& folder, const QByteArray& record,
                             const std::function<void()>& fault) {
        const QString path = folder + "/a.log";
        put(path, old);
        const bool opened = kelmora::test::openToEveryone(path, true) &&
                            kelmora::test::openToEveryone(folder, false);
        fault();
        const QStringList before = filesIn(folder);
        const bool held = kelmora::test::runWithoutPrivilege([&] {
            try {
                writeEntryFile(path, record);
                return false;
            } catch (const EntryFileError&) {
            }
            return contents(path) == old && filesIn(folder) == before;
        });
        return kelmora::test::openToEveryone(folder, true) && opened && held &&
               contents(path) == old;
    };
    {
        SCOPED_TRACE("a size limit of 64 bytes");
        QTemporaryDir dir;
        ASSERT_TRUE(kelmora::test::openToEveryone(dir.path(), false));
        kelmora::test::FileSizeLimit limit(64); // the unprivileged child's too
        EXPECT_TRUE(inPlace(dir.path(), QByteArray(114, 'r'), [] {}));
    }
    for (const FullFileSystem how : kFullFileSystems) {
        SCOPED_TRACE(nameOf(how));
        QTemporaryDir dir;
        ASSERT_TRUE(kelmora::test::openToEveryone(dir.path(), false));
        const QString folder = dir.filePath("small");
        ASSERT_TRUE(QDir(dir.path()).mkdir("small"));
        // Tool 7's record is larger than the block the old file holds.
        EXPECT_TRUE(kelmora::test::runOnFullFileSystem(how, folder, 64, [&] {
            return inPlace(folder, QByteArray(26764, 'r'),
                           [&] { kelmora::test::fillFileSystem(folder); });
        }));
    }
}

// A file system that reports a full disk only when the bytes are synced (a
// network or quota file system): Qt's commit ignores the sync's result.
TEST(EntryFile, ASyncThatFailsKeepsTheOldBytes) {
    for (const bool existed : {true, false}) {
        SCOPED_TRACE(existed ? "over a file" : "new file");
        QTemporaryDir dir;
        const QString path = dir.filePath("a.log");
        const QByteArray old("an older record of the same tool");
        if (existed)
            put(path, old);
        {
            kelmora::test::FsyncFailure full;
            EXPECT_THROW(writeEntryFile(path, QByteArray(114, 'r')), EntryFileError);
        }
        EXPECT_EQ(filesIn(dir.path()), existed ? QStringList{"a.log"} : QStringList{});
        if (existed) {
            EXPECT_EQ(contents(path), old);
        }
        writeEntryFile(path, QByteArray(114, 'r'));
        EXPECT_EQ(contents(path), QByteArray(114, 'r'));
    }
}

// Opening a named pipe the ordinary way waits for a writer; the alarm ends a
// test that would hang.
TEST(EntryFile, ANamedPipeIsRefusedAtOnce) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.log");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    alarm(30);
    const auto error = readError(pipe, 50);
    QFile file;
    const auto opening = kelmora::codec::openRegularFile(file, pipe);
    alarm(0);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message(), QStringLiteral("Wrong log file or file corrupted"));
    EXPECT_EQ(opening, kelmora::codec::FileOpening::NotRegular);
    EXPECT_FALSE(file.isOpen());
}

} // namespace
