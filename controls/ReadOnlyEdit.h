#pragma once
// The edits in which a dialog shows figures and names it computed: read-only, and passed by the
// keyboard, so that a dialog opens with the focus on a control the user can work.

#include <QLineEdit>

namespace ui {

// controlId 0 leaves the edit without a template id.
inline QLineEdit* MakeReadOnlyEdit(QWidget* parent, int controlId = 0) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  if (controlId != 0) edit->setProperty("controlId", controlId);
  return edit;
}

}  // namespace ui
