/*
 * Paints a push button from two ready-made pictures, one normal and one for the pointer being over
 * it. SetShade stores the parameters, and BuildShade turns them, the palette and the current size
 * into both pictures; resizeEvent repeats that when the size no longer matches. paintEvent draws
 * the fitting picture and lays border, icon, caption and focus frame over it. Until a shade is set
 * the face is a plain fill, and resizing builds nothing.
 */
#include "controls/ShadeButton.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "controls/Icons.h"
#include "engine/Random.h"

namespace {

constexpr int kIconSize = 16;
constexpr int kIconSpacing = 6;
constexpr int kHorizontalPadding = 12;
// Carries the icon id from MakeWithIcon to ShadeWithIcons; a button without this property reads
// back as 0.
constexpr const char* kPendingIconProperty = "iconId";

// Red goes into the lowest byte, the reverse of Qt's own packing: the colour 12 34 56 (hex)
// becomes 0x563412.
std::uint32_t ToColourRef(const QColor& colour) {
  return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
         (static_cast<std::uint32_t>(colour.blue()) << 16);
}

// One channel of the blend between two colours: (from x (range - i) + to x i) / range.
int Mix(int from, int to, int i, int range) { return (from * (range - i) + to * i) / range; }

// i = 0 gives exactly from and i = range exactly to.
void SetBlendedEntry(CDibImage& image, int index, const QColor& from, const QColor& to, int i, int range) {
  image.SetPaletteIndex(index, Mix(from.red(), to.red(), i, range), Mix(from.green(), to.green(), i, range),
                        Mix(from.blue(), to.blue(), i, range));
}

}  // namespace

CShadeButton::CShadeButton(QWidget* parent) : CShadeButton(QString(), parent) {}

CShadeButton::CShadeButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  setFlat(true);
  // With this attribute Qt repaints on enter and leave; the choice of picture in OnDrawBackground
  // depends on it.
  setAttribute(Qt::WA_Hover);
  setIconSize(QSize(kIconSize, kIconSize));
}

CShadeButton::~CShadeButton() = default;

void CShadeButton::SetIconId(int id) {
  m_nIconId = id;
  setIcon(TavruneIcon(id));
}

CShadeButton* CShadeButton::MakeShaded(QWidget* parent, int iconId) {
  auto* button = new CShadeButton(parent);
  // Built for the size the button has before any layout; resizeEvent makes the pictures again once
  // the real size is known.
  button->SetStandardShade();
  if (iconId) button->SetIconId(iconId);
  return button;
}

CShadeButton* CShadeButton::MakeWithIcon(QWidget* parent, int iconId, bool fixedSize) {
  auto* button = new CShadeButton(parent);
  // Only the id is noted here: the button has no icon, and GetIconId returns 0, until
  // ShadeWithIcons runs.
  button->setProperty(kPendingIconProperty, iconId);
  if (fixedSize) button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return button;
}

void CShadeButton::ShadeWithIcons(std::initializer_list<CShadeButton*> buttons) {
  for (CShadeButton* button : buttons) {
    button->SetStandardShade();
    button->SetIconId(button->property(kPendingIconProperty).toInt());
  }
}

void CShadeButton::SetStandardShade() { SetShade(kShadeType, kGranularity, kHighlight, 0, 0); }

void CShadeButton::SetShade(int /*shadeType*/, int granularity, int highlight, int colouring, std::uint32_t colour) {
  // BuildShade divides by this value and clamps levels to g..255 - g, so it must be above 0 and
  // small enough to leave a range; at 64 that is still 64..191.
  m_nGranularity = std::clamp(granularity, 1, 64);
  m_nHighlight = highlight;
  m_nColouring = colouring;
  m_crColour = colour;
  m_bShaded = true;
  BuildShade();
  update();
}

void CShadeButton::BuildShade() {
  // A button without any extent still gets a one-pixel picture, which keeps the divisions by w and
  // h below valid.
  const int w = std::max(1, width());
  const int h = std::max(1, height());
  const int g = m_nGranularity;
  m_normal.Create(w, h, 8);

  const QPalette& pal = palette();
  const QColor shadow = pal.color(QPalette::Dark);
  const QColor face = pal.color(QPalette::Button);
  const QColor light = pal.color(QPalette::Light);
  // Entries 0 to 127 run from shadow towards face, and 128 to 255 from just past face to full
  // light. A level near 128 therefore shows about the plain button colour.
  for (int i = 0; i < 128; ++i) SetBlendedEntry(m_normal, i, shadow, face, i, 128);
  for (int j = 1; j <= 128; ++j) SetBlendedEntry(m_normal, 127 + j, face, light, j, 128);

  // The bump: the cube of the distance from the centre along each axis, so the middle stays flat
  // and the edges turn quickly bright (upper left) or dark (lower right).
  const int grainDivisor = std::max(1, Random::kRandMax / (2 * g));
  std::uint8_t* bits = m_normal.GetBits();
  for (int y = 0; y < h; ++y) {  // stored row, row 0 at the bottom
    std::uint8_t* row = bits + static_cast<std::size_t>(y) * m_normal.GetLineWidth();
    // b is -127 in the bottom row and rises upwards, while a is 128 at the left and falls to the
    // right.
    const int b = (255 * y) / h - 127;
    const int cubeB = b * b * b / 128 / 128;
    for (int x = 0; x < w; ++x) {
      const int a = (255 * (w - x)) / w - 127;
      const int cubeA = a * a * a / 128 / 128;
      // With g = 8 and a height of 25, the upper left corner has cubes 128 + 97 = 225, scaled to
      // 210, plus 128 is 338, clamped to 247. The clamp keeps g levels free at both ends for the
      // grain, which adds roughly -g to +g.
      const int level = std::clamp(((cubeA + cubeB) * (128 - g)) / 128 + 128, g, 255 - g);
      row[x] = static_cast<std::uint8_t>(level + Random::Rand() / grainDivisor - g);
    }
  }
  // The tint comes before the clone so that the hover picture has it too.
  if (m_nColouring > 0) m_normal.BlendPalette(m_crColour, m_nColouring);

  // Cloning keeps the same grain in both pictures; a second random pass would make the face
  // flicker as the pointer enters.
  m_hover.Clone(m_normal);
  m_hover.BlendPalette(ToColourRef(light), m_nHighlight);
}

void CShadeButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  if (m_bShaded && (m_normal.GetWidth() != width() || m_normal.GetHeight() != height())) BuildShade();
}

void CShadeButton::OnDrawBackground(QPainter& painter, const QRect& rect) {
  if (!m_bShaded) {
    painter.fillRect(rect, palette().color(QPalette::Button));
    return;
  }
  if (!IsHovered()) {
    m_normal.Draw(painter, 0, 0);
  } else if (isDown()) {
    // Pressed, the face moves by the same pixel as the icon and text in paintEvent.
    m_hover.Draw(painter, 1, 1);
  } else {
    m_hover.Draw(painter, 0, 0);
  }
}

void CShadeButton::OnDrawBorder(QPainter& painter, const QRect& rect) {
  // isDown counts by itself, so a press from the keyboard shows the sunken border with the pointer
  // elsewhere.
  if (!IsHovered() && !isDown()) return;
  const QPalette& pal = palette();
  const bool sunken = isDown();
  const QColor topLeft = sunken ? pal.color(QPalette::Shadow) : pal.color(QPalette::Light);
  const QColor bottomRight = sunken ? pal.color(QPalette::Light) : pal.color(QPalette::Shadow);
  const QRect r = rect.adjusted(0, 0, -1, -1);
  painter.setPen(topLeft);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(bottomRight);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());
}

void CShadeButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  OnDrawBackground(painter, area);
  OnDrawBorder(painter, area);

  // Icon and text side by side, centred, moved by a pixel while pressed.
  const int offset = isDown() ? 1 : 0;
  const QString label = text();
  const int textWidth = CaptionSize().width();
  const bool withIcon = !icon().isNull();
  // The gap counts only between an icon and a text. With a caption of 60 pixels the content is 16
  // + 6 + 60 = 82 wide, so in a button of 100 it starts at 9.
  const int contentWidth = (withIcon ? kIconSize : 0) + (withIcon && textWidth ? kIconSpacing : 0) + textWidth;
  int left = (area.width() - contentWidth) / 2 + offset;
  if (withIcon) {
    const QRect iconRect(left, (area.height() - kIconSize) / 2 + offset, kIconSize, kIconSize);
    icon().paint(&painter, iconRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    // QRect::right() is the last pixel inside the icon, hence the + 1 before the gap.
    left = iconRect.right() + 1 + kIconSpacing;
  }
  if (textWidth > 0) {
    const QRect textRect(left, offset, textWidth + 2, area.height());
    style()->drawItemText(&painter, textRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), label, QPalette::ButtonText);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = area.adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

// Measured with the same mnemonic flag that paintEvent draws with, so the & of a shortcut takes no
// width; line breaks in the caption add height.
QSize CShadeButton::CaptionSize() const {
  if (text().isEmpty()) return {0, 0};
  return fontMetrics().size(Qt::TextShowMnemonic, text());
}

QSize CShadeButton::sizeHint() const {
  const QSize caption = CaptionSize();
  const bool withIcon = !icon().isNull();
  // A caption of 60 with an icon asks for 24 + 60 + 22 = 106. An icon alone gives 46, and the
  // minimum of 75 below takes over.
  const int width = 2 * kHorizontalPadding + caption.width() + (withIcon ? kIconSize + kIconSpacing : 0);
  const int height = std::max(kIconSize, std::max(caption.height(), fontMetrics().height())) + 10;
  return {std::max(width, 75), std::max(height, 25)};
}
