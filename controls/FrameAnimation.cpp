#include "controls/FrameAnimation.h"

#include <QTimerEvent>

CFrameAnimation::CFrameAnimation(int frameMs, int side, QWidget* parent)
    : QWidget(parent), m_nFrameMs(frameMs), m_nSide(side) {
  // A layout row as low as a line of text must not squeeze the picture to a few pixels.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

CFrameAnimation::~CFrameAnimation() = default;

void CFrameAnimation::StartFrames() {
  m_nFrame = 0;
  if (m_nTimerId == 0) m_nTimerId = startTimer(m_nFrameMs);
  update();
}

void CFrameAnimation::StopFrames() {
  if (m_nTimerId != 0) killTimer(m_nTimerId);
  m_nTimerId = 0;
}

void CFrameAnimation::timerEvent(QTimerEvent* event) {
  if (event->timerId() == m_nTimerId) {
    Advance();
    return;
  }
  QWidget::timerEvent(event);
}
