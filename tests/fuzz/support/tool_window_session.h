#pragma once
// One fuzzed session of a tool window that opens, saves and prints entry
// files: a new window, loaded and shown, driven by the actions of the data
// (see driveToolWindow), with the tool's own check after every action; then
// every top-level window the session left behind is deleted.
#include "open_entry_file.h"
#include "recording_services.h"
#include "support/window_driver.h"
#include "top_level_windows.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace kelmora::fuzz {

template <class Window>
int runToolWindowSession(test::ScopedRecordingServices& services, const std::uint8_t* data,
                         std::size_t size, int recordLength,
                         const std::function<void(Window&)>& check = {}) {
    services.messages.clear();
    services.printer.clear();
    {
        Window w;
        w.load();
        showActive(w);
        ToolDrive tool;
        tool.recordLength = recordLength;
        tool.open = [&](const QString& path) { kelmora::test::openEntryFile(w, path); };
        tool.save = [&](const QString& path) { w.save(path); };
        tool.print = [&] { w.print(); };
        if (check)
            tool.check = [&] { check(w); };
        ActionReader in(data, size);
        driveToolWindow(w, in, tool);
    }
    test::DeleteTopLevelWindows();
    return 0;
}

} // namespace kelmora::fuzz
