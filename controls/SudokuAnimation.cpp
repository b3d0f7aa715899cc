#include "controls/SudokuAnimation.h"

#include <QFont>
#include <QPainter>
#include <algorithm>

#include "controls/FontFaces.h"

namespace {

// One box of a solved board, and the order in which its cells are written: three givens first,
// then the others as a player would find them.
constexpr int kDigits[9] = {5, 3, 4, 6, 7, 2, 1, 9, 8};
constexpr int kWriteOrder[9] = {0, 4, 8, 2, 6, 1, 3, 5, 7};
constexpr int kGivens = 3;

// The board's own default colours: cells, givens (green) and the player's digits (blue).
const QColor kCellColour(0xFF, 0xD2, 0xB4);
const QColor kGivenColour(0x00, 0x80, 0x00);
const QColor kPlayerColour(0x00, 0x00, 0xFF);
const QColor kLineColour(0x80, 0x80, 0x80);

}  // namespace

CSudokuAnimation::CSudokuAnimation(QWidget* parent) : CFrameAnimation(kFrameMs, kSide, parent) {}

CSudokuAnimation::~CSudokuAnimation() = default;

int CSudokuAnimation::DigitsShown(int frame) { return std::clamp(frame, 0, kDigitFrames - 1); }

void CSudokuAnimation::Start() {
  m_bStarted = true;
  m_nRound = 0;
  StartFrames();
}

void CSudokuAnimation::Stop() { StopFrames(); }

void CSudokuAnimation::Advance() {
  if (!m_bStarted) return;
  if (m_nFrame + 1 < kFrameCount) {
    ++m_nFrame;
  } else if (m_nRound + 1 < kLoops) {
    ++m_nRound;
    m_nFrame = 0;
  } else {
    // The last round ends on the full box, which stays.
    m_nFrame = kDigitFrames - 1;
    Stop();
  }
  update();
}

void CSudokuAnimation::paintEvent(QPaintEvent* /*event*/) {
  if (!m_bStarted) return;
  QPainter painter(this);
  const int side = std::min(width(), height());
  const int cell = std::max(1, (side - 3) / 3);
  const int extent = cell * 3;
  const QRect box((width() - extent) / 2, (height() - extent) / 2, extent, extent);
  painter.fillRect(box, kCellColour);
  painter.setPen(QPen(kLineColour, 1));
  for (int i = 1; i < 3; ++i) {
    painter.drawLine(box.left() + i * cell, box.top(), box.left() + i * cell, box.top() + extent);
    painter.drawLine(box.left(), box.top() + i * cell, box.left() + extent, box.top() + i * cell);
  }
  painter.setPen(QPen(kLineColour, 2));
  painter.drawRect(box);

  QFont font = MakeFaceFont(QStringLiteral("Arial"));
  font.setBold(true);
  font.setPixelSize(std::max(1, cell * 3 / 4));
  painter.setFont(font);
  const int shown = DigitsShown(m_nFrame);
  for (int k = 0; k < shown; ++k) {
    const int index = kWriteOrder[k];
    const QRect rect(box.left() + (index % 3) * cell, box.top() + (index / 3) * cell, cell, cell);
    painter.setPen(k < kGivens ? kGivenColour : kPlayerColour);
    painter.drawText(rect, Qt::AlignCenter, QString::number(kDigits[index]));
  }
}
