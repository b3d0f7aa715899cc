#pragma once
// The row of value buttons above the board. It lays its shown buttons out in one row when the
// board column is wide enough and in two rows when it is not, so that sixteen buttons never set
// the width of the board column and squeeze the panes beside it.

#include <QWidget>
#include <vector>

class QPushButton;

class CValueButtonBar : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kButtonWidth = 28;
  static constexpr int kMinButtonWidth = 22;
  static constexpr int kButtonHeight = 24;
  static constexpr int kSpacing = 4;

  explicit CValueButtonBar(QWidget* parent = nullptr);

  // The bar takes the button over as its child, in order.
  void AddButton(QPushButton* button);
  // Shows the first count buttons and hides the others.
  void SetShownCount(int count);
  int GetShownCount() const { return m_nShown; }
  // How many rows the shown buttons take at a width.
  int RowsForWidth(int width) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Arrange();
  static int RowWidth(int buttons, int buttonWidth);

  std::vector<QPushButton*> m_buttons;
  int m_nShown = 0;
};
