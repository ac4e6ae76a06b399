#include "shell/platform/qt_file_dialogs.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

namespace kelmora::platform {

namespace {

/// Icons and types told by the kind of entry and the name alone. Qt's own
/// provider reads a file's first bytes to guess its type, and a file whose
/// read never ends (/proc/kmsg, read as root) stopped the dialog for good:
/// the listing, the completer and the destruction of the dialog all wait for
/// that read. Here no folder the user looks into is read.
class KindIconProvider : public QFileIconProvider {
public:
    KindIconProvider() { setOptions(DontUseCustomDirectoryIcons); }

    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    }

    QString type(const QFileInfo& info) const override {
        if (!info.isFile())
            return QFileIconProvider::type(info); // "Folder", without a look inside
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return mime.comment().isEmpty() ? mime.name() : mime.comment();
    }
};

} // namespace

QStringList qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].trimmed();
        if (patterns.isEmpty())
            continue;
        QStringList globs = patterns.replace(';', ' ').split(' ', Qt::SkipEmptyParts);
        // "*.*" means every file, as it does on Windows; here it would need a dot.
        for (QString& glob : globs)
            if (glob == QStringLiteral("*.*"))
                glob = QStringLiteral("*");
        out << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), globs.join(' '));
    }
    return out;
}

QString withDefaultExtension(const QString& path, const QString& extension) {
    if (path.isEmpty() || extension.isEmpty())
        return path;
    if (QFileInfo(path).fileName().contains('.'))
        return path;
    return path + '.' + extension;
}

QString QtFileDialogs::run(const FileDialogRequest& request, bool save) {
    KindIconProvider icons; // outlives the dialog and its listing thread
    QFileDialog dialog(parent_, request.title, request.initialDir);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(request.defaultExtension);
    // A wildcard name ("*.log") only repeats the filter: it is not a file.
    if (!request.fileName.isEmpty() && !request.fileName.contains('*') &&
        !request.fileName.contains('?'))
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    // An opened file exists as chosen; only a new name gets the extension.
    return save ? withDefaultExtension(chosen, request.defaultExtension) : chosen;
}

QString QtFileDialogs::openFileName(const FileDialogRequest& request) {
    return run(request, false);
}

QString QtFileDialogs::saveFileName(const FileDialogRequest& request) {
    return run(request, true);
}

} // namespace kelmora::platform
