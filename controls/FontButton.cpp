/*
 * Draws a push button in two passes: the style paints the button without its caption, then the
 * caption goes on top in the font MakeFont builds from the stored description. That font is built
 * anew on every paint, so the setters need only store their values and call update.
 */
#include "controls/FontButton.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "controls/FontFaces.h"

CFontButton::CFontButton(QWidget* parent) : QPushButton(parent) { SetTextFont(36, 12, 400, 0, "Courier New"); }

CFontButton::~CFontButton() = default;

void CFontButton::SetTextFont(int height, int width, int weight, int styleFlags, const QString& faceName) {
  m_logFont = LogFont{};
  m_logFont.height = height;
  m_logFont.width = width;
  m_logFont.weight = weight;
  m_logFont.italic = (styleFlags & kItalic) != 0;
  m_logFont.underline = (styleFlags & kUnderline) != 0;
  m_logFont.strikeOut = (styleFlags & kStrikeOut) != 0;
  m_logFont.faceName = faceName;
  update();
}

void CFontButton::SetTextColour(COLORREF colour) {
  m_crTextColour = colour;
  update();
}

QFont CFontButton::MakeFont() const {
  QFont result = MakeFaceFont(m_logFont.faceName);
  // The sign of the height is dropped, and 0 keeps the default size.
  if (m_logFont.height != 0) result.setPixelSize(std::abs(m_logFont.height));
  result.setWeight(m_logFont.weight >= 700 ? QFont::Bold : QFont::Normal);
  result.setItalic(m_logFont.italic);
  result.setUnderline(m_logFont.underline);
  result.setStrikeOut(m_logFont.strikeOut);
  // A character width of its own: stretch the face until its average character is that wide.
  if (m_logFont.width > 0) {
    // Measured after size and weight are set, since both affect it. With a natural width of 18 and
    // 12 wanted, the stretch is 1200 / 18 = 66 per cent.
    const int natural = QFontMetrics(result).averageCharWidth();
    if (natural > 0) result.setStretch(std::clamp(100 * m_logFont.width / natural, 1, 4000));
  }
  return result;
}

void CFontButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // Otherwise the style would draw the caption too, beneath the one drawn below.
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setFont(MakeFont());
  painter.setPen(ToQColor(m_crTextColour));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
