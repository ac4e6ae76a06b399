#pragma once
// Which window class stands behind each tool. A tool's library registers its
// factory once; until then the shell shows a PlaceholderToolWindow.
//
// A tool library registers itself with a file-scope object:
//
//     namespace {
//     const kelmora::shell::ToolRegistration registration(
//         4, [] { return std::make_unique<ChokeDesignWindow>(); });
//     }
//
// and its CMakeLists calls kelmora_register_tool(<library>), which links the
// library whole into the program so that this object is kept.

#include "shell/tool_window.h"

#include <functional>
#include <memory>

namespace kelmora::shell {

using ToolFactory = std::function<std::unique_ptr<ToolWindow>()>;

/// The slots a factory fills: the eight tools and the second window of tool 0.
enum class ToolSlot { Tool0, Tool1, Tool2, Tool3, Tool4, Tool5, Tool6, Tool7, UserDefinedCores };

inline constexpr int kSlotCount = 9;

class ToolRegistry {
public:
    static ToolRegistry& instance();

    void setFactory(ToolSlot slot, ToolFactory factory);
    /// Creates the window of a slot: the registered one or a placeholder.
    std::unique_ptr<ToolWindow> create(ToolSlot slot) const;
    bool isRegistered(ToolSlot slot) const;
    /// Forgets every registration (tests).
    void clear();

private:
    ToolFactory factories_[kSlotCount];
};

/// Slot of tool index 0..7.
ToolSlot toolSlot(int index);

/// Registers a factory at static-initialisation time (see the header comment).
struct ToolRegistration {
    ToolRegistration(int toolIndex, ToolFactory factory);
    ToolRegistration(ToolSlot slot, ToolFactory factory);
};

} // namespace kelmora::shell
