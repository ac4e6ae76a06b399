#pragma once
// Warnings that blink: a timer that turns a set of controls of a FormState
// invisible and visible again at every tick while it is enabled, all of them
// together (a control without a text blinks unseen). A QTimer drives tick()
// in the program; tests call tick() themselves, so nothing waits on time.

#include "common/form/form_state.h"

#include <QTimer>

#include <string>
#include <vector>

namespace kelmora::form {

class BlinkTimer {
public:
    BlinkTimer(FormState& form, std::vector<std::string> names, int intervalMs = 1000);
    BlinkTimer(const BlinkTimer&) = delete;
    BlinkTimer& operator=(const BlinkTimer&) = delete;

    /// Starts or stops the ticks (a program without a QCoreApplication has no
    /// event loop: there only tick() ticks). Stopping leaves the controls as
    /// the last tick left them.
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    int intervalMs() const { return timer_.interval(); }
    /// One tick: each control visible becomes invisible and the other way round.
    void tick();

private:
    FormState& form_;
    std::vector<std::string> names_;
    QTimer timer_;
    bool enabled_ = false;
};

} // namespace kelmora::form
