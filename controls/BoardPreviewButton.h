#pragma once
// The options dialog's preview of its working board: every repaint lays the board out for the
// button's rectangle and paints it with the board's own painter, so whatever the dialog has
// written into the working board shows as soon as it asks for a repaint.

#include <QPushButton>

class CBoard;
class QPainter;

class CBoardPreviewButton : public QPushButton {
  Q_OBJECT

 public:
  explicit CBoardPreviewButton(QWidget* parent = nullptr);
  ~CBoardPreviewButton() override;

  // The working board; not owned. Without one the button paints nothing.
  void SetBoard(CBoard* pBoard) { m_pBoard = pBoard; }
  CBoard* GetBoard() const { return m_pBoard; }

  // The board's background over rect.
  void OnEraseBkgnd(QPainter& dc, const QRect& rect);
  // Lays the board out for rect's size, as one board, and paints it.
  void DrawItem(QPainter& dc, const QRect& rect);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CBoard* m_pBoard = nullptr;
};
