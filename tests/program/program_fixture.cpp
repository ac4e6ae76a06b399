#include "program_fixture.h"

#include "catalogue/catalogue.h"
#include "shell/app_state.h"
#include "shell/shell_host.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace kelmora::test {

ProgramFixture::ProgramFixture(shell::StartUpLoads loads) : ProgramFixture(loads, {}) {}

ProgramFixture::ProgramFixture(const std::function<void(const QString& catalogue)>& edit)
    : ProgramFixture(shell::StartUpLoads::BeforeFirstPaint, edit) {}

ProgramFixture::ProgramFixture(shell::StartUpLoads loads,
                               const std::function<void(const QString& catalogue)>& edit)
    : savedFolder_(QDir::currentPath()) {
    // The windows are checked on a screen of the size a user has, not on the
    // offscreen platform's own 800 x 800.
    // On an X server the screen is the one the test's server was given.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const bool x11 = QGuiApplication::platformName() == QStringLiteral("xcb");
    if (!x11 && screen != QSize(1600, 1200) && screen != QSize(1366, 768))
        qFatal(
            "run on a screen of tests/program/screens (QT_QPA_PLATFORM=offscreen:configfile=...), "
            "as ctest does");
    const QDir built(QStringLiteral(KELMORA_PROGRAM_DIR));
    QStringList files = built.entryList({QStringLiteral("*.svg")}, QDir::Files);
    files << QStringLiteral("Zuzaruza.db") << QStringLiteral("Zuzaruza.ini")
          << QStringLiteral("Zuzaruza.ico");
    for (const QString& file : files)
        if (!QFile::copy(built.filePath(file), dir_.filePath(file)))
            qFatal("the program folder of the build lacks %s", qPrintable(file));
    if (edit)
        edit(dir_.filePath(QStringLiteral("Zuzaruza.db")));
    shell::appState() = shell::AppState{};
    QDir::setCurrent(dir_.path());
    catalogue::installShared(
        catalogue::Catalogue::open(dir_.filePath(QStringLiteral("Zuzaruza.db"))));
    main_ = std::make_unique<shell::MainWindow>();
    main_->startUp(loads);
    main_->show();
    if (!QTest::qWaitForWindowExposed(main_.get()))
        qFatal("the main window did not come up");
    if (!QTest::qWaitFor([this] { return !main_->startUpPending(); }, 30000))
        qFatal("the windows of tools 1 to 7 were not built after the first paint");
    QCoreApplication::processEvents();
    if (x11) {
        // The window manager answers the sizes asked for in its own time:
        // the size once it has stood for half a second.
        QSize last;
        for (int still = 0, tries = 0; still < 10 && tries < 400; ++tries) {
            QGuiApplication::sync();
            QTest::qWait(50);
            still = main_->size() == last ? still + 1 : 0;
            last = main_->size();
        }
    }
    startSize_ = main_->size();
}

ProgramFixture::~ProgramFixture() {
    main_.reset();
    shell::setShellHost(nullptr);
    catalogue::installShared(nullptr);
    QDir::setCurrent(savedFolder_);
}

QString ProgramFixture::screenName() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen->devicePixelRatio() != 1)
        return QStringLiteral("%1x%2@%3")
            .arg(screen->size().width())
            .arg(screen->size().height())
            .arg(screen->devicePixelRatio());
    return screen->size() == QSize(1366, 768) ? QStringLiteral("1366x768") : QString();
}

QString ProgramFixture::shoot(const QString& name, const QImage& image) {
    checked_ << name;
    return keep(name, image);
}

QString ProgramFixture::keep(const QString& name, const QImage& image) {
    QDir folder(QStringLiteral(KELMORA_SCREENSHOT_DIR));
    if (!screenName().isEmpty())
        folder.setPath(folder.filePath(screenName()));
    folder.mkpath(QStringLiteral("."));
    const QString file = folder.filePath(name + QStringLiteral(".png"));
    // zlib's fastest level: a window's flat colours pack almost as well, and
    // the tests keep hundreds of screenshots.
    constexpr int kFastestCompression = 80;
    image.save(file, "PNG", kFastestCompression);
    return file;
}

} // namespace kelmora::test
