/*
 * Paints a strip of fixed height: gradient, grid lines, bottom edge, then the icon if there is one
 * and the title on one line. The setters here store their value and ask for a repaint. sizeHint
 * measures the title with the same TitleFont that paintEvent draws with, so a change to that font
 * reaches both.
 */
#include "controls/SideBanner.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kMargin = 10;
constexpr int kIconSize = 32;
constexpr int kPatternCell = 9;

}  // namespace

CSideBanner::CSideBanner(QWidget* parent) : QWidget(parent) {
  setProperty("controlId", kBannerId);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void CSideBanner::SetTitle(const QString& title) {
  m_strTitle = title;
  // A longer title may widen a dialog that fits its contents.
  updateGeometry();
  update();
}

void CSideBanner::SetIcon(const QIcon& icon) {
  m_icon = icon;
  update();
}

void CSideBanner::SetBitmap(int id) {
  m_nBitmap = id;
  update();
}

QFont CSideBanner::TitleFont() const {
  QFont titleFont = font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
  return titleFont;
}

// Wide enough for the whole title, so that a dialog sized to its contents never cuts it.
QSize CSideBanner::sizeHint() const {
  const int title = QFontMetrics(TitleFont()).horizontalAdvance(m_strTitle);
  // Room for an icon is counted even without one: a title of 300 pixels asks for 10 + 32 + 10 +
  // 300 + 10 = 362.
  return {std::max(320, kMargin + kIconSize + kMargin + title + kMargin), kHeight};
}
// Narrower than most titles need; paintEvent then shortens the title with an ellipsis.
QSize CSideBanner::minimumSizeHint() const { return {120, kHeight}; }

void CSideBanner::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect area = rect();

  QLinearGradient gradient(area.topLeft(), area.topRight());
  gradient.setColorAt(0.0, QColor(0x1F, 0x4E, 0x96));
  gradient.setColorAt(1.0, QColor(0x6D, 0x9E, 0xDC));
  p.fillRect(area, gradient);

  // A faint board pattern fading in towards the right edge, with a bolder line every third cell.
  p.setRenderHint(QPainter::Antialiasing, false);
  // At most 162 pixels, and never more than half the strip: a width of 500 gives 19 vertical
  // lines, i = 0 to 18.
  const int patternWidth = std::min(area.width() / 2, 9 * kPatternCell * 2);
  for (int i = 0; i * kPatternCell <= patternWidth; ++i) {
    const int x = area.right() - i * kPatternCell;
    // Falls from 70 at the right edge to 10 at the pattern's far end; at i = 6 of 18 it is 70 - 20
    // = 50. The lower bound of 1 avoids a division by zero in a very narrow strip.
    const int alpha = 70 - 60 * i * kPatternCell / std::max(1, patternWidth);
    p.setPen(QColor(255, 255, 255, i % 3 == 0 ? alpha : alpha / 2));
    p.drawLine(x, area.top(), x, area.bottom());
  }
  for (int j = 0; j * kPatternCell <= area.height(); ++j) {
    p.setPen(QColor(255, 255, 255, j % 3 == 0 ? 40 : 20));
    p.drawLine(area.right() - patternWidth, j * kPatternCell, area.right(), j * kPatternCell);
  }
  p.setPen(QColor(0, 0, 0, 60));
  p.drawLine(area.bottomLeft(), area.bottomRight());

  int textLeft = kMargin;
  if (!m_icon.isNull()) {
    const QRect iconRect(kMargin, (area.height() - kIconSize) / 2, kIconSize, kIconSize);
    m_icon.paint(&p, iconRect);
    // The icon's last pixel is 41, so the title starts at 51, within the room sizeHint reckons.
    textLeft = iconRect.right() + kMargin;
  }
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setFont(TitleFont());
  p.setPen(Qt::white);
  const QRect textRect(textLeft, 0, area.width() - textLeft - kMargin, area.height());
  p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
             p.fontMetrics().elidedText(m_strTitle, Qt::ElideRight, textRect.width()));
}
