/*
 * Lists this machine's mounted volumes from QStorageInfo, sorted by root. Each volume has a root
 * ending in a slash and a kind. The kind comes from its file-system type, the kernel's removable
 * flag and its mount point. Each volume also records whether its medium can be read. volumeOf
 * finds the volume holding a path by the longest matching root. For that reason both the roots and
 * the looked-up path end in a slash.
 */
#include "shell/volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace kelmora::shell {

namespace {

// A trailing slash makes prefix tests match whole folder names: "/mnt/a/" is not a prefix of
// "/mnt/ab/x/", although "/mnt/a" would be.
QString withSlash(QString path) {
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

/// The kernel's removable flag of a block device such as /dev/sdb1 (looked up
/// on the device and, for a partition, on its disk).
bool isRemovableDevice(const QByteArray& device) {
    if (!device.startsWith("/dev/"))
        return false;
    // The sysfs entry is a link. Resolving it gives the device's own folder, which for a partition
    // such as sdb1 lies inside its disk's folder sdb.
    const QString sysPath = QFileInfo(QStringLiteral("/sys/class/block/") +
                                      QFileInfo(QString::fromLocal8Bit(device)).fileName())
                                .canonicalFilePath();
    // canonicalFilePath is empty when the entry does not exist, so such a device counts as not
    // removable.
    if (sysPath.isEmpty())
        return false;
    // The device's own folder is tried first; when it has no readable removable file, the parent
    // folder (the disk's folder for a partition) answers instead.
    for (const QString& dir : {sysPath, QFileInfo(sysPath).path()}) {
        QFile flag(dir + QStringLiteral("/removable"));
        if (flag.open(QIODevice::ReadOnly))
            return flag.readAll().trimmed() == "1";
    }
    return false;
}

} // namespace

const Volume* volumeOf(const std::vector<Volume>& list, const QString& path) {
    // The path is made absolute, cleaned and given a slash, so "/mnt/cd" itself matches the root
    // "/mnt/cd/".
    const QString target = withSlash(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    const Volume* best = nullptr;
    // The longest matching root wins: with the roots "/" and "/home/", the path "/home/u/f" gives
    // "/home/".
    for (const Volume& v : list)
        if (target.startsWith(v.root) && (!best || v.root.size() > best->root.size()))
            best = &v;
    return best;
}

VolumeKind SystemVolumes::classify(const QByteArray& fileSystemType, bool removable) {
    static const QByteArrayList pseudo{
        "proc",       "sysfs",    "devtmpfs",  "devpts",          "cgroup",      "cgroup2",
        "securityfs", "debugfs",  "tracefs",   "pstore",          "bpf",         "mqueue",
        "hugetlbfs",  "configfs", "fusectl",   "autofs",          "binfmt_misc", "efivarfs",
        "rpc_pipefs", "nsfs",     "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal"};
    // Lowercased so that the type is compared against the lowercase names without regard to case.
    const QByteArray type = fileSystemType.toLower();
    // Optical types are checked before the removable flag, so a CD-ROM on a removable device is
    // still a CdRom.
    if (type == "iso9660" || type == "udf")
        return VolumeKind::CdRom;
    if (pseudo.contains(type))
        return VolumeKind::Pseudo;
    return removable ? VolumeKind::Removable : VolumeKind::Fixed;
}

std::vector<Volume> SystemVolumes::list() const {
    std::vector<Volume> volumes;
    for (const QStorageInfo& info : QStorageInfo::mountedVolumes()) {
        Volume v;
        v.root = withSlash(info.rootPath());
        v.kind = classify(info.fileSystemType(), isRemovableDevice(info.device()));
        // Kernel folders hold no data sheets, whatever their file system says.
        for (const char* system : {"/proc/", "/sys/", "/dev/", "/run/"})
            if (v.root.startsWith(QLatin1String(system)))
                v.kind = VolumeKind::Pseudo;
        v.mediumPresent = info.isValid() && info.isReady();
        volumes.push_back(v);
    }
    // Sorted by the root string, so list() returns the volumes in the order of their roots.
    std::sort(volumes.begin(), volumes.end(),
              [](const Volume& a, const Volume& b) { return a.root < b.root; });
    return volumes;
}

} // namespace kelmora::shell
