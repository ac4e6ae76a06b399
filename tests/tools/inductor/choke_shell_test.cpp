// Guards tool 4 inside the main window with the program's own catalogue: the
// window replaces the placeholder, loads without a message, designs, saves
// through File Save, reopens through File Open (the stored size designed
// with "fix" ticked), prints through File Print and opens the data sheet of
// the size shown; File Open of a file whose stored values typing would
// refuse says "Wrong log file or file corrupted" and leaves the tool in
// front and the inductor window as they were.
#include "tools/inductor/choke_window.h"

#include "catalogue/catalogue.h"
#include "recording_services.h"
#include "refused_records.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/shell_host.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace kelmora;

namespace {

/// The program folder made current and its catalogue shared, for a scope.
class ProgramFolder {
public:
    ProgramFolder() : saved_(QDir::currentPath()) {
        QDir::setCurrent(path());
        catalogue::installShared(catalogue::Catalogue::open(
            path() + "/Zuzaruza.db", catalogue::programLayout(), catalogue::Access::ReadOnly));
    }
    ~ProgramFolder() {
        catalogue::installShared(nullptr);
        QDir::setCurrent(saved_);
    }
    static QString path() { return QStringLiteral(KELMORA_PROGRAM_DIR); }
    static bool built() { return QFile::exists(path() + "/Zuzaruza.db"); }

private:
    QString saved_;
};

void enter(QLineEdit* box, const char* typed) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
}

/// What the inductor window shows: every box, list and selection.
QStringList shownState(QWidget* w) {
    QStringList s;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        s << e->objectName() + "=" + e->text();
    for (QListWidget* l : w->findChildren<QListWidget*>())
        s << l->objectName() + " " + QString::number(l->count()) + " @" +
                 QString::number(l->currentRow());
    for (QComboBox* c : w->findChildren<QComboBox*>())
        s << c->objectName() + " " + QString::number(c->count()) + " @" +
                 QString::number(c->currentIndex());
    for (QCheckBox* c : w->findChildren<QCheckBox*>())
        s << c->objectName() + (c->isChecked() ? " ticked" : "");
    return s;
}

} // namespace

class ChokeShellTest : public QObject {
    Q_OBJECT

private slots:
    void refusedFileLeavesTheToolInFrontAndTheWindowAsTheyWere() {
        if (!ProgramFolder::built())
            QFAIL("program data not built, which this test needs");
        kelmora::test::ScopedRecordingServices services;
        QTemporaryDir files;
        const ProgramFolder folder;
        {
            shell::MainWindow main;
            main.startUp();
            main.show();
            auto* w = qobject_cast<inductor::ChokeWindow*>(main.toolWindow(4));
            QVERIFY(w);
            shell::ShowTool(4);
            enter(w->findChild<QLineEdit*>("txtL"), "1");
            enter(w->findChild<QLineEdit*>("txtCurrent"), "1");
            QTest::mouseClick(w->findChild<QPushButton*>("cmdGo"), Qt::LeftButton);
            QCOMPARE(services.messages.texts(), QStringList());
            const inductor::ChokeRecord good = w->model().record();
            QVERIFY(!good.minSizeName.empty());

            // Another tool in front, the inductor's design behind it.
            shell::ShowTool(5);
            QMdiSubWindow* inductor = main.subWindow(shell::ToolSlot::Tool4);
            QMdiSubWindow* regulator = main.subWindow(shell::ToolSlot::Tool5);
            QVERIFY(regulator->isVisible() && !inductor->isVisible());
            const QStringList before = shownState(w);
            for (const inductor::test::RefusedRecord& row : inductor::test::RefusedRecords()) {
                services.messages.clear();
                inductor::ChokeRecord bad = good;
                row.spoil(bad);
                services.fileDialogs.answers.push_back(
                    inductor::test::WriteRecord(files.filePath("bad.log"), bad));
                main.fileCommands().fileOpen();
                QVERIFY2(services.messages.shown.size() == 1, row.what);
                QCOMPARE(
                    services.messages.shown[0],
                    (platform::Message{"Wrong log file or file corrupted", platform::Buttons::Ok,
                                       platform::Icon::Critical, "error"}));
                QCOMPARE(shell::appState().CurrentTool, 5);
                QVERIFY2(regulator->isVisible() && !inductor->isVisible(), row.what);
                QCOMPARE(shownState(w), before);
            }
            // The file it was made from opens, and brings the inductor to the front.
            services.messages.clear();
            services.fileDialogs.answers.push_back(
                inductor::test::WriteRecord(files.filePath("good.log"), good));
            main.fileCommands().fileOpen();
            QCOMPARE(services.messages.texts(), QStringList());
            QCOMPARE(shell::appState().CurrentTool, 4);
            QVERIFY(inductor->isVisible() && !regulator->isVisible());
            shell::setShellHost(nullptr);
        }
    }

    void designSaveOpenPrintAndDataSheet() {
        if (!ProgramFolder::built())
            QFAIL("program data not built, which this test needs");
        kelmora::test::ScopedRecordingServices services;
        QTemporaryDir files;
        const ProgramFolder folder;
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
    }
};

QTEST_MAIN(ChokeShellTest)
#include "choke_shell_test.moc"
