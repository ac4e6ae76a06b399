#pragma once
// A dry run of a calculation runs the same code as the real one, with its
// messages held back: the check of an entry file, or of a value stored
// without a calculation, must say nothing and change nothing.

#include "common/platform/services.h"

namespace kelmora::inductance_factor {

/// While it lives, no message box shows (each is answered with OK).
class HeldBackMessages {
public:
    HeldBackMessages() : saved_(platform::services().messages) {
        platform::services().messages = &quiet_;
    }
    ~HeldBackMessages() { platform::services().messages = saved_; }
    HeldBackMessages(const HeldBackMessages&) = delete;
    HeldBackMessages& operator=(const HeldBackMessages&) = delete;

private:
    struct Quiet : platform::MessageService {
        platform::Answer show(const platform::Message&) override { return platform::Answer::Ok; }
    };
    Quiet quiet_;
    platform::MessageService* saved_;
};

} // namespace kelmora::inductance_factor
