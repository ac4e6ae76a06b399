// Guards the production platform services: the translation of dialog filters
// and default extensions, the message-box buttons, icons, caption and answers,
// the nesting of the hourglass, and installing and restoring the services.

#include "shell/platform/qt_services.h"

#include "recording_services.h"

#include "test_application.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace kelmora::platform;

namespace {

using kelmora::test::app;

TEST(QtFileDialogs, TranslatesFilterPairs) {
    const std::vector<std::pair<QString, QStringList>> cases{
        {"*.log|*.log|*.*|*.*", {"*.log (*.log)", "*.* (*.*)"}},
        {"*.log|*.log", {"*.log (*.log)"}},
        {"Workbook|*.xls;*.xlsx", {"Workbook (*.xls *.xlsx)"}},
        {"", {}},
        {"no pattern|", {}},
        {"odd", {}},
    };
    for (const auto& [filter, expected] : cases)
        EXPECT_EQ(qtNameFilters(filter), expected) << filter.toStdString();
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

// Answers the box that is about to open by clicking `button`, recording what it showed.
struct BoxSeen {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

void clickWhenShown(QMessageBox::StandardButton button, BoxSeen& seen) {
    QTimer::singleShot(0, [button, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text(), box->icon(),
                box->standardButton(box->defaultButton())};
        box->button(button)->click();
    });
}

TEST(QtMessageService, ShowsTheBoxAndReturnsTheClickedAnswer) {
    app();
    QtMessageService service;
    BoxSeen seen;
    clickWhenShown(QMessageBox::No, seen);
    const Answer a = service.show({"Line one\n  line two", Buttons::YesNo, Icon::Question, ""});
    EXPECT_EQ(a, Answer::No);
    EXPECT_EQ(seen.title, "Orvantix Kelmora 2010");
    EXPECT_EQ(seen.text, "Line one\n  line two");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.defaultButton, QMessageBox::Yes);

    clickWhenShown(QMessageBox::Ok, seen);
    EXPECT_EQ(
        service.show({"Wrong log file or file corrupted", Buttons::Ok, Icon::Critical, "error"}),
        Answer::Ok);
    EXPECT_EQ(seen.title, "error");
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
