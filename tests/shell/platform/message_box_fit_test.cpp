// Guards the message boxes on small screens: a line wider than a box can be
// there ran off its right edge ("... for the pdf file", no question mark; a
// long path all but lost), and a box as wide as an 800-pixel screen put its
// frame off the screen. Every message of the program is shown on the screen
// the run is given (800 x 600, 1024 x 768, 1280 x 1024, 1366 x 768).

#include "program_messages.h"

#include "shell/platform/qt_message_service.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QTest>

using namespace kelmora;
using platform::Message;

Q_DECLARE_METATYPE(kelmora::platform::Message)

namespace {

// The widest Qt lets a message box be on a screen `width` pixels wide.
int qtLimit(int width) {
    return width <= 1024 ? width : std::min(width - 480, 1000);
}

// Some room for the window's frame: a line that fits with it to spare stays whole.
constexpr int kSpare = 40;

// Whether `shown` is `text` with some blanks turned into line breaks and
// some breaks put between characters, and nothing else changed.
bool onlyBroken(const QString& text, const QString& shown) {
    qsizetype i = 0;
    for (const QChar c : shown) {
        if (i < text.size() && c == text.at(i))
            ++i;
        else if (c == QLatin1Char('\n') && i < text.size() && text.at(i) == QLatin1Char(' '))
            ++i;
        else if (c != QLatin1Char('\n'))
            return false;
    }
    return i == text.size();
}

// The widest line of `text` in `label`'s font.
int widestLine(const QString& text, const QLabel& label) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, label.fontMetrics().horizontalAdvance(line));
    return widest;
}

} // namespace

class MessageBoxFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void everyMessageShowsWhole_data();
    void everyMessageShowsWhole();

private:
    QScreen* screen_ = nullptr;
};

void MessageBoxFitTest::initTestCase() {
    screen_ = QGuiApplication::primaryScreen();
    QVERIFY(screen_);
    // A run meant for a screen that the platform did not make proves nothing.
    const QByteArray wanted = qgetenv("KELMORA_TEST_SCREEN");
    const QSize size = screen_->geometry().size();
    if (!wanted.isEmpty())
        QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()),
                 QString::fromLatin1(wanted));
}

void MessageBoxFitTest::everyMessageShowsWhole_data() {
    QTest::addColumn<Message>("message");
    QTest::addColumn<bool>("owned"); // over a window filling the screen, as the program's are
    int row = 0;
    for (const Message& message : test::programMessages()) {
        for (const bool owned : {false, true}) {
            const QString name = QStringLiteral("%1%2 %3")
                                     .arg(row)
                                     .arg(owned ? " owned" : "")
                                     .arg(message.text.left(40));
            QTest::newRow(qPrintable(name)) << message << owned;
        }
        ++row;
    }
}

void MessageBoxFitTest::everyMessageShowsWhole() {
    QFETCH(Message, message);
    QFETCH(bool, owned);
    QWidget owner;
    if (owned) {
        owner.setGeometry(screen_->availableGeometry());
        owner.show();
    }
    const std::unique_ptr<QMessageBox> box =
        platform::messageBox(message, owned ? &owner : nullptr);
    box->setWindowModality(Qt::NonModal);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    const QString text = platform::displayedText(message.text);
    const QString shown = label->text();

    // Every line lies inside the box, and the box on the screen.
    QVERIFY2(box->rect().contains(label->geometry()), qPrintable(shown));
    const QFontMetricsF metrics(label->font());
    for (const QString& line : shown.split(QLatin1Char('\n')))
        QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(),
                 qPrintable(line));
    // Nor does the label break a line of its own: it is as high as the text
    // unbroken.
    QCOMPARE(label->heightForWidth(label->width()), label->heightForWidth(100000));
    QVERIFY2(screen_->availableGeometry().contains(box->frameGeometry()),
             qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                            .arg(box->frameGeometry().x())
                            .arg(box->frameGeometry().y())
                            .arg(box->frameGeometry().width())
                            .arg(box->frameGeometry().height())));

    // The whole text is shown, broken only where a line is too wide.
    QVERIFY2(onlyBroken(text, shown), qPrintable(shown));
    const int besideLabel = box->width() - label->contentsRect().width();
    const int room = qtLimit(screen_->availableGeometry().width()) - besideLabel - kSpare;
    if (widestLine(text, *label) <= room)
        QCOMPARE(shown, text);
    // A line broken at a blank had no room for the next word.
    const QStringList lines = shown.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString joined = lines[i] + QLatin1Char(' ') + lines[i + 1].section(' ', 0, 0);
        if (!text.contains(lines[i] + QLatin1Char('\n')) && text.contains(joined))
            QVERIFY2(label->fontMetrics().horizontalAdvance(joined) > room, qPrintable(lines[i]));
    }

    if (message.text.contains(QLatin1String("no cd-roms")) ||
        message.text.startsWith(QLatin1String("Error saving file /"))) {
        const QString dir = QStringLiteral(KELMORA_SCREENSHOT_DIR);
        QDir().mkpath(dir);
        box->grab().save(QStringLiteral("%1/message_box_%2x%3_%4%5.png")
                             .arg(dir)
                             .arg(screen_->geometry().width())
                             .arg(screen_->geometry().height())
                             .arg(message.text.left(5).simplified().replace(' ', '_'))
                             .arg(owned ? "_owned" : ""));
    }
}

QTEST_MAIN(MessageBoxFitTest)
#include "message_box_fit_test.moc"
