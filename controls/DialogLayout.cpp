/*
 * Stacks a group over a button row and installs the result as body's layout.
 */
#include "controls/DialogLayout.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ui {

void LayOutGroupAboveButtons(QWidget* body, QWidget* group, QWidget* leading, std::initializer_list<QWidget*> buttons,
                             int groupStretch) {
  auto* bottom = new QHBoxLayout;
  if (leading) bottom->addWidget(leading);
  // The stretch takes the spare width, so the buttons sit at the right even without leading.
  bottom->addStretch(1);
  for (QWidget* button : buttons) bottom->addWidget(button);
  auto* layout = new QVBoxLayout(body);
  layout->addWidget(group, groupStretch);
  layout->addLayout(bottom);
}

}  // namespace ui
