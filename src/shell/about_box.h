#pragma once
// The About box frmHelpAbout: the maker, the title with its version and the
// release, in a fixed dialog frame closed by "&Close".

#include "shell/app_info.h"

#include <QDialog>

class QLabel;

namespace kelmora::shell {

class AboutBox : public QDialog {
public:
    explicit AboutBox(const AppInfo& info = programInfo(), QWidget* parent = nullptr);
};

} // namespace kelmora::shell
