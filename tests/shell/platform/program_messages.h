#pragma once
// The program's messages as its boxes show them, the limits and names in them
// filled in with values a user meets, long ones among them.

#include "common/platform/services.h"

#include <vector>

namespace kelmora::test {

/// Every message the program shows, with its buttons, icon and title.
std::vector<platform::Message> programMessages();

/// The input checks and refusals of the tools, appended to `all`: the
/// wizards' and the other tools'.
void addWizardChecks(std::vector<platform::Message>& all);
void addToolChecks(std::vector<platform::Message>& all);

/// A long path, as a file chosen deep in a folder tree gives it.
QString longPath();

} // namespace kelmora::test
