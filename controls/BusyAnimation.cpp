#include "controls/BusyAnimation.h"

#include <QPainter>
#include <algorithm>

namespace {

// The order in which the cells fill: round the edge, the centre last, so the eye follows a turn.
constexpr int kFillOrder[9] = {0, 1, 2, 5, 8, 7, 6, 3, 4};

}  // namespace

CBusyAnimation::CBusyAnimation(QWidget* parent) : CFrameAnimation(kFrameMs, kSide, parent) { hide(); }

CBusyAnimation::~CBusyAnimation() = default;

int CBusyAnimation::FilledCells(int frame) { return std::clamp(frame, 0, 9); }

void CBusyAnimation::Start() {
  StartFrames();
  show();
}

void CBusyAnimation::Stop() {
  StopFrames();
  m_nFrame = 0;
  hide();
}

void CBusyAnimation::Advance() {
  m_nFrame = (m_nFrame + 1) % kFrameCount;
  update();
}

void CBusyAnimation::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const int side = std::min(width(), height());
  const int cell = std::max(1, (side - 2) / 3);
  const int extent = cell * 3;
  const QPoint origin((width() - extent) / 2, (height() - extent) / 2);
  const QColor ink = palette().color(QPalette::WindowText);
  QColor fill = palette().color(QPalette::Highlight);
  const int filled = FilledCells(m_nFrame);
  for (int k = 0; k < filled; ++k) {
    const int index = kFillOrder[k];
    const QRect cellRect(origin.x() + (index % 3) * cell, origin.y() + (index / 3) * cell, cell, cell);
    // The newest cell is the brightest; the ones before it fade a little.
    fill.setAlpha(k + 1 == filled ? 255 : 150);
    painter.fillRect(cellRect.adjusted(1, 1, -1, -1), fill);
  }
  painter.setPen(QPen(ink, 1));
  for (int i = 0; i <= 3; ++i) {
    painter.drawLine(origin.x() + i * cell, origin.y(), origin.x() + i * cell, origin.y() + extent);
    painter.drawLine(origin.x(), origin.y() + i * cell, origin.x() + extent, origin.y() + i * cell);
  }
}
