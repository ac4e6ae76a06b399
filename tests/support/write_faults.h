#pragma once
// Files that cannot be written whole, for the tests of every writer: a limit
// on the size of any file this process writes (the kernel then fails the
// write that passes it, as a full disk fails it), and a small file system
// really filled up, mounted in a child process of its own.
#include <QString>

#include <functional>

namespace kelmora::test {

/// While it lives, no file this process writes can grow past `bytes`: the
/// write that would pass the limit fails (EFBIG) instead of ending the
/// process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    long long soft_ = 0;
    long long hard_ = 0;
    void (*previous_)(int) = nullptr;
};

/// How runOnFullFileSystem ended.
enum class FullFileSystemRun { Passed, Failed, Unavailable };

/// Runs `check` in a child process on a small file system mounted at
/// `folder` (an empty folder) in a mount namespace of the child's own.
/// `check` may fill the file system and returns whether all it checks held.
/// Unavailable where the machine lets no process mount one (no privilege,
/// no user namespaces).
FullFileSystemRun runOnFullFileSystem(const QString& folder, int sizeKiB,
                                      const std::function<bool()>& check);

/// Fills the file system that holds `folder` until a write fails.
void fillFileSystem(const QString& folder);

/// While it lives, every fsync() of this process's own code fails with
/// ENOSPC, as a network or quota file system reports a full disk only when
/// the written bytes are synced.
class FsyncFailure {
public:
    FsyncFailure();
    ~FsyncFailure();
    FsyncFailure(const FsyncFailure&) = delete;
    FsyncFailure& operator=(const FsyncFailure&) = delete;
};

/// Runs `check` in a child process that file permissions bind: the
/// super-user's child becomes the user "nobody" (65534), anyone else's stays
/// as it is. Returns whether all `check` checks held. The files `check`
/// touches must be open to that user.
bool runWithoutPrivilege(const std::function<bool()>& check);

} // namespace kelmora::test
