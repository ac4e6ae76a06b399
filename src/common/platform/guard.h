#pragma once
// The window boundary: every event handler, file Open and Print runs its work
// through guarded(), so that a numeric error (overflow, an invalid argument, a
// non-finite result) or a failed entry file never escapes into the event loop.
// The handler computes into a copy of its state and commits it only when the
// work returned, so a refused action leaves the window as it was.

#include "common/platform/services.h"

#include <exception>
#include <utility>

namespace kelmora::platform {

/// The program's one message for a calculation that cannot be carried out
/// (a division by zero, an overflow, a value that is not a finite number).
inline const QString kCalculationError = QStringLiteral("Calculation error");
inline const QString kCalculationErrorTitle = QStringLiteral("Error");

/// Runs `work`. When it throws a std::exception, shows `message` (critical
/// icon, OK, the given or the program title) and returns false. ProgramEnded
/// (the test double's "the program ends") is not a std::exception and passes.
template <class Work>
bool guarded(Work&& work, const QString& message, const QString& title = {}) {
    try {
        std::forward<Work>(work)();
        return true;
    } catch (const std::exception&) {
        showCritical(message, title);
        return false;
    }
}

/// guarded() with the program's "Calculation error" message.
template <class Work> bool guardedCalculation(Work&& work) {
    return guarded(std::forward<Work>(work), kCalculationError, kCalculationErrorTitle);
}

} // namespace kelmora::platform
