#include "app/logic/StatusText.h"

void CStatusText::SetLife(int life) {
  if (life > 0) m_nLife = life;
}

void CStatusText::SetText(const std::string& text, int life) {
  m_strPane0 = text;
  SetLife(life);
}

void CStatusText::SetText2(const std::string& text1, const std::string& text2, int life) {
  m_strPane0 = text1;
  m_strPane1 = text2;
  SetLife(life);
}

CStatusText::TickResult CStatusText::Tick(bool haveView) {
  TickResult result;
  const int before = m_nLife--;
  if (before == 1) {
    // Without a view the animation stays pending, but the text still goes: a text that never
    // expires would look like a hung window.
    if (m_bAnimationPending && haveView) {
      result.startAnimation = true;
      m_nLife = kAnimationLife;
      m_bAnimationPending = false;
    }
    m_strPane0.assign(1, ' ');
    result.cleared = true;
  }
  if (m_nLife < 0) m_nLife = 0;
  return result;
}
