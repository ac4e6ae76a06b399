// The program: the main window with the Qt platform services, started in the
// program folder so that it finds everything it reads wherever it is started from.
#include "shell/app_info.h"
#include "shell/main_window.h"

#include "common/platform/services.h"

#include <QApplication>
#include <QDir>

#include <clocale>
#include <exception>

#ifdef KELMORA_HAVE_QT_SERVICES
#include "shell/platform/qt_services.h"
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Qt takes the C library's locale from the environment; the program's
    // numbers are its files' and its catalogue's, with ".", whatever the
    // desktop's language (every writer of numbers also says so itself).
    std::setlocale(LC_NUMERIC, "C");
    const kelmora::shell::AppInfo info = kelmora::shell::programInfo();
    QApplication::setApplicationName(info.title);
    QApplication::setOrganizationName(info.companyName);
    QApplication::setApplicationVersion(
        QStringLiteral("%1.%2").arg(info.majorVersion).arg(info.minorVersion));
    QDir::setCurrent(QApplication::applicationDirPath());

    kelmora::shell::MainWindow window;
#ifdef KELMORA_HAVE_QT_SERVICES
    kelmora::platform::QtServices services(&window);
#endif
    try {
        // The main window and tool 0 first; the other tools' windows right
        // after the first paint.
        window.startUp(kelmora::shell::StartUpLoads::AfterFirstPaint);
    } catch (const std::exception& e) {
        // A tool whose load step fails leaves no program to work with.
        kelmora::platform::showCritical(QString::fromUtf8(e.what()));
        return 1;
    }
    window.show();
    return QApplication::exec();
}
