#pragma once
// Clean-up after a window test or a window fuzz input: the windows a tool
// opened on its own (result sheets, graphs) deleted, so that the next case
// starts without them.

class QWidget;

namespace kelmora::test {

/// Deletes every top-level window without a parent but `keep`. Top-level
/// widgets with a parent (a combo box's popup, a tool tip) go with their
/// parent, so they are never deleted on their own: a popup listed after its
/// window would be freed twice.
void DeleteTopLevelWindows(const QWidget* keep = nullptr);

} // namespace kelmora::test
