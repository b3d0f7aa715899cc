#pragma once
// Windows wide enough for the window manager to show their title whole. A box sizes itself to its
// text, and a short text leaves the title bar too narrow: the manager then cuts the title in the
// middle ("Tavrun... ku 2.6b").

#include <QString>

class QDialog;
class QWidget;

namespace ui {

// The width a title bar needs for title: the title in a bold face of the window's font, beside the
// window-menu icon and the three buttons that title bars carry (each about a line of text square),
// with the bar's padding at both ends.
int TitleBarWidth(const QWidget& window, const QString& title);
// Widens the dialog (a message box too, which fixes its own size) to hold its window title.
void HoldTitle(QDialog& dialog);

}  // namespace ui
