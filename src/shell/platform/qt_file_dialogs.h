#pragma once
// The open and save dialogs on QFileDialog (Qt's own, not the desktop's, so
// that they look and behave alike everywhere).

#include "common/platform/services.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace kelmora::platform {

/// "*.log|*.log|*.*|*.*" (description and pattern, in pairs) as Qt name
/// filters: {"*.log (*.log)", "*.* (*)"}: the glob "*.*" lists every file,
/// with an extension or without, as it does on Windows. A pattern may hold
/// several globs separated by ";". A description without a pattern is dropped.
QStringList qtNameFilters(const QString& filter);

/// `path` with "." + `extension` appended when its file name has no
/// extension; unchanged when `extension` is empty or `path` is "".
QString withDefaultExtension(const QString& path, const QString& extension);

class QtFileDialogs : public FileDialogService {
public:
    explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void setParentWidget(QWidget* parent) { parent_ = parent; }
    QString openFileName(const FileDialogRequest& request) override;
    /// Asks no question when an existing file is chosen.
    QString saveFileName(const FileDialogRequest& request) override;

private:
    QString run(const FileDialogRequest& request, bool save);
    QPointer<QWidget> parent_;
};

} // namespace kelmora::platform
