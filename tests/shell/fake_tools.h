#pragma once
// Tool windows that record what the shell asks of them, registered in every
// slot of the registry; the log lines name the slot ("tool 3", "user defined").

#include "shell/tool_registry.h"
#include "shell/tool_window.h"

#include <QByteArray>
#include <QSize>
#include <QStringList>

#include <functional>
#include <map>

namespace kelmora::test {

/// What the next save of any fake window does.
enum class SaveBehaviour { Write, Refuse, Throw };

struct FakeToolLog {
    QStringList
        calls; ///< "load tool 1", "open tool 4 /x/a.log", "apply tool 4", "print tool 1", ...
    SaveBehaviour save = SaveBehaviour::Write;
    QByteArray record = "NEW"; ///< what a writing save stores
    bool throwOnOpen = false;
    bool refuseOpen = false; ///< open() refuses the file (returns no apply step)
    /// The apply step open() returns throws, after it has shown a window of
    /// its own (as a result sheet would show).
    bool throwOnApply = false;
    /// Runs in a window's load step, by window name: gives it controls to measure.
    std::map<QString, std::function<void(shell::ToolWindow&)>> onLoad;
    /// What a window's secondaryWindowSize() answers, by window name.
    std::map<QString, QSize> secondarySizes;
};

FakeToolLog& fakeToolLog();

class FakeToolWindow : public shell::ToolWindow {
public:
    FakeToolWindow(QString name, bool inputWizard);
    void load() override;
    shell::OpenedFile open(const QString& path) override;
    void save(const QString& path) override;
    void print() override;
    void printGraph() override;
    bool disablesFilePrint() const override { return inputWizard_; }
    QSize secondaryWindowSize() const override;

private:
    QString name_;
    bool inputWizard_;
};

/// Registers a FakeToolWindow in every slot (tools 2 and 3 as input wizards)
/// and clears the log.
void installFakeTools();

} // namespace kelmora::test
