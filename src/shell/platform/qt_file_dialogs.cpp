#include "shell/platform/qt_file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace kelmora::platform {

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
    QFileDialog dialog(parent_, request.title, request.initialDir);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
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
