#pragma once
// The main window's picture: one box of a sudoku whose nine digits are written one after another,
// held a moment when the box is full, a few times over, and then left full. Drawn with QPainter on
// a timer of the user-interface thread. Until it is started it draws nothing, so the place it keeps
// in the window stays empty when the animation is switched off.

#include "controls/FrameAnimation.h"

class CSudokuAnimation : public CFrameAnimation {
  Q_OBJECT

 public:
  static constexpr int kDigitFrames = 10;  // an empty box, then one digit more a frame
  static constexpr int kHoldFrames = 6;    // the full box stays a moment before the next round
  static constexpr int kFrameCount = kDigitFrames + kHoldFrames;
  static constexpr int kLoops = 3;
  static constexpr int kFrameMs = 200;
  static constexpr int kSide = 46;

  explicit CSudokuAnimation(QWidget* parent = nullptr);
  ~CSudokuAnimation() override;

  // From the first frame of the first round; a second call starts over.
  void Start();
  void Stop();
  bool IsStarted() const { return m_bStarted; }
  int Round() const { return m_nRound; }
  // The next frame; after the last round the box stays full and the timer ends.
  void Advance() override;
  // How many digits a frame shows.
  static int DigitsShown(int frame);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool m_bStarted = false;
  int m_nRound = 0;
};
