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

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelmora::shell {

MainWindow::MainWindow(const Volumes* volumes, QWidget* parent)
    : QMainWindow(parent), ownVolumes_(volumes ? nullptr : std::make_unique<SystemVolumes>()),
      volumes_(volumes ? *volumes : *ownVolumes_),
      fileCommands_(*this, [this](int i) { cmdMain_[static_cast<size_t>(i)]->setFocus(); }) {
    setObjectName(QStringLiteral("mdiMain"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    panMainMenu_ = new QWidget(central);
    panMainMenu_->setObjectName(QStringLiteral("panMainMenu"));
    panMainMenu_->setFixedHeight(twips(960));
    panMainMenu_->setStyleSheet(QStringLiteral("QPushButton { padding: 0px 2px; }"));
    mdi_ = new QMdiArea(central);
    mdi_->setObjectName(QStringLiteral("mdiArea"));
    // A child window that needs more room than the area shows (the flyback
    // wizard and its result sheet in the program's font) stays reachable.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(panMainMenu_);
    layout->addWidget(mdi_, 1);
    setCentralWidget(central);
    buildButtons();
    buildMenus();
    connect(mdi_, &QMdiArea::subWindowActivated, this, &MainWindow::updatePrintEnabled);
}

MainWindow::~MainWindow() {
    // Child windows going away must not reach a half-destroyed frame.
    disconnect(mdi_, nullptr, this, nullptr);
    if (shellHost() == this)
        setShellHost(nullptr);
}

void MainWindow::startUp() {
    setShellHost(this);
    AppState& st = appState();
    setWindowTitle(platform::kProgramTitle);
    st.AppPath = QDir::currentPath();
    if (!st.AppPath.endsWith(QLatin1Char('/')))
        st.AppPath += QLatin1Char('/');
    // A missing icon leaves the platform's default; the program goes on.
    const QString icon = st.AppPath + QStringLiteral("Zuzaruza.ico");
    if (QFileInfo(icon).isFile())
        setWindowIcon(QIcon(icon));
    st.LastPath = QDir::currentPath();
    st.LastPdf.clear();
    st.AcrobatExe = ReadIniSetting(0);
    st.PdfDir = ReadIniSetting(1);
    move(0, 0);
    resize(twips(12035), twips(8700));
    showTool(0);
}

ToolWindow* MainWindow::ensureWindow(ToolSlot slot) {
    QMdiSubWindow*& sub = windows_[static_cast<size_t>(slot)];
    if (!sub) {
        std::unique_ptr<ToolWindow> window = ToolRegistry::instance().create(slot);
        // Tool windows have a title bar only: no minimise, maximise or close
        // button, and without the system menu no close entry either.
        auto* child = new ChildFrame(mdi_, window.release(), ChildFrame::Kind::Tool);
        child->hide();
        sub = child;
        static_cast<ToolWindow*>(child->widget())->load();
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
        sub = new ChildFrame(mdi_, window, ChildFrame::Kind::Secondary);
        CommandButtonEnter::install(window);
    }
    if (sub->isMinimized() || sub->isMaximized())
        sub->showNormal();
    sub->show();
    sub->widget()->show();
    // The designed size, larger where the window's controls need more room
    // (known once they are shown in their style and font).
    sub->setGeometry(
        QRect(QPoint(0, 0), QSize(twips(11832), twips(6982)).expandedTo(sub->minimumSizeHint())));
    sub->raise();
    mdi_->setActiveSubWindow(sub);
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
