// Guards File Open, Save and Print: which tool a file's header opens (and
// which it must not), that a refused or failed save never damages a file, that
// Print reaches the window in front, the File > Print enabling of the wizards,
// and the folders after each dialog.
#include "shell_fixture.h"

#include "shell/tool_captions.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace kelmora;
using kelmora::test::SaveBehaviour;
using kelmora::test::ShellFixture;

namespace {

// Pads the tool's caption with blanks to 40 bytes, or to 38 bytes followed by a two-byte tail. For
// example, a 20-character caption with tail "Ud" gets 18 blanks and then "Ud" in bytes 38 and 39.
QByteArray header(int tool, const QByteArray& tail = {}) {
    const QByteArray caption = shell::toolCaption(tool).toLatin1();
    return tail.isEmpty() ? caption.leftJustified(40, ' ') : caption.leftJustified(38, ' ') + tail;
}

// Shown for a header that matches no tool, for an apply step that throws, and for a named pipe.
const platform::Message kWrongFile{"Wrong log file or file corrupted", platform::Buttons::Ok,
                                   platform::Icon::Critical, "error"};
// Shown for a path that is a folder or does not exist.
const platform::Message kNotFound{
    "File not found", platform::Buttons::Ok, platform::Icon::Critical, {}};
const platform::Message kSaveError{
    "Error saving file ...", platform::Buttons::Ok, platform::Icon::Critical, {}};

// The pattern also matches "printGraph" lines.
QStringList printCalls() {
    return test::fakeToolLog().calls.filter(QRegularExpression("^print"));
}

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // An empty window means nothing may open, and tool -1 is then unused. Tool 0 rows carry the
    // "St" tail, and any letter case of "Ud" opens the user-defined window while CurrentTool stays
    // 0. "UD" after another caption is ignored. A short file with no tail still opens tool 0, a
    // caption ended by a comma matches, and leading blanks are allowed but a tab is not.
    void openDispatchesOnTheHeader_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("window"); // "" when nothing opens
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("userDefined");

        // Bytes with NUL, 0xff and CRLF follow the header, so matching must not be upset by
        // non-text bytes after it.
        const QByteArray binary("\x01\x00\x2c\xff\r\n", 6); // a record's fields after the header
        for (int i = 0; i < 8; ++i)
            QTest::addRow("caption %d", i) << header(i, i == 0 ? "St" : "") + binary
                                           << QString("tool %1").arg(i) << i << false;
        for (const char* tail : {"Ud", "uD", "UD"})
            QTest::addRow("tool 0 tail %s", tail)
                << header(0, tail) + binary << QString("user defined") << 0 << true;
        QTest::newRow("tool 1 with UD tail")
            << header(1, "UD") + binary << QString("tool 1") << 1 << false;
        QTest::newRow("short file, no tail")
            << QByteArray("Inductance factor calculation") << QString("tool 0") << 0 << false;
        QTest::newRow("text file")
            << QByteArray("Inductor design,x\r\n") << QString("tool 4") << 4 << false;
        QTest::newRow("wrong letter case")
            << header(4).toLower() + binary << QString() << -1 << false;
        QTest::newRow("caption in a longer name")
            << QByteArray("Inductor designs").leftJustified(40, ' ') << QString() << -1 << false;
        QTest::newRow("blanks around the caption")
            << QByteArray("   Inductor design").leftJustified(40, ' ') << QString("tool 4") << 4
            << false;
        QTest::newRow("tab before the caption")
            << QByteArray("\tInductor design").leftJustified(40, ' ') << QString() << -1 << false;
        QTest::newRow("empty file") << QByteArray() << QString() << -1 << false;
        QTest::newRow("blank line") << QByteArray("\n") << QString() << -1 << false;
    }

    void openDispatchesOnTheHeader() {
        QFETCH(QByteArray, content);
        QFETCH(QString, window);
        QFETCH(int, tool);
        QFETCH(bool, userDefined);
        ShellFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        // Tool 5 goes in front first, so a rejected file can be seen to leave CurrentTool at 5.
        // The file sits in a subfolder so that the change of LastPath can be seen.
        f.window->showTool(5);
        test::fakeToolLog().calls.clear();
        QDir(f.programDir.path()).mkdir("entries");
        const QString file = f.writeFile("entries/a.log", content);
        f.services.fileDialogs.answers = {file};

        f.window->fileCommands().fileOpen();

        const auto& request = f.services.fileDialogs.requests.at(0);
        QCOMPARE(request.title, QStringLiteral("Open"));
        QCOMPARE(request.filter, QStringLiteral("*.log|*.log|*.*|*.*"));
        QCOMPARE(request.defaultExtension, QStringLiteral("log"));
        QCOMPARE(request.fileName, QStringLiteral("*.log"));
        QCOMPARE(request.initialDir, f.programDir.path());
        const auto& st = shell::appState();
        if (window.isEmpty()) {
            QCOMPARE(f.services.messages.shown, std::vector<platform::Message>{kWrongFile});
            QVERIFY(test::fakeToolLog().calls.isEmpty());
            QCOMPARE(st.CurrentTool, 5);
        } else {
            QVERIFY(f.services.messages.shown.empty());
            QCOMPARE(test::fakeToolLog().calls.filter("open "),
                     QStringList{"open " + window + " " + file});
            QCOMPARE(st.CurrentTool, tool);
            QCOMPARE(st.UserDefALActive, userDefined);
            QCOMPARE(f.window->mdiArea()->activeSubWindow()->widget()->objectName(), window);
        }
        // Whether or not a tool opens, LastPath becomes the chosen file's folder and the current
        // folder stays AppPath, which carries a trailing slash.
        QCOMPARE(st.LastPath, f.programDir.path() + "/entries");
        QCOMPARE(QDir::currentPath() + "/", st.AppPath);
    }

    void openOfAFileThatCannotBeReadOpensNothing() {
        ShellFixture f;
        QDir(f.programDir.path()).mkdir("folder.log");
        // A folder with a ".log" name and a missing path both give kNotFound before any tool is
        // called.
        for (const QString& name : {QString("folder.log"), QString("missing.log")}) {
            f.services.messages.clear();
            test::fakeToolLog().calls.clear();
            f.services.fileDialogs.answers = {f.path(name)};
            f.window->fileCommands().fileOpen();
            QCOMPARE(f.services.messages.shown, std::vector<platform::Message>{kNotFound});
            QVERIFY(test::fakeToolLog().calls.isEmpty());
        }
    }

    void cancelledOpenOpensNothingAndRestoresTheFolders() {
        ShellFixture f;
        auto& st = shell::appState();
        st.LastPath = "/somewhere/else";
        // An empty answer and the unchanged "*.log" pattern both count as a cancel. Each resets
        // LastPath from "/somewhere/else" to the program folder.
        for (const QString& answer : {QString(), QString("*.log")}) {
            test::fakeToolLog().calls.clear();
            f.services.fileDialogs.answers = {answer};
            f.window->fileCommands().fileOpen();
            QVERIFY(test::fakeToolLog().calls.isEmpty());
            QVERIFY(f.services.messages.shown.empty());
            QCOMPARE(st.LastPath, f.programDir.path());
            QCOMPARE(QDir::currentPath(), f.programDir.path());
        }
    }

    // A file the tool refuses (or whose Open throws) leaves the tool in front
    // and the current tool as they were: nothing is applied.
    void aRefusedOpenChangesNothing_data() {
        QTest::addColumn<bool>("throws");
        QTest::newRow("refused") << false;
        QTest::newRow("thrown") << true;
    }
    void aRefusedOpenChangesNothing() {
        QFETCH(bool, throws);
        ShellFixture f;
        // Exactly one of the two flags is set, so each row tests a single way of refusing.
        test::fakeToolLog().throwOnOpen = throws;
        test::fakeToolLog().refuseOpen = !throws;
        f.services.fileDialogs.answers = {f.writeFile("c.log", header(6))};
        f.window->fileCommands().fileOpen();
        QVERIFY(f.services.messages.shown.empty());
        // CurrentTool is still 0, and tool 6's window was never made visible.
        QCOMPARE(shell::appState().CurrentTool, 0);
        QVERIFY(test::fakeToolLog().calls.filter("apply ").isEmpty());
        QVERIFY(!f.window->subWindow(shell::toolSlot(6))->isVisible());
        QCOMPARE(QDir::currentPath(), f.programDir.path());
    }

    // An apply step that fails once left its window in front, half opened,
    // without a word: the file is refused, and the window in front, the
    // focus and the tool in front are what they were.
    void anApplyThatFailsIsReportedAndChangesNothing_data() {
        QTest::addColumn<bool>("userDefinedBefore"); // else tool 5 in front
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("tool 6 over tool 5") << false << header(6);
        QTest::newRow("user-defined cores over tool 5") << false << header(0, "Ud");
        QTest::newRow("tool 4 over user-defined cores") << true << header(4);
        QTest::newRow("standard cores over user-defined cores") << true << header(0, "St");
    }
    void anApplyThatFailsIsReportedAndChangesNothing() {
        QFETCH(bool, userDefinedBefore);
        QFETCH(QByteArray, file);
        ShellFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        // For the user-defined rows, a "Ud" file is opened first to bring that window in front;
        // the other rows show tool 5.
        if (userDefinedBefore) {
            f.services.fileDialogs.answers = {f.writeFile("ud.log", header(0, "Ud"))};
            f.window->fileCommands().fileOpen();
        } else {
            f.window->showTool(5);
        }
        const QString front = userDefinedBefore ? "user defined" : "tool 5";
        QMdiArea* mdi = f.window->mdiArea();
        QCOMPARE(mdi->activeSubWindow()->widget()->objectName(), front);
        QWidget* focused = QApplication::focusWidget();
        // Takes a snapshot of the visible windows in stacking order, the focus and the whole
        // AppState, so the failed apply can be compared with the state before it.
        QStringList shown;
        for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::StackingOrder))
            if (sub->isVisible())
                shown << sub->widget()->objectName();
        const shell::AppState before = shell::appState();
        f.services.messages.clear();
        test::fakeToolLog().throwOnApply = true;
        test::fakeToolLog().calls.clear();
        f.services.fileDialogs.answers = {f.writeFile("c.log", file)};

        f.window->fileCommands().fileOpen();

        // The apply step ran exactly once.
        QCOMPARE(test::fakeToolLog().calls.filter("apply ").size(), 1);
        QCOMPARE(f.services.messages.shown, std::vector<platform::Message>{kWrongFile});
        QCOMPARE(mdi->activeSubWindow()->widget()->objectName(), front);
        QStringList shownAfter;
        for (QMdiSubWindow* sub : mdi->subWindowList(QMdiArea::StackingOrder))
            if (sub->isVisible())
                shownAfter << sub->widget()->objectName();
        // The same list of visible windows means that neither the target tool nor the sheet placed
        // by the failing step stays visible.
        QCOMPARE(shownAfter, shown);
        QCOMPARE(QApplication::focusWidget(), focused);
        const shell::AppState& st = shell::appState();
        QCOMPARE(st.CurrentTool, before.CurrentTool);
        QCOMPARE(st.UserDefALActive, before.UserDefALActive);
        QCOMPARE(st.TrafoGraphShown, before.TrafoGraphShown);
        QCOMPARE(QDir::currentPath(), f.programDir.path());
    }

    void saveNeverDamagesAFile_data() {
        QTest::addColumn<SaveBehaviour>("behaviour");
        QTest::addColumn<QByteArray>("before"); // "<none>": no file before
        QTest::addColumn<QByteArray>("after");  // "<none>": no file after
        QTest::addColumn<bool>("errorShown");
        const QByteArray none("<none>");
        const QByteArray older("an older and longer record of the same tool");
        QTest::newRow("new file written")
            << SaveBehaviour::Write << none << QByteArray("NEW") << false;
        QTest::newRow("older longer file replaced")
            << SaveBehaviour::Write << older << QByteArray("NEW") << false;
        QTest::newRow("refused, new name") << SaveBehaviour::Refuse << none << none << false;
        QTest::newRow("refused, existing file") << SaveBehaviour::Refuse << older << older << false;
        QTest::newRow("refused, empty file stays")
            << SaveBehaviour::Refuse << QByteArray() << QByteArray() << false;
        QTest::newRow("failed, new name") << SaveBehaviour::Throw << none << none << true;
        QTest::newRow("failed, existing file") << SaveBehaviour::Throw << older << older << true;
    }

    void saveNeverDamagesAFile() {
        QFETCH(SaveBehaviour, behaviour);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(bool, errorShown);
        ShellFixture f;
        // Tool 4 is in front, so the dialog title carries its caption.
        f.window->showTool(4);
        QDir(f.programDir.path()).mkdir("out");
        const QString file = f.path("out/choke.log");
        if (before != "<none>")
            f.writeFile("out/choke.log", before);
        test::fakeToolLog().save = behaviour;
        test::fakeToolLog().calls.clear();
        f.services.fileDialogs.answers = {file};

        f.window->fileCommands().fileSave();

        const auto& request = f.services.fileDialogs.requests.at(0);
        QCOMPARE(request.title, QStringLiteral("Save Inductor design"));
        QCOMPARE(request.filter, QStringLiteral("*.log|*.log"));
        QCOMPARE(request.defaultExtension, QStringLiteral("log"));
        // The tool's save is called exactly once for every behaviour.
        QCOMPARE(test::fakeToolLog().calls, QStringList{"save tool 4"});
        QCOMPARE(QFile::exists(file), after != "<none>");
        if (after != "<none>")
            QCOMPARE(f.readFile("out/choke.log"), after);
        QCOMPARE(f.services.messages.shown, errorShown ? std::vector<platform::Message>{kSaveError}
                                                       : std::vector<platform::Message>{});
        QCOMPARE(shell::appState().LastPath, f.programDir.path() + "/out");
        QCOMPARE(QDir::currentPath(), f.programDir.path());
    }

    // Opening a named pipe waited for a writer for ever; opening it to write
    // (the save's write test) for a reader. Both now refuse at once.
    void aNamedPipeIsRefusedAtOnce() {
        ShellFixture f;
        const QString pipe = f.path("pipe.log");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // SIGALRM's default action ends the process, so a call that blocks on the fifo fails the
        // run after 30 seconds instead of hanging; alarm(0) cancels it.
        alarm(30);
        f.services.fileDialogs.answers = {pipe};
        f.window->fileCommands().fileOpen();
        f.services.fileDialogs.answers = {pipe};
        f.window->fileCommands().fileSave();
        alarm(0);
        QCOMPARE(f.services.messages.shown,
                 (std::vector<platform::Message>{kWrongFile, kSaveError}));
        // Neither the tool's open nor its save was reached.
        QVERIFY(test::fakeToolLog().calls.filter(QRegularExpression("^(open|save)")).isEmpty());
    }

    void saveToAnUnwritablePathDoesNotCallTheTool() {
        ShellFixture f;
        QDir(f.programDir.path()).mkdir("taken.log");
        // A path under a folder that does not exist and a path that is itself a folder both give
        // kSaveError before the tool's save runs, and the folder is left as it was.
        for (const QString& path : {f.path("no/such/folder/x.log"), f.path("taken.log")}) {
            f.services.messages.clear();
            test::fakeToolLog().calls.clear();
            f.services.fileDialogs.answers = {path};
            f.window->fileCommands().fileSave();
            QCOMPARE(f.services.messages.shown, std::vector<platform::Message>{kSaveError});
            QVERIFY(test::fakeToolLog().calls.isEmpty());
        }
        QVERIFY(QFileInfo(f.path("taken.log")).isDir());
    }

    void saveGoesToTheUserDefinedCoreWindowWhileItIsActive() {
        ShellFixture f;
        f.services.fileDialogs.answers = {f.writeFile("ud.log", header(0, "Ud"))};
        f.window->fileCommands().fileOpen();
        f.services.fileDialogs.answers = {f.path("saved.log")};
        f.window->fileCommands().fileSave();
        // The open made request 0, so the save's dialog is request 1. Its title uses tool 0's
        // caption while the user-defined window is active.
        QCOMPARE(f.services.fileDialogs.requests.at(1).title,
                 QStringLiteral("Save Inductance factor calculation"));
        QCOMPARE(test::fakeToolLog().calls.filter("save"), QStringList{"save user defined"});
        // Showing tool 0 sends the next save to the standard window.
        f.window->showTool(0);
        f.services.fileDialogs.answers = {f.path("saved.log")};
        f.window->fileCommands().fileSave();
        QCOMPARE(test::fakeToolLog().calls.filter("save"),
                 QStringList({"save user defined", "save tool 0"}));
    }

    void cancelledSaveWritesNothing() {
        ShellFixture f;
        // A "*.log" answer and an empty answer queue both count as a cancel, and no file literally
        // named "*.log" is created.
        f.services.fileDialogs.answers = {"*.log"};
        f.window->fileCommands().fileSave();
        f.window->fileCommands().fileSave(); // empty queue: cancelled
        QVERIFY(test::fakeToolLog().calls.filter("save").isEmpty());
        QVERIFY(!QFile::exists(f.path("*.log")));
    }

    void printReachesTheWindowInFront_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<bool>("userDefined");
        QTest::addColumn<bool>("graphShown");
        QTest::addColumn<QString>("call");
        // Tool 0 picks its window by UserDefALActive, and tool 1 picks printGraph by
        // TrafoGraphShown. Tools 2 to 7 print whatever the two flags are, which are set true
        // there.
        QTest::newRow("standard cores") << 0 << false << true << "print tool 0";
        QTest::newRow("user-defined cores") << 0 << true << false << "print user defined";
        QTest::newRow("core list") << 1 << true << false << "print tool 1";
        QTest::newRow("core graph") << 1 << false << true << "printGraph tool 1";
        for (int i = 2; i < 8; ++i)
            QTest::addRow("tool %d", i) << i << true << true << QString("print tool %1").arg(i);
    }

    void printReachesTheWindowInFront() {
        QFETCH(int, tool);
        QFETCH(bool, userDefined);
        QFETCH(bool, graphShown);
        QFETCH(QString, call);
        ShellFixture f;
        auto& st = shell::appState();
        // AppState is set directly, without showing any tool.
        st.CurrentTool = tool;
        st.UserDefALActive = userDefined;
        st.TrafoGraphShown = graphShown;
        f.services.messages.script = {platform::Answer::Cancel, platform::Answer::Ok};
        // The first question is answered Cancel and prints nothing; the second is answered Ok and
        // prints exactly once.
        f.window->fileCommands().filePrint();
        QVERIFY(printCalls().isEmpty());
        f.window->fileCommands().filePrint();
        QCOMPARE(printCalls(), QStringList{call});
        const platform::Message question{
            "Do you want to print this calculation, selection or design?",
            platform::Buttons::OkCancel, platform::Icon::None, "Print"};
        QCOMPARE(f.services.messages.shown, std::vector<platform::Message>(2, question));
    }

    // File > Print follows every activation of a child window: off for a
    // wizard, on for any other tool and for a result sheet, which needs no
    // code of its own; activation leaving the MDI area changes nothing.
    void printFollowsTheActiveChildWindow() {
        ShellFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QAction* print = f.window->findChild<QAction*>("mnuFilePrint");
        QMdiArea* mdi = f.window->mdiArea();
        // Print is enabled before any tool is shown.
        QVERIFY(print->isEnabled());
        f.window->showTool(2);
        QVERIFY(!print->isEnabled());
        f.window->showTool(4);
        QVERIFY(print->isEnabled());
        f.window->showTool(3);
        QVERIFY(!print->isEnabled());

        auto* sheet = new QWidget; // the wizard's result sheet
        // PlaceToolForm puts the sheet into an MDI subwindow; activating it enables Print.
        shell::PlaceToolForm(sheet);
        QVERIFY(print->isEnabled());
        mdi->setActiveSubWindow(f.window->subWindow(shell::ToolSlot::Tool3));
        QVERIFY(!print->isEnabled());
        mdi->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(sheet->parentWidget()));
        QVERIFY(print->isEnabled());
        mdi->setActiveSubWindow(f.window->subWindow(shell::ToolSlot::Tool3));

        // A dialog taking the activation, and giving it back, leaves Print as it was.
        {
            QWidget dialog;
            dialog.show();
            dialog.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            QVERIFY(!print->isEnabled());
        }
        f.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QVERIFY(!print->isEnabled());

        // A wizard file opened while another tool is in front.
        f.window->showTool(0);
        QVERIFY(print->isEnabled());
        // Opening tool 2's file while tool 0 is in front makes tool 2 current and disables Print.
        f.services.fileDialogs.answers.push_back(f.writeFile("fb.log", header(2)));
        f.window->fileCommands().fileOpen();
        QCOMPARE(shell::appState().CurrentTool, 2);
        QVERIFY(!print->isEnabled());
        // A plain widget allows File > Print; it is deleted because it was never placed in the MDI
        // area.
        QVERIFY(shell::allowsFilePrint(sheet = new QWidget));
        delete sheet;
    }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
