#include "press_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace kelmora::test {

namespace {

/// The key of the letter after the caption's "&".
Qt::Key mnemonic(const QString& caption) {
    const qsizetype amp = caption.indexOf(QLatin1Char('&'));
    if (amp < 0 || amp + 1 >= caption.size())
        qFatal("the caption %s has no accelerator", qPrintable(caption));
    return static_cast<Qt::Key>(caption.at(amp + 1).toUpper().unicode());
}

void pressByAccelerator(QAbstractButton* button, Qt::Key letter, QWidget* from,
                        QSignalSpy& clicked) {
    const Qt::Key key = mnemonic(button->text());
    if (letter != Qt::Key_unknown)
        QCOMPARE(key, letter);
    QWidget* window = button->window();
    QWidget* target = from;
    if (!target) {
        QWidget* focused = QApplication::focusWidget();
        target = focused && window->isAncestorOf(focused) ? focused : window;
    }
    target->setFocus(Qt::OtherFocusReason);
    const QPointer<QAbstractButton> pressed(button);
    QTest::keyClick(target, key, Qt::AltModifier);
    // The accelerator presses the button as a click shown on screen: it
    // comes up, and clicks, a moment later.
    QVERIFY2(!pressed || !clicked.isEmpty() || pressed->isDown(),
             qPrintable(QStringLiteral("Alt+%1 did not press %2")
                            .arg(QChar(static_cast<char16_t>(key)), button->objectName())));
    QTRY_VERIFY(!pressed || !pressed->isDown());
    if (clicked.isEmpty() && pressed)
        clicked.wait(1000);
}

/// Keys go to the window the user is in.
bool activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

} // namespace

void pressButton(QAbstractButton* button, Press how, Qt::Key letter, QWidget* from) {
    QVERIFY2(button && button->isVisible() && button->isEnabled(),
             button ? qPrintable(button->objectName() + QStringLiteral(" cannot be pressed"))
                    : "no button");
    if (how != Press::Mouse)
        QVERIFY2(activate(button->window()), "the button's window did not become active");
    const QString name = button->objectName();
    // Kept apart from the button, which its own click may take away.
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    switch (how) {
    case Press::Mouse:
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
        else
            QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Press::Enter:
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Return);
        break;
    case Press::Space:
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        break;
    case Press::Accelerator:
        pressByAccelerator(button, letter, from, clicked);
        break;
    }
    QCoreApplication::processEvents();
    // A press that misses the button must not pass for one whose effect is
    // that nothing happens.
    static const char* const kHow[] = {"a mouse click", "Enter", "its accelerator", "Space"};
    QVERIFY2(clicked.count() == 1,
             qPrintable(QStringLiteral("%1 clicked %2 %3 times, not once")
                            .arg(QString::fromLatin1(kHow[static_cast<int>(how)]), name)
                            .arg(clicked.count())));
}

} // namespace kelmora::test
