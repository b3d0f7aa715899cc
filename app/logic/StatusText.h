#pragma once
// The life of the main window's status text: a text shows for a number of seconds that the
// one-second timer counts down; the first life that runs out also starts the window's animation.
// Plain C++ so that a test drives the countdown tick by tick.

#include <string>

class CStatusText {
 public:
  static constexpr int kDefaultLife = 10;
  // The life given after the animation started, so that its clearing follows on its own.
  static constexpr int kAnimationLife = 10;

  // What one tick asks of the window.
  struct TickResult {
    bool cleared = false;         // pane 0 now shows a single blank
    bool startAnimation = false;  // the animation is due (the window checks "PlayAnimation")
  };

  // Pane 0 shows text; a life above 0 replaces the countdown, 0 or less leaves it running.
  void SetText(const std::string& text, int life);
  // Pane 0 shows text1 and pane 1 text2; life as above.
  void SetText2(const std::string& text1, const std::string& text2, int life);
  // Pane 1 alone (the board information pane writes the board's name there).
  void SetSecondText(const std::string& text) { m_strPane1 = text; }

  // One tick of the timer. haveView tells whether the board view exists: the animation waits for it.
  TickResult Tick(bool haveView);

  const std::string& GetText() const { return m_strPane0; }
  const std::string& GetSecondText() const { return m_strPane1; }
  int GetLife() const { return m_nLife; }
  bool IsAnimationPending() const { return m_bAnimationPending; }

 private:
  void SetLife(int life);

  std::string m_strPane0;
  std::string m_strPane1;
  int m_nLife = 1;
  bool m_bAnimationPending = true;
};
