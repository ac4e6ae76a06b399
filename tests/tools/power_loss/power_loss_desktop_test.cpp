// Guards the custom waveform entry where the activation moves as it does on a
// desktop: a real X server with a window manager, the program's own message
// boxes, and the buttons pressed as a user presses them. After the question
// of the five graphs is answered OK the entry window comes up and stays (as
// the box closes the window manager may hand the activation to the main
// window, which must not end an entry that has not yet had it); there the
// entry's own message boxes, answered by a click or Enter, keep it open, and
// the main window taking the activation from it ends it with nothing drawn.
// Runs under run_with_window_manager.sh and fails anywhere else.
#include "fixture_catalogue.h"
#include "recording_services.h"
#include "tools/power_loss/power_loss_window.h"
#include "tools/power_loss/wave_window.h"

#include "catalogue/catalogue.h"
#include "shell/main_window.h"
#include "shell/platform/qt_message_service.h"
#include "shell/shell_host.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <memory>
#include <utility>

using namespace kelmora;
using namespace kelmora::power_loss;

namespace {

enum class Press { Click, Enter, Accelerator };

const QString kQuestion = QStringLiteral(
    "Maximum number of graphs reached.\nIf you wish to continue, click 'OK'.\nAll previously "
    "drawn graphs will be deleted.");

// Answers the program's message boxes as a user does: once a box has come up
// and taken the activation, clicks its OK button or presses Enter (OK is its
// default button), and keeps what the box said.
class BoxAnswers : public QObject {
public:
    BoxAnswers() {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, &BoxAnswers::look);
        timer_.start();
    }

    std::deque<Press> script; ///< how the next boxes are answered; Enter when empty
    QStringList texts;
    QStringList titles;

private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow() ||
            box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        texts << box->text();
        titles << box->windowTitle();
        const Press how = script.empty() ? Press::Enter : script.front();
        if (!script.empty())
            script.pop_front();
        if (how == Press::Click)
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Return);
    }

    QTimer timer_;
};

bool becameActive(const QPointer<QWidget>& w) {
    for (int i = 0; i < 500 && w && QApplication::activeWindow() != w; ++i)
        QTest::qWait(10);
    return w && QApplication::activeWindow() == w;
}

// The window manager may turn down a program's request for the activation
// (it guards against windows stealing it, and may leave no window active
// after a box closes); a user's click it never turns down. Asks again until
// it has been granted.
bool activatedByTheWindowManager(const QPointer<QWidget>& w) {
    for (int i = 0; i < 50 && w && QApplication::activeWindow() != w; ++i) {
        w->activateWindow();
        for (int j = 0; j < 10 && w && QApplication::activeWindow() != w; ++j)
            QTest::qWait(10);
    }
    return w && QApplication::activeWindow() == w;
}

// The test class stands in the anonymous namespace with the helpers it holds:
// gcc warns (-Wsubobject-linkage) of a class outside it with members of their
// types wherever the file is compiled as part of another, as in a unity build.
class PowerLossDesktopTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<kelmora::test::ScopedRecordingServices> services;
    std::unique_ptr<platform::QtMessageService> boxes;
    std::unique_ptr<BoxAnswers> answers;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<shell::MainWindow> main;
    PowerLossWindow* window = nullptr;
    QString savedFolder;

    template <typename T> T* child(const char* name) {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) { return child<QLineEdit>(name); }
    QPushButton* drawButton() { return child<QPushButton>("Draw_button"); }

    void typeInto(QLineEdit* b, const QString& text) {
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
        QTest::keyClick(b, Qt::Key_Return);
    }

    void press(QPushButton* button, Press how) {
        switch (how) {
        case Press::Click:
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        case Press::Enter:
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Return);
            break;
        case Press::Accelerator:
            // A mnemonic presses its button as an animated click, a moment later.
            QTest::keyClick(button->window(), Qt::Key_D, Qt::AltModifier);
            break;
        }
    }

    // Five sine graphs drawn with the Draw button, the most a picture holds.
    bool fiveGraphsDrawn() {
        child<QComboBox>("Waveform_Combo")->setCurrentIndex(0);
        typeInto(box("ACFlux_text"), "100");
        typeInto(box("DCFlux_text"), "0");
        for (const char* f : {"50", "100", "200", "300", "400"}) {
            typeInto(box("frequency_text"), QString::fromLatin1(f));
            QTest::mouseClick(drawButton(), Qt::LeftButton);
        }
        return window->model().graphs().graphCount == 5 && answers->texts.isEmpty();
    }

    // Five graphs, Custom, Draw pressed and the question answered OK: the
    // entry window once it has come up and taken the activation.
    WaveWindow* entryAfterTheQuestion(Press draw, Press ok) {
        if (!fiveGraphsDrawn())
            return nullptr;
        child<QComboBox>("Waveform_Combo")->setCurrentIndex(1);
        answers->script.push_back(ok);
        press(drawButton(), draw);
        for (int i = 0; i < 500 && answers->texts.isEmpty(); ++i)
            QTest::qWait(10);
        if (answers->texts != QStringList{kQuestion})
            return nullptr;
        for (int i = 0; i < 500 && !window->waveWindow(); ++i)
            QTest::qWait(10);
        QPointer<QWidget> wave = window->waveWindow();
        return becameActive(wave) ? window->waveWindow() : nullptr;
    }

    // Types the triangle 0 -> 200 -> 0 mT over 10 µs into the entry, each
    // value with Enter; the complete-cycle box is answered by Enter.
    bool triangleTyped(WaveWindow* wave) {
        QPointer<WaveWindow> alive(wave);
        const std::pair<const char*, const char*> steps[] = {
            {"PeriodTime_text", "10"}, {"B0_text(0)", "0"}, {"t1_text(0)", ".5"},
            {"B0_text(1)", "200"},     {"t1_text(1)", "1"}, {"B0_text(2)", "0"}};
        for (const auto& [name, text] : steps) {
            if (!alive)
                return false;
            auto* b = wave->findChild<QLineEdit*>(QString::fromLatin1(name));
            if (!b || !b->hasFocus())
                return false;
            typeInto(b, QString::fromLatin1(text));
        }
        for (int i = 0; i < 500 && alive; ++i)
            QTest::qWait(10);
        return !alive;
    }

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == QStringLiteral("xcb"),
                 "this test needs a real X server (run it through run_with_window_manager.sh)");
    }

    void init() {
        services = std::make_unique<kelmora::test::ScopedRecordingServices>();
        dir = std::make_unique<QTemporaryDir>();
        catalogue::installShared(power_loss::test::OpenPowerLossCatalogue(*dir));
        savedFolder = QDir::currentPath();
        QDir::setCurrent(dir->path());
        main = std::make_unique<shell::MainWindow>();
        main->startUp();
        boxes = std::make_unique<platform::QtMessageService>(main.get());
        platform::services().messages = boxes.get();
        answers = std::make_unique<BoxAnswers>();
        main->show();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        // A window manager frames the window: without one the activation
        // never moves as on a desktop and the test would prove nothing.
        QTRY_VERIFY2(main->frameGeometry().height() > main->geometry().height(),
                     "no window manager frames the main window");
        main->showTool(6);
        window = qobject_cast<PowerLossWindow*>(main->toolWindow(6));
        QVERIFY(window);
    }

    void cleanup() {
        main.reset();
        shell::setShellHost(nullptr);
        answers.reset();
        boxes.reset();
        catalogue::installShared(nullptr);
        QDir::setCurrent(savedFolder);
        dir.reset();
        services.reset();
    }

    void theEntryComesUpAfterTheFiveGraphQuestion_data() {
        QTest::addColumn<Press>("draw");
        QTest::addColumn<Press>("ok");
        QTest::newRow("Draw clicked, OK clicked") << Press::Click << Press::Click;
        QTest::newRow("Draw clicked, OK by Enter") << Press::Click << Press::Enter;
        QTest::newRow("Draw by Enter, OK by Enter") << Press::Enter << Press::Enter;
        QTest::newRow("Draw by Enter, OK clicked") << Press::Enter << Press::Click;
        QTest::newRow("Draw by Alt+D, OK by Enter") << Press::Accelerator << Press::Enter;
    }

    void theEntryComesUpAfterTheFiveGraphQuestion() {
        QFETCH(Press, draw);
        QFETCH(Press, ok);
        WaveWindow* wave = entryAfterTheQuestion(draw, ok);
        QVERIFY2(wave, "no waveform entry after the question");
        QCOMPARE(window->model().graphs().graphCount, 0);
        QVERIFY(triangleTyped(wave));
        QCOMPARE(answers->texts, (QStringList{kQuestion, "You have entered a complete cycle."}));
        QCOMPARE(window->model().graphs().graphCount, 1);
        QCOMPARE(window->model().graphs().graphs[0].isCustom, std::int16_t(-1));
        QCOMPARE(window->model().graphs().graphs[0].dcFlux, 100.0);
    }

    void theEntrysOwnMessagesKeepItOpen_data() {
        QTest::addColumn<Press>("ok");
        QTest::newRow("answered by a click") << Press::Click;
        QTest::newRow("answered by Enter") << Press::Enter;
    }

    void theEntrysOwnMessagesKeepItOpen() {
        QFETCH(Press, ok);
        WaveWindow* wave = entryAfterTheQuestion(Press::Click, Press::Enter);
        QVERIFY(wave);
        QPointer<QWidget> alive(wave);
        auto* period = wave->findChild<QLineEdit*>(QStringLiteral("PeriodTime_text"));
        for (const char* text : {"0.0001", "1e309", ""}) {
            answers->script.push_back(ok);
            typeInto(period, QString::fromLatin1(text));
            QVERIFY2(activatedByTheWindowManager(alive), text);
            QVERIFY2(window->model().waveEntryOpen(), text);
            QCOMPARE(period->text(), QString::fromLatin1(text));
            QVERIFY(period->hasFocus());
        }
        QCOMPARE(answers->texts,
                 (QStringList{kQuestion, "The period time has to be greater than 0.001",
                              "Calculation error", "Please enter a value for the periodtime."}));
        QCOMPARE(answers->titles[2], QStringLiteral("Error"));
        QVERIFY(triangleTyped(wave));
        QCOMPARE(window->model().graphs().graphCount, 1);
    }

    void theMainWindowTakingTheActivationEndsTheEntry() {
        WaveWindow* wave = entryAfterTheQuestion(Press::Enter, Press::Click);
        QVERIFY(wave);
        QPointer<QWidget> alive(wave);
        typeInto(wave->findChild<QLineEdit*>(QStringLiteral("PeriodTime_text")), "10");
        QVERIFY(activatedByTheWindowManager(main.get()));
        QTRY_VERIFY(!alive);
        QVERIFY(!window->model().waveEntryOpen());
        QCOMPARE(window->model().graphs().graphCount, 0);
        QCOMPARE(answers->texts, QStringList{kQuestion});
        // The next Draw opens a fresh entry, with no question on an empty picture.
        press(drawButton(), Press::Click);
        QPointer<QWidget> again = window->waveWindow();
        QVERIFY(becameActive(again));
        QVERIFY(triangleTyped(window->waveWindow()));
        QCOMPARE(window->model().graphs().graphCount, 1);
    }
};

} // namespace

QTEST_MAIN(PowerLossDesktopTest)
#include "power_loss_desktop_test.moc"
