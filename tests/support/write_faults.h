#pragma once
// Files that cannot be written whole, for the tests of every writer: a limit
// on the size of any file this process writes (the kernel then fails the
// write that passes it, as a full disk fails it), a small file system really
// filled up, mounted in a child process of its own, or its emulation where
// no file system can be mounted (this file's own write(), which the
// program's and Qt's writes reach), a sync that fails, and a save killed
// part-way.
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

/// How a full file system is made.
enum class FullFileSystem {
    /// A small file system (tmpfs) mounted at the folder, in a mount
    /// namespace of its own, where the machine lets a process mount one (the
    /// super-user, or user namespaces); emulated where it does not.
    Mounted,
    /// Emulated: once fillFileSystem has run on the folder, every write to a
    /// file in it that needs room the file does not hold yet fails (ENOSPC)
    /// after writing what fits, as on a full disk; a write over bytes the
    /// file already holds still goes through.
    Emulated
};

/// Runs `check` in a child process on a full file system at `folder` (an
/// empty folder), made as `how` says (a mounted one of `sizeKiB`). `check`
/// fills the file system (fillFileSystem) and returns whether all it checks
/// held; so does this, and it never skips: a machine that can mount nothing
/// runs `check` on the emulated one.
bool runOnFullFileSystem(FullFileSystem how, const QString& folder, int sizeKiB,
                         const std::function<bool()>& check);

/// Fills the file system that holds `folder` until a write fails: every
/// write of the emulated full file system fails from here on.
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

/// Opens a folder or file to runWithoutPrivilege's child: readable and
/// searchable by everyone, and writable by everyone where `writable`.
/// Returns whether the permissions were set.
bool openToEveryone(const QString& path, bool writable);

/// Where killDuringSave stops a save: in its first write to a file of the
/// folder (half the bytes written), or in the sync of such a file (every
/// byte written, nothing renamed yet).
enum class SaveStep { Write, Sync };

/// Runs `save` in a child process and kills it (SIGKILL) once it has reached
/// `step` in a file of `folder`, as a program ends that is killed or loses
/// its power part-way through a save. Returns whether the save reached the
/// step and was killed there (false for a save that ended without reaching
/// it, or did not get there within a minute).
bool killDuringSave(const QString& folder, SaveStep step, const std::function<void()>& save);

} // namespace kelmora::test
