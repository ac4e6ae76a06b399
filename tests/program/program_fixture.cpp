#include "program_fixture.h"

#include "catalogue/catalogue.h"
#include "shell/app_state.h"
#include "shell/shell_host.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace kelmora::test {

ProgramFixture::ProgramFixture() : savedFolder_(QDir::currentPath()) {
    const QDir built(QStringLiteral(KELMORA_PROGRAM_DIR));
    QStringList files = built.entryList({QStringLiteral("*.svg")}, QDir::Files);
    files << QStringLiteral("Zuzaruza.db") << QStringLiteral("Zuzaruza.ini")
          << QStringLiteral("Zuzaruza.ico");
    for (const QString& file : files)
        if (!QFile::copy(built.filePath(file), dir_.filePath(file)))
            qFatal("the program folder of the build lacks %s", qPrintable(file));
    shell::appState() = shell::AppState{};
    QDir::setCurrent(dir_.path());
    catalogue::installShared(
        catalogue::Catalogue::open(dir_.filePath(QStringLiteral("Zuzaruza.db"))));
    main_ = std::make_unique<shell::MainWindow>();
    main_->startUp();
    main_->show();
    if (!QTest::qWaitForWindowExposed(main_.get()))
        qFatal("the main window did not come up");
}

ProgramFixture::~ProgramFixture() {
    main_.reset();
    shell::setShellHost(nullptr);
    catalogue::installShared(nullptr);
    QDir::setCurrent(savedFolder_);
}

QString ProgramFixture::keep(const QString& name, const QImage& image) {
    const QDir folder(QStringLiteral(KELMORA_SCREENSHOT_DIR));
    folder.mkpath(QStringLiteral("."));
    const QString file = folder.filePath(name + QStringLiteral(".png"));
    image.save(file);
    return file;
}

} // namespace kelmora::test
