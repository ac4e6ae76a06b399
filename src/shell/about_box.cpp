/*
 * Builds the modal, fixed-size About dialog: a group frame holding three centred labels (the
 * maker, the version text and the release line) and a default Close button that accepts the
 * dialog. All geometry is given in twips and converted with twips(), so twips(6846) by twips(4312)
 * gives a 456 by 287 pixel dialog.
 */
#include "shell/about_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kelmora::shell {

namespace {

QLabel* centredLabel(const QString& name, const QString& text, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    // Each label is twips(5535) = 369 pixels wide at x = twips(120) = 8; only the top changes
    // between the three.
    label->setGeometry(twips(120), twips(top), twips(5535), twips(375));
    return label;
}

} // namespace

AboutBox::AboutBox(const AppInfo& info, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmHelpAbout"));
    setWindowTitle(QStringLiteral("About ") + info.title);
    setFixedSize(twips(6846), twips(4312));
    setModal(true);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(twips(480), twips(240), twips(5775), twips(3375));
    centredLabel(QStringLiteral("lblApplication1"), info.companyName, 240, frame);
    centredLabel(QStringLiteral("lblApplication2"), versionText(info), 600, frame);
    centredLabel(QStringLiteral("lblApplication3"), info.fileDescription, 960, frame);

    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setGeometry(twips(3000), twips(3840), twips(855), twips(375));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace kelmora::shell
