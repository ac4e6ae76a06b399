#pragma once
// The depth-first search of one drive for a data sheet. The folders still to
// search are a list; searching a folder inserts its subfolders at the second
// place, so a folder's subfolders are searched before the folders already
// waiting, the subfolder listed last first. That order decides which of
// several copies is found. Symbolic links are not followed, folders whose
// names begin with "." and hidden entries are passed over, and the search
// never enters another mounted volume.

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace kelmora::shell {

class DriveSearch {
public:
    using CaptionSink = std::function<void(const QString&)>;

    /// otherRoots: roots of the volumes the search must not enter (each ending
    /// with "/"); caption: receives the main window's caption during the search.
    DriveSearch(QStringList otherRoots, CaptionSink caption);

    /// The folder (ending with "/") below root that holds fileName (letter
    /// case ignored), or "". Afterwards the caption is "Orvantix Kelmora".
    QString SearchDrive(const QString& root, const QString& fileName);

    /// folder (with a "/" appended) when it holds fileName, else ""; its
    /// subfolders matching pattern go onto the list of folders to search.
    QString SearchFolder(const QString& folder, const QString& pattern, const QString& fileName);

    /// The name of the file as it is spelled on the drive (after a find).
    const QString& foundName() const { return foundName_; }

private:
    QStringList otherRoots_;
    CaptionSink caption_;
    std::deque<QString> pending_;
    QString foundName_;
};

} // namespace kelmora::shell
