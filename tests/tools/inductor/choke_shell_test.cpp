// Guards tool 4 inside the main window with the program's own catalogue: the
// window replaces the placeholder, loads without a message, designs, saves
// through File Save, reopens through File Open (the stored size designed
// with "fix" ticked), prints through File Print and opens the data sheet of
// the size shown.
#include "tools/inductor/choke_window.h"

#include "catalogue/catalogue.h"
#include "recording_services.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/shell_host.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelmora;

class ChokeShellTest : public QObject {
    Q_OBJECT

private slots:
    void designSaveOpenPrintAndDataSheet() {
        const QString program = QStringLiteral(KELMORA_PROGRAM_DIR);
        if (!QFile::exists(program + "/Zuzaruza.db"))
            QSKIP("program data not built");
        kelmora::test::ScopedRecordingServices services;
        QTemporaryDir files;
        const QString saved = QDir::currentPath();
        QDir::setCurrent(program);
        catalogue::installShared(catalogue::Catalogue::open(
            program + "/Zuzaruza.db", catalogue::programLayout(), catalogue::Access::ReadOnly));
        {
            shell::MainWindow main;
            main.startUp();
            main.show();
            auto* w = qobject_cast<inductor::ChokeWindow*>(main.toolWindow(4));
            QVERIFY(w);
            QCOMPARE(w->windowTitle(), QString("Inductor design"));
            QCOMPARE(services.messages.texts(), QStringList());
            shell::ShowTool(4);
            QCOMPARE(shell::appState().CurrentTool, 4);

            const auto box = [w](const char* name) { return w->findChild<QLineEdit*>(name); };
            for (auto [name, value] : {std::pair{"txtL", "1"}, std::pair{"txtCurrent", "1"}}) {
                box(name)->setFocus();
                box(name)->selectAll();
                QTest::keyClicks(box(name), value);
                QTest::keyClick(box(name), Qt::Key_Return);
            }
            QTest::mouseClick(w->findChild<QPushButton*>("cmdGo"), Qt::LeftButton);
            QCOMPARE(services.messages.texts(), QStringList());
            auto* sizes = w->findChild<QComboBox*>("cboSize");
            QVERIFY(sizes->count() > 0);
            const QString designed = sizes->currentText();
            // Open designs the stored size as "fix" does: from Tamb up, not at
            // the temperature of the search's last pass.
            QTest::mouseClick(w->findChild<QCheckBox*>("chkSizeFix"), Qt::LeftButton);
            QTest::mouseClick(w->findChild<QPushButton*>("cmdGo"), Qt::LeftButton);
            const QString turns = box("txtN")->text();
            QTest::mouseClick(w->findChild<QCheckBox*>("chkSizeFix"), Qt::LeftButton);

            const QString path = files.filePath("choke.log");
            services.fileDialogs.answers.push_back(path);
            main.fileCommands().fileSave();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll().left(40), QByteArray("Inductor design").leftJustified(40));

            // Another design in between; File Open brings the stored one back.
            box("txtL")->setFocus();
            box("txtL")->selectAll();
            QTest::keyClicks(box("txtL"), "5");
            QTest::keyClick(box("txtL"), Qt::Key_Return);
            QTest::mouseClick(w->findChild<QPushButton*>("cmdGo"), Qt::LeftButton);
            services.fileDialogs.answers.push_back(path);
            main.fileCommands().fileOpen();
            QCOMPARE(services.messages.texts(), QStringList());
            QVERIFY(w->findChild<QCheckBox*>("chkSizeFix")->isChecked());
            QCOMPARE(sizes->currentText(), designed);
            QCOMPARE(box("txtN")->text(), turns);
            QCOMPARE(box("txtL")->text(), QString("1.00"));

            main.fileCommands().filePrint();
            QCOMPARE(services.printer.reports.size(), 1u);
            const std::vector<std::string> lines = services.printer.reports[0].toLines();
            // "Core size:" at column 3, the size at column 29.
            const std::string sizeLine =
                "  Core size:" + std::string(16, ' ') + designed.toStdString();
            QVERIFY(std::find(lines.begin(), lines.end(), sizeLine) != lines.end());

            QTest::mouseClick(w->findChild<QPushButton*>("cmdShow"), Qt::LeftButton);
            QCOMPARE(services.documents.opened.size(), 1);
            QVERIFY(services.documents.opened[0].endsWith(".pdf"));
            QVERIFY(QFile::exists(services.documents.opened[0]));
            shell::setShellHost(nullptr);
        }
        catalogue::installShared(nullptr);
        QDir::setCurrent(saved);
    }
};

QTEST_MAIN(ChokeShellTest)
#include "choke_shell_test.moc"
