#pragma once
// A small picture drawn frame by frame on a timer of the user-interface thread: it moves for as
// long as the event loop runs (a long run that pumps its messages included) and stands still once
// stopped. Subclasses say what the next frame is and draw it.

#include <QWidget>

class CFrameAnimation : public QWidget {
  Q_OBJECT

 public:
  ~CFrameAnimation() override;

  bool IsRunning() const { return m_nTimerId != 0; }
  int Frame() const { return m_nFrame; }
  // The next frame; what the timer does.
  virtual void Advance() = 0;

  QSize sizeHint() const override { return QSize(m_nSide, m_nSide); }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  CFrameAnimation(int frameMs, int side, QWidget* parent);
  // Back to frame 0 with the timer running.
  void StartFrames();
  void StopFrames();
  void timerEvent(QTimerEvent* event) override;

  int m_nFrame = 0;

 private:
  int m_nFrameMs;
  int m_nSide;
  int m_nTimerId = 0;
};
