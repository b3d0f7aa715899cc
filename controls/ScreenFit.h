#pragma once
// Where a window may open: on a screen, with its title bar reachable, never larger than the
// screen. Dialogs open centred on their parent; a stored placement that lies off every screen is
// brought onto the nearest one.

#include <QMargins>
#include <QRect>

class QWidget;

namespace ScreenFit {

// What the window manager adds around a window (title bar and borders) before it is on screen.
constexpr QMargins kFrameAllowance(8, 32, 8, 8);

// The frame that the window manager has put around a shown window; the allowance while it has
// none yet (and on platforms without frames).
QMargins FrameMargins(const QWidget* window);
// The available area of the screen that holds most of rect, or of the nearest one.
QRect NearestAvailableArea(const QRect& rect);
// rect (a window without its frame) shrunk and moved so that it lies, with the frame, in the area.
QRect FitRect(const QRect& rect, const QRect& area, const QMargins& frame = kFrameAllowance);
// Centres the window on its parent (on the parent's screen, or the primary screen without a
// parent) and keeps it on that screen, no larger than it.
void PlaceWindow(QWidget* window, const QWidget* parent);

}  // namespace ScreenFit
