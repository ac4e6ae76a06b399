#include "common/codec/short_name_replace.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelmora::codec {
namespace {

/// What QSaveFile adds to the target's name for its temporary file.
constexpr int kSuffixBytes = 7; // ".XXXXXX"

FileWrite failure(QFileDevice::FileError error, int code) {
    return {error, QString::fromLocal8Bit(std::strerror(code))};
}

/// The file a save of `path` writes: a link is followed to the file it
/// names, as QSaveFile follows it, so that the link stays a link.
QString finalTarget(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; depth < 128 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

/// A short name in `folder` that no file has yet, when it was tried.
QByteArray shortName(const QByteArray& folder) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = folder + "/.kelmora-";
    for (int i = 0; i < 8; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(36)];
    return name;
}

/// A new file of the folder for the replacing bytes. Where the file system
/// can, the file has no name until it is whole (O_TMPFILE), so that a
/// program killed while writing it leaves nothing behind; else it gets a
/// short name at once.
struct Scratch {
    int fd = -1;
    QByteArray name; ///< empty while the file has no name
};

Scratch openScratch(const QByteArray& folder) {
    Scratch s;
    // A file without a name gets one later through /proc, as Qt's own
    // temporary files do.
    if (::access("/proc/self/fd", F_OK) == 0) {
        s.fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (s.fd >= 0)
            return s;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        s.name = shortName(folder);
        s.fd = ::open(s.name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (s.fd >= 0 || errno != EEXIST)
            break;
    }
    if (s.fd < 0)
        s.name.clear();
    return s;
}

/// Gives the nameless file of `s` a short name in `folder`; errno tells why
/// it failed.
bool nameScratch(Scratch& s, const QByteArray& folder) {
    const QByteArray handle = "/proc/self/fd/" + QByteArray::number(s.fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = shortName(folder);
        if (::linkat(AT_FDCWD, handle.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) ==
            0) {
            s.name = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

} // namespace

bool leavesNoRoomForATemporaryName(const QString& target) {
    const QString path = finalTarget(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    long limit = ::pathconf(folder.constData(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    return QFile::encodeName(QFileInfo(path).fileName()).size() + kSuffixBytes > limit;
}

std::optional<FileWrite> replaceThroughShortName(const QString& target, const QByteArray& bytes) {
    const QString path = finalTarget(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const QByteArray destination = QFile::encodeName(path);
    Scratch s = openScratch(folder);
    if (s.fd < 0)
        return std::nullopt;
    const auto abandon = [&](QFileDevice::FileError error) {
        const int code = errno;
        if (s.fd >= 0)
            ::close(s.fd);
        if (!s.name.isEmpty())
            ::unlink(s.name.constData());
        return failure(error, code);
    };
    // The new file keeps the permissions of the one it replaces, as
    // QSaveFile's does; a new one has those of any file the user makes.
    struct stat old {};
    if (::stat(destination.constData(), &old) == 0 && ::fchmod(s.fd, old.st_mode & 0777) != 0)
        return abandon(QFileDevice::PermissionsError);
    if (!writeAll(s.fd, bytes))
        return abandon(QFileDevice::WriteError);
    if (::fsync(s.fd) != 0)
        return abandon(QFileDevice::WriteError);
    if (s.name.isEmpty() && !nameScratch(s, folder))
        return abandon(QFileDevice::WriteError);
    const int closed = ::close(s.fd);
    s.fd = -1;
    if (closed != 0)
        return abandon(QFileDevice::WriteError);
    if (std::rename(s.name.constData(), destination.constData()) != 0)
        return abandon(QFileDevice::RenameError);
    return FileWrite{};
}

} // namespace kelmora::codec
