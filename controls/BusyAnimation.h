#pragma once
// The busy picture of a long run: a small 3 x 3 board whose cells fill one after another, drawn
// with QPainter. It moves on a timer of the user-interface thread, so it keeps moving for as long
// as the run pumps its waiting messages, and stands still (and says so) when the run stops.

#include "controls/FrameAnimation.h"

class CBusyAnimation : public CFrameAnimation {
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
  // The next frame, after the last the first.
  void Advance() override;
  // The number of cells that are filled in a frame.
  static int FilledCells(int frame);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
