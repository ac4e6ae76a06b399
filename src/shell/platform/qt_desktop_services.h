#pragma once
// The smaller production services: the end of the program, the hourglass
// pointer, opening a document in the desktop's viewer, and the system clock.

#include "common/platform/services.h"

namespace kelmora::platform {

/// Ends the program at once: the event loop is told to quit and the process
/// exits, with status 0 when `reason` is empty and 1 otherwise (an end forced
/// by a fault, such as a missing catalogue row).
class QtProgramEnd : public ProgramEnd {
public:
    [[noreturn]] void end(const QString& reason) override;
};

/// The wait cursor over the whole application; nested begin/end pairs keep
/// it until the outermost end. Restores whatever is left on destruction.
class QtHourglass : public HourglassService {
public:
    ~QtHourglass() override;
    void begin() override;
    void end() override;
    int depth() const { return depth_; }

private:
    int depth_ = 0;
};

/// Opens a file with the desktop's handler (never through a shell); false
/// when the file does not exist or no handler took it.
class QtDocumentOpener : public DocumentOpener {
public:
    bool open(const QString& path) override;
};

class SystemClock : public Clock {
public:
    QDateTime now() const override;
};

} // namespace kelmora::platform
