#pragma once
// A started main window in a temporary program folder, with fake tool windows
// and the recording platform services.

#include "fake_tools.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace kelmora::test {

/// Volumes for tests: whatever the test lists.
class FakeVolumes : public shell::Volumes {
public:
    std::vector<shell::Volume> list() const override { return volumes; }
    std::vector<shell::Volume> volumes;
};

struct ShellFixture {
    /// withIni: write a settings file with both keys before start-up; icon:
    /// the program's icon file, written before start-up when there is one;
    /// prepare: sets up the fake windows (their controls, answers) before start-up.
    explicit ShellFixture(bool withIni = true,
                          shell::StartUpLoads loads = shell::StartUpLoads::BeforeFirstPaint,
                          const QImage& icon = {},
                          const std::function<void(FakeToolLog&)>& prepare = {}) {
        shell::appState() = shell::AppState{};
        installFakeTools();
        if (prepare)
            prepare(fakeToolLog());
        QDir::setCurrent(programDir.path());
        if (withIni)
            writeFile(QStringLiteral("Zuzaruza.ini"),
                      "[ADOBEREADER]\nEXE=/usr/bin/reader\nPDFDIR=" + programDir.path().toUtf8() +
                          "/sheets/\n");
        if (!icon.isNull())
            icon.save(path(QStringLiteral("Zuzaruza.ico")), "ICO");
        window = std::make_unique<shell::MainWindow>(&volumes);
        window->startUp(loads);
    }
    ~ShellFixture() {
        window.reset();
        QDir::setCurrent(QDir::tempPath());
        shell::ToolRegistry::instance().clear();
    }

    QString path(const QString& name) const { return programDir.filePath(name); }

    QString writeFile(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return path(name);
    }

    QByteArray readFile(const QString& name) const {
        QFile file(path(name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    QTemporaryDir programDir;
    ScopedRecordingServices services;
    FakeVolumes volumes;
    std::unique_ptr<shell::MainWindow> window;
};

} // namespace kelmora::test
