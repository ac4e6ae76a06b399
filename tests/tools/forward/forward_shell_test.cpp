// Guards tool 3 inside the main window: File Open of a forward entry file
// shows the input window and places its result sheet in front; File > Print is
// off while the input window is active and on while the sheet is; File Save
// writes the bytes that were opened; File Print prints the sheet. And the
// program's own catalogue loads the window and opens every family's table.
// Faults guarded: values opened showed with the blanks that pad them in the
// file; File Open took values typing refuses (V in 1e300 gave a sheet) and
// changed the wizard, its sheet and the tool in front before it refused one.
#include "forward_fixture.h"
#include "recording_services.h"
#include "refused_file.h"
#include "tools/forward/forward_window.h"
#include "tools/forward/fwd_files.h"
#include "tools/forward/fwd_log_record.h"
#include "tools/forward/fwd_result_window.h"

#include "catalogue/catalogue.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/shell_host.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::forward;

namespace {

// Truncates before writing, so a shorter file never keeps the tail of the previous row's file.
// Returns true only when the open succeeded and every byte was written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

// Each slot builds its own catalogue and recording services, so no state carries from one slot to
// the next.
class ForwardShellTest : public QObject {
    Q_OBJECT

private slots:
    void openShowsTheSheetAndPrintFollowsTheActiveWindow() {
        forward::test::ForwardCatalogue cat;
        kelmora::test::ScopedRecordingServices services;
        // The design is saved by a bare wizard inside its own scope, so that wizard is gone before
        // the main window opens the file.
        const QString file = cat.dir.filePath("worked.log");
        {
            ForwardWizard w;
            w.load();
            forward::test::TypeWorkedDesign(w);
            FWDSave(w, file, QStringLiteral("Forward transformer design"));
        }
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        // This fixed record length is also what the later File Save must reproduce byte for byte.
        QCOMPARE(bytes.size(), 502);

        // The main window starts in the catalogue directory. The previous directory is restored
        // after the main window's scope closes.
        const QString saved = QDir::currentPath();
        QDir::setCurrent(cat.dir.path());
        {
            shell::MainWindow main;
            main.startUp();
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            // startUp reports the missing settings file; clearing that message here means the
            // empty check after Open sees only messages raised by Open.
            services.messages.clear(); // the missing settings file
            auto* window = dynamic_cast<ForwardWindow*>(main.toolWindow(3));
            QVERIFY(window);
            // The recording file dialog returns queued answers in order, so fileOpen takes this
            // path without showing a dialog.
            services.fileDialogs.answers.push_back(file);
            main.fileCommands().fileOpen();
            QCOMPARE(shell::appState().CurrentTool, 3);
            // Step 7 is the wizard's last step: the opened design counts as fully entered.
            QCOMPARE(window->wizard().designStep(), 7);
            FwdResultWindow* sheet = window->resultSheet();
            QVERIFY(sheet);
            QVERIFY(sheet->isVisible());
            auto* sheetSub = qobject_cast<QMdiSubWindow*>(sheet->parentWidget());
            QVERIFY(sheetSub);
            // StackingOrder runs from back to front, so the last entry is the topmost child
            // window.
            QCOMPARE(main.mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), sheetSub);
            QCOMPARE(sheet->windowTitle(),
                     QStringLiteral("Forward transformer winding design:  Custom Core"));
            QVERIFY2(services.messages.shown.empty(),
                     qPrintable(services.messages.texts().join("|")));

            // The boxes show the values without the blanks that pad them in the file.
            QCOMPARE(bytes.mid(40, 10), QByteArray("100       "));
            // The file holds this value at bytes 40 to 49 padded with blanks (checked just above);
            // the box must show it trimmed.
            QCOMPARE(window->findChild<QLineEdit*>("input_text_0")->text(), QStringLiteral("100"));
            QCOMPARE(window->findChild<QLineEdit*>("input_text_3")->text(), QStringLiteral("0.5"));
            QCOMPARE(window->findChild<QLineEdit*>("Flux_text")->text(), QStringLiteral("200.0"));
            QCOMPARE(window->findChild<QComboBox*>("Wirediameter_combo_1")->currentText(),
                     QStringLiteral("0.5"));
            QCOMPARE(window->findChild<QComboBox*>("DemagWireDiam_combo")->currentText(),
                     QStringLiteral("0.237"));

            // Print follows the active child window: on with the sheet in front, off with the
            // wizard's own window, and on again once the sheet is reactivated.
            auto* print = main.findChild<QAction*>(QStringLiteral("mnuFilePrint"));
            QVERIFY(print);
            QVERIFY(print->isEnabled());
            main.mdiArea()->setActiveSubWindow(main.subWindow(shell::ToolSlot::Tool3));
            QVERIFY(!print->isEnabled());
            main.mdiArea()->setActiveSubWindow(sheetSub);
            QVERIFY(print->isEnabled());

            // Saving the opened design under a new name must give exactly the bytes that were
            // read, padding included.
            const QString out = cat.dir.filePath("again.log");
            services.fileDialogs.answers.push_back(out);
            main.fileCommands().fileSave();
            QFile again(out);
            QVERIFY(again.open(QIODevice::ReadOnly));
            QCOMPARE(again.readAll(), bytes);

            // One print job of 43 lines: the recording printer keeps each report instead of
            // printing it.
            main.fileCommands().filePrint();
            QCOMPARE(services.printer.reports.size(), std::size_t(1));
            QCOMPARE(services.printer.reports[0].toLines().size(), std::size_t(43));

            // Close takes the sheet and its child window away; the next show makes a new one.
            QTest::mouseClick(sheet->findChild<QPushButton*>("CloseFWDResult_button"),
                              Qt::LeftButton);
            // QTRY_VERIFY polls while running the event loop, because closing may remove the sheet
            // and its child window only after the click returns.
            QTRY_VERIFY(!window->resultSheet());
            QTRY_VERIFY(!main.mdiArea()->subWindowList().contains(sheetSub));
            // Continue at step 7 builds a fresh sheet, which must be visible at once.
            window->wizard().clickContinue();
            QVERIFY(window->resultSheet() && window->resultSheet()->isVisible());
            // Clears the process-wide shell host before the main window is destroyed at the end of
            // this scope.
            shell::setShellHost(nullptr);
        }
        QDir::setCurrent(saved);
    }

    // Every refused row must leave the tool in front, the child windows, the form, the design, the
    // sheet and the stored fit unchanged.
    void aRefusedFileChangesNoWindow() {
        forward::test::ForwardCatalogue cat;
        kelmora::test::ScopedRecordingServices services;
        const FwdEntries worked = forward::test::DesignedEntries(false);
        const FwdEntries splitFoil = forward::test::DesignedEntries(true);
        const QString header = QStringLiteral("Forward transformer design");
        const QString good = cat.dir.filePath("good.log");
        // The good file carries the split-foil entries; a refused row starts from either design
        // according to its flag.
        QVERIFY(writeFile(good, EncodeFwdLogRecord(splitFoil, header)));

        const QString saved = QDir::currentPath();
        QDir::setCurrent(cat.dir.path());
        {
            shell::MainWindow main;
            main.startUp();
            main.show();
            QVERIFY(QTest::qWaitForWindowExposed(&main));
            auto* window = dynamic_cast<ForwardWindow*>(main.toolWindow(3));
            QVERIFY(window);
            // A forward design with its sheet, then another tool in front.
            services.fileDialogs.answers.push_back(good);
            main.fileCommands().fileOpen();
            QVERIFY(window->resultSheet());
            // Another tool is put in front, so a refusal that brought tool 3 forward would show in
            // CurrentTool.
            main.showTool(2);
            QCOMPARE(shell::appState().CurrentTool, 2);
            // A pair no file's frequency gives: a check that stored its own would show.
            catalogue::shared().updateFitExponents(7, 8);
            const auto hk41 = cat.storedHk41();
            const auto controls = window->wizard().form().state().values();
            const ForwardDesign design = window->wizard().design();
            const FwdSheet sheet = window->wizard().sheet();
            FwdResultWindow* sheetWindow = window->resultSheet();
            // The stacking order, the active child window and each child window's visibility are
            // snapshots taken before any bad file is opened.
            const auto order = main.mdiArea()->subWindowList(QMdiArea::StackingOrder);
            QMdiSubWindow* active = main.mdiArea()->activeSubWindow();
            const auto visible = [&] {
                QList<bool> shown;
                for (QMdiSubWindow* sub : main.mdiArea()->subWindowList())
                    shown << sub->isVisible();
                return shown;
            };
            const QList<bool> shown = visible();

            const QString bad = cat.dir.filePath("bad.log");
            for (const forward::test::RefusedEntry& row : forward::test::RefusedEntries()) {
                FwdEntries e = row.splitFoil ? splitFoil : worked;
                row.change(e);
                // bad.log is rewritten for each row. The row's text names the failing row in every
                // check.
                QVERIFY(writeFile(bad, forward::test::RefusedFile(
                                           row.splitFoil ? splitFoil : worked, row, header)));
                services.messages.clear();
                services.fileDialogs.answers.push_back(bad);
                main.fileCommands().fileOpen();
                // Exactly one message, with this text and the title "error"; a second message or a
                // partial load would fail here.
                QVERIFY2(services.messages.texts() ==
                             QStringList{QStringLiteral("Wrong log file or file corrupted")},
                         row.what);
                QCOMPARE(services.messages.shown.front().title, QStringLiteral("error"));
                QVERIFY2(shell::appState().CurrentTool == 2, row.what);
                QVERIFY2(main.mdiArea()->subWindowList(QMdiArea::StackingOrder) == order, row.what);
                QVERIFY2(main.mdiArea()->activeSubWindow() == active, row.what);
                QVERIFY2(visible() == shown, row.what);
                QVERIFY2(window->wizard().form().state().values() == controls, row.what);
                QVERIFY2(window->wizard().design() == design, row.what);
                QVERIFY2(window->wizard().sheet() == sheet, row.what);
                QVERIFY2(window->resultSheet() == sheetWindow, row.what);
                QVERIFY2(cat.storedHk41() == hk41, row.what);
            }
            shell::setShellHost(nullptr);
        }
        QDir::setCurrent(saved);
    }

    // Fails rather than skips when the program database has not been built.
    void theProgramCatalogueOpensEveryFamily() {
        const QString dir = QStringLiteral(KELMORA_PROGRAM_DIR);
        if (!QFile::exists(dir + "/Zuzaruza.db"))
            QFAIL("program catalogue not built, which this test needs");
        kelmora::test::ScopedRecordingServices services;
        // Replaces the shared catalogue with the program's own; it is uninstalled at the end so
        // later tests do not see it.
        catalogue::installShared(catalogue::Catalogue::open(dir + "/Zuzaruza.db"));
        {
            ForwardWizard w;
            w.load();
            QVERIFY(!w.form().items(Ctl::FeriteCombo).empty());
            QVERIFY(w.form().items(Ctl::WireDiam1).size() > 10);
            // Each family is chosen by index, and each must fill the size list. The failure
            // message names the family as the combo shows it.
            for (int family = 0; family < kFwdFamilyCount; ++family) {
                w.chooseEntry(Ctl::CorefamilyCombo, family);
                QVERIFY2(!w.form().items(Ctl::CoretypeList).empty(),
                         w.form().text(Ctl::CorefamilyCombo).c_str());
            }
        }
        // Loading and choosing every family must raise no message at all.
        QCOMPARE(services.messages.texts(), QStringList());
        catalogue::installShared(nullptr);
    }
};

// QTEST_MAIN supplies main, creating the application object and running the three slots in order.
QTEST_MAIN(ForwardShellTest)
#include "forward_shell_test.moc"
