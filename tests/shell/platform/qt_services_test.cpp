// Guards the production platform services: the translation of dialog filters
// and default extensions, the message-box buttons, icons, caption, answers and
// parent window, carriage returns shown as line breaks, the nesting of the
// hourglass, and installing and restoring the services.

#include "shell/platform/qt_services.h"

#include "recording_services.h"

#include "test_application.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

// The file's own namespace, to which its using-directives keep: the test
// program's files may be compiled as one.
namespace qt_services_test {

using namespace kelmora::platform;

namespace {

using kelmora::test::app;

TEST(QtFileDialogs, TranslatesFilterPairs) {
    const std::vector<std::pair<QString, QStringList>> cases{
        {"*.log|*.log|*.*|*.*", {"*.log (*.log)", "*.* (*)"}},
        {"*.log|*.log", {"*.log (*.log)"}},
        {"Workbook|*.xls;*.xlsx", {"Workbook (*.xls *.xlsx)"}},
        {"Mixed|*.*;*.log", {"Mixed (* *.log)"}},
        {"", {}},
        {"no pattern|", {}},
        {"odd", {}},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(qtNameFilters(filter), expected) << filter.toStdString();
}

// The dialog lists the files whose names match a filter's globs (the glob
// rules of QDir::match): "*.*" lists every file, also one without extension.
TEST(QtFileDialogs, TheAllFilesFilterListsEveryFile) {
    const QStringList filters = qtNameFilters("*.log|*.log|*.*|*.*");
    ASSERT_EQ(filters.size(), 2);
    const auto globs = [](const QString& filter) {
        const qsizetype open = filter.lastIndexOf('(');
        return filter.mid(open + 1, filter.size() - open - 2).split(' ');
    };
    for (const char* name : {"README", "design.log", "notes.txt", "a.b.c"})
        EXPECT_TRUE(QDir::match(globs(filters[1]), name)) << name;
    EXPECT_TRUE(QDir::match(globs(filters[0]), "design.log"));
    EXPECT_FALSE(QDir::match(globs(filters[0]), "README"));
}

TEST(QtFileDialogs, AppendsTheDefaultExtensionOnlyToANameWithout) {
    const std::vector<std::tuple<QString, QString, QString>> cases{
        {"/a/b", "log", "/a/b.log"},
        {"/a/b.txt", "log", "/a/b.txt"},
        {"/a.d/b", "log", "/a.d/b.log"}, // a dot in the folder is no extension
        {"/a/b.log", "log", "/a/b.log"},
        {"", "log", ""}, // cancelled
        {"/a/b", "", "/a/b"},
    };
    for (const auto& [path, ext, expected] : cases)
        EXPECT_EQ(withDefaultExtension(path, ext), expected) << path.toStdString();
}

TEST(QtMessageService, MapsButtonsAndAnswers) {
    EXPECT_EQ(standardButtons(Buttons::OkCancel), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(standardButtons(Buttons::YesNoCancel),
              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(defaultButton(Buttons::RetryCancel), QMessageBox::Retry);
    EXPECT_EQ(messageIcon(Icon::Exclamation), QMessageBox::Warning);
    EXPECT_EQ(messageIcon(Icon::None), QMessageBox::NoIcon);

    struct Case {
        QMessageBox::StandardButton clicked;
        Buttons buttons;
        Answer answer;
    };
    const std::vector<Case> cases{
        {QMessageBox::Ok, Buttons::OkCancel, Answer::Ok},
        {QMessageBox::Retry, Buttons::RetryCancel, Answer::Retry},
        {QMessageBox::No, Buttons::YesNo, Answer::No},
        // Closed without one of its buttons:
        {QMessageBox::NoButton, Buttons::OkCancel, Answer::Cancel},
        {QMessageBox::NoButton, Buttons::YesNo, Answer::No},
        {QMessageBox::NoButton, Buttons::Ok, Answer::Ok},
    };
    for (const Case& c : cases)
        EXPECT_EQ(answerFor(c.clicked, c.buttons), c.answer) << int(c.clicked);
}

TEST(QtMessageService, CarriageReturnsShowAsLineBreaks) {
    const std::vector<std::pair<QString, QString>> cases{
        {"greater than -20\rand smaller than 200", "greater than -20\nand smaller than 200"},
        {"one\r\ntwo", "one\ntwo"},
        {"one\n\rtwo", "one\n\ntwo"},
        {"one\r\rtwo\r", "one\n\ntwo\n"},
        {"  blanks  kept ", "  blanks  kept "},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(displayedText(text), shown) << text.toStdString();
}

// What the box showed when it was answered.
struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QWidget* parent = nullptr;
    int width = 0;
};

// Clicks `button` of the box that is about to open, recording what it showed.
// Should no box come up, a watchdog fails the test and closes whatever modal
// window is open, so that the test program ends instead of hanging.
class BoxClicker {
public:
    BoxClicker(QMessageBox::StandardButton button, BoxSeen& seen) {
        QTimer::singleShot(0, &guard_, [this, button, &seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return; // the watchdog reports it
            seen = {box->windowTitle(),  box->text(),
                    box->icon(),         box->standardButton(box->defaultButton()),
                    box->parentWidget(), box->width()};
            clicked_ = true;
            box->button(button)->click();
        });
        watchdog_.setSingleShot(true);
        QObject::connect(&watchdog_, &QTimer::timeout, &guard_, [] {
            ADD_FAILURE() << "no message box came up to be answered";
            for (int i = 0; i < 10 && QApplication::activeModalWidget(); ++i) {
                QWidget* modal = QApplication::activeModalWidget();
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->done(QDialog::Rejected);
                else
                    modal->close();
            }
        });
        watchdog_.start(10000);
    }
    ~BoxClicker() { EXPECT_TRUE(clicked_) << "the message box was not answered"; }

private:
    QObject guard_; // ends the pending timers with the clicker
    QTimer watchdog_;
    bool clicked_ = false;
};

TEST(QtMessageService, ShowsTheBoxAndReturnsTheClickedAnswer) {
    app();
    QtMessageService service;
    BoxSeen seen;
    {
        BoxClicker clicker(QMessageBox::No, seen);
        EXPECT_EQ(service.show({"Line one\r  line two", Buttons::YesNo, Icon::Question, ""}),
                  Answer::No);
    }
    EXPECT_EQ(seen.title, "Orvantix Kelmora 2010");
    EXPECT_EQ(seen.text, "Line one\n  line two");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);

    {
        BoxClicker clicker(QMessageBox::Ok, seen);
        EXPECT_EQ(service.show(
                      {"Wrong log file or file corrupted", Buttons::Ok, Icon::Critical, "error"}),
                  Answer::Ok);
    }
    EXPECT_EQ(seen.title, "error");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
}

// A box as narrow as its short text cut its title ("Excel E…ample"): the
// title bar sets it in bold beside the icon and three buttons.
TEST(QtMessageService, ABoxIsAsWideAsItsTitle) {
    app();
    QtMessageService service;
    for (const char* title : {"Excel Export Example", "", "Searching for datasheets", "error"}) {
        BoxSeen seen;
        {
            BoxClicker clicker(QMessageBox::Ok, seen);
            service.show({"Ready", Buttons::Ok, Icon::Information, title});
        }
        QFont bold = QApplication::font();
        bold.setBold(true);
        EXPECT_GE(seen.width, QFontMetrics(bold).horizontalAdvance(seen.title) + 100)
            << seen.title.toStdString();
    }
}

// Qt breaks a line longer than about half the screen by itself; the
// program's messages carry their own line breaks, and each line that fits on
// the screen stays whole.
TEST(QtMessageService, EveryLineOfAMessageStaysWhole) {
    app();
    const QString line = QStringLiteral(
        "please enter a value less than one and greater than zero for the copperfill factor.");
    for (const QString& text :
         {line, QStringLiteral("Short first line\r") + line + QStringLiteral("\r") + line}) {
        const Message message{text, Buttons::Ok, Icon::Critical, ""};
        const std::unique_ptr<QMessageBox> box = messageBox(message, nullptr);
        box->setWindowModality(Qt::NonModal);
        box->show();
        QApplication::processEvents();
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        for (const QString& shown : displayedText(text).split(QLatin1Char('\n')))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->contentsRect().width())
                << shown.toStdString();
        box->hide();
    }
}

// A box comes up over the window the user is in (a top-level window of a
// tool, say), so that it returns the activation to that window when it closes.
TEST(QtMessageService, BoxBelongsToTheActiveWindow) {
    app();
    QWidget frame;
    QWidget tool;
    QtMessageService service(&frame);
    BoxSeen seen;
    {
        BoxClicker clicker(QMessageBox::Ok, seen);
        service.show({"No window active", Buttons::Ok, Icon::None, ""});
    }
    EXPECT_EQ(seen.parent, &frame);
    QApplication::setActiveWindow(&tool);
    ASSERT_EQ(QApplication::activeWindow(), &tool);
    {
        BoxClicker clicker(QMessageBox::Ok, seen);
        service.show({"Over the tool", Buttons::Ok, Icon::None, ""});
    }
    EXPECT_EQ(seen.parent, &tool);
    QApplication::setActiveWindow(nullptr);
}

TEST(QtHourglass, NestsAndNeverPopsAForeignCursor) {
    app();
    {
        QtHourglass h;
        h.begin();
        h.begin();
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        h.end();
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        h.end();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        QApplication::setOverrideCursor(Qt::CrossCursor); // someone else's
        h.end();                                          // unmatched: ignored
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
        QApplication::restoreOverrideCursor();
        h.begin(); // left open: the destructor restores it
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(QtDocumentOpener, RefusesAMissingFile) {
    QTemporaryDir dir;
    QtDocumentOpener opener;
    EXPECT_FALSE(opener.open(dir.filePath("Help.pdf")));
    EXPECT_FALSE(opener.open(dir.path())); // a folder is no document
}

TEST(QtServices, InstallsEveryServiceAndRestoresThePrevious) {
    app();
    kelmora::test::ScopedRecordingServices recording;
    {
        QWidget window;
        QtServices qt(&window);
        const Services& s = services();
        EXPECT_EQ(s.messages, &qt.messages);
        EXPECT_EQ(s.programEnd, &qt.programEnd);
        EXPECT_EQ(s.hourglass, &qt.hourglass);
        EXPECT_EQ(s.fileDialogs, &qt.fileDialogs);
        EXPECT_EQ(s.documents, &qt.documents);
        EXPECT_EQ(s.clock, &qt.clock);
        EXPECT_EQ(s.printer, &qt.printer);
        qt.setParentWidget(nullptr);
    }
    EXPECT_EQ(services().messages, &recording.messages);
    EXPECT_EQ(services().printer, &recording.printer);
}

} // namespace
} // namespace qt_services_test
