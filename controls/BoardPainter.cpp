/*
 * Draws a board whose geometry was laid out beforehand, in layers from the grid up to the
 * selection or hint. Paint and PaintBackground each decide anew whether this is a print, store the
 * answer in the board's m_bPrinting and pick the matching colour set. Paint then passes those
 * settings to the private steps, which also read the board's cells and rectangles and the edge
 * width in m_nEdge. Later layers cover earlier ones, so their order matters. Paint does not fill
 * the background; a caller does that first through PaintBackground.
 */
#include "controls/BoardPainter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <string>

#include "controls/FontFaces.h"
#include "controls/GradientFill.h"

namespace {

constexpr COLORREF kOuterEdgeLight = 0xE0E0E0;
constexpr COLORREF kOuterEdgeDark = 0x808080;
constexpr COLORREF kInnerEdgeLight = 0xFFFFFF;
constexpr COLORREF kInnerEdgeDark = 0xC0C0C0;
constexpr int kValueWeight = 600;
constexpr int kMarkWeight = 400;

// CRect's right and bottom lie one past the last pixel, so the differences are the size: left 10
// and right 60 give a width of 50, and QRect::right() then returns 59.
QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// A raised edge of the given width (one pixel on screen): top and left in one colour, bottom and
// right in the other.
void Draw3dRect(QPainter& dc, const QRect& r, COLORREF topLeft, COLORREF bottomRight, int w) {
  const QColor tl = ToQColor(topLeft), br = ToQColor(bottomRight);
  // The top and left strips stop w short of the far corners, which leaves the top-right and
  // bottom-left corners to the other colour.
  dc.fillRect(QRect(r.left(), r.top(), r.width() - w, w), tl);
  dc.fillRect(QRect(r.left(), r.top(), w, r.height() - w), tl);
  dc.fillRect(QRect(r.left() + r.width() - w, r.top(), w, r.height()), br);
  dc.fillRect(QRect(r.left(), r.top() + r.height() - w, r.width(), w), br);
}

// The cells are told apart only by their one-pixel edges; on a printer a device pixel is a
// hairline (1/1200 inch on a PDF page) that vanishes, so a printed edge is as thick as a
// screen pixel of 96 dpi.
int EdgeWidthOn(const QPainter& dc, bool printing) {
  if (!printing || !dc.device()) return 1;
  // Integer division: 1200 dpi gives 12 pixels, while 72 dpi gives 0, which the lower bound raises
  // to 1 so the edge stays visible.
  return std::max(1, dc.device()->logicalDpiY() / 96);
}

void DrawOutline(QPainter& dc, const QRect& r, const QColor& colour) {
  // An empty rectangle would put right() and bottom() before the left and top, so it is skipped.
  if (r.width() <= 0 || r.height() <= 0) return;
  dc.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
  dc.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
  dc.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
  dc.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

// A font of the given cell height and average character width, in device pixels. The program's
// face is Courier New, with a fixed-pitch face of Linux where it is not installed.
QFont MakeFont(QPainter& dc, int height, int width, int weight) {
  QFont font = MakeFaceFont(QStringLiteral("Courier New"));
  font.setWeight(QFont::Weight(weight));
  height = std::max(1, height);
  font.setPixelSize(height);
  // The height asked for covers ascent and descent, as a character cell does.
  const QFontMetrics first(font, dc.device());
  // The pixel size sets the em, not the line height, so it is scaled by the ratio of the two: 40
  // asked for and 45 measured gives 1600 / 45 = 35.
  if (first.height() > 0) font.setPixelSize(std::max(1, height * height / first.height()));
  const QFontMetrics second(font, dc.device());
  // Stretch is a percentage, so a wanted width of 40 against a measured 24 gives 166. It is
  // measured again after the height correction because the new size changes the average width too.
  // A width of 0 keeps the natural proportions.
  if (width > 0 && second.averageCharWidth() > 0)
    font.setStretch(std::clamp(100 * width / second.averageCharWidth(), 1, 4000));
  return font;
}

QString SymbolText(const CBoard& board, int value) {
  return QString::fromStdString(board.GetSymbolText(board.m_nViewMode == 1, value));
}

// Gives a checkerboard of boxes. With a box of 3, column 4 and row 1 fall in box column 1 and box
// row 0, which differ in parity, so the cell is alternate; column 4 and row 4 give 1 and 1, so it
// is not.
bool IsAlternateBox(int col, int row, int box) { return (col / box) % 2 != (row / box) % 2; }

// The screen and the print settings name their fields alike; one reading serves both.
template <typename Settings>
BoardPaintSettings PaintSettingsOf(const Settings& s) {
  // The values are matched to BoardPaintSettings by position, so this order must follow the order
  // of its fields. Two swapped colours would still compile and simply paint wrongly.
  return {s.bShowGrid != 0,        s.crBoxColour,         s.crGridColour,          s.crBackgroundColour,
          s.bAlternateColour != 0, s.crBlockStartColour,  s.crBlockEndColour,      s.nBlockFading,
          s.crAltBlockStartColour, s.crAltBlockEndColour, s.nAltBlockFading,       s.crCluesColour,
          s.crGivensColour,        s.crMarkColour,        s.crMarkAltColour,       s.crHighLightColour,
          s.bShowHelper != 0,      s.bShowMistakes != 0,  s.crMistakesStartColour, s.crMistakesEndColour,
          s.nMistakesFading};
}

}  // namespace

BoardPaintSettings BoardPaintSettings::For(const CBoard& board, bool bPrinting) {
  return bPrinting ? PaintSettingsOf(board.m_print) : PaintSettingsOf(board.m_screen);
}

CBoardPainter::~CBoardPainter() = default;

bool CBoardPainter::IsPrintingDevice(const QPainter& dc) {
  return dc.device() && (dc.device()->devType() == QInternal::Printer ||
                         dynamic_cast<const QPagedPaintDevice*>(dc.device()) != nullptr);
}

void CBoardPainter::PaintBackground(QPainter& dc, const QRect& rect) {
  // Worked out here as well as in Paint, so that the background takes the right colours even when
  // it is painted first.
  m_board.m_bPrinting = (IsPrintingDevice(dc) || m_board.m_printContext.bPrintRendering) ? 1 : 0;
  const BoardPaintSettings s = BoardPaintSettings::For(m_board, m_board.m_bPrinting != 0);
  dc.fillRect(rect, ToQColor(s.crBackgroundColour));
}

bool CBoardPainter::Paint(QPainter& dc) {
  m_board.m_bPrinting = (IsPrintingDevice(dc) || m_board.m_printContext.bPrintRendering) ? 1 : 0;
  // Returning before dc.save() keeps save and restore paired.
  if (m_board.m_geometry.nCellSize <= 0) return false;
  const bool printing = m_board.m_bPrinting != 0;
  const BoardPaintSettings s = BoardPaintSettings::For(m_board, printing);
  // The cell, value and mark steps all inset their fills by this width, so it must be set before
  // them.
  m_nEdge = EdgeWidthOn(dc, printing);

  dc.save();
  dc.setBackgroundMode(Qt::TransparentMode);
  if (printing) {
    if (m_board.m_printContext.bMultiBoardPage)
      PaintMultiBoardTitle(dc);
    else
      PaintPrintHeader(dc);
  }
  PaintGrid(dc, s);
  // Shading comes before values and marks because the mistake and highlight fills replace it
  // inside the cell, and the symbols must end up on top.
  PaintCells(dc, s);
  PaintValues(dc, s);
  if (PencilMarksShown(s)) PaintPencilMarks(dc, s);
  if (printing) {
    if (!m_board.m_printContext.bMultiBoardPage) PaintPrintFooter(dc);
  } else if (!m_board.m_bHint) {
    PaintSelection(dc);
  } else {
    PaintHint(dc);
  }
  dc.restore();
  return true;
}

// The rectangles are indexed by row first, whereas m_grid is indexed by column first; mixing them
// up would mirror the board along its diagonal.
QRect CBoardPainter::CellRect(int col, int row) const { return ToQRect(m_board.m_geometry.cellRect[row][col]); }

void CBoardPainter::PaintGrid(QPainter& dc, const BoardPaintSettings& s) {
  const CBoard& b = m_board;
  const int box = b.m_nBoxSize, cell = b.m_geometry.nCellSize;
  const int sep = b.m_geometry.nSeparatorWidth, frame = b.m_geometry.nFrameWidth;
  // Stored in the board's geometry even when the grid is hidden. For 9 cells of 50, separators of
  // 2 and a frame of 4 it is 450 + 4 + 4 = 458.
  m_board.m_geometry.nBoardExtent = b.m_nSize * cell + (box - 1) * sep + frame;
  if (!s.bShowGrid) return;

  // Lines are filled as rectangles centred on their line, square ends included, so that their
  // pixels do not depend on how a device rasterises wide pens.
  if (sep > 0) {
    const QColor colour = ToQColor(s.crGridColour);
    // This one length, taken from top and bottom, serves both the vertical and the horizontal
    // separators, so the board must be square.
    const int length = b.m_geometry.nBoardBottom - 1 - b.m_geometry.nBoardTop + sep;
    for (int k = 1; k < box; ++k) {
      // Centre of the k-th separator, past k boxes of cells and the k - 1 separators before it.
      // With the sizes above and halves of 2 and 1, the centres lie at 153 and 305.
      const int offset = b.m_geometry.nHalfFrame + b.m_geometry.nHalfSeparator + k * box * cell + (k - 1) * sep;
      dc.fillRect(QRect(b.m_geometry.nBoardLeft + offset - b.m_geometry.nHalfSeparator,
                        b.m_geometry.nBoardTop - b.m_geometry.nHalfSeparator, sep, length),
                  colour);
      dc.fillRect(QRect(b.m_geometry.nBoardLeft - b.m_geometry.nHalfSeparator,
                        b.m_geometry.nBoardTop + offset - b.m_geometry.nHalfSeparator, length, sep),
                  colour);
    }
  }
  if (frame > 0) {
    const QColor colour = ToQColor(s.crBoxColour);
    const int extent = b.m_geometry.nBoardExtent, half = b.m_geometry.nHalfFrame;
    // The frame is centred on the board's border, so it starts half its width outside. Its far
    // bands begin one extent further on, which makes the outer side extent + frame.
    const int x = b.m_geometry.nBoardLeft - half, y = b.m_geometry.nBoardTop - half, side = extent + frame;
    dc.fillRect(QRect(x, y, side, frame), colour);
    dc.fillRect(QRect(x, y + extent, side, frame), colour);
    dc.fillRect(QRect(x, y, frame, side), colour);
    dc.fillRect(QRect(x + extent, y, frame, side), colour);
  }
}

void CBoardPainter::PaintCells(QPainter& dc, const BoardPaintSettings& s) {
  const CGradientFill gradient;
  const int n = m_board.m_nSize, box = m_board.m_nBoxSize;
  for (int row = 0; row < n; ++row) {
    for (int col = 0; col < n; ++col) {
      const QRect r = CellRect(col, row);
      const int e = m_nEdge;
      Draw3dRect(dc, r, kOuterEdgeLight, kOuterEdgeDark, e);
      Draw3dRect(dc, r.adjusted(e, e, -e, -e), kInnerEdgeLight, kInnerEdgeDark, e);
      // Two nested edges of e pixels each surround the shading, so the fill starts 2 * e inside
      // the cell.
      const QRect inner = r.adjusted(2 * e, 2 * e, -2 * e, -2 * e);
      if (s.bAlternateColour && IsAlternateBox(col, row, box))
        gradient.Fill(dc, inner, s.nAltBlockFading, s.crAltBlockStart, s.crAltBlockEnd);
      else
        gradient.Fill(dc, inner, s.nBlockFading, s.crBlockStart, s.crBlockEnd);
    }
  }
}

void CBoardPainter::PaintValues(QPainter& dc, const BoardPaintSettings& s) {
  const CGradientFill gradient;
  const int n = m_board.m_nSize, cell = m_board.m_geometry.nCellSize;
  const bool showMistakes = s.bShowMistakes || m_board.m_bShowMistakesToggle;
  // Most of the cell is given to the symbol, in both directions: a cell of 50 asks for a height of
  // 45 and an average width of 40.
  dc.setFont(MakeFont(dc, cell * 9 / 10, cell * 8 / 10, kValueWeight));
  const QFontMetrics metrics = dc.fontMetrics();
  for (int row = 0; row < n; ++row) {
    for (int col = 0; col < n; ++col) {
      const CBoardCell& c = m_board.m_grid[col][row];
      if (c.value < 0) continue;
      const QRect r = CellRect(col, row);
      // Covers the normal shading but leaves the raised edges, and has to come before the symbol
      // is drawn.
      if (showMistakes && c.state == kStateMistake)
        gradient.Fill(dc, r.adjusted(2 * m_nEdge, 2 * m_nEdge, -2 * m_nEdge, -2 * m_nEdge), s.nMistakesFading,
                      s.crMistakesStart, s.crMistakesEnd);
      // Only clues take the clue colour; a mistaken entry keeps the givens colour over its own
      // fill.
      dc.setPen(ToQColor(c.state == kStateClue ? s.crClues : s.crGivens));
      const int x = r.left() + (cell - metrics.averageCharWidth()) / 2;
      // Centres on the ascent alone, leaving the descent out. drawText takes a baseline, so the
      // ascent is added back below: a cell of 50 with an ascent of 36 has its baseline at 7 + 36 =
      // 43.
      const int y = r.top() + (cell - metrics.ascent()) / 2;
      dc.drawText(x, y + metrics.ascent(), SymbolText(m_board, c.value));
    }
  }
}

bool CBoardPainter::PencilMarksShown(const BoardPaintSettings& s) const {
  if (m_board.m_bPrinting) return s.bShowHelper;
  // In entry mode 1 the marks also need their own screen setting; a print depends on the helper
  // setting alone.
  return s.bShowHelper && (m_board.m_nEntryMode != 1 || m_board.m_screen.bShowPencilMarksSetMode);
}

void CBoardPainter::PaintPencilMarks(QPainter& dc, const BoardPaintSettings& s) {
  const int n = m_board.m_nSize, box = m_board.m_nBoxSize, cell = m_board.m_geometry.nCellSize;
  // Printed marks shrink into the corner of the cell so that a pen fits beside them.
  const bool small = m_board.m_bPrinting && m_board.m_screen.bSmartPencilsDisplay;
  const int fontSize = small ? cell / (box + 1) / 2 : cell / (box + 1);
  // The tenths leave a little slack beside the box-by-box block of marks: a cell of 50 with a box
  // of 3 gives 500 / 32 = 15, and an offset of 3.
  int pitch = cell * 10 / (box * 10 + 2);
  const int offset = pitch / 4;
  // Halved only after the offset was taken, so small marks keep the full-size margin.
  if (small) pitch /= 2;
  const int highlight = m_board.m_nHighlightDigit;
  // Candidate bit k - 1 stands for digit k, so digit 5 gives 16. A digit outside the board's range
  // gives 0, which matches no cell and avoids an invalid shift.
  const int highlightBit = (highlight >= 1 && highlight <= n) ? 1 << (highlight - 1) : 0;

  dc.setFont(MakeFont(dc, fontSize, fontSize, kMarkWeight));
  const int ascent = dc.fontMetrics().ascent();
  for (int row = 0; row < n; ++row) {
    for (int col = 0; col < n; ++col) {
      const CBoardCell& c = m_board.m_grid[col][row];
      if (c.value >= 1) continue;
      const QRect r = CellRect(col, row);
      const bool alt = s.bAlternateColour && ((col / box) + (row / box)) % 2 != 0;
      if (c.candidates & highlightBit)
        dc.fillRect(r.adjusted(2 * m_nEdge, 2 * m_nEdge, -2 * m_nEdge, -2 * m_nEdge), ToQColor(s.crHighLight));
      dc.setPen(ToQColor(alt ? s.crMarkAlt : s.crMark));
      for (int k = 0; k < n; ++k) {
        // Marks fill the cell row by row. With a pitch of 15 and an offset of 3, digit 6 has k =
        // 5, so it sits in column 2 and row 1, at 33 across and 18 down.
        const QPoint at(r.left() + (k % box) * pitch + offset, r.top() + (k / box) * pitch + offset);
        if (c.candidates & (1 << k))
          dc.drawText(at.x(), at.y() + ascent, SymbolText(m_board, k + 1));
        else if (m_board.m_bHint)
          PaintCrossedOutCandidate(dc, col, row, k + 1, at);
      }
    }
  }
}

void CBoardPainter::PaintSelection(QPainter& dc) {
  const CBoard& b = m_board;
  const int n = b.m_nSize;
  auto inBoard = [n](int col, int row) { return col >= 0 && row >= 0 && col < n && row < n; };
  // A cursor off the board suppresses the whole selection, including any cells selected elsewhere.
  if (!inBoard(b.m_cursor.nX, b.m_cursor.nY)) return;

  // Number of nested one-pixel outlines. Style 1 asks for 4; the second limit stops them before
  // the middle of a small cell, so a cell of 6 gets at most 2.
  const int squares = std::min(2 * b.m_screen.nCellHighLightStyle + 2, b.m_geometry.nCellSize / 2 - 1);
  auto frame = [&](int col, int row, COLORREF colour) {
    const QRect r = CellRect(col, row);
    for (int i = 1; i <= squares; ++i) DrawOutline(dc, r.adjusted(i, i, -i, -i), ToQColor(colour));
  };
  const COLORREF clues = b.m_screen.crCluesColour, givens = b.m_screen.crGivensColour;
  if (b.m_nEntryMode == 1) {
    frame(b.m_cursor.nX, b.m_cursor.nY, clues);
  } else if (b.m_nSelCount <= 0) {
    // With no multiple selection the frame's colour tells whether the cell under the cursor is a
    // clue.
    const bool given = b.m_grid[b.m_cursor.nX][b.m_cursor.nY].state == kStateClue;
    frame(b.m_cursor.nX, b.m_cursor.nY, given ? clues : givens);
  } else {
    // The count is held to the size of the array, so a larger m_nSelCount cannot read past its
    // end. Selected cells that lie off the board are passed over.
    const int count = std::min<int>(b.m_nSelCount, int(b.m_nSelX.size()));
    for (int i = 0; i < count; ++i)
      if (inBoard(b.m_nSelX[i], b.m_nSelY[i])) frame(b.m_nSelX[i], b.m_nSelY[i], givens);
  }
}
