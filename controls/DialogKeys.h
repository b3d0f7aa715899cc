#pragma once
// Pages and panes that sit inside a dialog or the main window keep Enter and Escape to themselves:
// passed on, they would confirm or cancel the window around them.

#include <QKeyEvent>

namespace ui {

// True (and the event accepted) for Enter, Return and Escape.
inline bool KeepDialogKeys(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->accept();
      return true;
    default:
      return false;
  }
}

}  // namespace ui
