/*
 * Keeps a background and a text colour, edits the one the mode selects, and paints it as a swatch
 * over the shaded button. A click creates the popup, whose three signals come back to the OnPopup
 * handlers; these store the colour and pass the news on with the control id. The popup pointer and
 * the active flag are set in DropDown and cleared by both end handlers, so one popup is open at a
 * time.
 */
#include "controls/ButtonColourPicker.h"

#include <QPaintEvent>
#include <QPainter>

#include "controls/ColourPopupWnd.h"

CButtonColourPicker::CButtonColourPicker(QWidget* parent)
    : CShadeButton(parent),
      m_crBackColour(FromQColor(palette().color(QPalette::Button))),
      m_crTextColour(FromQColor(palette().color(QPalette::ButtonText))) {
  connect(this, &QPushButton::clicked, this, &CButtonColourPicker::DropDown);
}

CButtonColourPicker::~CButtonColourPicker() = default;

COLORREF CButtonColourPicker::GetColour() const { return m_nMode == kModeText ? m_crTextColour : m_crBackColour; }

// The mode decides the target at the moment of the call, so a mode changed while the popup is open
// sends the result to the other colour.
void CButtonColourPicker::SetColour(COLORREF colour) {
  if (m_nMode == kModeText) {
    SetTextColour(colour);
  } else {
    SetBkColour(colour);
  }
}

void CButtonColourPicker::SetBkColour(COLORREF colour) {
  m_crBackColour = colour;
  Repaint();
}

void CButtonColourPicker::SetTextColour(COLORREF colour) {
  m_crTextColour = colour;
  // The caption shows the text colour; the default value keeps the system's.
  QPalette pal = palette();
  // Starting from the button's own palette changes the caption colour alone and leaves its other
  // roles as they were.
  pal.setColor(QPalette::ButtonText, ToQColor(colour, QPalette().color(QPalette::ButtonText)));
  setPalette(pal);
  Repaint();
}

void CButtonColourPicker::SetAlignment(int alignment) {
  m_nAlignment = alignment;
  update();
}

void CButtonColourPicker::Repaint() {
  // repaint() draws at once instead of queueing as update() does, so a tracked colour shows while
  // the pointer is still moving.
  if (isVisible()) repaint();
}

QRect CButtonColourPicker::SwatchRect(const QSize& size, int alignment) {
  const int h = size.height();
  // The margin is half of what eight tenths of the height leave over. For a button 100 x 25: m =
  // (25 - 20) / 2 = 2, the swatch is 15 wide and 21 high, and its left edge is at 100 - 2 - 15 =
  // 83, or at 2 with alignment 1.
  const int m = (h - (8 * h) / 10) / 2;
  const int width = h - 5 * m;
  const int left = alignment == 1 ? m : size.width() - m - width;
  return {left, m, width, h - 2 * m};
}

QColor CButtonColourPicker::SwatchColour() const {
  if (m_nMode == kModeText) return ToQColor(m_crTextColour, QPalette().color(QPalette::ButtonText));
  return ToQColor(m_crBackColour, QPalette().color(QPalette::Button));
}

void CButtonColourPicker::paintEvent(QPaintEvent* event) {
  CShadeButton::paintEvent(event);
  QPainter painter(this);
  const QRect swatch = SwatchRect(size(), m_nAlignment);
  painter.fillRect(swatch, SwatchColour());
  painter.setPen(Qt::black);
  painter.setBrush(Qt::NoBrush);
  // drawRect's outline reaches one pixel past the given width and height, so the rectangle shrinks
  // by one to keep the frame on the swatch.
  painter.drawRect(swatch.adjusted(0, 0, -1, -1));
}

void CButtonColourPicker::DropDown() {
  if (m_pPopup) return;
  m_bPopupActive = true;
  const QRect pickerRect(mapToGlobal(QPoint(0, 0)), size());
  // The popup hangs from the button's lower left corner; the button's screen rectangle goes along
  // so that the popup can move above it when there is no room below.
  m_pPopup = new CColourPopupWnd(mapToGlobal(QPoint(0, height())), pickerRect, GetColour(), this, m_strDefaultText,
                                 m_strCustomText);
  connect(m_pPopup, &CColourPopupWnd::SelChange, this, &CButtonColourPicker::OnPopupSelChange);
  connect(m_pPopup, &CColourPopupWnd::SelEndOk, this, &CButtonColourPicker::OnPopupSelEndOk);
  connect(m_pPopup, &CColourPopupWnd::SelEndCancel, this, &CButtonColourPicker::OnPopupSelEndCancel);
  emit ColourDropDown(GetColour(), m_nControlId);
}

void CButtonColourPicker::OnPopupSelChange(COLORREF colour) {
  // Without tracking the picker keeps its old colour until the choice ends, but the signal goes
  // out either way.
  if (m_bTrackSelection) SetColour(colour);
  emit ColourSelChange(colour, m_nControlId);
}

void CButtonColourPicker::OnPopupSelEndOk(COLORREF colour) {
  // The popup state is cleared before the signals, so a slot that runs from them finds the picker
  // closed and can open it again.
  m_bPopupActive = false;
  m_pPopup = nullptr;  // it deletes itself
  SetColour(colour);
  emit ColourCloseUp(colour, m_nControlId);
  emit ColourSelEndOk(colour, m_nControlId);
}

void CButtonColourPicker::OnPopupSelEndCancel(COLORREF colour) {
  m_bPopupActive = false;
  m_pPopup = nullptr;
  // On a cancel the popup hands back the colour it was opened with, which undoes whatever tracking
  // has stored meanwhile.
  SetColour(colour);
  emit ColourCloseUp(colour, m_nControlId);
  emit ColourSelEndCancel(colour, m_nControlId);
}
