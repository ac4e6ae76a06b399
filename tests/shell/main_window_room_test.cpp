// Guards the room the main window gives its child windows: every child window
// placed with the size of the tool area (the designed size, or the need of the
// largest window built or placed so far, measured right also while it is still
// hidden), so that the one in front covers the others; and the main window's
// default size, which shows the whole tool area without scrolling, stays
// inside the screen's available area, is never below the designed size, grows
// once the other tools are built after the first paint, and leaves alone a
// size the user chose.
#include "shell_fixture.h"

#include "shell/window_room.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace kelmora;
using kelmora::test::FakeToolLog;
using kelmora::test::ShellFixture;

namespace {

/// A fake window's load step that asks for `size` of room.
std::function<void(shell::ToolWindow&)> needs(QSize size) {
    return [size](shell::ToolWindow& w) { w.setMinimumSize(size); };
}

QSize framed(const shell::MainWindow& w, QSize content) {
    return content.grownBy(w.subWindow(shell::ToolSlot::Tool0)->contentsMargins());
}

/// The whole tool area shows in the MDI area, with no scroll bar, once the
/// frame has followed its new size.
bool toolAreaInSight(const shell::MainWindow& w) {
    QCoreApplication::processEvents();
    const QMdiArea* area = w.mdiArea();
    return area->viewport()->rect().contains(QRect(QPoint(0, 0), w.toolArea())) &&
           !area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible();
}

QRect placed(const shell::MainWindow& w, shell::ToolSlot slot) {
    return w.subWindow(slot)->geometry();
}

} // namespace

class MainWindowRoomTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::primaryScreen()->availableSize().width() >= 1200,
                 "needs a large screen: QT_QPA_PLATFORM=offscreen:configfile="
                 "tests/program/screens/1600x1200.json, as ctest runs it");
    }

    void theDefaultSizeKeepsToTheScreenAndNeverFallsBelowTheDesignedSize() {
        const QSize designed(802, 580); // 12035 x 8700 twips
        QCOMPARE(shell::designedMainWindow(), designed);
        QCOMPARE(shell::designedToolArea(), QSize(789, 465));
        const struct {
            QSize wanted, room, expected;
        } cases[] = {
            {{960, 590}, {1600, 1170}, {960, 590}},  // what the windows need
            {{700, 500}, {1600, 1170}, designed},    // never below the designed size
            {{1500, 900}, {1358, 736}, {1358, 736}}, // kept inside the screen
            {{1500, 560}, {1358, 736}, {1358, 580}}, // only as far as it must
            {{1500, 900}, {790, 560}, designed},     // a screen smaller than the design
        };
        for (const auto& c : cases)
            QCOMPARE(shell::defaultMainWindowSize(c.wanted, c.room), c.expected);
    }

    void everyChildWindowTakesTheRoomOfTheLargest() {
        ShellFixture f(true, shell::StartUpLoads::BeforeFirstPaint, {}, [](FakeToolLog& log) {
            log.onLoad[QStringLiteral("tool 3")] = needs({1000, 300});
            log.onLoad[QStringLiteral("tool 4")] = needs({500, 520});
        });
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QSize area(framed(*f.window, {1000, 520}));
        QCOMPARE(f.window->toolArea(), area);
        QCOMPARE(f.window->size(), f.window->defaultSize());
        for (int i : {0, 3, 4, 7}) {
            f.window->showTool(i);
            QCOMPARE(placed(*f.window, shell::toolSlot(i)), QRect(QPoint(0, 0), area));
            QVERIFY(toolAreaInSight(*f.window));
        }
        QCOMPARE(f.window->size(), f.window->defaultSize()); // no window made it grow
    }

    // A window is measured right after its load step, still hidden: the
    // sizes its layouts keep from before the load (a list widened to its
    // longest entry) must not count.
    void aHiddenWindowIsMeasuredAsItWillShow() {
        ShellFixture f(true, shell::StartUpLoads::BeforeFirstPaint, {}, [](FakeToolLog& log) {
            log.onLoad[QStringLiteral("tool 5")] = [](shell::ToolWindow& w) {
                auto* outer = new QVBoxLayout(&w);
                auto* frame = new QGroupBox(QStringLiteral("Sizes"), &w);
                outer->addWidget(frame);
                auto* rows = new QVBoxLayout(frame);
                auto* row = new QHBoxLayout;
                rows->addLayout(row);
                auto* list = new QListWidget(frame);
                row->addWidget(list);
                w.minimumSizeHint(); // the layouts take the list's first size
                list->setMinimumWidth(1100);
            };
        });
        const QSize atStart = f.window->toolArea();
        QVERIFY(atStart.width() > 1100);
        f.window->show();
        f.window->showTool(5);
        QCOMPARE(f.window->toolArea(), atStart); // shown, it needs no more
        QVERIFY(toolAreaInSight(*f.window));
    }

    void theMainWindowStaysInsideTheScreen() {
        // Taller than the screen's 1200 pixels.
        ShellFixture f(true, shell::StartUpLoads::BeforeFirstPaint, {}, [](FakeToolLog& log) {
            log.onLoad[QStringLiteral("tool 6")] = needs({600, 1300});
        });
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        const QRect screen = f.window->screen()->availableGeometry();
        QVERIFY2(screen.contains(f.window->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2")
                                .arg(f.window->frameGeometry().width())
                                .arg(f.window->frameGeometry().height())));
        QVERIFY(f.window->height() > 1000);
        // What does not fit scrolls.
        f.window->showTool(6);
        QCoreApplication::processEvents();
        QVERIFY(f.window->mdiArea()->verticalScrollBar()->isVisible());
    }

    // A window a tool places later (a result sheet) that needs more room than
    // every tool window: the area and the main window grow, the sheet covers
    // the window beneath, and the next tool window placed covers the sheet.
    void aLargerSecondaryWindowGrowsTheAreaAndTheMainWindow() {
        ShellFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QCOMPARE(f.window->toolArea(), shell::designedToolArea());
        QCOMPARE(f.window->size(), shell::designedMainWindow());
        f.window->showTool(2);
        auto* sheet = new QWidget;
        sheet->setMinimumSize(1000, 520);
        shell::PlaceToolForm(sheet);
        const QSize area(framed(*f.window, {1000, 520}));
        QCOMPARE(f.window->toolArea(), area);
        QCOMPARE(sheet->parentWidget()->geometry(), QRect(QPoint(0, 0), area));
        QCOMPARE(f.window->size(), f.window->defaultSize());
        QVERIFY(toolAreaInSight(*f.window));
        QVERIFY(
            sheet->parentWidget()->geometry().contains(placed(*f.window, shell::ToolSlot::Tool2)));
        f.window->showTool(4);
        QCOMPARE(placed(*f.window, shell::ToolSlot::Tool4), QRect(QPoint(0, 0), area));
    }

    void aSizeTheUserChoseStays() {
        ShellFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->resize(850, 600);
        auto* sheet = new QWidget;
        sheet->setMinimumSize(1000, 400);
        shell::PlaceToolForm(sheet);
        QCOMPARE(f.window->toolArea().width(), framed(*f.window, {1000, 400}).width());
        QCOMPARE(f.window->size(), QSize(850, 600));
        QCoreApplication::processEvents();
        QVERIFY(f.window->mdiArea()->horizontalScrollBar()->isVisible());
    }

    // A tool that knows how large its result sheet will be: the default size
    // holds the sheet from the start.
    void aToolsSecondaryWindowCountsFromTheStart() {
        ShellFixture f(true, shell::StartUpLoads::BeforeFirstPaint, {}, [](FakeToolLog& log) {
            log.secondarySizes[QStringLiteral("tool 2")] = QSize(1000, 500);
        });
        QCOMPARE(f.window->toolArea(), framed(*f.window, {1000, 500}));
        QCOMPARE(f.window->size(), f.window->defaultSize());
    }

    // The program builds tools 1 to 7 after its first paint: the main window
    // comes up at the size tool 0 needs and then grows to the others.
    void theMainWindowGrowsOnceTheOtherToolsAreBuilt() {
        ShellFixture f(true, shell::StartUpLoads::AfterFirstPaint, {}, [](FakeToolLog& log) {
            log.onLoad[QStringLiteral("tool 3")] = needs({1000, 400});
        });
        QCOMPARE(f.window->size(), shell::designedMainWindow());
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QTRY_VERIFY(!f.window->startUpPending());
        QCOMPARE(f.window->toolArea().width(), framed(*f.window, {1000, 400}).width());
        QCOMPARE(f.window->size(), f.window->defaultSize());
        QVERIFY(f.window->width() > shell::designedMainWindow().width());
        f.window->showTool(3);
        QVERIFY(toolAreaInSight(*f.window));
    }
};

QTEST_MAIN(MainWindowRoomTest)
#include "main_window_room_test.moc"
