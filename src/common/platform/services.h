#pragma once
// The platform layer: every message box, question, file dialog, hourglass,
// print-out, opening of a document and "the program ends" goes through these
// interfaces. The program installs the Qt implementations at start-up; tests
// install recording doubles (tests/support) so that nothing blocks on a dialog.

#include <QDateTime>
#include <QString>

namespace kelmora::platform {

/// The program's title: shown as the caption of a message box whose title is empty.
inline const QString kProgramTitle = QStringLiteral("Orvantix Kelmora 2010");

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No, Retry };

struct Message {
    QString text;
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    QString title; ///< empty: the program title shows

    /// The caption the user sees.
    QString shownTitle() const { return title.isEmpty() ? kProgramTitle : title; }
    bool operator==(const Message&) const = default;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual Answer show(const Message& message) = 0;
};

/// Thrown by the test double of ProgramEnd; production code never catches it.
struct ProgramEnded {
    QString reason;
};

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    /// Ends the program at once (after whatever message the caller showed).
    [[noreturn]] virtual void end(const QString& reason) = 0;
};

class HourglassService {
public:
    virtual ~HourglassService() = default;
    virtual void begin() = 0;
    virtual void end() = 0;
};

/// A common file dialog request. The filter is written as pairs of
/// description and pattern separated by "|" ("*.log|*.log|*.*|*.*").
struct FileDialogRequest {
    QString initialDir;
    QString fileName;
    QString title;
    QString defaultExtension;
    QString filter;
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    /// Full path of the chosen file, or "" when the user cancelled.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    virtual QString saveFileName(const FileDialogRequest& request) = 0;
};

/// Opens a document (a PDF) in the desktop's viewer; never through a shell.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual bool open(const QString& path) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class PrintService; // report/print_service.h

struct Services {
    MessageService* messages = nullptr;
    ProgramEnd* programEnd = nullptr;
    HourglassService* hourglass = nullptr;
    FileDialogService* fileDialogs = nullptr;
    DocumentOpener* documents = nullptr;
    Clock* clock = nullptr;
    PrintService* printer = nullptr;
};

/// The services in force. Pointers are owned by whoever installed them.
Services& services();

// Short forms used throughout the program.
Answer showMessage(const QString& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                   const QString& title = {});
/// The common case: the critical icon, OK, an empty or named title.
void showCritical(const QString& text, const QString& title = {});
[[noreturn]] void endProgram(const QString& reason);

/// Shows the hourglass for its lifetime.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

} // namespace kelmora::platform
