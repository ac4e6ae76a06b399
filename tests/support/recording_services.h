#pragma once
// Recording doubles of the platform services: every message is recorded and
// answered from a script, file dialogs answer from a queue, the clock is fixed,
// "the program ends" throws ProgramEnded, print-outs are kept. Install with
// ScopedRecordingServices.

#include "common/platform/services.h"
#include "recording_printer.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace kelmora::test {

class RecordingMessages : public platform::MessageService {
public:
    platform::Answer show(const platform::Message& message) override;
    /// Answers given to the next questions, in order; when empty, a question
    /// gets Ok, Yes or Retry (the first button).
    std::deque<platform::Answer> script;
    std::vector<platform::Message> shown;
    /// Runs while a message is open (after it is recorded): what the user does
    /// meanwhile, as the event loop of a real message box would deliver it.
    std::function<void(const platform::Message&)> whileOpen;
    QStringList texts() const;
    void clear() { shown.clear(); }
};

class ThrowingProgramEnd : public platform::ProgramEnd {
public:
    [[noreturn]] void end(const QString& reason) override;
};

class CountingHourglass : public platform::HourglassService {
public:
    void begin() override { ++begun, ++depth; }
    void end() override { --depth; }
    int begun = 0;
    int depth = 0;
};

class ScriptedFileDialogs : public platform::FileDialogService {
public:
    QString openFileName(const platform::FileDialogRequest& request) override;
    QString saveFileName(const platform::FileDialogRequest& request) override;
    std::deque<QString> answers; ///< "" answers a cancel; an empty queue cancels
    std::vector<platform::FileDialogRequest> requests;
};

class RecordingDocuments : public platform::DocumentOpener {
public:
    bool open(const QString& path) override {
        opened << path;
        return succeed;
    }
    QStringList opened;
    bool succeed = true;
};

class FixedClock : public platform::Clock {
public:
    QDateTime now() const override { return time; }
    QDateTime time{QDate(2010, 3, 4), QTime(14, 5, 6)};
};

/// Installs the doubles for its lifetime and restores what was there before.
class ScopedRecordingServices {
public:
    ScopedRecordingServices();
    ~ScopedRecordingServices();
    RecordingMessages messages;
    ThrowingProgramEnd programEnd;
    CountingHourglass hourglass;
    ScriptedFileDialogs fileDialogs;
    RecordingDocuments documents;
    FixedClock clock;
    RecordingPrinter printer;

private:
    platform::Services saved_;
};

} // namespace kelmora::test
