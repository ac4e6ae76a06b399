#include "shell/main_window.h"

#include "common/platform/services.h"
#include "shell/about_box.h"
#include "shell/app_info.h"
#include "shell/app_state.h"
#include "shell/child_frame.h"
#include "shell/command_button_enter.h"
#include "shell/datasheet_viewer.h"
#include "shell/ini_settings.h"
#include "shell/tool_captions.h"
#include "shell/tool_window.h"
#include "shell/widgets/window_going.h"
#include "shell/window_room.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QThreadPool>
#include <QVBoxLayout>

#include <exception>

namespace kelmora::shell {

namespace {

// Input that can make the program do something. The pointer entering the
// window or moving over it only highlights, and comes with the first showing.
bool actsOnTheProgram(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::Drop:
    case QEvent::FileOpen:
        return true;
    default:
        return false;
    }
}

} // namespace

MainWindow::MainWindow(const Volumes* volumes, QWidget* parent)
    : QMainWindow(parent), ownVolumes_(volumes ? nullptr : std::make_unique<SystemVolumes>()),
      volumes_(volumes ? *volumes : *ownVolumes_), toolArea_(designedToolArea()),
      fileCommands_(*this, [this](int i) { cmdMain_[static_cast<size_t>(i)]->setFocus(); }) {
    setObjectName(QStringLiteral("mdiMain"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    panMainMenu_ = new QWidget(central);
    panMainMenu_->setObjectName(QStringLiteral("panMainMenu"));
    mdi_ = new QMdiArea(central);
    mdi_->setObjectName(QStringLiteral("mdiArea"));
    // A child window that needs more room than the area shows (on a screen
    // too small for the main window's default size) stays reachable.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(panMainMenu_);
    layout->addWidget(mdi_, 1);
    setCentralWidget(central);
    buildButtons();
    buildMenus();
    connect(mdi_, &QMdiArea::subWindowActivated, this, &MainWindow::updatePrintEnabled);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { scrollToFocus(now); });
}

MainWindow::~MainWindow() {
    // First of all: QWidget's destructor hides the window and deletes every
    // tool window in it, moving the focus and closing a list left open as it
    // goes, after this destructor has run. No handler of any window inside
    // may act then.
    widgets::markGoing(this);
    if (startUpPending_)
        QCoreApplication::instance()->removeEventFilter(this);
    restorePool();
    // Child windows going away must not reach a half-destroyed frame.
    disconnect(mdi_, nullptr, this, nullptr);
    disconnect(qApp, nullptr, this, nullptr);
    if (shellHost() == this)
        setShellHost(nullptr);
}

void MainWindow::startUp(StartUpLoads loads) {
    setShellHost(this);
    AppState& st = appState();
    setWindowTitle(platform::kProgramTitle);
    st.AppPath = QDir::currentPath();
    if (!st.AppPath.endsWith(QLatin1Char('/')))
        st.AppPath += QLatin1Char('/');
    // The program's icon for every window it shows: the main window, the
    // child windows the tools place (their frames take it when they are made)
    // and the dialogs. A missing or unreadable icon leaves the platform's
    // default; the program goes on.
    const QString file = st.AppPath + QStringLiteral("Zuzaruza.ico");
    if (QFileInfo(file).isFile()) {
        const QIcon icon(file);
        if (!icon.availableSizes().isEmpty()) {
            QApplication::setWindowIcon(icon);
            setWindowIcon(icon);
        }
    }
    st.LastPath = QDir::currentPath();
    st.LastPdf.clear();
    st.AcrobatExe = ReadIniSetting(0);
    st.PdfDir = ReadIniSetting(1);
    move(0, 0);
    // The designed size, larger as the windows built from here on need.
    defaultSize_ = QSize();
    applyDefaultSize();
    if (loads == StartUpLoads::BeforeFirstPaint) {
        showTool(0);
        return;
    }
    // Qt's raster painting spreads large fills and image operations over the
    // global thread pool. For the first frame (a few group-box frames) that
    // means starting a thread per core and waiting for all of them, which on
    // a busy machine costs more than the painting itself: one worker until
    // the first paint is done, then the pool as it was.
    QThreadPool* pool = QThreadPool::globalInstance();
    poolThreads_ = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    st.UserDefALActive = false;
    // Tool 0's load may fail with a message that ends the program: input
    // while that message is open must not build the other windows inside it.
    placeToolForm(toolWindow(0));
    st.CurrentTool = 0;
    // ShowTool(0) without its first step: the hidden windows come after the
    // first paint (eventFilter()); until then any input builds them first.
    startUpPending_ = true;
    QCoreApplication::instance()->installEventFilter(this);
}

void MainWindow::restorePool() {
    if (poolThreads_ > 0)
        QThreadPool::globalInstance()->setMaxThreadCount(poolThreads_);
    poolThreads_ = 0;
}

void MainWindow::finishStartUp() {
    if (!startUpPending_)
        return;
    startUpPending_ = false;
    QCoreApplication::instance()->removeEventFilter(this);
    restorePool();
    try {
        for (int i = 1; i < kToolCount; ++i)
            ensureWindow(toolSlot(i));
        // Shown by now, so the size takes the window manager's frame into account.
        applyDefaultSize();
        fitShownWindowsToToolArea();
    } catch (const std::exception& e) {
        // As a failed load step at start-up: nothing to work with.
        platform::showCritical(QString::fromUtf8(e.what()));
        platform::endProgram(QString::fromUtf8(e.what()));
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // Installed on the application only while start-up is pending.
    if (!startUpPending_ || widgets::isGoing(this))
        return QMainWindow::eventFilter(watched, event);
    if (actsOnTheProgram(event->type())) {
        finishStartUp();
    } else if (event->type() == QEvent::Paint && !finishQueued_) {
        // The first paint of anything in this window (the frame itself gets
        // none where its children cover it). Queued: runs once that frame is
        // painted and flushed.
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == this) {
            finishQueued_ = true;
            QMetaObject::invokeMethod(this, &MainWindow::finishStartUp, Qt::QueuedConnection);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

ToolWindow* MainWindow::ensureWindow(ToolSlot slot) {
    // The tools' windows come into being in their load order whoever asks first.
    if (startUpPending_ && slot != ToolSlot::Tool0)
        finishStartUp();
    QMdiSubWindow*& sub = windows_[static_cast<size_t>(slot)];
    if (!sub) {
        std::unique_ptr<ToolWindow> window = ToolRegistry::instance().create(slot);
        // Tool windows have a title bar only: no minimise, maximise or close
        // button, and without the system menu no close entry either.
        auto* child = new ChildFrame(mdi_, window.release(), ChildFrame::Kind::Tool);
        tabBackToStrip(child);
        child->hide();
        sub = child;
        auto* tool = static_cast<ToolWindow*>(child->widget());
        tool->load();
        makeRoomFor(child);
        if (const QSize secondary = tool->secondaryWindowSize(); secondary.isValid())
            growToolArea(secondary.grownBy(child->contentsMargins()));
    }
    return static_cast<ToolWindow*>(sub->widget());
}

ToolWindow* MainWindow::toolWindow(int index) {
    return index >= 0 && index < kToolCount ? ensureWindow(toolSlot(index)) : nullptr;
}

ToolWindow* MainWindow::userDefinedCoreWindow() {
    return ensureWindow(ToolSlot::UserDefinedCores);
}

void MainWindow::showTool(int index) {
    if (index < 0 || index >= kToolCount)
        return;
    AppState& st = appState();
    for (int i = 1; i < kToolCount; ++i) {
        ensureWindow(toolSlot(i));
        subWindow(toolSlot(i))->hide();
    }
    if (index == 0)
        st.UserDefALActive = false;
    else if (index == 1)
        st.TrafoGraphShown = false;
    placeToolForm(toolWindow(index));
    st.CurrentTool = index;
}

void MainWindow::placeToolForm(QWidget* window) {
    if (!window)
        return;
    auto* sub = qobject_cast<QMdiSubWindow*>(window);
    if (!sub)
        sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!sub || sub->mdiArea() != mdi_) {
        auto* frame = new ChildFrame(mdi_, window, ChildFrame::Kind::Secondary);
        tabBackToStrip(frame);
        sub = frame;
        CommandButtonEnter::install(window);
    }
    if (sub->isMinimized() || sub->isMaximized())
        sub->showNormal();
    // Every child window as large as the tool area, which holds the largest
    // of them: the one in front covers the others whole. Measured and placed
    // before it shows (showing the window shows its frame), so that the area
    // does not scroll to where the frame stood before.
    makeRoomFor(sub);
    // An area that scrolls (a screen too small for the tool area) back at
    // its start, where the windows beneath stand at 0,0 again.
    mdi_->horizontalScrollBar()->setValue(mdi_->horizontalScrollBar()->minimum());
    mdi_->verticalScrollBar()->setValue(mdi_->verticalScrollBar()->minimum());
    sub->setGeometry(QRect(QPoint(0, 0), toolArea_));
    sub->widget()->show();
    sub->show();
    sub->raise();
    mdi_->setActiveSubWindow(sub);
}

void MainWindow::fitShownWindowsToToolArea() {
    // Tool 0 was placed before the other tools were built, and the room they
    // need may have widened the tool area since: the windows in sight take
    // the area's size as if placed now, so tool 0 never stands smaller than
    // the area it is shown in.
    for (QMdiSubWindow* sub : mdi_->subWindowList())
        if (sub->isVisible() && sub->pos() == QPoint(0, 0) && sub->size() != toolArea_)
            sub->setGeometry(QRect(QPoint(0, 0), toolArea_));
}

void MainWindow::scrollToFocus(QWidget* focused) {
    QWidget* view = mdi_->viewport();
    if (!focused || !view->isAncestorOf(focused))
        return;
    QWidget* frame = focused;
    while (frame->parentWidget() != view)
        frame = frame->parentWidget();
    // The control whole in sight with a little room around it (one wider or
    // higher than the area shows its left or top edge); a frame that would
    // stand almost in place goes back to its place.
    constexpr int kRoom = 8;
    const QRect control(focused->mapTo(view, QPoint(0, 0)), focused->size());
    const auto bring = [](QScrollBar* bar, int from, int to, int start, int end, int size) {
        int by = 0;
        if (from < 0)
            by = start - from > -2 * kRoom ? std::min(start, 0) : from;
        else if (to > size)
            by = end - std::min(to - size, from) < size + 2 * kRoom ? std::max(end - size, 0)
                                                                    : std::min(to - size, from);
        if (by != 0)
            bar->setValue(bar->value() + by);
    };
    const QRect place = frame->geometry();
    bring(mdi_->horizontalScrollBar(), control.left() - kRoom, control.right() + 1 + kRoom,
          place.left(), place.right() + 1, view->width());
    bring(mdi_->verticalScrollBar(), control.top() - kRoom, control.bottom() + 1 + kRoom,
          place.top(), place.bottom() + 1, view->height());
}

void MainWindow::updatePrintEnabled(QMdiSubWindow* active) {
    // Activation moving out of the MDI area (to a dialog, another program)
    // changes nothing, as in the windows' own activate and deactivate steps.
    if (!active)
        return;
    mnuFilePrint_->setEnabled(allowsFilePrint(active->widget()));
}

void MainWindow::openDatasheet(const QString& fileName) {
    DatasheetViewer viewer(volumes_, [this](const QString& caption) { setWindowTitle(caption); });
    viewer.OpenDatasheet(fileName);
}

void MainWindow::showAbout() {
    AboutBox about(programInfo(), this);
    about.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing ends the program at once: no question, nothing saved.
    event->accept();
}

} // namespace kelmora::shell
