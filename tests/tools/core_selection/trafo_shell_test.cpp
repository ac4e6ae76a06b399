// Guards the core selection inside the main window: the graph window's Close
// button removes the whole child window, the graph button with a graph
// already open brings it to the front so that File Print prints the graph,
// and a file the core selection refuses leaves the tool in front as it was.
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/tool_registry.h"
#include "tools/core_selection/trafo_window.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::coresel;

class TrafoShellTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<shell::MainWindow> main;
    TrafoWindow* trafo = nullptr;

    QMdiSubWindow* active() const { return main->mdiArea()->activeSubWindow(); }

    /// Go with inputs that list rows, then the graph button.
    TrafoGraphWindow* openGraph() {
        trafo->findChild<QLineEdit*>("Power_text")->setText("0.001");
        trafo->findChild<QLineEdit*>("frequency_text")->setText("100");
        trafo->findChild<QCheckBox*>("E_check")->setChecked(true);
        trafo->findChild<QPushButton*>("Go_Command")->click();
        trafo->findChild<QPushButton*>("calc_command")->click();
        return trafo->graphWindow();
    }

private slots:
    void init() {
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        services->messages.script = {platform::Answer::Ok, platform::Answer::Ok};
        dir = std::make_unique<QTemporaryDir>();
        catalogue::installShared(coresel::test::OpenFixtureCatalogue(*dir));
        // The other tools are not under test: their catalogue is not in the fixture.
        auto& registry = shell::ToolRegistry::instance();
        for (int i : {0, 2, 3, 4, 5, 6, 7})
            registry.setFactory(shell::toolSlot(i), [i] {
                return std::make_unique<shell::PlaceholderToolWindow>(QString::number(i));
            });
        shell::appState() = shell::AppState{};
        main = std::make_unique<shell::MainWindow>();
        main->startUp();
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        main->showTool(1);
        trafo = qobject_cast<TrafoWindow*>(main->toolWindow(1));
        QVERIFY(trafo);
    }

    void cleanup() {
        main.reset();
        catalogue::installShared(nullptr);
        dir.reset();
        services.reset();
    }

    void closeButtonRemovesTheWholeGraphWindow() {
        TrafoGraphWindow* graph = openGraph();
        QVERIFY(graph);
        QPointer<QMdiSubWindow> frame(qobject_cast<QMdiSubWindow*>(graph->parentWidget()));
        QVERIFY(frame && frame->isVisible());
        QCOMPARE(active(), frame.data());
        QVERIFY(shell::appState().TrafoGraphShown);

        graph->findChild<QPushButton*>("CloseGraph_button")->click();
        QVERIFY(!frame->isVisible());
        QCOMPARE(active(), main->subWindow(shell::ToolSlot::Tool1));
        QVERIFY(!shell::appState().TrafoGraphShown);
        for (int pass = 0; pass < 2; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(frame.isNull());
        QVERIFY(!trafo->graphWindow());
        main->fileCommands().filePrint();
        QCOMPARE(services->printer.reports.size(), std::size_t(1)); // the list
        QVERIFY(services->printer.drawings.empty());
    }

    void graphButtonBringsAnOpenGraphForwardForPrint() {
        TrafoGraphWindow* graph = openGraph();
        QVERIFY(graph);
        main->showTool(1); // the list in front, the graph open beneath
        QVERIFY(!shell::appState().TrafoGraphShown);
        QCOMPARE(active(), main->subWindow(shell::ToolSlot::Tool1));

        trafo->findChild<QPushButton*>("calc_command")->click();
        QCOMPARE(trafo->graphWindow(), graph); // the same graph, not a new one
        QCOMPARE(active()->widget(), graph);
        QVERIFY(shell::appState().TrafoGraphShown);
        main->fileCommands().filePrint();
        QCOMPARE(services->printer.drawings.size(), std::size_t(1));
        QVERIFY(services->printer.reports.empty());
    }

    void aRefusedFileLeavesTheToolInFront() {
        TrafoEntries entries = trafo->currentEntries();
        entries.frequency = "1\t00"; // no box holds a control character
        const QString path = dir->filePath(QStringLiteral("refused.log"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(EncodeTrafoLogRecord(entries, QStringLiteral("Transformer core selection")));
        file.close();
        main->showTool(0);
        QMdiSubWindow* before = active();
        const TrafoEntries kept = trafo->currentEntries();
        services->messages.clear();
        services->fileDialogs.answers.push_back(path);
        main->fileCommands().fileOpen();
        QCOMPARE(services->messages.texts(), QStringList{"Wrong log file or file corrupted"});
        QCOMPARE(shell::appState().CurrentTool, 0);
        QCOMPARE(active(), before);
        QVERIFY(!main->subWindow(shell::ToolSlot::Tool1)->isVisible());
        QVERIFY(trafo->currentEntries() == kept);
    }
};

QTEST_MAIN(TrafoShellTest)
#include "trafo_shell_test.moc"
