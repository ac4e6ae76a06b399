// Guards tool 0 in the program as a user meets it: at start-up its window
// stands at the tool area's size from the first frame (the other tools,
// built after that frame, may widen the area), and every command button of
// both windows does its work pressed with the mouse, with Enter and with its
// accelerator.
#include "program_fixture.h"
#include "program_helpers.h"

#include "catalogue/catalogue.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/shell_host.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace kelmora;

using test::child;
using test::enter;
using test::type;

namespace {

/// The program started as it starts for the user: tool 0 first, tools 1 to
/// 7 after the first paint; a copy of the built program folder.
class StartedProgram {
public:
    StartedProgram() {
        const QDir built(QStringLiteral(KELMORA_PROGRAM_DIR));
        QStringList files = built.entryList({QStringLiteral("*.svg")}, QDir::Files);
        files << QStringLiteral("Zuzaruza.db") << QStringLiteral("Zuzaruza.ini")
              << QStringLiteral("Zuzaruza.ico");
        for (const QString& file : files)
            if (!QFile::copy(built.filePath(file), dir_.filePath(file)))
                qFatal("the program folder of the build lacks %s", qPrintable(file));
        QDir::setCurrent(dir_.path());
        shell::appState() = shell::AppState{};
        catalogue::installShared(
            catalogue::Catalogue::open(dir_.filePath(QStringLiteral("Zuzaruza.db"))));
        main_ = std::make_unique<shell::MainWindow>();
    }
    ~StartedProgram() {
        main_.reset();
        shell::setShellHost(nullptr);
        catalogue::installShared(nullptr);
        QDir::setCurrent(saved_);
    }
    shell::MainWindow& main() { return *main_; }

private:
    QString saved_ = QDir::currentPath();
    QTemporaryDir dir_;
    test::ScopedRecordingServices services_;
    std::unique_ptr<shell::MainWindow> main_;
};

/// The geometry of a child window each time it is painted.
class PaintedPlaces : public QObject {
public:
    explicit PaintedPlaces(shell::MainWindow& main) : main_(main) {}
    struct Seen {
        QRect frame;
        QSize area;
    };
    QList<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            if (auto* sub = qobject_cast<QMdiSubWindow*>(watched))
                seen << Seen{sub->geometry(), main_.toolArea()};
        return QObject::eventFilter(watched, event);
    }

private:
    shell::MainWindow& main_;
};

} // namespace

class InductanceFactorWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void startUpShowsToolZeroAtTheToolAreasSizeFromTheFirstFrame() {
        StartedProgram p;
        shell::MainWindow& main = p.main();
        main.startUp(shell::StartUpLoads::AfterFirstPaint);
        QMdiSubWindow* tool0 = main.subWindow(shell::ToolSlot::Tool0);
        QVERIFY(tool0);
        PaintedPlaces painted(main);
        tool0->installEventFilter(&painted);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QTRY_VERIFY(!main.startUpPending());
        QCoreApplication::processEvents();
        QVERIFY(!painted.seen.isEmpty());
        // From the first frame on, before any switch of tools.
        for (const PaintedPlaces::Seen& s : painted.seen)
            QCOMPARE(s.frame, QRect(QPoint(0, 0), s.area));
        QCOMPARE(tool0->geometry(), QRect(QPoint(0, 0), main.toolArea()));
        // A switch of tools places it where it stood.
        main.showTool(1);
        main.showTool(0);
        QCOMPARE(tool0->geometry(), QRect(QPoint(0, 0), main.toolArea()));
    }

    void everyCommandButtonDoesItsWorkByMouseEnterAndAccelerator() {
        test::ProgramFixture f;
        auto& messages = f.services().messages;
        QWidget* standard = f.main().toolWindow(0);
        QWidget* user = f.main().userDefinedCoreWindow();
        const shell::AppState& state = shell::appState();
        enum How { Mouse, Enter, Accelerator };
        auto press = [](QWidget* window, const char* name, Qt::Key accelerator, How how) {
            auto* button = child<QPushButton>(window, name);
            if (how == Mouse) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else if (how == Enter) {
                button->setFocus();
                QTest::keyClick(button, Qt::Key_Return);
            } else {
                // The keys go to the control with the focus; an accelerator
                // presses its button as a click that lasts a moment.
                QSignalSpy clicked(button, &QPushButton::clicked);
                QWidget* focused = QApplication::focusWidget();
                QTest::keyClick(focused && window->isAncestorOf(focused) ? focused : window,
                                accelerator, Qt::AltModifier);
                QVERIFY2(clicked.count() == 1 || clicked.wait(2000), name);
            }
        };
        for (const How how : {Mouse, Enter, Accelerator}) {
            const QString by = QStringList{"mouse", "Enter", "accelerator"}[how];
            f.main().showTool(0);
            QVERIFY(standard->isVisible() && !state.UserDefALActive);
            // Go: the calculation of a µi taken without it, then its message
            // for turns whose flux cannot be computed.
            type(standard, "txtMui", QString::number(1000 * (how + 2)));
            child<QLineEdit>(standard, "txtN")->setFocus();
            const QString al = child<QLineEdit>(standard, "txtAL")->text();
            messages.clear();
            press(standard, "cmdGo", Qt::Key_G, how);
            QVERIFY2(child<QLineEdit>(standard, "txtAL")->text() != al, qPrintable(by));
            QCOMPARE(messages.texts(), QStringList());
            enter(standard, "txtN", "0");
            messages.clear();
            press(standard, "cmdGo", Qt::Key_G, how);
            QCOMPARE(messages.texts(), QStringList{"Calculation error"});
            enter(standard, "txtN", "100");
            // The data sheet of the chosen size, E13/7/4.
            f.services().documents.opened.clear();
            messages.clear();
            press(standard, "cmdShow", Qt::Key_D, how);
            QCOMPARE(messages.texts(), QStringList());
            QCOMPARE(f.services().documents.opened.size(), 1);
            QVERIFY2(f.services().documents.opened[0].endsWith("/E13_7_4.pdf"),
                     qPrintable(f.services().documents.opened[0]));
            // To the user-defined cores, whose Go asks for the dimensions
            // first, and back.
            press(standard, "cmdGoUserdef", Qt::Key_U, how);
            QVERIFY2(user->isVisible() && state.UserDefALActive, qPrintable(by));
            QCOMPARE(f.main().mdiArea()->activeSubWindow()->widget(), user);
            messages.clear();
            press(user, "cmdGo", Qt::Key_G, how);
            QCOMPARE(messages.texts(), QStringList{"fill in all dimensions"});
            press(user, "cmdGoStandard", Qt::Key_O, how);
            QVERIFY2(!user->isVisible() && !state.UserDefALActive, qPrintable(by));
            QCOMPARE(f.main().mdiArea()->activeSubWindow()->widget(), standard);
        }
    }
};

QTEST_MAIN(InductanceFactorWindowsTest)
#include "inductance_factor_windows_test.moc"
