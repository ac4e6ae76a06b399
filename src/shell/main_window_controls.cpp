// The button strip and the menus of the main window.
#include "shell/main_window.h"

#include "shell/app_info.h"
#include "shell/tool_captions.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

namespace kelmora::shell {

namespace {

struct ButtonPlace {
    int left, top, width;
};

// Left, top and width in twips; every button is 375 twips high. Buttons 2 and
// 3 lie exactly beneath buttons 0 and 1.
constexpr std::array<ButtonPlace, kToolCount> kPlaces{{
    {120, 120, 2295},
    {120, 480, 2295},
    {120, 120, 2295},
    {120, 480, 2295},
    {2400, 120, 1935},
    {2400, 480, 1935},
    {4320, 120, 2115},
    {4320, 480, 2115},
}};

// Keyboard order of the strip: 0, 3, 2, 4, 6, 5, 1, Help, 7.
constexpr std::array<int, kToolCount> kTabOrder{0, 3, 2, 4, 6, 5, 1, 7};

} // namespace

void MainWindow::buildButtons() {
    // Created covered first, so that buttons 0 and 1 lie on top.
    for (int i : {2, 3, 0, 1, 4, 5, 6, 7}) {
        auto* button = new QPushButton(toolCaption(i), panMainMenu_);
        button->setObjectName(QStringLiteral("cmdMain%1").arg(i));
        const ButtonPlace& p = kPlaces[static_cast<size_t>(i)];
        button->setGeometry(twips(p.left), twips(p.top), twips(p.width), twips(375));
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { showTool(i); });
        cmdMain_[static_cast<size_t>(i)] = button;
    }
    cmdHelp_ = new QPushButton(QStringLiteral("Help"), panMainMenu_);
    cmdHelp_->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp_->setGeometry(twips(6440), twips(120), twips(1935), twips(375));
    cmdHelp_->setFocusPolicy(Qt::StrongFocus);
    connect(cmdHelp_, &QPushButton::clicked, this,
            [this] { openDatasheet(QStringLiteral("Help.pdf")); });

    fitStripFont();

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

void MainWindow::fitStripFont() {
    // The strip keeps its places and sizes; the captions take the largest font
    // up to 8 points in which every one of them fits its button.
    QFont font = panMainMenu_->font();
    for (qreal size = 8.0; size >= 6.0; size -= 0.5) {
        font.setPointSizeF(size);
        const QFontMetrics metrics(font);
        bool fits = true;
        for (const QPushButton* button : panMainMenu_->findChildren<QPushButton*>())
            fits = fits && metrics.horizontalAdvance(button->text()) + 6 <= button->width();
        if (fits)
            break;
    }
    for (QPushButton* button : panMainMenu_->findChildren<QPushButton*>())
        button->setFont(font);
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
