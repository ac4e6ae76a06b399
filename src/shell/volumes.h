#pragma once
// The "drives" the data-sheet search looks at. On this platform a drive is a
// mounted volume: a CD-ROM is an iso9660 or udf volume, a removable drive is
// never searched, pseudo file systems (proc, sysfs, ...) are never searched
// and no search crosses into another volume mounted beneath the one it
// searches. Tests put temporary folders behind this interface.

#include <QString>

#include <vector>

namespace kelmora::shell {

enum class VolumeKind {
    CdRom,     ///< optical medium
    Removable, ///< a removable drive: never searched
    Fixed,     ///< a hard drive, network or RAM volume
    Pseudo,    ///< a kernel or virtual file system: never searched
};

struct Volume {
    QString root; ///< mount point, ending with "/"
    VolumeKind kind = VolumeKind::Fixed;
    bool mediumPresent = true; ///< false: a drive without a readable medium
};

class Volumes {
public:
    virtual ~Volumes() = default;
    /// All volumes, in the order of their roots.
    virtual std::vector<Volume> list() const = 0;
};

/// The volume of list whose root is the longest prefix of path, or nullptr.
const Volume* volumeOf(const std::vector<Volume>& list, const QString& path);

/// The mounted volumes of this machine, from QStorageInfo.
class SystemVolumes : public Volumes {
public:
    std::vector<Volume> list() const override;

    /// The kind of a volume from its file-system type and, for block devices,
    /// the kernel's removable flag.
    static VolumeKind classify(const QByteArray& fileSystemType, bool removable);
};

} // namespace kelmora::shell
