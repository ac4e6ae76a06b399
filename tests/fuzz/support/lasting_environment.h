#pragma once
// The environment a window target keeps from one input to the next (its
// recording services, its catalogue in a temporary folder, a tool's
// fixture), made at the first input and ended when the process ends:
// libFuzzer ends through exit() after -runs or -max_total_time, the seed
// driver by returning from main(), and both run the destructors of function
// statics. One never destroyed would leave its temporary folder behind at
// every run.
//
// It ends while the Qt application still exists: startApplication makes the
// application before the first input and never destroys it. The shared
// catalogue is uninstalled first, which closes the connection that most
// environments keep only there, before the environment removes the folder
// the connection's file is in.
#include "catalogue/catalogue.h"

namespace kelmora::fuzz {

/// The one `Environment` of the process, made at the first call (never null).
template <class Environment> Environment* lastingEnvironment() {
    struct Lasting {
        Environment environment;
        ~Lasting() { catalogue::installShared(nullptr); }
    };
    static Lasting lasting;
    return &lasting.environment;
}

} // namespace kelmora::fuzz
