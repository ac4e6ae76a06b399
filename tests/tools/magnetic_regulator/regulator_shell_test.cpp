// Guards tool 5 inside the main window with the program's own catalogue and
// drawing: start-up loads the regulator without messages, File Open of a
// regulator entry file brings it to the front with the file's inputs, and
// File Save writes the same bytes again.
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/shell_host.h"
#include "tools/magnetic_regulator/regulator_record.h"
#include "tools/magnetic_regulator/regulator_window.h"

#include "catalogue/catalogue.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelmora;
using namespace kelmora::regulator;

class RegulatorShellTest : public QObject {
    Q_OBJECT

private slots:
    void openAndSaveThroughTheFileMenu() {
        const QString program = QStringLiteral(KELMORA_PROGRAM_DIR);
        if (!QFile::exists(program + "/Zuzaruza.db") || !QFile::exists(program + "/sk61.svg"))
            QSKIP("program data not built");
        test::ScopedRecordingServices services;
        catalogue::installShared(catalogue::Catalogue::open(
            program + "/Zuzaruza.db", catalogue::programLayout(), catalogue::Access::ReadOnly));
        QTemporaryDir dir;
        const QString saved = QDir::currentPath();
        QDir::setCurrent(program);
        {
            shell::MainWindow main;
            main.startUp();
            main.show();
            QCOMPARE(services.messages.texts(), QStringList());
            auto* regulator = qobject_cast<RegulatorWindow*>(main.toolWindow(5));
            QVERIFY(regulator != nullptr);
            auto* sizes = regulator->findChild<QListWidget*>("lstSize");
            QVERIFY(sizes->count() >= 3);
            QCOMPARE(sizes->item(0)->text(), QStringLiteral("T5.8/3.1/1.5"));

            RegulatorRecord r;
            r.header = "Magnetic regulator";
            r.ToroidIndex = 2;
            r.inputs = {20, 5, 0.04, 100000, 1e-5, 4.5e-6, 0.45, 60.5, 40};
            const QString in = dir.filePath("regulator.log");
            QFile file(in);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(EncodeRegulatorRecord(r));
            file.close();

            services.fileDialogs.answers.push_back(in);
            main.fileCommands().fileOpen();
            QCOMPARE(shell::appState().CurrentTool, 5);
            QCOMPARE(main.mdiArea()->subWindowList(QMdiArea::StackingOrder).last(),
                     main.subWindow(shell::ToolSlot::Tool5));
            QCOMPARE(regulator->state().ToroidIndex(), 2);
            QCOMPARE(regulator->state().inputs(), r.inputs);
            QVERIFY(regulator->state().design() != nullptr);

            const QString out = dir.filePath("saved.log");
            services.fileDialogs.answers.push_back(out);
            main.fileCommands().fileSave();
            QFile written(out);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), EncodeRegulatorRecord(r));
            QCOMPARE(services.messages.texts(), QStringList());
            shell::setShellHost(nullptr);
        }
        catalogue::installShared(nullptr);
        QDir::setCurrent(saved);
    }
};

QTEST_MAIN(RegulatorShellTest)
#include "regulator_shell_test.moc"
