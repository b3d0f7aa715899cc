#pragma once
// The body of the dialogs that show one group box with a list or a text in it: the group takes
// every gain in size, and the button row below keeps its height at the bottom edge.

#include <QWidget>
#include <initializer_list>

namespace ui {

// `group` above one row: `leading` (may be null) on the left, `buttons` on the right. The widgets
// are made by the caller, in the tab order it wants. A groupStretch of 0 keeps the group at its own
// height in a window that grows.
void LayOutGroupAboveButtons(QWidget* body, QWidget* group, QWidget* leading, std::initializer_list<QWidget*> buttons,
                             int groupStretch = 1);

}  // namespace ui
