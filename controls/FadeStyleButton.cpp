/*
 * Paints in layers: the shaded button, then the frame if selected, then the gradient, built afresh
 * from the current fields on each paint.
 */
#include "controls/FadeStyleButton.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "controls/GradientFill.h"

namespace {

constexpr int kFrameInset = 2;

}  // namespace

CFadeStyleButton::CFadeStyleButton(QWidget* parent) : CShadeButton(parent) {}

CFadeStyleButton::~CFadeStyleButton() = default;

void CFadeStyleButton::SetSelected(bool selected) {
  m_bSelected = selected;
  update();
}

void CFadeStyleButton::SetStartColour(COLORREF colour) {
  m_crStartColour = colour;
  update();
}

void CFadeStyleButton::SetEndColour(COLORREF colour) {
  m_crEndColour = colour;
  update();
}

QRect CFadeStyleButton::PreviewRect(const QSize& size) {
  // The side is 80 per cent of the shorter edge: a 100 by 40 button gets a 32 pixel square at (34,
  // 4).
  const int side = (8 * std::min(size.width(), size.height())) / 10;
  return {(size.width() - side) / 2, (size.height() - side) / 2, side, side};
}

void CFadeStyleButton::paintEvent(QPaintEvent* event) {
  CShadeButton::paintEvent(event);
  QPainter painter(this);
  if (m_bSelected) {
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // A one pixel pen draws one pixel past the rectangle's width and height, hence the extra 1 on
    // the far sides.
    painter.drawRect(rect().adjusted(kFrameInset, kFrameInset, -kFrameInset - 1, -kFrameInset - 1));
  }
  CGradientFill().Fill(painter, PreviewRect(size()), m_nFadeType, m_crStartColour, m_crEndColour);
}
