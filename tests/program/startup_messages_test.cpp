// Guards what the user sees while the program starts with every tool: the
// same messages, in the same order, whether the windows of tools 1 to 7 are
// built before the first paint or after it, also when the settings file or
// the catalogue is missing (the catalogue read once, by whichever tool asks first).
#include "recording_services.h"

#include "catalogue/catalogue.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/shell_host.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace kelmora;

Q_DECLARE_METATYPE(std::vector<kelmora::platform::Message>)

namespace {

const platform::Message kIniMissing{
    "Zuzaruza.ini not found or corrupted", platform::Buttons::Ok, platform::Icon::Critical, {}};

platform::Message catalogueMissing() {
    return {QStringLiteral("The catalogue file %1 is missing.").arg(catalogue::catalogueFilePath()),
            platform::Buttons::Ok, platform::Icon::Critical, QStringLiteral("Catalogue error")};
}

struct StartUpRun {
    std::vector<platform::Message> messages;
    bool ended = false;
    QStringList shownTools; ///< object names of the visible tool windows, in front last
};

// Starts the program in a fresh program folder that has the settings file
// and the catalogue or lacks them, and lets it run until every tool window
// is built or the program ends.
StartUpRun startProgram(shell::StartUpLoads loads, bool withIni, bool withCatalogue,
                        bool inputWhileAMessageIsOpen = false) {
    QTemporaryDir dir;
    const QDir built(QStringLiteral(KELMORA_PROGRAM_DIR));
    QStringList files = built.entryList({QStringLiteral("*.svg")}, QDir::Files);
    files << QStringLiteral("Zuzaruza.ico");
    if (withIni)
        files << QStringLiteral("Zuzaruza.ini");
    for (const QString& file : files)
        QFile::copy(built.filePath(file), dir.filePath(file));
    const QString saved = QDir::currentPath();
    QDir::setCurrent(dir.path());
    shell::appState() = shell::AppState{};
    if (withCatalogue) {
        QFile::copy(built.filePath(QStringLiteral("Zuzaruza.db")),
                    dir.filePath(QStringLiteral("Zuzaruza.db")));
        catalogue::installShared(
            catalogue::Catalogue::open(dir.filePath(QStringLiteral("Zuzaruza.db"))));
    } else {
        catalogue::installShared(nullptr); // the program's own file, which is not there
    }

    StartUpRun run;
    {
        test::ScopedRecordingServices services;
        auto window = std::make_unique<shell::MainWindow>();
        if (inputWhileAMessageIsOpen)
            services.messages.whileOpen = [&](const platform::Message&) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QCoreApplication::sendEvent(window.get(), &press);
            };
        try {
            window->startUp(loads);
            window->show();
            if (!QTest::qWaitForWindowExposed(window.get()))
                qFatal("the main window did not come up");
            if (!QTest::qWaitFor([&] { return !window->startUpPending(); }))
                qFatal("the tool windows were not built");
        } catch (const platform::ProgramEnded&) {
            run.ended = true;
        }
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList(QMdiArea::StackingOrder))
            if (sub->isVisible())
                run.shownTools << sub->widget()->objectName();
        run.messages = services.messages.shown;
        window.reset();
        shell::setShellHost(nullptr);
    }
    catalogue::installShared(nullptr);
    QDir::setCurrent(saved);
    return run;
}

} // namespace

class StartupMessagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!QFile::exists(catalogue::catalogueFilePath()),
                 "a catalogue beside the test program would hide the missing one");
    }

    void sameMessagesInTheSameOrder_data() {
        QTest::addColumn<bool>("withIni");
        QTest::addColumn<bool>("withCatalogue");
        QTest::addColumn<std::vector<platform::Message>>("expected");
        QTest::addColumn<bool>("ends");
        QTest::newRow("everything there")
            << true << true << std::vector<platform::Message>{} << false;
        QTest::newRow("no settings file")
            << false << true << std::vector<platform::Message>{kIniMissing, kIniMissing} << false;
        QTest::newRow("no catalogue")
            << true << false << std::vector<platform::Message>{catalogueMissing()} << true;
        QTest::newRow("neither") << false << false
                                 << std::vector<platform::Message>{kIniMissing, kIniMissing,
                                                                   catalogueMissing()}
                                 << true;
    }

    void sameMessagesInTheSameOrder() {
        QFETCH(bool, withIni);
        QFETCH(bool, withCatalogue);
        QFETCH(std::vector<platform::Message>, expected);
        QFETCH(bool, ends);
        for (const auto loads :
             {shell::StartUpLoads::BeforeFirstPaint, shell::StartUpLoads::AfterFirstPaint}) {
            const StartUpRun run = startProgram(loads, withIni, withCatalogue);
            QCOMPARE(run.messages.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i)
                QCOMPARE(run.messages[i], expected[i]);
            QCOMPARE(run.ended, ends);
            if (!ends) // tool 0's standard-core window alone, in front
                QCOMPARE(run.shownTools, QStringList({QStringLiteral("frmALStndrdCore")}));
        }
    }

    // A key pressed while the catalogue's message was open built the other
    // tools' windows inside it, and tool 1 failed to load a second time: the
    // message came twice.
    void aMessageAtStartUpComesOnceWhateverTheUserDoes_data() {
        QTest::addColumn<bool>("withIni");
        QTest::newRow("no catalogue") << true;
        QTest::newRow("neither") << false;
    }

    void aMessageAtStartUpComesOnceWhateverTheUserDoes() {
        QFETCH(bool, withIni);
        const StartUpRun run =
            startProgram(shell::StartUpLoads::AfterFirstPaint, withIni, false, true);
        QCOMPARE(std::count(run.messages.begin(), run.messages.end(), catalogueMissing()), 1);
        QVERIFY(run.ended);
    }
};

QTEST_MAIN(StartupMessagesTest)
#include "startup_messages_test.moc"
