#pragma once
// The production platform services, installed for the lifetime of one object:
//
//     kelmora::platform::QtServices services(&mainWindow);
//
// The constructor puts every Qt service into platform::services(); the
// destructor puts back what was there before.

#include "shell/platform/qt_desktop_services.h"
#include "shell/platform/qt_file_dialogs.h"
#include "shell/platform/qt_message_service.h"
#include "shell/platform/qt_print_service.h"

#include <QWidget>

namespace kelmora::platform {

class QtServices {
public:
    /// `parent`: the window over which message boxes and dialogs open.
    explicit QtServices(QWidget* parent = nullptr);
    ~QtServices();
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    void setParentWidget(QWidget* parent);

    QtMessageService messages;
    QtProgramEnd programEnd;
    QtHourglass hourglass;
    QtFileDialogs fileDialogs;
    QtDocumentOpener documents;
    SystemClock clock;
    QtPrintService printer;

private:
    Services saved_;
};

} // namespace kelmora::platform
