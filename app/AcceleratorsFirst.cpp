/*
 * Filters the shortcut override events of the whole application and refuses them for the chosen
 * Ctrl keys in one window, so that a focused field cannot claim those keys.
 */
#include "app/AcceleratorsFirst.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

CAcceleratorsFirst::CAcceleratorsFirst(QWidget* window, std::set<int> keys)
    : QObject(window), m_pWindow(window), m_keys(std::move(keys)) {
  qApp->installEventFilter(this);
}

bool CAcceleratorsFirst::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  if (widget == m_pWindow || widget->window() != m_pWindow) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // The keypad flag is dropped, so Ctrl+1 matches from either block of keys; Ctrl+Shift+1 does not
  // match.
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  if (modifiers != Qt::ControlModifier || m_keys.count(key->key()) == 0) return false;
  // Left unaccepted, the override lets the shortcut map fire the menu's action.
  event->ignore();
  // Ends delivery here, before the field can accept the event.
  return true;
}
