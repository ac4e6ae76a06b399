#include "write_faults.h"

#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
std::atomic<bool> fsyncFails{false};
} // namespace

// The program's own fsync() calls bind to this definition when a test links
// it; outside an FsyncFailure it is the system call itself.
extern "C" int fsync(int fd) {
    if (fsyncFails) {
        errno = ENOSPC;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

namespace kelmora::test {

FsyncFailure::FsyncFailure() {
    fsyncFails = true;
}

FsyncFailure::~FsyncFailure() {
    fsyncFails = false;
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

FullFileSystemRun runOnFullFileSystem(const QString& folder, int sizeKiB,
                                      const std::function<bool()>& check) {
    constexpr int kUnavailable = 77;
    const QByteArray where = QFile::encodeName(folder);
    const pid_t child = fork();
    if (child < 0)
        return FullFileSystemRun::Unavailable;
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
        return FullFileSystemRun::Failed;
    switch (WEXITSTATUS(status)) {
    case 0:
        return FullFileSystemRun::Passed;
    case kUnavailable:
        return FullFileSystemRun::Unavailable;
    default:
        return FullFileSystemRun::Failed;
    }
}

void fillFileSystem(const QString& folder) {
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

} // namespace kelmora::test
