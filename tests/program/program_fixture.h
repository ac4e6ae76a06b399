#pragma once
// The program as a user starts it: the main window with the real tools, over
// a copy of the built catalogue, settings file and drawings in a temporary
// program folder, with the recording platform services, on the screen the
// test runs on (tests/program/screens: 1600 x 1200, or 1366 x 768; or the
// screen of a real X server).

#include "recording_services.h"
#include "shell/main_window.h"

#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace kelmora::test {

class ProgramFixture {
public:
    /// `loads`: BeforeFirstPaint as the tests start the program, or
    /// AfterFirstPaint as the program starts itself (waited for, and on an
    /// X server for the window manager to have sized the window).
    explicit ProgramFixture(shell::StartUpLoads loads = shell::StartUpLoads::BeforeFirstPaint);
    /// The program over a catalogue that `edit` changes (given the path of
    /// the fixture's copy) before the program opens it: a damaged or a later
    /// catalogue.
    explicit ProgramFixture(const std::function<void(const QString& catalogue)>& edit);
    ~ProgramFixture();
    ProgramFixture(const ProgramFixture&) = delete;
    ProgramFixture& operator=(const ProgramFixture&) = delete;

    shell::MainWindow& main() { return *main_; }
    ScopedRecordingServices& services() { return services_; }
    QString path(const QString& name) const { return dir_.filePath(name); }

    /// The main window's size once started: its default size.
    QSize startSize() const { return startSize_; }
    /// Saves `image` as `name`.png in the build's screenshot folder (its
    /// folder 1366x768 on that screen); returns its path.
    static QString keep(const QString& name, const QImage& image);
    /// keep(), and `name` counts as a window checked.
    QString shoot(const QString& name, const QImage& image);
    /// The names of the windows checked so far, in order.
    const QStringList& checked() const { return checked_; }
    /// "1366x768" on the small screen, "" on the large one, "1600x1200@1.25"
    /// on the large one scaled by 1.25.
    static QString screenName();

private:
    ProgramFixture(shell::StartUpLoads loads,
                   const std::function<void(const QString& catalogue)>& edit);

    QTemporaryDir dir_;
    QString savedFolder_;
    ScopedRecordingServices services_;
    std::unique_ptr<shell::MainWindow> main_;
    QSize startSize_;
    QStringList checked_;
};

} // namespace kelmora::test
