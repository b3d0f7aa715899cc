/*
 * Paints the board in place of the usual push-button look: paintEvent never calls the base class,
 * but fills the background first and then draws the laid-out board over it.
 */
#include "controls/BoardPreviewButton.h"

#include <QPainter>

#include "app/logic/BoardLayout.h"
#include "controls/HintPainter.h"

CBoardPreviewButton::CBoardPreviewButton(QWidget* parent) : QPushButton(parent) {}

CBoardPreviewButton::~CBoardPreviewButton() = default;

void CBoardPreviewButton::OnEraseBkgnd(QPainter& dc, const QRect& rect) {
  if (!m_pBoard) return;
  CHintPainter(*m_pBoard).PaintBackground(dc, rect);
}

void CBoardPreviewButton::DrawItem(QPainter& dc, const QRect& rect) {
  if (!m_pBoard) return;
  dc.save();
  // Layout receives only a width and a height, so the origin moves to rect's corner first; the
  // clip is then given in the moved coordinates.
  dc.translate(rect.topLeft());
  dc.setClipRect(QRect(QPoint(0, 0), rect.size()));
  CBoardLayout::Layout(*m_pBoard, rect.width(), rect.height(), CBoardLayout::kSingleBoard);
  CHintPainter(*m_pBoard).Paint(dc);
  dc.restore();
}

void CBoardPreviewButton::paintEvent(QPaintEvent* /*event*/) {
  QPainter dc(this);
  OnEraseBkgnd(dc, rect());
  DrawItem(dc, rect());
}
