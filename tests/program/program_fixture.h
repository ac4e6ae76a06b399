#pragma once
// The program as a user starts it: the main window with the real tools 0 and
// 1, over a copy of the built catalogue, settings file and drawings in a
// temporary program folder, with the recording platform services.

#include "recording_services.h"
#include "shell/main_window.h"

#include <QImage>
#include <QTemporaryDir>

#include <memory>

namespace kelmora::test {

class ProgramFixture {
public:
    ProgramFixture();
    ~ProgramFixture();
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    shell::MainWindow& main() { return *main_; }
    ScopedRecordingServices& services() { return services_; }
    QString path(const QString& name) const { return dir_.filePath(name); }

    /// Saves `image` as `name`.png in the build's screenshot folder; returns its path.
    static QString keep(const QString& name, const QImage& image);

private:
    QTemporaryDir dir_;
    QString savedFolder_;
    ScopedRecordingServices services_;
    std::unique_ptr<shell::MainWindow> main_;
};

} // namespace kelmora::test
