#pragma once
// The main window's accelerators come before the keys of its edit fields. Qt lets a focused line
// edit claim Ctrl+A (select all) and, on X11, Ctrl+D, Ctrl+E, Ctrl+H, Ctrl+K and Ctrl+U (editing
// keys): with the focus in the board's name, Ctrl+U erased the name instead of checking for an
// update, and Ctrl+A or Ctrl+D did nothing the menu promises. Cut, copy and paste are no
// accelerators and stay with the field.

#include <QObject>
#include <set>

class QWidget;

class CAcceleratorsFirst : public QObject {
 public:
  // window: the main window, whose own widgets give way; keys: the accelerator letters and digits
  // (used with Ctrl). Installed on the application, removed when it is deleted with window.
  CAcceleratorsFirst(QWidget* window, std::set<int> keys);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* m_pWindow;
  std::set<int> m_keys;
};
