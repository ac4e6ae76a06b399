/*
 * Helps tests drive the main window from the keyboard: finding the front MDI frame, sending a key
 * where Qt would deliver it, naming widgets in messages and stepping focus along the strip of tool
 * buttons. alongStrip() depends on pressKey() sending Tab or Backtab to the focused widget. It
 * reports through QTest macros, so it must run inside a test function.
 */
#include "main_window_keys.h"

#include "program_helpers.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

namespace kelmora::test {

QString printQuestion() {
    return QStringLiteral("Do you want to print this calculation, selection or design?");
}

QMdiSubWindow* frontFrame(const shell::MainWindow& m) {
    // StackingOrder lists frames from back to front, so walking from the end finds the topmost
    // visible frame; hidden frames are passed over, and nullptr means no frame is shown.
    const auto frames = m.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

void pressKey(shell::MainWindow& m, Qt::Key k, Qt::KeyboardModifiers modifiers) {
    // An open popup gets the key before the focus widget does. With neither, the key goes to the
    // main window.
    QWidget* to = QApplication::activePopupWidget();
    if (!to)
        to = QApplication::focusWidget();
    QTest::keyClick(to ? to : &m, k, modifiers);
}

QString nameOf(const QWidget* w) {
    return w ? w->objectName() + QStringLiteral(" (") + w->metaObject()->className() +
                   QStringLiteral(")")
             : QStringLiteral("nothing");
}

QPushButton* stripButton(const shell::MainWindow& m, int tool) {
    return child<QPushButton>(&m, qPrintable(QStringLiteral("cmdMain%1").arg(tool)));
}

void alongStrip(shell::MainWindow& m, const QWidget* to, bool next) {
    // At most nine presses are made. Each press must start on a widget whose parent is
    // panMainMenu, and the final compare fails if focus never reached the target.
    for (int n = 0; n < 9 && QApplication::focusWidget() != to; ++n) {
        const QWidget* on = QApplication::focusWidget();
        QVERIFY2(on && on->parentWidget()->objectName() == QStringLiteral("panMainMenu"),
                 qPrintable(nameOf(on)));
        pressKey(m, next ? Qt::Key_Tab : Qt::Key_Backtab);
    }
    QCOMPARE(nameOf(QApplication::focusWidget()), nameOf(to));
}

} // namespace kelmora::test
