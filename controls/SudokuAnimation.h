#pragma once
// The main window's picture: one box of a sudoku whose nine digits are written one after another,
// held a moment when the box is full, a few times over, and then left full. Drawn with QPainter on
// a timer of the user-interface thread. Until it is started it draws nothing, so the place it keeps
// in the window stays empty when the animation is switched off.

#include <QWidget>

class CSudokuAnimation : public QWidget {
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
  bool IsRunning() const { return m_nTimerId != 0; }
  int Frame() const { return m_nFrame; }
  int Round() const { return m_nRound; }
  // The next frame; after the last round the box stays full and the timer ends.
  void Advance();
  // How many digits a frame shows.
  static int DigitsShown(int frame);

  QSize sizeHint() const override { return QSize(kSide, kSide); }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

 private:
  bool m_bStarted = false;
  int m_nFrame = 0;
  int m_nRound = 0;
  int m_nTimerId = 0;
};
