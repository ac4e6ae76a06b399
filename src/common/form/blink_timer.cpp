#include "common/form/blink_timer.h"

#include <QCoreApplication>

namespace kelmora::form {

BlinkTimer::BlinkTimer(FormState& form, std::vector<std::string> names, int intervalMs)
    : form_(form), names_(std::move(names)) {
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void BlinkTimer::setEnabled(bool on) {
    enabled_ = on;
    // Without an application there is no event loop to tick: tests tick by hand.
    if (on && QCoreApplication::instance())
        timer_.start();
    else
        timer_.stop();
}

void BlinkTimer::tick() {
    for (const std::string& name : names_)
        form_.setVisible(name, !form_.visible(name));
}

} // namespace kelmora::form
