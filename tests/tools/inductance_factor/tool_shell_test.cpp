// Guards tool 0 inside the main window: File Open of a user-defined entry file
// brings the user-defined-core window to the front and File Save then writes a
// user-defined record, while a file either window refuses leaves the window in
// front as it was; switching between the two windows shows and hides whole
// child windows; the real catalogue and shape drawings load cleanly.
#include "tools/inductance_factor/al_entry_records.h"
#include "tools/inductance_factor/standard_core_window.h"
#include "tools/inductance_factor/user_core_window.h"

#include "catalogue/catalogue.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/shell_host.h"
#include "shell/tool_captions.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::inductance_factor;

// Each slot builds its own fixture and recording services; the three that start a MainWindow move
// the current directory into the fixture folder and restore it only after the inner block has
// destroyed the window.
class ToolShellTest : public QObject {
    Q_OBJECT

private slots:
    void openingAUserDefinedFileFrontsItsWindowAndSaveWritesIt() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        // The directory in use before the test is kept here and restored after the inner block.
        const QString saved = QDir::currentPath();
        QDir::setCurrent(fixture.dir().path());
        {
            shell::MainWindow main;
            main.startUp();
            main.show();
            // Right after start-up, slot 0 holds the standard-core window, so the user-defined
            // window only comes forward through the file.
            QVERIFY(qobject_cast<StandardCoreWindow*>(main.toolWindow(0)));

            // A user-defined toroid record is built by hand: three dimensions 20/10/5, the three
            // unused slots zero, and the header the shell gives the user-defined variant (argument
            // true).
            ALUserDefRecord r;
            r.header = shell::inductanceFactorHeader(true).toStdString();
            r.dimCount = 3;
            r.dimensions = {20, 10, 5, 0, 0, 0};
            r.mui = 2000;
            r.N = 100;
            r.Vrms = 1;
            r.freq = 10;
            r.NRod = 100;
            const QString in = fixture.path("toroid.log");
            QFile file(in);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(encodeALUserDef(r));
            file.close();

            // The recording file dialog answers the next open dialog with this path, so it is
            // queued before fileOpen.
            services.fileDialogs.answers.push_back(in);
            main.fileCommands().fileOpen();
            QVERIFY(shell::appState().UserDefALActive);
            QMdiSubWindow* sub = main.subWindow(shell::ToolSlot::UserDefinedCores);
            QVERIFY(sub && sub->isVisible());
            // The last sub-window in stacking order is the one on top.
            QCOMPARE(main.mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), sub);
            auto* user = qobject_cast<UserCoreWindow*>(main.userDefinedCoreWindow());
            QVERIFY(user);
            // le is derived from the dimensions, so it is compared within 1e-3 against a value
            // printed to four decimals.
            QVERIFY(std::abs(user->core().le - 43.5517) < 1e-3); // TORREC 20/10/5
            QVERIFY(std::abs(user->core().mui - 2000) < 1e-12);

            const QString out = fixture.path("saved.log");
            // A second queued answer serves the save dialog.
            services.fileDialogs.answers.push_back(out);
            main.fileCommands().fileSave();
            QFile written(out);
            QVERIFY(written.open(QIODevice::ReadOnly));
            const QByteArray bytes = written.readAll();
            // The saved record is 256 bytes long, and bytes 38 and 39 hold "Ud", which marks a
            // user-defined record; decoding it gives back the first dimension, 20.
            QCOMPARE(bytes.size(), 256);
            QCOMPARE(bytes.mid(38, 2), QByteArray("Ud"));
            QCOMPARE(decodeALUserDef(bytes).dimensions[0], 20.0);
            // The shell host is detached while the main window still exists, before the block
            // closes and destroys it.
            shell::setShellHost(nullptr);
        }
        QDir::setCurrent(saved);
    }

    void aRefusedFileLeavesTheWindowInFront() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        const QString saved = QDir::currentPath();
        QDir::setCurrent(fixture.dir().path());
        {
            shell::MainWindow main;
            main.startUp();
            main.show();
            QMdiArea* mdi = main.mdiArea();
            QMdiSubWindow* standard = main.subWindow(shell::ToolSlot::Tool0);
            // Hidden frames can stay in the stacking list, so the front is the last visible
            // sub-window, not simply the last one.
            auto front = [mdi] {
                QMdiSubWindow* top = nullptr;
                for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::StackingOrder))
                    if (sub->isVisible())
                        top = sub;
                return top;
            };
            // The QFile closes when the lambda returns, so the bytes are on disk before fileOpen
            // reads the path.
            auto write = [&](const QString& name, const QByteArray& bytes) {
                const QString path = fixture.path(name);
                QFile file(path);
                file.open(QIODevice::WriteOnly);
                file.write(bytes);
                return path;
            };

            // A user-defined file with a µi its box refuses, over the standard window.
            auto* user = qobject_cast<UserCoreWindow*>(main.userDefinedCoreWindow());
            QVERIFY(user);
            // Starting from the window's own record leaves µi as the only value that differs; the
            // user-defined µi box refuses values below 1.
            ALUserDefRecord u = user->record();
            u.mui = 0.5;
            services.fileDialogs.answers.push_back(write("user.log", encodeALUserDef(u)));
            services.messages.clear();
            main.fileCommands().fileOpen();
            QCOMPARE(services.messages.texts(), QStringList{"Wrong log file or file corrupted"});
            // A refused user-defined file leaves the flag off and the standard window in front,
            // with the user-defined frame either never made or hidden.
            QVERIFY(!shell::appState().UserDefALActive);
            QCOMPARE(front(), standard);
            QMdiSubWindow* userFrame = main.subWindow(shell::ToolSlot::UserDefinedCores);
            QVERIFY(!userFrame || !userFrame->isVisible());

            // A standard file with a frequency of 0, over the user-defined window.
            main.toolWindow(0)->findChild<QPushButton*>("cmdGoUserdef")->click();
            userFrame = main.subWindow(shell::ToolSlot::UserDefinedCores);
            auto* standardWindow = qobject_cast<StandardCoreWindow*>(main.toolWindow(0));
            // Only the frequency changes, set to 0, and the standard window refuses it.
            ALStandardRecord r = standardWindow->record();
            r.freq = 0;
            services.fileDialogs.answers.push_back(write("standard.log", encodeALStandard(r)));
            services.messages.clear();
            main.fileCommands().fileOpen();
            QCOMPARE(services.messages.texts(), QStringList{"Wrong log file or file corrupted"});
            // The flag stays on and the user-defined frame stays in front, although the file was
            // meant for the other window.
            QVERIFY(shell::appState().UserDefALActive);
            QCOMPARE(front(), userFrame);
            shell::setShellHost(nullptr);
        }
        QDir::setCurrent(saved);
    }

    // The two windows of tool 0 replace each other whole: the frame of the one
    // left goes out of sight with it, and the one shown is the active window.
    void switchingBetweenTheTwoWindowsShowsAndHidesWholeWindows() {
        test::InductanceFactorFixture fixture;
        test::ScopedRecordingServices services;
        const QString saved = QDir::currentPath();
        QDir::setCurrent(fixture.dir().path());
        {
            shell::MainWindow main;
            main.startUp();
            main.show();
            // The checks on the active sub-window below need the main window itself to be active
            // first.
            QVERIFY(QTest::qWaitForWindowActive(&main));
            QMdiArea* mdi = main.mdiArea();
            QMdiSubWindow* standard = main.subWindow(shell::ToolSlot::Tool0);
            main.toolWindow(0)->findChild<QPushButton*>("cmdGoUserdef")->click();
            QMdiSubWindow* user = main.subWindow(shell::ToolSlot::UserDefinedCores);
            QVERIFY(user && user->isVisible());
            QCOMPARE(mdi->activeSubWindow(), user);
            QVERIFY(shell::appState().UserDefALActive);

            user->widget()->findChild<QPushButton*>("cmdGoStandard")->click();
            QVERIFY(!user->isVisible());
            QCOMPARE(mdi->activeSubWindow(), standard);
            QVERIFY(!shell::appState().UserDefALActive);
            // Three steps of activateNextSubWindow cover the remaining sub-windows, and the hidden
            // user-defined frame must never become active.
            for (int i = 0; i < 3; ++i) { // Ctrl+Tab and the like never reach it
                mdi->activateNextSubWindow();
                QVERIFY(mdi->activeSubWindow() != user);
            }

            main.toolWindow(0)->findChild<QPushButton*>("cmdGoUserdef")->click();
            // Both the frame and its widget must be visible again, not only the frame.
            QVERIFY(user->isVisible() && user->widget()->isVisible());
            QCOMPARE(mdi->activeSubWindow(), user);
            shell::setShellHost(nullptr);
        }
        QDir::setCurrent(saved);
    }

    // This test uses the built program data rather than the fixture, and it fails instead of
    // skipping when that data is absent.
    void theProgramCatalogueAndDrawingsLoadWithoutMessages() {
        const QString dir = QStringLiteral(KELMORA_PROGRAM_DIR);
        if (!QFile::exists(dir + "/Zuzaruza.db") || !QFile::exists(dir + "/torcham.svg"))
            QFAIL("program data not built, which this test needs");
        test::ScopedRecordingServices services;
        // AppPath ends in a slash, so the windows can append file names to it.
        shell::appState().AppPath = dir + "/";
        // The opened catalogue is installed as the shared one for both windows and removed again
        // at the end, so later tests do not see it.
        catalogue::installShared(catalogue::Catalogue::open(dir + "/Zuzaruza.db"));
        StandardCoreWindow standard;
        standard.load();
        UserCoreWindow user;
        user.load();
        QCOMPARE(services.messages.texts(), QStringList());
        // A positive le shows that the standard window took a real core from the catalogue.
        QVERIFY(standard.core().le > 0);
        catalogue::installShared(nullptr);
    }
};

// The moc output is included because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(ToolShellTest)
#include "tool_shell_test.moc"
