/*
 * Keeps one process-wide Services instance whose hooks may be unset, and checks each hook before
 * every use. With no hooks set, messages answer without asking and the hourglass does nothing.
 */
#include "common/platform/services.h"

#include <cstdlib>

namespace kelmora::platform {

Services& services() {
    static Services instance;
    return instance;
}

Answer showMessage(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    Message m{text, buttons, icon, title};
    // With no message service, a Yes/No question is answered Yes and anything else Ok.
    if (!services().messages)
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes
                                                                            : Answer::Ok;
    return services().messages->show(m);
}

void showCritical(const QString& text, const QString& title) {
    showMessage(text, Buttons::Ok, Icon::Critical, title);
}

void endProgram(const QString& reason) {
    if (services().programEnd)
        services().programEnd->end(reason);
    // Exits with status 1 whether or not an end hook ran and returned.
    std::exit(1);
}

// Begins in the constructor and ends in the destructor, so the hourglass spans the scope of a
// Hourglass object.
Hourglass::Hourglass() {
    if (services().hourglass)
        services().hourglass->begin();
}

Hourglass::~Hourglass() {
    if (services().hourglass)
        services().hourglass->end();
}

} // namespace kelmora::platform
