/*
 * The constructor saves the installed services, sets the parent widget and points each slot at a
 * member; the destructor puts the saved set back.
 */
#include "shell/platform/qt_services.h"

namespace kelmora::platform {

QtServices::QtServices(QWidget* parent) : saved_(services()) {
    setParentWidget(parent);
    Services& s = services();
    s.messages = &messages;
    s.programEnd = &programEnd;
    s.hourglass = &hourglass;
    s.fileDialogs = &fileDialogs;
    s.documents = &documents;
    s.clock = &clock;
    s.printer = &printer;
}

QtServices::~QtServices() {
    // Every slot is restored, even one replaced after construction.
    services() = saved_;
}

void QtServices::setParentWidget(QWidget* parent) {
    messages.setParentWidget(parent);
    fileDialogs.setParentWidget(parent);
    printer.setParentWidget(parent);
}

} // namespace kelmora::platform
