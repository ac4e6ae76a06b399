/*
 * Each double records what it is asked and answers from its queue; ScopedRecordingServices copies
 * the global services table, points it at its own members, and writes the copy back when
 * destroyed.
 */
#include "recording_services.h"

namespace kelmora::test {

using platform::Answer;
using platform::Buttons;

platform::Answer RecordingMessages::show(const platform::Message& message) {
    shown.push_back(message);
    // Runs after recording and before the answer is chosen, so it can still push onto script and
    // decide this answer.
    if (whileOpen)
        whileOpen(message);
    if (!script.empty()) {
        Answer a = script.front();
        script.pop_front();
        return a;
    }
    // With no script: Yes for a yes/no question, Retry for retry/cancel, Ok for any other button
    // set.
    switch (message.buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return Answer::Yes;
    case Buttons::RetryCancel:
        return Answer::Retry;
    default:
        return Answer::Ok;
    }
}

QStringList RecordingMessages::texts() const {
    QStringList out;
    for (const auto& m : shown)
        out << m.text;
    return out;
}

void ThrowingProgramEnd::end(const QString& reason) { throw platform::ProgramEnded{reason}; }

// An empty queue gives an empty name, read as a cancel.
static QString nextAnswer(std::deque<QString>& answers) {
    if (answers.empty())
        return {};
    QString a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedFileDialogs::openFileName(const platform::FileDialogRequest& request) {
    requests.push_back(request);
    return nextAnswer(answers);
}

QString ScriptedFileDialogs::saveFileName(const platform::FileDialogRequest& request) {
    requests.push_back(request);
    return nextAnswer(answers);
}

// The whole table is saved before any entry is replaced.
ScopedRecordingServices::ScopedRecordingServices() : saved_(platform::services()) {
    auto& s = platform::services();
    s.messages = &messages;
    s.programEnd = &programEnd;
    s.hourglass = &hourglass;
    s.fileDialogs = &fileDialogs;
    s.documents = &documents;
    s.clock = &clock;
    s.printer = &printer;
}

ScopedRecordingServices::~ScopedRecordingServices() { platform::services() = saved_; }

} // namespace kelmora::test
