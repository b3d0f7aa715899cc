#pragma once
// The busy picture of a long run: a small 3 x 3 board whose cells fill one after another, drawn
// with QPainter. It moves on a timer of the user-interface thread, so it keeps moving for as long
// as the run pumps its waiting messages, and stands still (and says so) when the run stops.

#include <QWidget>

class CBusyAnimation : public QWidget {
  Q_OBJECT

 public:
  // An empty board, then one more cell filled each frame until all nine are.
  static constexpr int kFrameCount = 10;
  static constexpr int kFrameMs = 120;
  static constexpr int kSide = 32;

  explicit CBusyAnimation(QWidget* parent = nullptr);
  ~CBusyAnimation() override;

  // Shows the picture from its first frame and starts it moving.
  void Start();
  // Stops it and hides it.
  void Stop();
  bool IsRunning() const { return m_nTimerId != 0; }
  int Frame() const { return m_nFrame; }
  // The next frame, after the last the first; what the timer does.
  void Advance();
  // The number of cells that are filled in a frame.
  static int FilledCells(int frame);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  int m_nFrame = 0;
  int m_nTimerId = 0;
};
