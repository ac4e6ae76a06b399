// Preloaded (LD_PRELOAD) into a Qt Widgets program by bench_startup: once the
// first main window has been painted (its first paint event and the rest of
// that frame), writes the monotonic clock in
// nanoseconds as one line to the file descriptor named by KELMORA_STARTUP_FD
// and ends the process at once. The program itself is not changed: the hook
// only watches the application's events. Without KELMORA_STARTUP_FD it does
// nothing.
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>

namespace {

int g_fd = -1;

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The first paint of anything in a main window: the main window itself
        // gets none where its children cover it all.
        if (!seen_ && event->type() == QEvent::Paint) {
            const auto* widget = qobject_cast<QWidget*>(watched);
            if (widget != nullptr && qobject_cast<QMainWindow*>(widget->window()) != nullptr) {
                seen_ = true;
                // Posted: delivered once this paint, the rest of the frame and
                // its flush are done; at high priority, ahead of whatever the
                // program itself posts while painting (work left for after
                // the first paint is not start-up time).
                QCoreApplication::postEvent(this, new QEvent(kReport), Qt::HighEventPriority);
            }
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() != kReport)
            return QObject::event(event);
        report();
        return true;
    }

private:
    static constexpr QEvent::Type kReport = static_cast<QEvent::Type>(QEvent::User + 1701);

    void report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        dprintf(g_fd, "%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        _exit(0);
    }

    bool seen_ = false;
};

void install() {
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

struct Registration {
    Registration() {
        if (const char* fd = std::getenv("KELMORA_STARTUP_FD")) {
            g_fd = std::atoi(fd);
            qAddPreRoutine(install);
        }
    }
} registration;

} // namespace
