/*
 * Fake tool windows that add one line to a shared log for each call the shell makes, while flags
 * in that same log decide how open, apply and save behave. fakeToolLog() keeps a single
 * process-wide log, and installFakeTools() resets it and registers a factory for every registry
 * slot. open() does not apply anything itself; it returns an apply step that runs later and logs
 * on its own line. Because of this, a test can tell a refused open (no "apply" line) from an apply
 * that failed.
 */
#include "fake_tools.h"

#include "shell/shell_host.h"

#include <QSaveFile>

#include <stdexcept>

namespace kelmora::test {

// A function-local static, so every fake window and every test in the process shares this one log;
// only installFakeTools() resets it.
FakeToolLog& fakeToolLog() {
    static FakeToolLog log;
    return log;
}

FakeToolWindow::FakeToolWindow(QString name, bool inputWizard)
    : name_(std::move(name)), inputWizard_(inputWizard) {
    setWindowTitle(name_);
    setObjectName(name_);
}

void FakeToolWindow::load() {
    fakeToolLog().calls << QStringLiteral("load ") + name_;
    // The hook for this window's name runs after the load line is logged. Tests use it to give a
    // window controls it can measure.
    if (const auto hook = fakeToolLog().onLoad.find(name_); hook != fakeToolLog().onLoad.end())
        hook->second(*this);
}

QSize FakeToolWindow::secondaryWindowSize() const {
    const auto size = fakeToolLog().secondarySizes.find(name_);
    return size == fakeToolLog().secondarySizes.end() ? QSize() : size->second;
}

shell::OpenedFile FakeToolWindow::open(const QString& path) {
    fakeToolLog().calls << QStringLiteral("open ") + name_ + QLatin1Char(' ') + path;
    if (fakeToolLog().throwOnOpen)
        throw std::runtime_error("unreadable record");
    if (fakeToolLog().refuseOpen)
        return {};
    // The apply step captures the name by value rather than the window. It reads throwOnApply when
    // it runs, not when open() ran.
    return [name = name_] {
        fakeToolLog().calls << QStringLiteral("apply ") + name;
        if (fakeToolLog().throwOnApply) {
            // Before throwing, the step places a widget of its own through PlaceToolForm. The
            // shell therefore has to deal with a window that the failing step left behind.
            auto* sheet = new QWidget;
            sheet->setObjectName(QStringLiteral("sheet of ") + name);
            shell::PlaceToolForm(sheet);
            throw std::runtime_error("a value beyond a double");
        }
    };
}

void FakeToolWindow::save(const QString& path) {
    fakeToolLog().calls << QStringLiteral("save ") + name_;
    switch (fakeToolLog().save) {
    case SaveBehaviour::Refuse:
        return;
    case SaveBehaviour::Throw:
        throw std::runtime_error("disk full");
    // QSaveFile writes to a temporary file and replaces the target only on commit(). A failed
    // open, write or commit leaves any existing file as it was, and the throw makes the shell
    // report the error.
    case SaveBehaviour::Write: {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(fakeToolLog().record) < 0 ||
            !file.commit())
            throw std::runtime_error("cannot write");
    }
    }
}

void FakeToolWindow::print() {
    fakeToolLog().calls << QStringLiteral("print ") + name_;
}

void FakeToolWindow::printGraph() {
    fakeToolLog().calls << QStringLiteral("printGraph ") + name_;
}

void installFakeTools() {
    fakeToolLog() = FakeToolLog{};
    auto& registry = shell::ToolRegistry::instance();
    // Slots 0 to 7 produce windows named "tool 0" to "tool 7". Only windows 2 and 3 get
    // inputWizard true, which is what disablesFilePrint() returns.
    for (int i = 0; i < 8; ++i)
        registry.setFactory(shell::toolSlot(i), [i] {
            return std::make_unique<FakeToolWindow>(QStringLiteral("tool %1").arg(i),
                                                    i == 2 || i == 3);
        });
    // The user-defined slot's window is never a wizard, so File > Print stays enabled while it is
    // in front.
    registry.setFactory(shell::ToolSlot::UserDefinedCores, [] {
        return std::make_unique<FakeToolWindow>(QStringLiteral("user defined"), false);
    });
}

} // namespace kelmora::test
