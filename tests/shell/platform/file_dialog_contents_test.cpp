// Guards the Open and Save dialogs against a folder that holds a file whose
// read never ends (as /proc/kmsg for root) and a named pipe: the dialog read
// files to guess their type for its icons and type column, and such a file
// froze the program for good (the window no longer repainted, Cancel did
// nothing). The dialog, shown on that folder and typed into as a user types,
// must keep answering, cancel, and never read a file's contents.

#include "shell/platform/qt_file_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

/// The file whose every read waits until the test ends, and how often a read
/// of it began.
std::string endlessFile;
std::atomic<bool> readsEnd{false};
std::atomic<int> readsBegun{0};

bool isEndlessFile(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target);
    return n > 0 && std::string(target, static_cast<std::size_t>(n)) == endlessFile;
}

} // namespace

// The reads of this process bind to this definition: a read of the endless
// file waits as a read of /proc/kmsg does, every other one is the system call.
extern "C" ssize_t read(int fd, void* buffer, size_t count) {
    if (!endlessFile.empty() && !readsEnd && isEndlessFile(fd)) {
        ++readsBegun;
        while (!readsEnd)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return static_cast<ssize_t>(::syscall(SYS_read, fd, buffer, count));
}

// The file's own namespace: the test program's files may be compiled as one.
namespace file_dialog_contents_test {

using namespace kelmora::platform;

namespace {

/// Ends the test program with a clear message when the dialog has not come
/// back within its time: a frozen dialog would otherwise hang the test run.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return stopped_; })) {
                  std::fprintf(stderr, "The file dialog stopped answering: it waits on a "
                                       "file's contents\n");
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool stopped_ = false;
    std::thread thread_;
};

/// Whether a timer of the dialog's event loop fires within two seconds.
bool answers() {
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, 2000);
}

struct Seen {
    bool shown = false;
    bool answered = false;
    bool cancelled = false;
};

/// Types into "File name:" of the dialog about to open, as a user does, the
/// folder and then a name in it, letting the dialog list and complete them;
/// then clicks Cancel.
void typeAndCancel(const QString& folder, Seen& seen) {
    QTimer::singleShot(0, [folder, &seen] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.shown = true;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        if (!name || !buttons)
            return;
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, folder + "/");
        QTest::qWait(500); // the folder is listed
        QTest::keyClicks(name, QStringLiteral("kms"));
        QTest::qWait(1000); // the completer offers what the folder holds
        QTest::keyClicks(name, QStringLiteral("g"));
        QTest::qWait(500);
        seen.answered = answers();
        QAbstractButton* cancel = buttons->button(QDialogButtonBox::Cancel);
        if (!cancel)
            return;
        // A completer's popup takes the first Escape; the button takes the click.
        QTest::mouseClick(cancel, Qt::LeftButton);
        seen.cancelled = !dialog->isVisible();
    });
}

TEST(FileDialogContents, TheDialogsAnswerAndCancelOnAFolderOfEndlessFiles) {
    // The one application of this program, gone before the program's exit
    // (a static one outlives the input devices Qt's key and mouse clicks make).
    int argc = 1;
    char name[] = "file_dialog_tests";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("endless"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("endless")));
    // A file of no known extension, whose type only its bytes would tell.
    {
        QFile kmsg(folder + "/kmsg");
        ASSERT_TRUE(kmsg.open(QIODevice::WriteOnly));
        kmsg.write("<6>a kernel message\n");
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0600), 0);
    {
        QFile entry(folder + "/design.log");
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    }
    endlessFile = QFile::encodeName(folder + "/kmsg").toStdString();
    QtFileDialogs dialogs;
    for (const bool save : {false, true}) {
        SCOPED_TRACE(save ? "Save" : "Open");
        Seen seen;
        QString chosen = QStringLiteral("<not back>");
        {
            const Watchdog watchdog(std::chrono::seconds(30));
            typeAndCancel(folder, seen);
            const FileDialogRequest request{folder, QStringLiteral("*.log"),
                                            save ? QStringLiteral("Save") : QStringLiteral("Open"),
                                            QStringLiteral("log"),
                                            QStringLiteral("Entry files|*.log|All files|*.*")};
            chosen = save ? dialogs.saveFileName(request) : dialogs.openFileName(request);
        }
        EXPECT_TRUE(seen.shown);
        EXPECT_TRUE(seen.answered) << "the dialog kept answering while typed into";
        EXPECT_TRUE(seen.cancelled) << "Cancel closed it";
        EXPECT_EQ(chosen, QString()) << "a cancelled dialog chooses nothing";
    }
    EXPECT_EQ(readsBegun.load(), 0) << "the dialog read a file's contents";
    readsEnd = true;
    endlessFile.clear();
}

} // namespace
} // namespace file_dialog_contents_test
