#pragma once
// File Open, File Save and File Print of the main window: the entry-file
// header decides which tool opens a file; Save and Print go to the tool in
// front (AppState::CurrentTool, refined by UserDefALActive and TrafoGraphShown).
// After every Open and Save, LastPath is the folder of the dialog and the
// current folder is the program folder again.

#include <QString>

#include <functional>

namespace kelmora::shell {

class ShellHost;

class FileCommands {
public:
    /// focusButton(i) moves the keyboard focus onto button cmdMain(i).
    FileCommands(ShellHost& host, std::function<void(int)> focusButton);

    void fileOpen();
    void fileSave();
    void filePrint();

private:
    void openInto(int tool, bool userDefined, const QString& path);

    ShellHost& host_;
    std::function<void(int)> focusButton_;
};

} // namespace kelmora::shell
