// Guards the frame: the order of the tools' load steps (tool 0 first when the
// others wait for the first paint, and never an input before them), the thread
// pool back to its size once start-up is over, the settings messages
// at start-up, a start-up without a usable icon, the program's icon on the
// windows the tools place, the area scrolling to the focused control of a
// window larger than it, which window ShowTool puts in front, and the
// buttons (in the program's font, whole, apart, Enter pressing the covered
// ones of tools 2 and 3), menus and About box the user works with.
#include "shell_fixture.h"

#include "shell/about_box.h"
#include "shell/tool_captions.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <QThread>
#include <QThreadPool>

using namespace kelmora;
using kelmora::test::ShellFixture;

namespace {

/// The visible child window on top of the MDI area.
QMdiSubWindow* front(const shell::MainWindow& w) {
    const auto list = w.mdiArea()->subWindowList(QMdiArea::StackingOrder);
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->isVisible())
            return *it;
    return nullptr;
}

QString frontName(const shell::MainWindow& w) {
    QMdiSubWindow* sub = front(w);
    return sub ? sub->widget()->objectName() : QString();
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startUpLoadsEveryToolOnceInOrderAndShowsTool0() {
        ShellFixture f;
        f.window->show();
        QCOMPARE(test::fakeToolLog().calls,
                 QStringList({"load tool 1", "load tool 2", "load tool 3", "load tool 4",
                              "load tool 5", "load tool 6", "load tool 7", "load tool 0"}));
        QCOMPARE(frontName(*f.window), QStringLiteral("tool 0"));
        QCOMPARE(f.window->mdiArea()->activeSubWindow(), front(*f.window));
        const auto& st = shell::appState();
        QCOMPARE(st.CurrentTool, 0);
        QCOMPARE(st.AppPath, f.programDir.path() + "/");
        QCOMPARE(st.LastPath, f.programDir.path());
        QCOMPARE(st.AcrobatExe, QStringLiteral("/usr/bin/reader"));
        QCOMPARE(st.PdfDir, f.programDir.path() + "/sheets/");
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Orvantix Kelmora 2010"));
        QCOMPARE(f.window->pos(), QPoint(0, 0));
        QCOMPARE(f.window->size(), QSize(802, 580));
        QVERIFY(f.services.messages.shown.empty());
    }

    void withLoadsAfterTheFirstPaintTool0ComesFirstAndTheOthersFollowInOrder() {
        ShellFixture f(true, shell::StartUpLoads::AfterFirstPaint);
        QCOMPARE(test::fakeToolLog().calls, QStringList({"load tool 0"}));
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QTRY_VERIFY(!f.window->startUpPending());
        QCOMPARE(test::fakeToolLog().calls,
                 QStringList({"load tool 0", "load tool 1", "load tool 2", "load tool 3",
                              "load tool 4", "load tool 5", "load tool 6", "load tool 7"}));
        // The state ShowTool(0) leaves: tool 0 in front and active, the others hidden.
        QCOMPARE(frontName(*f.window), QStringLiteral("tool 0"));
        QCOMPARE(f.window->mdiArea()->activeSubWindow(), front(*f.window));
        for (int j = 1; j < 8; ++j)
            QVERIFY(!f.window->subWindow(shell::toolSlot(j))->isVisible());
        QCOMPARE(shell::appState().CurrentTool, 0);
        QVERIFY(f.services.messages.shown.empty());
    }

    void anInputBeforeTheFirstPaintBuildsTheWaitingToolsFirst() {
        ShellFixture f(true, shell::StartUpLoads::AfterFirstPaint);
        f.window->show(); // shown, but no event has run: nothing painted yet
        // Space on the inductor's button: the windows of tools 1 to 7 are built
        // in order before the button sees the key, and then the click shows tool 4.
        QTest::keyClick(f.window->findChild<QPushButton*>("cmdMain4"), Qt::Key_Space);
        QVERIFY(!f.window->startUpPending());
        QCOMPARE(test::fakeToolLog().calls,
                 QStringList({"load tool 0", "load tool 1", "load tool 2", "load tool 3",
                              "load tool 4", "load tool 5", "load tool 6", "load tool 7"}));
        QCOMPARE(frontName(*f.window), QStringLiteral("tool 4"));
        QCOMPARE(shell::appState().CurrentTool, 4);
    }

    void aToolWindowAskedForBeforeTheFirstPaintComesInItsLoadOrder() {
        ShellFixture f(true, shell::StartUpLoads::AfterFirstPaint);
        f.window->show();
        QVERIFY(f.window->toolWindow(6) != nullptr);
        QCOMPARE(test::fakeToolLog().calls.mid(1),
                 QStringList({"load tool 1", "load tool 2", "load tool 3", "load tool 4",
                              "load tool 5", "load tool 6", "load tool 7"}));
        QCOMPARE(frontName(*f.window), QStringLiteral("tool 0"));
    }

    void theThreadPoolIsBackToItsSizeWhenStartUpEnds() {
        // Start-up paints its first frame with one pool worker; the pool must
        // not stay that small, however start-up ends.
        QThreadPool* pool = QThreadPool::globalInstance();
        const int size = QThread::idealThreadCount(); // the pool's own size
        {
            ShellFixture f(true, shell::StartUpLoads::AfterFirstPaint);
            f.window->show();
            QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
            QTRY_VERIFY(!f.window->startUpPending());
            QCOMPARE(pool->maxThreadCount(), size);
        }
        {
            ShellFixture f(true, shell::StartUpLoads::AfterFirstPaint);
            QVERIFY(f.window->startUpPending());
        } // the window gone before its first paint
        QCOMPARE(pool->maxThreadCount(), size);
    }

    void aMissingOrBrokenIconFileDoesNotStopTheStartUp() {
        ShellFixture f; // started without an icon file
        f.window->show();
        QCOMPARE(frontName(*f.window), QStringLiteral("tool 0"));
        f.writeFile("Zuzaruza.ico", QByteArray("not an icon\0\xff", 14));
        shell::MainWindow again(nullptr);
        again.startUp();
        QCOMPARE(shell::appState().CurrentTool, 0);
        QVERIFY(f.services.messages.shown.empty());
    }

    // A window a tool places (a result sheet, a graph window) shows the
    // program's icon in its frame's title, as the main window does, not the
    // platform's default.
    void placedWindowsShowTheProgramIconInTheirTitle() {
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(QColor(0x20, 0x60, 0xc0));
        for (int i = 0; i < 16; ++i)
            icon.setPixelColor(i, i, Qt::yellow);
        ShellFixture f(true, shell::StartUpLoads::BeforeFirstPaint, icon);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        auto* sheet = new QWidget;
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        sheet->setWindowTitle(QStringLiteral("Result sheet"));
        shell::PlaceToolForm(sheet);
        auto* frame = qobject_cast<QMdiSubWindow*>(sheet->parentWidget());
        QVERIFY(frame);
        QCoreApplication::processEvents();
        // Where the title bar draws the icon of its system menu.
        QStyleOptionTitleBar bar;
        bar.initFrom(frame);
        bar.titleBarFlags = frame->windowFlags();
        bar.subControls = QStyle::SC_TitleBarSysMenu;
        bar.rect = QRect(0, 0, frame->width(),
                         frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, frame));
        const QRect place = frame->style()->subControlRect(QStyle::CC_TitleBar, &bar,
                                                           QStyle::SC_TitleBarSysMenu, frame);
        QVERIFY(place.isValid());
        const QImage expected = f.window->windowIcon().pixmap(place.size()).toImage();
        QVERIFY(!expected.isNull());
        const QImage shown = frame->grab().toImage();
        const QPoint at = place.topLeft() + QPoint((place.width() - expected.width()) / 2,
                                                   (place.height() - expected.height()) / 2);
        int differ = 0;
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (qAlpha(expected.pixel(x, y)) == 255 &&
                    shown.pixel(at + QPoint(x, y)) != expected.pixel(x, y))
                    ++differ;
        QCOMPARE(differ, 0);
    }

    // A placed window wider than the MDI area: the control taking the focus
    // comes into sight, at the far edge and back at the start.
    void theAreaScrollsToTheFocusedControl() {
        ShellFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        auto* wide = new QWidget;
        wide->setMinimumSize(1400, 200);
        auto* first = new QLineEdit(wide);
        first->setGeometry(10, 10, 80, 22);
        auto* last = new QLineEdit(wide);
        last->setGeometry(1300, 150, 80, 22);
        shell::PlaceToolForm(wide);
        QWidget* view = f.window->mdiArea()->viewport();
        const auto inSight = [view](const QWidget* w) {
            return view->rect().contains(QRect(w->mapTo(view, QPoint(0, 0)), w->size()));
        };
        QVERIFY(!inSight(last));
        last->setFocus();
        QVERIFY(last->hasFocus());
        QVERIFY(inSight(last));
        QVERIFY(!inSight(first));
        first->setFocus();
        QVERIFY(inSight(first));
        QCOMPARE(wide->parentWidget()->pos(), QPoint(0, 0)); // the frame back in its place
    }

    void missingSettingsFileShowsItsMessageOncePerKey() {
        ShellFixture f(false);
        f.window->show();
        const platform::Message expected{"Zuzaruza.ini not found or corrupted",
                                         platform::Buttons::Ok,
                                         platform::Icon::Critical,
                                         {}};
        QCOMPARE(f.services.messages.shown.size(), size_t(2));
        QCOMPARE(f.services.messages.shown[0], expected);
        QCOMPARE(f.services.messages.shown[1], expected);
        QVERIFY(shell::appState().AcrobatExe.isEmpty());
        QVERIFY(shell::appState().PdfDir.isEmpty());
        QCOMPARE(frontName(*f.window), QStringLiteral("tool 0"));
    }

    void showToolBringsItsWindowToTheFrontAndHidesTheOtherTools() {
        ShellFixture f;
        f.window->show();
        auto& st = shell::appState();
        for (int i : {4, 7, 2, 1, 0, 5}) {
            f.window->showTool(i);
            QCOMPARE(frontName(*f.window), QStringLiteral("tool %1").arg(i));
            QCOMPARE(st.CurrentTool, i);
            for (int j = 1; j < 8; ++j)
                QCOMPARE(f.window->subWindow(shell::toolSlot(j))->isVisible(), j == i);
            // The standard-core window stays open beneath every other tool.
            QVERIFY(f.window->subWindow(shell::ToolSlot::Tool0)->isVisible());
        }
        QCOMPARE(test::fakeToolLog().calls.size(), 8); // each load step ran once
        f.window->showTool(8);                         // no such tool: nothing changes
        QCOMPARE(st.CurrentTool, 5);
        const QRect placed = f.window->subWindow(shell::ToolSlot::Tool5)->geometry();
        QCOMPARE(placed, QRect(0, 0, 789, 465)); // 11832 x 6982 twips
    }

    void showToolClearsTheSecondWindowFlagsButLeavesThoseWindowsOpen() {
        ShellFixture f;
        f.window->show();
        auto& st = shell::appState();
        st.UserDefALActive = true;
        f.window->placeToolForm(f.window->userDefinedCoreWindow());
        QCOMPARE(frontName(*f.window), QStringLiteral("user defined"));
        f.window->showTool(0);
        QCOMPARE(frontName(*f.window), QStringLiteral("tool 0"));
        QVERIFY(!st.UserDefALActive);
        QVERIFY(f.window->subWindow(shell::ToolSlot::UserDefinedCores)->isVisible());

        // A graph window of tool 1, placed by its tool: closable, never hidden by ShowTool.
        f.window->showTool(1);
        auto* graph = new QWidget;
        graph->setObjectName("graph");
        st.TrafoGraphShown = true;
        shell::PlaceToolForm(graph);
        QCOMPARE(frontName(*f.window), QStringLiteral("graph"));
        f.window->showTool(1);
        QCOMPARE(frontName(*f.window), QStringLiteral("tool 1"));
        QVERIFY(!st.TrafoGraphShown);
        QVERIFY(graph->isVisible());
        // Unlike a tool window, the user can close it.
        QPointer<QWidget> closed(graph);
        graph->parentWidget()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
    }

    // A frame goes with the window it holds: a window closing itself (a graph
    // window's Close button) removes its frame, one hiding itself (tool 0
    // switching windows) hides it, and the window in front is active again,
    // File > Print following it.
    void childFramesFollowTheirWindows() {
        ShellFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QMdiArea* mdi = f.window->mdiArea();
        QAction* print = f.window->findChild<QAction*>("mnuFilePrint");

        f.window->showTool(2); // a wizard: no Print
        auto* sheet = new QWidget;
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        shell::PlaceToolForm(sheet);
        QPointer<QMdiSubWindow> sheetFrame(qobject_cast<QMdiSubWindow*>(sheet->parentWidget()));
        QVERIFY(sheetFrame);
        QVERIFY(sheetFrame->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(sheetFrame->windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(print->isEnabled());
        sheet->close(); // its own Close button
        QVERIFY(!sheetFrame->isVisible());
        QCOMPARE(mdi->activeSubWindow(), f.window->subWindow(shell::ToolSlot::Tool2));
        QVERIFY(!print->isEnabled());
        for (int pass = 0; pass < 2; ++pass) // the window, then its frame
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(sheetFrame.isNull());
        QCOMPARE(frontName(*f.window), QStringLiteral("tool 2"));

        f.window->showTool(0);
        shell::appState().UserDefALActive = true;
        QWidget* user = f.window->userDefinedCoreWindow();
        f.window->placeToolForm(user);
        QCOMPARE(frontName(*f.window), QStringLiteral("user defined"));
        user->hide(); // the window's own button back to standard cores
        QMdiSubWindow* userFrame = f.window->subWindow(shell::ToolSlot::UserDefinedCores);
        QVERIFY(!userFrame->isVisible());
        QCOMPARE(mdi->activeSubWindow(), f.window->subWindow(shell::ToolSlot::Tool0));
        // Window switching never brings up a hidden frame.
        for (int i = 0; i < 4; ++i) {
            mdi->activateNextSubWindow();
            QVERIFY(mdi->activeSubWindow() != userFrame);
        }
        f.window->placeToolForm(user);
        QVERIFY(userFrame->isVisible() && user->isVisible());
        QCOMPARE(mdi->activeSubWindow(), userFrame);
    }

    void toolWindowsCannotBeClosedMinimisedOrMaximised() {
        ShellFixture f;
        f.window->show();
        QMdiSubWindow* tool0 = f.window->subWindow(shell::ToolSlot::Tool0);
        // The title bar draws a close button with the system menu.
        QVERIFY(!(tool0->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
        QVERIFY(!(tool0->windowFlags() &
                  (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        tool0->close();
        QVERIFY(tool0->isVisible());
    }

    // Enter on a focused command button presses it in every child window, a
    // tool's or one a tool placed; Enter elsewhere presses nothing.
    void enterOnAFocusedCommandButtonPressesIt() {
        ShellFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->showTool(4);
        auto* sheet = new QWidget;
        shell::PlaceToolForm(sheet);
        for (QWidget* window : {static_cast<QWidget*>(f.window->toolWindow(4)), sheet}) {
            f.window->mdiArea()->setActiveSubWindow(
                qobject_cast<QMdiSubWindow*>(window->parentWidget()));
            auto* box = new QLineEdit(window);
            auto* button = new QPushButton("&Go", window);
            button->move(0, 40);
            box->show();
            button->show();
            int pressed = 0;
            connect(button, &QPushButton::clicked, [&] { ++pressed; });
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(pressed, 0);
            button->setFocus();
            QVERIFY(button->hasFocus());
            QTest::keyClick(button, Qt::Key_Return);
            QCOMPARE(pressed, 1);
            QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(pressed, 2);
            QTest::keyClick(button, Qt::Key_Space);
            QCOMPARE(pressed, 3);
        }
    }

    void buttonsLieAndTabAsTheStripPrescribes() {
        ShellFixture f;
        f.window->show();
        auto button = [&](const QString& name) { return f.window->findChild<QPushButton*>(name); };
        for (int i = 0; i < 8; ++i) {
            QPushButton* b = button(QStringLiteral("cmdMain%1").arg(i));
            QVERIFY(b);
            QCOMPARE(b->text(), shell::toolCaption(i));
            QVERIFY(b->isEnabled());
        }
        // Buttons 2 and 3 lie exactly beneath 0 and 1.
        QCOMPARE(button("cmdMain2")->geometry(), button("cmdMain0")->geometry());
        QCOMPARE(button("cmdMain3")->geometry(), button("cmdMain1")->geometry());
        QWidget* strip = button("cmdMain0")->parentWidget();
        QCOMPARE(strip->childAt(button("cmdMain0")->geometry().center()), button("cmdMain0"));
        QCOMPARE(strip->childAt(button("cmdMain1")->geometry().center()), button("cmdMain1"));
        // Two rows, the first at 120 twips from the top and left.
        QCOMPARE(button("cmdMain0")->geometry().topLeft(), QPoint(8, 8));
        for (const char* name : {"cmdMain4", "cmdMain6", "cmdHelp"})
            QCOMPARE(button(name)->y(), 8);
        for (const char* name : {"cmdMain5", "cmdMain7"})
            QCOMPARE(button(name)->y(), button("cmdMain1")->y());

        QStringList order;
        QWidget* w = button("cmdMain0");
        do {
            if (qobject_cast<QPushButton*>(w) && w->parentWidget() == strip)
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != button("cmdMain0"));
        QCOMPARE(order, QStringList({"cmdMain0", "cmdMain3", "cmdMain2", "cmdMain4", "cmdMain6",
                                     "cmdMain5", "cmdMain1", "cmdHelp", "cmdMain7"}));

        // A covered button still works from the keyboard.
        button("cmdMain3")->setFocus();
        QTest::keyClick(button("cmdMain3"), Qt::Key_Space);
        QCOMPARE(shell::appState().CurrentTool, 3);
        QCOMPARE(frontName(*f.window), QStringLiteral("tool 3"));
    }

    // The strip in the program's one font, each caption with room on every
    // side of it, no button on another, all of them inside the main window.
    void theStripShowsEveryCaptionWholeInTheProgramsFont() {
        ShellFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        QList<QPushButton*> shown; // the buttons the user sees: not 2 and 3
        for (const char* name :
             {"cmdMain0", "cmdMain1", "cmdMain4", "cmdMain5", "cmdMain6", "cmdMain7", "cmdHelp"})
            shown << f.window->findChild<QPushButton*>(name);
        QWidget* strip = shown.front()->parentWidget();
        constexpr int kRoom = 8; // pixels beside and 3 above and below each caption
        for (QPushButton* b : shown) {
            QCOMPARE(b->font(), QApplication::font());
            const QFontMetrics metrics(b->font());
            QVERIFY2(metrics.horizontalAdvance(b->text()) + 2 * kRoom <= b->width(),
                     qPrintable(b->text()));
            QVERIFY2(metrics.height() + 2 * 3 <= b->height(), qPrintable(b->text()));
            QVERIFY(strip->rect().contains(b->geometry()));
            QVERIFY(b->geometry().right() < f.window->width());
            for (QPushButton* other : shown)
                QVERIFY2(b == other || !b->geometry().intersects(other->geometry()),
                         qPrintable(b->text() + " on " + other->text()));
        }
    }

    // Enter presses a focused button of the strip, the covered buttons of
    // tools 2 and 3 too, as it does every other command button.
    void enterOnAFocusedButtonOfTheStripPressesIt() {
        ShellFixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        for (int i : {2, 3, 4}) {
            auto* button = f.window->findChild<QPushButton*>(QStringLiteral("cmdMain%1").arg(i));
            button->setFocus();
            QVERIFY(button->hasFocus());
            QTest::keyClick(button, i == 3 ? Qt::Key_Enter : Qt::Key_Return,
                            i == 3 ? Qt::KeypadModifier : Qt::NoModifier);
            QCOMPARE(shell::appState().CurrentTool, i);
            QCOMPARE(frontName(*f.window), QStringLiteral("tool %1").arg(i));
        }
        f.window->findChild<QPushButton*>("cmdHelp")->setFocus();
        QTest::keyClick(f.window->findChild<QPushButton*>("cmdHelp"), Qt::Key_Return);
        QCOMPARE(f.services.documents.opened.size(), qsizetype(1));
    }

    void menusCarryTheirCaptionsAcceleratorsAndHiddenItems() {
        ShellFixture f;
        auto action = [&](const QString& name) { return f.window->findChild<QAction*>(name); };
        const QList<std::tuple<QString, QString, QKeySequence>> items{
            {"mnuFileOpen", "&Open", QKeySequence("Ctrl+O")},
            {"mnuFileSave", "&Save", QKeySequence("Ctrl+S")},
            {"mnuFilePrint", "&Print", QKeySequence("Ctrl+P")},
            {"mnuFileExit", "E&xit", QKeySequence()},
            {"mnuHelpContents", "&Contents", QKeySequence()},
            {"mnuHelpAbout", "&About", QKeySequence()},
        };
        for (const auto& [name, text, keys] : items) {
            QVERIFY2(action(name), qPrintable(name));
            QCOMPARE(action(name)->text(), text);
            QCOMPARE(action(name)->shortcut(), keys);
        }
        for (int i = 0; i < 8; ++i) {
            QAction* item = action(QStringLiteral("mnuToolsItem%1").arg(i));
            QVERIFY(item);
            QCOMPARE(item->text(), shell::toolMenuCaption(i));
            QCOMPARE(item->isVisible(), i != 2 && i != 3);
        }
        action("mnuToolsItem6")->trigger();
        QCOMPARE(shell::appState().CurrentTool, 6);
        QCOMPARE(shell::toolMenuCaption(2), QStringLiteral("Fly&back Transformer Design"));
    }

    void helpOpensTheProgramsOwnGuide() {
        ShellFixture f;
        f.window->findChild<QPushButton*>("cmdHelp")->click();
        f.window->findChild<QAction*>("mnuHelpContents")->trigger();
        const QString guide = f.programDir.path() + "/Help.pdf";
        QCOMPARE(f.services.documents.opened, QStringList({guide, guide}));
        QCOMPARE(shell::appState().LastPdf, QStringLiteral("Help.pdf"));
    }

    void aboutBoxShowsMakerVersionAndRelease() {
        shell::AboutBox about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Orvantix Kelmora 2010"));
        auto label = [&](const char* name) { return about.findChild<QLabel*>(name)->text(); };
        QCOMPARE(label("lblApplication1"), QStringLiteral("Orvantix"));
        QCOMPARE(label("lblApplication2"), QStringLiteral("Orvantix Kelmora 2010  3. 1"));
        QVERIFY(label("lblApplication3").contains("2010"));
        QCOMPARE(about.size(), QSize(456, 287));
        QCOMPARE(about.findChild<QPushButton*>("Command1")->text(), QStringLiteral("&Close"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
