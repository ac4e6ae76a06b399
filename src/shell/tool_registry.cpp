/*
 * Keeps one factory per slot in a registry shared by the whole process, filled by ToolRegistration
 * objects during static initialisation. create() calls a slot's factory, or builds a placeholder
 * titled with the slot's caption when no factory was set. Registering the same slot twice keeps
 * the last factory.
 */
#include "shell/tool_registry.h"

#include "shell/tool_captions.h"

namespace kelmora::shell {

ToolRegistry& ToolRegistry::instance() {
    // A function-local static, so the registry exists before the first file-scope ToolRegistration
    // uses it, whatever order the translation units initialise in.
    static ToolRegistry registry;
    return registry;
}

void ToolRegistry::setFactory(ToolSlot slot, ToolFactory factory) {
    // There is no bounds check here, so slot must be one of the nine ToolSlot values.
    factories_[static_cast<int>(slot)] = std::move(factory);
}

bool ToolRegistry::isRegistered(ToolSlot slot) const {
    return static_cast<bool>(factories_[static_cast<int>(slot)]);
}

std::unique_ptr<ToolWindow> ToolRegistry::create(ToolSlot slot) const {
    if (const auto& factory = factories_[static_cast<int>(slot)])
        return factory();
    // UserDefinedCores is 8, which is outside toolCaption's range of 0..7, so it gets its own
    // title; for the other slots the slot number is the tool index.
    const QString caption = slot == ToolSlot::UserDefinedCores
                                ? QStringLiteral("User defined cores")
                                : toolCaption(static_cast<int>(slot));
    return std::make_unique<PlaceholderToolWindow>(caption);
}

void ToolRegistry::clear() {
    for (auto& factory : factories_)
        factory = nullptr;
}

// A plain cast: 0..7 give Tool0..Tool7, and 8 gives UserDefinedCores.
ToolSlot toolSlot(int index) {
    return static_cast<ToolSlot>(index);
}

ToolRegistration::ToolRegistration(int toolIndex, ToolFactory factory)
    : ToolRegistration(toolSlot(toolIndex), std::move(factory)) {}

ToolRegistration::ToolRegistration(ToolSlot slot, ToolFactory factory) {
    ToolRegistry::instance().setFactory(slot, std::move(factory));
}

} // namespace kelmora::shell
