// Guards File Save of every tool against a write that fails part-way: a save
// over an existing file on a full disk used to leave an empty file and show
// nothing (Qt's commit renamed the temporary file after its flush failed), a
// save of a new file wrote nothing and said nothing. Now "Error saving file
// ..." shows, the old bytes stay, and no temporary file is left; the same save
// without the fault writes a file that opens again. Names of 249 to 255 bytes,
// which leave no room for a temporary name made from them, used to be refused
// by every tool: they are saved new and over a file, and a save under such a
// name that fails or is killed part-way keeps the old file and leaves nothing
// beside it.
#include "long_names.h"
#include "program_fixture.h"
#include "write_faults.h"

#include "shell/app_state.h"
#include "shell/main_window.h"

#include <QApplication>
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

/// File Save (Ctrl+S) or File Open (Ctrl+O) as the user gives it, the dialog
/// answered with `path`.
void throughFileMenu(test::ProgramFixture& program, Qt::Key key, const QString& path) {
    program.services().fileDialogs.answers = {path};
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &program.main();
    QTest::keyClick(target, key, Qt::ControlModifier);
}

/// The longest names, of one-byte and of multi-byte characters.
QStringList longNames() {
    const QString umlauts = QString::fromUtf8("Übertrager µ€ ");
    return {test::nameOfBytes(249, QStringLiteral("entry"), QStringLiteral(".log")),
            test::nameOfBytes(250, QStringLiteral("entry"), QStringLiteral(".log")),
            test::nameOfBytes(255, QStringLiteral("entry"), QStringLiteral(".log")),
            test::nameOfBytes(250, umlauts, QStringLiteral(".log")),
            test::nameOfBytes(255, umlauts, QStringLiteral(".log"))};
}

QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

/// Shows tool `tool` as the user starts it, or through File Open of `opened`.
void startTool(test::ProgramFixture& program, int tool, const QString& opened) {
    if (opened.isEmpty())
        program.main().showTool(tool);
    else
        throughFileMenu(program, Qt::Key_O, opened);
    QCOMPARE(shell::appState().CurrentTool, tool);
    program.services().messages.clear();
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

    void everyToolSavesTheLongestNames_data() { everyToolsSaveKeepsTheOldFile_data(); }

    void everyToolSavesTheLongestNames() {
        QFETCH(int, tool);
        QFETCH(QString, opened);
        QFETCH(int, length);
        QFETCH(QString, reopened);
        test::ProgramFixture program;
        auto& messages = program.services().messages;
        startTool(program, tool, opened);
        QDir(program.path(QString())).mkdir(QStringLiteral("out"));
        const QString out = program.path(QStringLiteral("out"));
        throughFileMenu(program, Qt::Key_S, out + "/short.log");
        const QByteArray saved = contents(out + "/short.log");
        QCOMPARE(saved.size(), length);

        const QStringList names = longNames();
        for (const QString& name : names) {
            throughFileMenu(program, Qt::Key_S, out + "/" + name); // a new file
            QCOMPARE(contents(out + "/" + name), saved);
            put(out + "/" + name, kOld);
            throughFileMenu(program, Qt::Key_S, out + "/" + name); // over a file
            QCOMPARE(contents(out + "/" + name), saved);
        }
        QVERIFY2(messages.shown.empty(), qPrintable(messages.texts().join("|")));
        QStringList all = names + QStringList{"short.log"};
        all.sort();
        QCOMPARE(filesIn(out), all);

        // A save under such a name that fails part-way: the old bytes stay,
        // a new name stays absent, and nothing is left beside them.
        const QString over = out + "/" + names[2];
        const QString fresh = test::nameOfBytes(254, QStringLiteral("fresh"), ".log");
        put(over, kOld);
        {
            test::FileSizeLimit limit(32);
            throughFileMenu(program, Qt::Key_S, over);
            throughFileMenu(program, Qt::Key_S, out + "/" + fresh);
        }
        QCOMPARE(messages.texts(), QStringList({"Error saving file ...", "Error saving file ..."}));
        QCOMPARE(contents(over), kOld);
        QCOMPARE(filesIn(out), all);

        // What the tool wrote under the longest name opens again and saves the same bytes.
        messages.clear();
        throughFileMenu(program, Qt::Key_O, out + "/" + names[4]);
        QCOMPARE(messages.texts(), reopened.isEmpty() ? QStringList() : QStringList{reopened});
        throughFileMenu(program, Qt::Key_S, out + "/" + fresh);
        QCOMPARE(contents(out + "/" + fresh), saved);
    }

    // The program killed (SIGKILL, or the power gone) while it writes or
    // syncs a file of the longest name: the old file stays whole, and no
    // part of the record nor a temporary file is left. A new name keeps the
    // empty file that File Save's write test made, as for any name.
    void aKillDuringASaveOfTheLongestNameLeavesTheOldFile_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("existed");
        for (const bool existed : {true, false}) {
            const char* where = existed ? "over a file" : "new";
            QTest::addRow("killed in the write, %s", where)
                << static_cast<int>(test::SaveStep::Write) << existed;
            QTest::addRow("killed in the sync, %s", where)
                << static_cast<int>(test::SaveStep::Sync) << existed;
        }
    }

    void aKillDuringASaveOfTheLongestNameLeavesTheOldFile() {
        QFETCH(int, step);
        QFETCH(bool, existed);
        test::ProgramFixture program;
        startTool(program, 7, QString()); // the largest record: 26764 bytes
        QDir(program.path(QString())).mkdir(QStringLiteral("out"));
        const QString out = program.path(QStringLiteral("out"));
        const QString name = longNames().constLast();
        const QString path = out + "/" + name;
        if (existed)
            put(path, kOld);
        QVERIFY(test::killDuringSave(out, static_cast<test::SaveStep>(step),
                                     [&] { throughFileMenu(program, Qt::Key_S, path); }));
        QCOMPARE(contents(path), existed ? kOld : QByteArray());
        QCOMPARE(filesIn(out), QStringList{name});
        // Without the kill the same save goes through.
        throughFileMenu(program, Qt::Key_S, path);
        QCOMPARE(contents(path).size(), 26764);
        QCOMPARE(filesIn(out), QStringList{name});
    }
};

QTEST_MAIN(FileFaultsTest)
#include "file_faults_test.moc"
