#include "shell/platform/qt_message_service.h"

#include "shell/platform/message_lines.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

#include <algorithm>
#include <cmath>

namespace kelmora::platform {

QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::StandardButton defaultButton(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
        return QMessageBox::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return QMessageBox::Yes;
    case Buttons::RetryCancel:
        return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(Icon icon) {
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

Answer answerFor(QMessageBox::StandardButton clicked, Buttons buttons) {
    switch (clicked) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Retry:
        return Answer::Retry;
    default:
        break;
    }
    const auto offered = standardButtons(buttons);
    if (offered.testFlag(QMessageBox::Cancel))
        return Answer::Cancel;
    if (offered.testFlag(QMessageBox::No))
        return Answer::No;
    return Answer::Ok;
}

QString displayedText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QWidget* QtMessageService::owner() const {
    // A box belongs to the window the user is in, so that it comes up over
    // that window and gives the activation back to it when it closes.
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return parent_;
}

int titleBarWidth(const QString& title, const QFont& font) {
    // Window managers set the title in a bold face, beside the window's icon
    // and its three title buttons (about 28 px each).
    QFont bold = font;
    bold.setBold(true);
    constexpr int kIconAndButtons = 4 * 28;
    constexpr int kMargins = 2 * 12;
    return QFontMetrics(bold).horizontalAdvance(title) + kIconAndButtons + kMargins;
}

std::unique_ptr<QMessageBox> messageBox(const Message& message, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(messageIcon(message.icon), message.shownTitle(),
                                             QString(), standardButtons(message.buttons), parent);
    box->setDefaultButton(defaultButton(message.buttons));
    box->setTextFormat(Qt::PlainText); // texts keep their blanks and line breaks
    box->ensurePolished();
    const int widest = messageBoxWidthLimit(box->screen());
    // A box as narrow as a short text would cut its title ("Excel E…ample"):
    // it is as wide as its title needs. The box sizes itself from its layout
    // whenever it is shown, so the room is an item of that layout.
    auto* grid = qobject_cast<QGridLayout*>(box->layout());
    if (grid)
        grid->addItem(
            new QSpacerItem(std::min(titleBarWidth(message.shownTitle(), box->font()), widest), 0,
                            QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label || !grid) {
        box->setText(displayedText(message.text));
        return box;
    }
    // The box breaks a line longer than half the screen (at most 500 px) on
    // its own; the messages are broken where their words want it, so every
    // line of the text keeps its room. Only a line wider than the label can
    // be on this screen is broken, at its blanks, so that its end is not cut.
    constexpr int kProbe = 10000; // wider than anything else in the box
    label->setMinimumWidth(kProbe);
    const int besideLabel = grid->totalMinimumSize().width() - kProbe;
    // Measured as the label lays the text out, in fractions of a pixel: the
    // rounded widths of a long line add up to less than it takes. The label
    // is a pixel wider than its widest line, rounded up.
    const QFontMetricsF metrics(label->font());
    const QString shown =
        brokenToWidth(displayedText(message.text), metrics, widest - besideLabel - 2);
    box->setText(shown);
    qreal widestLine = 0;
    for (const QString& line : shown.split(QLatin1Char('\n')))
        widestLine = std::max(widestLine, metrics.horizontalAdvance(line));
    label->setMinimumWidth(static_cast<int>(std::ceil(widestLine)) + 1);
    return box;
}

Answer QtMessageService::show(const Message& message) {
    const std::unique_ptr<QMessageBox> box = messageBox(message, owner());
    const int result = box->exec();
    return answerFor(static_cast<QMessageBox::StandardButton>(result), message.buttons);
}

} // namespace kelmora::platform
