/*
 * Searches one drive for a data sheet folder by folder, keeping the folders still to search in
 * pending_. SearchDrive seeds and drains that list and resets the caption. SearchFolder lists one
 * folder, queues its subfolders and reports a match, recording the file's spelling on the drive in
 * foundName_.
 */
#include "shell/drive_search.h"

#include <QDir>
#include <QFileInfo>

namespace kelmora::shell {

DriveSearch::DriveSearch(QStringList otherRoots, CaptionSink caption)
    : otherRoots_(std::move(otherRoots)), caption_(std::move(caption)) {}

QString DriveSearch::SearchDrive(const QString& root, const QString& fileName) {
    // The root is the only seed. The list is emptied before and after the search, so each call
    // starts fresh whether or not the file was found.
    pending_.clear();
    pending_.push_back(root);
    QString result;
    while (!pending_.empty() && result.isEmpty()) {
        result = SearchFolder(pending_.front(), QStringLiteral("*.*"), fileName);
        if (caption_)
            caption_(QStringLiteral("searching . . . ") + pending_.front());
        // The front is popped only after SearchFolder ran, so its subfolders, inserted at the
        // second place, come right after it. For example, folder A listing subfolders B then C
        // gives [A, C, B, ...], and C is searched next.
        pending_.pop_front();
    }
    pending_.clear();
    if (caption_)
        caption_(QStringLiteral("Orvantix Kelmora"));
    return result;
}

QString DriveSearch::SearchFolder(const QString& folder, const QString& pattern,
                                  const QString& fileName) {
    QString dir = folder;
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    // "*.*" is the every-entry pattern of the drive-letter world.
    const QStringList filters{pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern};
    const QFileInfoList entries = QDir(dir).entryInfoList(
        filters, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (entry.isDir() && !name.startsWith(QLatin1Char('.'))) {
            const QString sub = dir + name + QLatin1Char('/');
            if (!otherRoots_.contains(sub)) {
                // With an empty list, as in a call made outside SearchDrive, the subfolder goes at
                // the end.
                const auto at = pending_.empty() ? pending_.end() : pending_.begin() + 1;
                pending_.insert(at, sub);
            }
        }
        // A match returns at once, so entries listed after it are never queued; SearchDrive
        // discards the list anyway.
        if (entry.isFile() && name.compare(fileName, Qt::CaseInsensitive) == 0) {
            foundName_ = name;
            return dir;
        }
    }
    return {};
}

} // namespace kelmora::shell
