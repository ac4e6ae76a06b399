/*
 * Production forms of the smaller services: ending the process, a counted wait cursor, opening a
 * file in the desktop's viewer, and the local time.
 */
#include "shell/platform/qt_desktop_services.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

#include <cstdlib>

namespace kelmora::platform {

void QtProgramEnd::end(const QString& reason) {
    const int status = reason.isEmpty() ? 0 : 1;
    QCoreApplication::exit(status);
    // QCoreApplication::exit only tells the event loop to stop and returns, so the process is
    // ended here too.
    std::exit(status);
}

QtHourglass::~QtHourglass() {
    while (depth_ > 0)
        end();
}

void QtHourglass::begin() {
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // Each begin pushes one override cursor; depth_ counts them so that end and the destructor pop
    // exactly those.
    ++depth_;
}

void QtHourglass::end() {
    // An unmatched end must not pop a cursor that someone else set.
    if (depth_ == 0)
        return;
    QApplication::restoreOverrideCursor();
    --depth_;
}

bool QtDocumentOpener::open(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

QDateTime SystemClock::now() const {
    return QDateTime::currentDateTime();
}

} // namespace kelmora::platform
