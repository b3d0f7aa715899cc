#pragma once
// The flat push button of nearly every dialog. Its face is a small shaded picture made once: a soft
// bump, bright towards the upper left and dark towards the lower right, built from the button
// colours with a little random grain, slightly lighter while the pointer is over it. The border
// shows only under the pointer, raised, or sunken while pressed. The face is made again whenever
// the button changes size, so a layout or a longer caption never leaves part of it bare.

#include <QPushButton>
#include <cstdint>
#include <initializer_list>

#include "controls/DibImage.h"

class CShadeButton : public QPushButton {
  Q_OBJECT

 public:
  // The one set of shade parameters that every dialog uses.
  static constexpr int kShadeType = 6;
  static constexpr int kGranularity = 8;
  static constexpr int kHighlight = 10;

  explicit CShadeButton(QWidget* parent = nullptr);
  explicit CShadeButton(const QString& text, QWidget* parent = nullptr);
  ~CShadeButton() override;

  // Builds the normal and the hover picture for the button's current size. The shade type is
  // taken as the soft bump whatever it says; colouring is the percentage blended toward colour.
  void SetShade(int shadeType, int granularity, int highlight, int colouring, std::uint32_t colour);
  // SetShade with the program's parameters (6, 8, 10, 0, 0).
  void SetStandardShade();
  bool IsShaded() const { return m_bShaded; }
  // Shows one of the program's icons (see controls/Icons.h) left of the text.
  void SetIconId(int id);
  // A button with the standard shade at once and the icon of that id (none for 0).
  static CShadeButton* MakeShaded(QWidget* parent, int iconId);
  // A button whose icon waits for ShadeWithIcons: a window sets its texts first so that each shade
  // is made for the size its text gives the button. fixedSize keeps the button at that size, as a
  // stretched one would show its shade cut short.
  static CShadeButton* MakeWithIcon(QWidget* parent, int iconId, bool fixedSize);
  // The standard shade, then the icon each button was made with.
  static void ShadeWithIcons(std::initializer_list<CShadeButton*> buttons);
  int GetIconId() const { return m_nIconId; }

  const CDibImage& GetNormalImage() const { return m_normal; }
  const CDibImage& GetHoverImage() const { return m_hover; }

  // Room for the icon and every line of the caption; a layout never makes the button smaller.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  virtual void OnDrawBackground(QPainter& painter, const QRect& rect);
  virtual void OnDrawBorder(QPainter& painter, const QRect& rect);
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void BuildShade();
  QSize CaptionSize() const;
  bool IsHovered() const { return underMouse(); }

  CDibImage m_normal;
  CDibImage m_hover;
  bool m_bShaded = false;
  int m_nGranularity = kGranularity;
  int m_nHighlight = kHighlight;
  int m_nColouring = 0;
  std::uint32_t m_crColour = 0;
  int m_nIconId = 0;
};
