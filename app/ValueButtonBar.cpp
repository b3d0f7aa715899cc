#include "app/ValueButtonBar.h"

#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

CValueButtonBar::CValueButtonBar(QWidget* parent) : QWidget(parent) {
  // The height follows the width (one or two rows). A fixed vertical policy would cap the bar at
  // the one-row height of its size hint and cut the second row off.
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

void CValueButtonBar::AddButton(QPushButton* button) {
  button->setParent(this);
  button->setMinimumSize(kMinButtonWidth, kButtonHeight);
  m_buttons.push_back(button);
  SetShownCount(static_cast<int>(m_buttons.size()));
}

void CValueButtonBar::SetShownCount(int count) {
  count = std::clamp(count, 0, static_cast<int>(m_buttons.size()));
  for (int i = 0; i < static_cast<int>(m_buttons.size()); ++i) m_buttons[i]->setVisible(i < count);
  if (count == m_nShown) return;
  m_nShown = count;
  updateGeometry();
  Arrange();
}

int CValueButtonBar::RowWidth(int buttons, int buttonWidth) {
  return buttons <= 0 ? 0 : buttons * buttonWidth + (buttons - 1) * kSpacing;
}

int CValueButtonBar::RowsForWidth(int width) const {
  return m_nShown > 0 && width < RowWidth(m_nShown, kMinButtonWidth) ? 2 : 1;
}

QSize CValueButtonBar::sizeHint() const { return {RowWidth(m_nShown, kButtonWidth), kButtonHeight}; }

QSize CValueButtonBar::minimumSizeHint() const {
  const int perRow = (m_nShown + 1) / 2;
  return {RowWidth(perRow, kMinButtonWidth), kButtonHeight};
}

int CValueButtonBar::heightForWidth(int width) const {
  const int rows = RowsForWidth(width);
  return rows * kButtonHeight + (rows - 1) * kSpacing;
}

void CValueButtonBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A change between one and two rows changes the height the column must give the bar.
  if (RowsForWidth(event->size().width()) != RowsForWidth(event->oldSize().width())) updateGeometry();
  Arrange();
}

void CValueButtonBar::Arrange() {
  if (m_nShown == 0) return;
  const int rows = RowsForWidth(width());
  const int perRow = (m_nShown + rows - 1) / rows;
  // The buttons keep their usual width where it fits and shrink evenly where it does not.
  const int fitting = perRow > 0 ? (width() - (perRow - 1) * kSpacing) / perRow : kButtonWidth;
  const int buttonWidth = std::clamp(fitting, kMinButtonWidth, kButtonWidth);
  for (int i = 0; i < m_nShown; ++i) {
    const int row = i / perRow, column = i % perRow;
    m_buttons[i]->setGeometry(column * (buttonWidth + kSpacing), row * (kButtonHeight + kSpacing), buttonWidth,
                              kButtonHeight);
  }
}
