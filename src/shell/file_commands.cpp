#include "shell/file_commands.h"

#include "common/codec/entry_file_error.h"
#include "common/platform/services.h"
#include "shell/app_state.h"
#include "shell/entry_header.h"
#include "shell/shell_host.h"
#include "shell/tool_captions.h"
#include "shell/tool_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <vector>

namespace kelmora::shell {

namespace {

const QString kPattern = QStringLiteral("*.log");

bool cancelled(const QString& path) {
    return path.isEmpty() || path == kPattern;
}

/// A failing step of File Open is abandoned and the next one runs.
template <typename Step> void passOver(Step step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

/// LastPath takes the folder the dialog ended in (the chosen file's folder,
/// else the current one), then the program folder is current again.
void afterDialog(const QString& path) {
    AppState& st = appState();
    st.LastPath = cancelled(path) ? QDir::currentPath() : QFileInfo(path).absolutePath();
    restoreCurrentFolder();
}

/// Only an inductance factor file has a second window to open into.
bool tool0UserDefined(const EntryHeader& header) {
    return header.tool == 0 && header.userDefinedTail();
}

void showSaveError() {
    platform::showCritical(codec::kSaveFailedMessage);
}

/// What File Open changes before the tool applies its file: the child
/// windows in sight with their order, the active one, the focus, the tool
/// in front. An apply step that fails puts all of it back, so that the
/// program does not show a tool it did not open.
class FrontBeforeOpen {
public:
    explicit FrontBeforeOpen(const QWidget* window) {
        if (const auto* sub = qobject_cast<const QMdiSubWindow*>(window->parentWidget()))
            area_ = sub->mdiArea();
        if (area_) {
            for (QMdiSubWindow* sub : area_->subWindowList(QMdiArea::StackingOrder))
                windows_.push_back({sub, sub->isVisible()});
            active_ = area_->activeSubWindow();
        }
        focus_ = QApplication::focusWidget();
        const AppState& st = appState();
        currentTool_ = st.CurrentTool;
        userDefALActive_ = st.UserDefALActive;
        trafoGraphShown_ = st.TrafoGraphShown;
    }

    void restore() const {
        if (area_) {
            // A window the failed step brought up goes again.
            for (QMdiSubWindow* sub : area_->subWindowList())
                if (std::none_of(windows_.begin(), windows_.end(),
                                 [sub](const Shown& w) { return w.window == sub; }))
                    sub->hide();
            for (const Shown& w : windows_)
                if (w.window) {
                    w.window->setVisible(w.visible);
                    if (w.visible)
                        w.window->raise();
                }
            area_->setActiveSubWindow(active_);
        }
        if (focus_)
            focus_->setFocus(Qt::OtherFocusReason);
        else if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        AppState& st = appState();
        st.CurrentTool = currentTool_;
        st.UserDefALActive = userDefALActive_;
        st.TrafoGraphShown = trafoGraphShown_;
    }

private:
    struct Shown {
        QPointer<QMdiSubWindow> window;
        bool visible;
    };
    QPointer<QMdiArea> area_;
    std::vector<Shown> windows_; ///< bottom first
    QPointer<QMdiSubWindow> active_;
    QPointer<QWidget> focus_;
    qint32 currentTool_ = 0;
    bool userDefALActive_ = false;
    bool trafoGraphShown_ = false;
};

} // namespace

FileCommands::FileCommands(ShellHost& host, std::function<void(int)> focusButton)
    : host_(host), focusButton_(std::move(focusButton)) {}

void FileCommands::openInto(int tool, bool userDefined, const QString& path) {
    // The tool reads and checks the file before anything changes: a refused
    // file leaves the window in front, and every other, as it was.
    ToolWindow* window = nullptr;
    passOver(
        [&] { window = userDefined ? host_.userDefinedCoreWindow() : host_.toolWindow(tool); });
    if (!window)
        return;
    // A tool's open() that fails changes nothing, so nothing is reported.
    OpenedFile apply;
    passOver([&] { apply = window->open(path); });
    if (!apply)
        return;
    const FrontBeforeOpen before(window);
    AppState& st = appState();
    passOver([&] { focusButton_(tool); });
    if (userDefined) {
        st.UserDefALActive = true;
        passOver([&] { host_.placeToolForm(window); });
    } else {
        passOver([&] { host_.showTool(tool); });
    }
    // The apply step that fails would leave a window half opened without a
    // word: the file is refused as a corrupt one and the program shows
    // what it showed before.
    try {
        apply();
    } catch (const std::exception&) {
        before.restore();
        platform::showCritical(codec::kCorruptEntryFileMessage, codec::kCorruptEntryFileTitle);
        return;
    }
    st.CurrentTool = tool;
}

void FileCommands::fileOpen() {
    AppState& st = appState();
    QString path;
    if (auto* dialogs = platform::services().fileDialogs)
        path =
            dialogs->openFileName({st.LastPath, kPattern, QStringLiteral("Open"),
                                   QStringLiteral("log"), QStringLiteral("*.log|*.log|*.*|*.*")});
    if (!cancelled(path)) {
        const auto header = readEntryHeader(path);
        if (!header) {
            platform::showCritical(codec::kFileNotFoundMessage);
        } else if (header->tool < 0) {
            platform::showCritical(codec::kCorruptEntryFileMessage, codec::kCorruptEntryFileTitle);
        } else {
            openInto(header->tool, tool0UserDefined(*header), path);
        }
    }
    afterDialog(path);
}

void FileCommands::fileSave() {
    AppState& st = appState();
    QString path;
    if (auto* dialogs = platform::services().fileDialogs)
        path = dialogs->saveFileName({st.LastPath, kPattern,
                                      QStringLiteral("Save ") + toolCaption(st.CurrentTool),
                                      QStringLiteral("log"), QStringLiteral("*.log|*.log")});
    if (!cancelled(path)) {
        // The write test opens for appending: an existing file keeps every byte
        // until the tool replaces it.
        const QFileInfo before(path);
        const bool existed = before.exists();
        QFile probe(path);
        // Only a regular file can be written: opening a named pipe to write
        // would wait for a reader for ever.
        if ((existed && !before.isFile()) ||
            !probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            showSaveError();
        } else {
            probe.close();
            try {
                ToolWindow* window = st.CurrentTool == 0 && st.UserDefALActive
                                         ? host_.userDefinedCoreWindow()
                                         : host_.toolWindow(st.CurrentTool);
                if (window)
                    window->save(path);
            } catch (const std::exception&) {
                showSaveError();
            }
            // Only the empty file the write test created goes again.
            const QFileInfo after(path);
            if (!existed && after.exists() && after.size() == 0 && !QFile::remove(path))
                showSaveError();
        }
    }
    afterDialog(path);
}

void FileCommands::filePrint() {
    if (platform::showMessage(
            QStringLiteral("Do you want to print this calculation, selection or design?"),
            platform::Buttons::OkCancel, platform::Icon::None,
            QStringLiteral("Print")) != platform::Answer::Ok)
        return;
    const AppState& st = appState();
    try {
        if (st.CurrentTool == 0 && st.UserDefALActive) {
            host_.userDefinedCoreWindow()->print();
        } else if (ToolWindow* window = host_.toolWindow(st.CurrentTool)) {
            if (st.CurrentTool == 1 && st.TrafoGraphShown)
                window->printGraph();
            else
                window->print();
        }
    } catch (const std::exception& e) {
        // An error escaping a tool's print must not take the program down.
        platform::showCritical(QString::fromUtf8(e.what()));
    }
}

} // namespace kelmora::shell
