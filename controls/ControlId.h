#pragma once
// A dialog's controls keep the id they have in its template as the "controlId" property, so that
// tests and the dialog itself can find a control by the number the template gives it.

#include <QWidget>

namespace ui {

template <typename T>
T* Make(QWidget* parent, int controlId) {
  auto* widget = new T(parent);
  widget->setProperty("controlId", controlId);
  return widget;
}

}  // namespace ui
