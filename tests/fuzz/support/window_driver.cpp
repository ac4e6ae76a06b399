#include "support/window_driver.h"

#include "support/fuzz_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

namespace kelmora::fuzz {

QString ActionReader::text() {
    // What a number box may be given: digits, signs, points, exponents, radix
    // prefixes, blanks and a unit's letters, but no letters of "nan" or "inf",
    // so that a box still holding typed text never looks like a shown NaN.
    static const char kAlphabet[] = "0123456789.-+eEdD &HhOo,%mMkKuUzZ";
    const std::size_t length = byte() % 41;
    QString t;
    for (std::size_t i = 0; i < length && !atEnd(); ++i)
        t += QLatin1Char(kAlphabet[byte() % (sizeof kAlphabet - 1)]);
    return t;
}

QByteArray ActionReader::rest() {
    const QByteArray r(reinterpret_cast<const char*>(data_ + std::min(pos_, size_)),
                       qsizetype(size_ - std::min(pos_, size_)));
    pos_ = size_;
    return r;
}

void startApplication() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app = new QApplication(argc, argv);
    (void)app;
}

void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
}

void typeInto(QLineEdit* box, const QString& text, bool leave, QWidget* next) {
    if (!box->isEnabled() || !box->isVisible())
        return;
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
    if (leave && next)
        next->setFocus();
    else
        QTest::keyClick(box, Qt::Key_Return);
}

void checkNoNonFiniteShown(QWidget& window, const QStringList& textBoxes) {
    for (QLineEdit* b : window.findChildren<QLineEdit*>()) {
        if (textBoxes.contains(b->objectName()))
            continue;
        const QString t = b->text().toLower();
        if (t.contains(QLatin1String("nan")) || t.contains(QLatin1String("inf")))
            fail(qPrintable(b->objectName() + QStringLiteral(" shows ") + b->text()));
    }
}

} // namespace kelmora::fuzz
