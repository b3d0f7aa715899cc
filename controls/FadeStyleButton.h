#pragma once
// The fade buttons of the colour option pages: a shaded button that previews one gradient between
// a start and an end colour, framed when it is the selected one.

#include "controls/ColourRef.h"
#include "controls/ShadeButton.h"

class CFadeStyleButton : public CShadeButton {
  Q_OBJECT

 public:
  explicit CFadeStyleButton(QWidget* parent = nullptr);
  ~CFadeStyleButton() override;

  // Stored only: the page repaints all its fade buttons together.
  void SetFadeType(int type) { m_nFadeType = type; }
  void SetSelected(bool selected);
  void SetStartColour(COLORREF colour);
  void SetEndColour(COLORREF colour);
  int GetFadeType() const { return m_nFadeType; }
  bool IsSelected() const { return m_bSelected; }
  COLORREF GetStartColour() const { return m_crStartColour; }
  COLORREF GetEndColour() const { return m_crEndColour; }

  // The centred square that shows the gradient.
  static QRect PreviewRect(const QSize& size);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_nFadeType = 0;
  bool m_bSelected = false;
  COLORREF m_crStartColour = 0;
  COLORREF m_crEndColour = 0;
};
