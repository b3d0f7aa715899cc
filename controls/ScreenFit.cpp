/*
 * Keeps a window inside the usable part of a screen. PlaceWindow centres the window's rectangle on
 * its parent's top-level window or the primary screen, NearestAvailableArea picks the screen for
 * that spot, and FitRect shrinks and shifts the rectangle into it. Nothing is stored between
 * calls.
 */
#include "controls/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace ScreenFit {

namespace {

// Zero for a point inside the area; otherwise only the axes on which it lies outside add to the
// sum.
long long DistanceSquared(const QRect& area, const QPoint& point) {
  const long long dx = point.x() < area.left() ? area.left() - point.x() : std::max(0, point.x() - area.right());
  const long long dy = point.y() < area.top() ? area.top() - point.y() : std::max(0, point.y() - area.bottom());
  return dx * dx + dy * dy;
}

}  // namespace

QRect NearestAvailableArea(const QRect& rect) {
  QRect best;
  // Below any real overlap, so the first screen is taken even when the rectangle touches none.
  long long bestOverlap = -1;
  long long bestDistance = std::numeric_limits<long long>::max();
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect area = screen->availableGeometry();
    const QRect common = area.intersected(rect);
    const long long overlap = common.isEmpty() ? 0 : static_cast<long long>(common.width()) * common.height();
    const long long distance = DistanceSquared(area, rect.center());
    // Equal overlaps, such as 0 on every screen, are settled by the distance from the rectangle's
    // centre.
    if (overlap > bestOverlap || (overlap == bestOverlap && distance < bestDistance)) {
      best = area;
      bestOverlap = overlap;
      bestDistance = distance;
    }
  }
  // Still empty when there is no screen; FitRect then returns its rectangle unchanged.
  return best;
}

QMargins FrameMargins(const QWidget* window) {
  if (!window || !window->isVisible()) return kFrameAllowance;
  const QRect frame = window->frameGeometry(), client = window->geometry();
  // Equal rectangles show no frame to measure, so the fixed allowance stands in.
  if (frame == client) return kFrameAllowance;
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
}

QRect FitRect(const QRect& rect, const QRect& area, const QMargins& frame) {
  if (area.isEmpty()) return rect;
  const QRect inner = area.marginsRemoved(frame);
  // Shrinking comes first: a rectangle wider than inner would give std::clamp an upper bound below
  // its lower one.
  QRect fitted(rect.topLeft(), rect.size().boundedTo(inner.size()));
  // QRect's right() is left + width - 1, hence the + 1: with inner from 0 to 999 and a width of
  // 400, left may reach 600.
  fitted.moveLeft(std::clamp(fitted.left(), inner.left(), inner.right() - fitted.width() + 1));
  fitted.moveTop(std::clamp(fitted.top(), inner.top(), inner.bottom() - fitted.height() + 1));
  return fitted;
}

void PlaceWindow(QWidget* window, const QWidget* parent) {
  if (!window) return;
  QRect frame(QPoint(0, 0), window->size());
  const QWidget* anchor = parent ? parent->window() : nullptr;
  // A hidden parent is passed over in favour of the primary screen.
  if (anchor && anchor->isVisible()) {
    frame.moveCenter(anchor->geometry().center());
  } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    frame.moveCenter(screen->availableGeometry().center());
  }
  const QRect fitted = FitRect(frame, NearestAvailableArea(frame));
  if (fitted.size() != window->size()) window->resize(fitted.size());
  window->move(fitted.topLeft());
}

}  // namespace ScreenFit
