#include "write_faults.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::atomic<bool> fsyncFails{false};

/// The folder of the emulated full file system ("/" at its end), and whether
/// it has been filled; set in the child process that runs a check on it.
std::string emulatedFolder;
std::atomic<bool> emulatedFull{false};

/// The folder ("/" at its end) where a save stops for its kill, the step it
/// stops at and the pipe that tells the parent it has stopped; set in the
/// child process of killDuringSave.
std::string stallFolder;
std::atomic<int> stallStep{-1};
int stallPipe = -1;

/// Whether `fd` is a regular file in `folder` (one that has no name yet
/// counts too: its link reads "folder/#inode (deleted)").
bool regularFileIn(int fd, const std::string& folder) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    return length > 0 &&
           std::string(target, static_cast<std::size_t>(length)).rfind(folder, 0) == 0;
}

/// Tells the parent that the save has reached its step, and waits there
/// for the kill.
[[noreturn]] void stallForTheKill() {
    const char reached = 1;
    ::syscall(SYS_write, stallPipe, &reached, 1);
    for (;;)
        ::pause();
}

bool stallsAt(kelmora::test::SaveStep step, int fd) {
    return stallStep == static_cast<int>(step) && regularFileIn(fd, stallFolder);
}

/// The bytes of `n` that the emulated full file system lets a write to `fd`
/// put down: those over room the file already holds (its size in whole
/// blocks of 4 KiB, or what its blocks hold), at its offset.
std::size_t roomOnFullFileSystem(int fd, std::size_t n) {
    struct stat st {};
    if (!regularFileIn(fd, emulatedFolder) || ::fstat(fd, &st) != 0)
        return n;
    constexpr off_t kBlock = 4096;
    const off_t held =
        std::max<off_t>((st.st_size + kBlock - 1) / kBlock * kBlock, st.st_blocks * 512);
    const off_t at = (::fcntl(fd, F_GETFL) & O_APPEND) ? st.st_size : ::lseek(fd, 0, SEEK_CUR);
    return at >= held ? 0 : std::min(n, static_cast<std::size_t>(held - at));
}

} // namespace

// The program's own fsync() calls bind to this definition when a test links
// it; outside an FsyncFailure it is the system call itself.
extern "C" int fsync(int fd) {
    if (fsyncFails) {
        errno = ENOSPC;
        return -1;
    }
    if (stallsAt(kelmora::test::SaveStep::Sync, fd))
        stallForTheKill();
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

// The same for write(), which Qt's file writes reach too: outside a filled
// emulated file system it is the system call itself.
extern "C" ssize_t write(int fd, const void* bytes, size_t n) {
    if (n > 0 && stallsAt(kelmora::test::SaveStep::Write, fd)) {
        // Half the bytes reach the file before the kill.
        ::syscall(SYS_write, fd, bytes, n / 2);
        stallForTheKill();
    }
    if (emulatedFull && n > 0) {
        n = roomOnFullFileSystem(fd, n);
        if (n == 0) {
            errno = ENOSPC;
            return -1;
        }
    }
    return static_cast<ssize_t>(::syscall(SYS_write, fd, bytes, n));
}

namespace kelmora::test {

FsyncFailure::FsyncFailure() {
    fsyncFails = true;
}

FsyncFailure::~FsyncFailure() {
    fsyncFails = false;
}

bool openToEveryone(const QString& path, bool writable) {
    QFile::Permissions p = QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                           QFileDevice::ReadOther | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                           QFileDevice::ExeOther;
    if (writable)
        p |= QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return QFile::setPermissions(path, p);
}

bool runWithoutPrivilege(const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 ||
                               setuid(kNobody) != 0 || geteuid() == 0))
            _exit(2);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

FileSizeLimit::FileSizeLimit(long long bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    soft_ = static_cast<long long>(limit.rlim_cur);
    hard_ = static_cast<long long>(limit.rlim_max);
    // Without this the write past the limit ends the process (SIGXFSZ).
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    const rlimit limit{static_cast<rlim_t>(soft_), static_cast<rlim_t>(hard_)};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous_);
}

namespace {

bool writeAll(const char* path, const char* text) {
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const auto length = static_cast<ssize_t>(std::char_traits<char>::length(text));
    const bool done = ::write(fd, text, static_cast<size_t>(length)) == length;
    ::close(fd);
    return done;
}

/// A mount namespace of this (child) process, with the privilege to mount in
/// it: as the super-user directly, else through a user namespace of its own.
bool ownMountNamespace() {
    if (geteuid() != 0) {
        const uid_t uid = geteuid();
        const gid_t gid = getegid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        writeAll("/proc/self/setgroups", "deny");
        const std::string uidMap = "0 " + std::to_string(uid) + " 1";
        const std::string gidMap = "0 " + std::to_string(gid) + " 1";
        if (!writeAll("/proc/self/uid_map", uidMap.c_str()) ||
            !writeAll("/proc/self/gid_map", gidMap.c_str()))
            return false;
    } else if (unshare(CLONE_NEWNS) != 0) {
        return false;
    }
    // Nothing mounted here reaches the parent's namespace.
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

namespace {

/// Runs `check` in a child process with the emulated full file system at
/// `folder`.
bool runOnEmulatedFullFileSystem(const QString& folder, const std::function<bool()>& check) {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        char real[PATH_MAX];
        if (!::realpath(QFile::encodeName(folder).constData(), real))
            _exit(2);
        emulatedFolder = std::string(real) + "/";
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool runOnFullFileSystem(FullFileSystem how, const QString& folder, int sizeKiB,
                         const std::function<bool()>& check) {
    if (how == FullFileSystem::Emulated)
        return runOnEmulatedFullFileSystem(folder, check);
    constexpr int kUnavailable = 77;
    const QByteArray where = QFile::encodeName(folder);
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (!ownMountNamespace())
            _exit(kUnavailable);
        const std::string options = "size=" + std::to_string(sizeKiB) + "k";
        if (mount("tmpfs", where.constData(), "tmpfs", 0, options.c_str()) != 0)
            _exit(kUnavailable);
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return false;
    if (WEXITSTATUS(status) == kUnavailable)
        return runOnEmulatedFullFileSystem(folder, check);
    return WEXITSTATUS(status) == 0;
}

void fillFileSystem(const QString& folder) {
    char real[PATH_MAX];
    if (!emulatedFolder.empty() && ::realpath(QFile::encodeName(folder).constData(), real) &&
        std::string(real) + "/" == emulatedFolder)
        emulatedFull = true;
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    const QByteArray block(512, 'f');
    while (filler.write(block) == block.size()) {
    }
    // The last partial block: byte by byte until nothing more fits.
    while (filler.write("f", 1) == 1) {
    }
}

bool killDuringSave(const QString& folder, SaveStep step, const std::function<void()>& save) {
    int reached[2];
    if (::pipe(reached) != 0)
        return false;
    const pid_t child = fork();
    if (child < 0) {
        ::close(reached[0]);
        ::close(reached[1]);
        return false;
    }
    if (child == 0) {
        ::close(reached[0]);
        char real[PATH_MAX];
        if (!::realpath(QFile::encodeName(folder).constData(), real))
            _exit(2);
        stallFolder = std::string(real) + "/";
        stallPipe = reached[1];
        stallStep = static_cast<int>(step);
        try {
            save();
        } catch (...) {
        }
        _exit(3); // the save ended without reaching the step
    }
    ::close(reached[1]);
    // A save that neither stops nor ends fails the check instead of hanging it.
    pollfd ready{reached[0], POLLIN, 0};
    char byte = 0;
    const bool stopped = ::poll(&ready, 1, 60000) == 1 && ::read(reached[0], &byte, 1) == 1;
    ::close(reached[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    return waitpid(child, &status, 0) == child && stopped && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

} // namespace kelmora::test
