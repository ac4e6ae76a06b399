#pragma once
// The flyback window inside the program's main window, on a fixture
// catalogue with recording services, in a folder of its own: File Open and
// Save go through the shell's FileCommands with the scripted file dialog.
#include "flyback_fixture.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/tool_registry.h"
#include "tools/flyback/flyback_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace kelmora::flyback::test {

struct FlybackMainWindow {
    kelmora::test::ScopedRecordingServices services;
    /// Made once for a test program (writing it is the slow part).
    ScopedFixtureCatalogue& catalogue;
    QTemporaryDir folder;
    std::unique_ptr<shell::MainWindow> main;
    FlybackWindow* window = nullptr;

    explicit FlybackMainWindow(ScopedFixtureCatalogue& fixture) : catalogue(fixture) {
        shell::appState() = shell::AppState{};
        shell::ToolRegistry::instance().setFactory(
            shell::ToolSlot::Tool2, [] { return std::make_unique<FlybackWindow>(); });
        QDir::setCurrent(folder.path());
        QFile ini(folder.filePath("Zuzaruza.ini"));
        if (!ini.open(QIODevice::WriteOnly))
            qFatal("cannot write the settings file");
        ini.write("[ADOBEREADER]\nEXE=reader\nPDFDIR=sheets/\n");
        ini.close();
        main = std::make_unique<shell::MainWindow>();
        main->startUp();
        main->show();
        if (!QTest::qWaitForWindowActive(main.get()))
            qFatal("the main window does not become active");
        main->showTool(2);
        window = static_cast<FlybackWindow*>(main->toolWindow(2));
    }
    ~FlybackMainWindow() {
        main.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    /// File Open of `path`, as the user chooses it in the dialog.
    void fileOpen(const QString& path) {
        services.fileDialogs.answers = {path};
        main->fileCommands().fileOpen();
    }
    /// File Save to `path`; the bytes written ("" when nothing was).
    QByteArray fileSave(const QString& path) {
        services.fileDialogs.answers = {path};
        main->fileCommands().fileSave();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    /// Writes `bytes` into a file of the folder.
    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    /// The widget of the child window in front.
    QWidget* inFront() const {
        QMdiSubWindow* active = main->mdiArea()->activeSubWindow();
        return active ? active->widget() : nullptr;
    }
};

} // namespace kelmora::flyback::test
