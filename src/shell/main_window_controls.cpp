// The button strip and the menus of the main window.
#include "shell/main_window.h"

#include "shell/app_info.h"
#include "shell/child_frame.h"
#include "shell/command_button_enter.h"
#include "shell/tool_captions.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace kelmora::shell {

namespace {

// The strip's four columns as designed, in twips: buttons 0 to 3 (2 and 3
// beneath 0 and 1), 4 and 5, 6 and 7, Help. Two rows, 375 twips high, at 120
// and 480; the strip is 960 high.
struct Column {
    int left, width;
};
constexpr std::array<Column, 4> kColumns{{{120, 2295}, {2400, 1935}, {4320, 2115}, {6440, 1935}}};
constexpr int kTop = 120;
constexpr int kSecondRow = 480;
constexpr int kButtonHeight = 375;
constexpr int kStripHeight = 960;

// Column and row of each tool's button.
constexpr std::array<std::pair<int, int>, kToolCount> kCells{
    {{0, 0}, {0, 1}, {0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}}};

// Pixels between a caption and its button's side edges, and above and below
// it; between buttons.
constexpr int kCaptionRoom = 12;
constexpr int kCaptionRoomAbove = 4;
constexpr int kColumnGap = 4;
constexpr int kRowGap = 2;

// Keyboard order of the strip: 0, 3, 2, 4, 6, 5, 1, Help, 7.
constexpr std::array<int, kToolCount> kTabOrder{0, 3, 2, 4, 6, 5, 1, 7};

} // namespace

void MainWindow::buildButtons() {
    // Created covered first, so that buttons 0 and 1 lie on top.
    for (int i : {2, 3, 0, 1, 4, 5, 6, 7}) {
        auto* button = new QPushButton(toolCaption(i), panMainMenu_);
        button->setObjectName(QStringLiteral("cmdMain%1").arg(i));
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { showTool(i); });
        cmdMain_[static_cast<size_t>(i)] = button;
    }
    cmdHelp_ = new QPushButton(QStringLiteral("Help"), panMainMenu_);
    cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp_->setFocusPolicy(Qt::StrongFocus);
    cmdHelp_->setAutoDefault(false);
    connect(cmdHelp_, &QPushButton::clicked, this,
            [this] { openDatasheet(QStringLiteral("Help.pdf")); });
    // Enter presses a focused button of the strip, the covered ones of tools
    // 2 and 3 included, as it does in every window of the program.
    CommandButtonEnter::install(panMainMenu_);

    layOutStrip();

    QWidget* previous = nullptr;
    for (int i : kTabOrder) {
        QWidget* current = cmdMain_[static_cast<size_t>(i)];
        if (i == 7) {
            setTabOrder(previous, cmdHelp_);
            previous = cmdHelp_;
        }
        if (previous)
            setTabOrder(previous, current);
        previous = current;
    }
}

QPushButton* MainWindow::stripEnd(bool first) const {
    return cmdMain_[static_cast<size_t>(first ? kTabOrder.front() : kTabOrder.back())];
}

bool MainWindow::focusNextPrevChild(bool next) {
    // Tab from the strip's last button, or Shift+Tab from its first, goes
    // into the window in front. The focus chain would go on into the child
    // windows in the order they were made, into one lying covered, and raise
    // it while File Save and Print still act on the tool in front.
    QWidget* focused = QApplication::focusWidget();
    if (focused && focused == stripEnd(!next)) {
        if (QMdiSubWindow* front = mdi_->activeSubWindow(); front && front->isVisible()) {
            // The frame hands the focus on to its first control, or its last.
            front->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return QMainWindow::focusNextPrevChild(next);
}

void MainWindow::tabBackToStrip(ChildFrame* frame) {
    // Past the last control of the window in front the keyboard comes back
    // to the strip, where the other tools are.
    frame->setTabOut([this](bool next) {
        stripEnd(next)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    });
}

void MainWindow::layOutStrip() {
    // The buttons in the program's font, each column as wide as its widest
    // caption with room on both sides, at the designed places where they
    // leave that room and further right where they do not.
    const QFontMetrics metrics(panMainMenu_->font());
    std::array<QStringList, kColumns.size()> captions;
    for (int i = 0; i < kToolCount; ++i)
        captions[static_cast<size_t>(kCells[static_cast<size_t>(i)].first)] << toolCaption(i);
    captions.back() << cmdHelp_->text();
    const int height = std::max(twips(kButtonHeight), metrics.height() + 2 * kCaptionRoomAbove);
    const int rows[2] = {twips(kTop), std::max(twips(kSecondRow), twips(kTop) + height + kRowGap)};
    std::array<QRect, kColumns.size()> places;
    int right = 0;
    for (size_t c = 0; c < kColumns.size(); ++c) {
        int width = twips(kColumns[c].width);
        for (const QString& caption : captions[c])
            width = std::max(width, metrics.horizontalAdvance(caption) + 2 * kCaptionRoom);
        const int left = c == 0 ? twips(kColumns[c].left)
                                : std::max(twips(kColumns[c].left), right + kColumnGap);
        places[c] = QRect(left, 0, width, height);
        right = left + width;
    }
    for (int i = 0; i < kToolCount; ++i) {
        const auto [column, row] = kCells[static_cast<size_t>(i)];
        cmdMain_[static_cast<size_t>(i)]->setGeometry(
            places[static_cast<size_t>(column)].translated(0, rows[row]));
    }
    cmdHelp_->setGeometry(places.back().translated(0, rows[0]));
    panMainMenu_->setFixedHeight(
        std::max(twips(kStripHeight), rows[1] + height + (twips(kStripHeight) - twips(855))));
    stripWidth_ = right + twips(kColumns[0].left);
}

void MainWindow::buildMenus() {
    auto addItem = [this](QMenu* menu, const char* name, const QString& text, auto slot) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addItem(file, "mnuFileOpen", QStringLiteral("&Open"), [this] {
        fileCommands_.fileOpen();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(file, "mnuFileSave", QStringLiteral("&Save"), [this] {
        fileCommands_.fileSave();
    })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFilePrint_ = addItem(file, "mnuFilePrint", QStringLiteral("&Print"),
                            [this] { fileCommands_.filePrint(); });
    mnuFilePrint_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    addItem(file, "mnuFileExit", QStringLiteral("E&xit"), [this] { close(); });

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    for (int i = 0; i < kToolCount; ++i) {
        const QByteArray name = QStringLiteral("mnuToolsItem%1").arg(i).toLatin1();
        QAction* item =
            addItem(tools, name.constData(), toolMenuCaption(i), [this, i] { showTool(i); });
        // The flyback and forward designs are reached through their entry files.
        item->setVisible(i != 2 && i != 3);
    }

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    addItem(help, "mnuHelpContents", QStringLiteral("&Contents"),
            [this] { openDatasheet(QStringLiteral("Help.pdf")); });
    addItem(help, "mnuHelpAbout", QStringLiteral("&About"), [this] { showAbout(); });
}

} // namespace kelmora::shell
