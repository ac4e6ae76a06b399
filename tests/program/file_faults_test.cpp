// Guards File Save of every tool against a write that fails part-way: a save
// over an existing file on a full disk used to leave an empty file and show
// nothing (Qt's commit renamed the temporary file after its flush failed), a
// save of a new file wrote nothing and said nothing. Now "Error saving file
// ..." shows, the old bytes stay, and no temporary file is left; the same save
// without the fault writes a file that opens again.
#include "program_fixture.h"
#include "write_faults.h"

#include "shell/app_state.h"
#include "shell/main_window.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QtTest>

using namespace kelmora;

namespace {

const QByteArray kOld = "the bytes of an older entry file, which must stay as they are";

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

/// A record the tool wrote itself, from the fuzz seeds beside the tests.
QString seed(const char* relative) {
    return QStringLiteral(KELMORA_FUZZ_CORPUS_DIR "/") + QString::fromLatin1(relative);
}

} // namespace

class FileFaultsTest : public QObject {
    Q_OBJECT

private slots:
    void everyToolsSaveKeepsTheOldFile_data() {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("opened"); // a file opened first ("" for the tool as loaded)
        QTest::addColumn<int>("length");     // the tool's record length
        // The message the tool's Open gives its own file ("" for none): the
        // core selection as loaded lacks a minimum power, which its Go says.
        QTest::addColumn<QString>("reopened");
        QTest::newRow("0 standard cores") << 0 << QString() << 98 << QString();
        QTest::newRow("0 user-defined cores")
            << 0 << seed("inductance_factor/corpus/al_user_record/toroid") << 256 << QString();
        QTest::newRow("1 core selection")
            << 1 << QString() << 340
            << QStringLiteral("Please enter a value for the minimum throughput power.");
        QTest::newRow("2 flyback")
            << 2 << seed("flyback/corpus/fb_log_record/worked.log") << 460 << QString();
        QTest::newRow("3 forward")
            << 3 << seed("forward/corpus/fwd_log_record/worked_custom_wire") << 502 << QString();
        QTest::newRow("4 inductor") << 4 << QString() << 186 << QString();
        QTest::newRow("5 regulator") << 5 << QString() << 114 << QString();
        QTest::newRow("6 power loss")
            << 6 << seed("power_loss/corpus/pv_log_record/three_graphs") << 7193 << QString();
        QTest::newRow("7 power inductor") << 7 << QString() << 26764 << QString();
    }

    void everyToolsSaveKeepsTheOldFile() {
        QFETCH(int, tool);
        QFETCH(QString, opened);
        QFETCH(int, length);
        QFETCH(QString, reopened);
        test::ProgramFixture program;
        shell::MainWindow& main = program.main();
        auto& messages = program.services().messages;
        auto& dialogs = program.services().fileDialogs;
        if (opened.isEmpty()) {
            main.showTool(tool);
        } else {
            dialogs.answers = {opened};
            main.fileCommands().fileOpen();
        }
        QCOMPARE(shell::appState().CurrentTool, tool);
        messages.clear();

        QDir(program.path(QString())).mkdir(QStringLiteral("out"));
        const QString good = program.path(QStringLiteral("out/good.log"));
        dialogs.answers = {good};
        main.fileCommands().fileSave();
        QVERIFY2(messages.shown.empty(), qPrintable(messages.texts().join("|")));
        const QByteArray saved = contents(good);
        QCOMPARE(saved.size(), length);

        const QString old = program.path(QStringLiteral("out/old.log"));
        const QString fresh = program.path(QStringLiteral("out/new.log"));
        put(old, kOld);
        {
            test::FileSizeLimit limit(32);
            dialogs.answers = {old};
            main.fileCommands().fileSave();
            dialogs.answers = {fresh};
            main.fileCommands().fileSave();
        }
        QCOMPARE(messages.texts(), QStringList({"Error saving file ...", "Error saving file ..."}));
        QCOMPARE(contents(old), kOld);
        QCOMPARE(QDir(program.path(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"good.log", "old.log"}));

        // What the tool wrote opens again, and saving it once more gives the same bytes.
        messages.clear();
        dialogs.answers = {good};
        main.fileCommands().fileOpen();
        QCOMPARE(messages.texts(), reopened.isEmpty() ? QStringList() : QStringList{reopened});
        dialogs.answers = {fresh};
        main.fileCommands().fileSave();
        QCOMPARE(contents(fresh), saved);
    }
};

QTEST_MAIN(FileFaultsTest)
#include "file_faults_test.moc"
