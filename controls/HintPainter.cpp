/*
 * Draws a solver step over the board in two passes of a paint. While pencil marks are painted,
 * PaintCrossedOutCandidate asks the removal grid whether the step took a candidate away and, if
 * so, draws it back with a stroke through it. PaintHint then throws that grid away and adds
 * frames, lines, links and circles according to the step's kind. The kind alone decides which part
 * of the step is read, so the branches of FramedCells, Removals and PaintHint have to agree on it.
 * Grids are indexed column first, but the geometry's cell rectangles row first.
 */
#include "controls/HintPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <bit>
#include <span>

#include "controls/ColourRef.h"
#include "engine/Technique.h"

namespace {

// Fixed pens of the forced-chain drawing.
constexpr COLORREF kBranch1Colour = 0x0000FF;  // red
constexpr COLORREF kBranch2Colour = 0x00FF00;  // green
// A COLORREF keeps red in its low byte, so 0x00FFFF is red plus green.
constexpr COLORREF kResultColour = 0x00FFFF;   // yellow
constexpr int kCirclePenWidth = 2;
constexpr int kHintLineWidth = 3;
constexpr int kCrossOutWidth = 2;

// A list of a step group, read no further than its count says and its arrays hold.
struct RemovalList {
  // Views into the caller's arrays, not copies: a list must be used up before those arrays go out
  // of scope.
  std::span<const i32> columns, rows, bits;
  i32 count;
};

// One C for all three arrays makes the compiler reject lists of unequal length, so a bound taken
// from the columns also holds for the rows and bits.
template <std::size_t C>
RemovalList ListOf(const i32 (&columns)[C], const i32 (&rows)[C], const i32 (&bits)[C], i32 count) {
  return {columns, rows, bits, count};
}

// For groups that name their removals remColumns, remRows, remBits and remCount. Groups with other
// names pass their arrays to the overload above.
template <class Group>
RemovalList ListOf(const Group& g) {
  return ListOf(g.remColumns, g.remRows, g.remBits, g.remCount);
}

// ORs the listed bits into the grid, so a cell listed twice loses both sets: bits 1 and 4 leave 5.
// A negative count reads nothing, a count beyond the arrays stops at their end, and entries off
// the board are skipped. n must not exceed kMaxGrid, which Removals ensures.
void AddList(RemovalGrid& grid, int n, const RemovalList& list) {
  const int count = std::clamp<int>(list.count, 0, int(list.columns.size()));
  for (int i = 0; i < count; ++i) {
    const int c = list.columns[i], r = list.rows[i];
    if (c >= 0 && r >= 0 && c < n && r < n) grid[c][r] |= list.bits[i];
  }
}

// Limits the count to 0..C but copies coordinates unchecked; FramedCells drops the ones off the
// board at its end.
template <std::size_t C>
void AddCells(std::vector<HintCell>& cells, const i32 (&columns)[C], const i32 (&rows)[C], int count) {
  count = std::clamp<int>(count, 0, int(C));
  for (int i = 0; i < count; ++i) cells.push_back({columns[i], rows[i]});
}

// CRect's right and bottom lie one past the last pixel, while QRect takes a width: left 10 and
// right 50 give width 40, and QRect::right() is then 49.
QRect ToQRect(const CRect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

QPen SolidPen(COLORREF colour, int width) {
  return QPen(ToQColor(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

}  // namespace

// Counts the zeros below the lowest set bit: 8 has three, so it is digit 4. Zero and negative
// masks are caught first, since countr_zero(0) would give 32 and so digit 33.
int CHintPainter::BitDigit(int bit) { return bit > 0 ? std::countr_zero(unsigned(bit)) + 1 : 0; }

// The range tests rely on the box, row and column variants of a technique being neighbours in the
// enum, with the box first; a kind inserted between them would be taken for that technique. Kinds
// without a branch, such as the single colours, give an empty list. PaintHint draws the two chain
// kinds and the colours by itself and does not ask here for them.
std::vector<HintCell> CHintPainter::FramedCells(const CSolveStep& step, int n) {
  std::vector<HintCell> cells;
  const int kind = step.kind;
  if (kind >= kTechSingleInBox && kind <= kTechNakedSingle) {
    cells.push_back({step.single.column, step.single.row});
  } else if (kind == kTechLockedType1InRow || kind == kTechLockedType1InColumn) {
    AddCells(cells, step.pointing.columns, step.pointing.rows, 2);
  } else if (kind == kTechLockedType2InRow || kind == kTechLockedType2InColumn) {
    AddCells(cells, step.claiming.lineColumns, step.claiming.lineRows, step.claiming.lineCount);
  } else if (kind >= kTechNakedPairInBox && kind <= kTechNakedPairInColumn) {
    AddCells(cells, step.nakedPair.columns, step.nakedPair.rows, 2);
  } else if (kind >= kTechHiddenPairInBox && kind <= kTechHiddenPairInColumn) {
    AddCells(cells, step.hiddenPair.columns, step.hiddenPair.rows, 2);
  } else if (kind >= kTechNakedTripleInBox && kind <= kTechNakedTripleInColumn) {
    AddCells(cells, step.nakedTriple.columns, step.nakedTriple.rows, 3);
  } else if (kind >= kTechHiddenTripleInBox && kind <= kTechHiddenTripleInColumn) {
    AddCells(cells, step.hiddenTriple.columns, step.hiddenTriple.rows, 3);
  } else if (kind >= kTechNakedQuadInBox && kind <= kTechNakedQuadInColumn) {
    AddCells(cells, step.nakedQuad.columns, step.nakedQuad.rows, 4);
  } else if (kind == kTechUniqueRectangle1) {
    AddCells(cells, step.rectangle.type1Columns, step.rectangle.type1Rows, 4);
  } else if (kind == kTechUniqueRectangle2) {
    AddCells(cells, step.rectangle.type2Columns, step.rectangle.type2Rows, 4);
  } else if (kind == kTechXWing) {
    AddCells(cells, step.xWing.columns, step.xWing.rows, 4);
  } else if (kind == kTechYWing) {
    AddCells(cells, step.yWing.columns, step.yWing.rows, 3);
  } else if (kind == kTechForcedChains) {
    cells.push_back({step.forced.pivotColumn, step.forced.pivotRow});
  } else if (kind == kTechBruteForceGuess) {
    cells.push_back({step.guess.column, step.guess.row});
  } else if (kind == kTechRemotePairs) {
    AddCells(cells, step.remotePairs.chainColumns, step.remotePairs.chainRows, step.remotePairs.chainLength);
  } else if (kind == kTechXYChains) {
    AddCells(cells, step.xyChain.chainColumns, step.xyChain.chainRows, step.xyChain.chainLength);
  }
  // One filter for all branches, so none of them has to check its coordinates. DrawFrame relies on
  // it, because it looks up the cell rectangle without a test.
  std::erase_if(cells, [n](HintCell c) { return c.column < 0 || c.row < 0 || c.column >= n || c.row >= n; });
  return cells;
}

// Starts from a grid of zeros, so kinds without a branch, such as the singles, remove nothing. n
// is limited to kMaxGrid because it bounds the indexes into the fixed-size grid.
RemovalGrid CHintPainter::Removals(const CSolveStep& step, int n) {
  RemovalGrid grid{};
  n = std::clamp(n, 0, kMaxGrid);
  const int kind = step.kind;
  auto add = [&](const RemovalList& list) { AddList(grid, n, list); };
  if (kind == kTechLockedType1InRow || kind == kTechLockedType1InColumn) {
    add(ListOf(step.pointing));
  } else if (kind == kTechLockedType2InRow || kind == kTechLockedType2InColumn) {
    add(ListOf(step.claiming));
  } else if (kind >= kTechNakedPairInBox && kind <= kTechNakedPairInColumn) {
    add(ListOf(step.nakedPair));
  } else if (kind >= kTechHiddenPairInBox && kind <= kTechHiddenPairInColumn) {
    // A hidden pair loses candidates in its own two cells, so the pattern's cells serve as the
    // removal list, with a fixed count of 2.
    const StepHiddenPair& h = step.hiddenPair;
    add(ListOf(h.columns, h.rows, h.removedMasks, 2));
  } else if (kind >= kTechNakedTripleInBox && kind <= kTechNakedTripleInColumn) {
    add(ListOf(step.nakedTriple));
  } else if (kind >= kTechHiddenTripleInBox && kind <= kTechHiddenTripleInColumn) {
    const StepHiddenTriple& h = step.hiddenTriple;
    add(ListOf(h.remColumns, h.remRows, h.removedMasks, h.remCount));
  } else if (kind >= kTechNakedQuadInBox && kind <= kTechNakedQuadInColumn) {
    add(ListOf(step.nakedQuad));
  } else if (kind == kTechUniqueRectangle1) {
    // Type 1 has a single target cell, which loses the pair's digits. The one-element arrays give
    // it the shape of a list and live until add has read them.
    const StepRectangle& r = step.rectangle;
    const i32 column[1] = {r.targetColumn}, row[1] = {r.targetRow}, bits[1] = {r.pairMask};
    add(ListOf(column, row, bits, 1));
  } else if (kind == kTechUniqueRectangle2) {
    add(ListOf(step.rectangle));
  } else if (kind == kTechSingleColours1) {
    add(ListOf(step.colours));
  } else if (kind == kTechSingleColours2) {
    // Every cell of the conflicting colour loses the digit; digit 5 is bit 1 << 4 = 16. A digit
    // outside 1..n gives bit 0, which removes nothing and avoids a bad shift. Testing for a
    // nonzero colour keeps uncoloured cells out even if the conflicting colour is 0.
    const StepColours& c = step.colours;
    const int bit = (c.digit >= 1 && c.digit <= n) ? 1 << (c.digit - 1) : 0;
    for (int col = 0; col < n; ++col)
      for (int row = 0; row < n; ++row)
        if (c.grid[col][row] != 0 && c.grid[col][row] == c.conflictingColour) grid[col][row] |= bit;
  } else if (kind == kTechXWing) {
    add(ListOf(step.xWing));
  } else if (kind == kTechYWing) {
    add(ListOf(step.yWing));
  } else if (kind == kTechForcedChains) {
    // Here the bits to remove from a result cell are held in resOtherBit.
    const StepForcedChains& f = step.forced;
    add(ListOf(f.resColumns, f.resRows, f.resOtherBit, f.resCount));
  } else if (kind == kTechBruteForceGuess) {
    add(ListOf(step.guess));
  } else if (kind == kTechRemotePairs) {
    add(ListOf(step.remotePairs));
  } else if (kind == kTechXYChains) {
    add(ListOf(step.xyChain));
  }
  return grid;
}

// Null unless a hint is being shown and a step is set, so callers must test the result.
const CSolveStep* CHintPainter::Step() const { return m_board.m_bHint ? m_board.m_pSolveStep : nullptr; }

bool CHintPainter::InBoard(int col, int row) const {
  return col >= 0 && row >= 0 && col < m_board.m_nSize && row < m_board.m_nSize;
}

// The index order is row, then column, the reverse of the parameters. Like Centre, it does no
// range check: col and row must be on the board.
QRect CHintPainter::Cell(int col, int row) const { return ToQRect(m_board.m_geometry.cellRect[row][col]); }

QPoint CHintPainter::Centre(int col, int row) const {
  const CRect& r = m_board.m_geometry.cellRect[row][col];
  return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

// Draws nothing unless the step removed this digit from this cell. digit must be at least 1, as
// its bit is 1 << (digit - 1); at is the top left corner of the character.
void CHintPainter::PaintCrossedOutCandidate(QPainter& dc, int col, int row, int digit, QPoint at) {
  const CSolveStep* step = Step();
  // Hints are a screen matter; a printed board shows no trace of them.
  if (!step || m_board.m_bPrinting || !InBoard(col, row)) return;
  // Built at the first candidate that needs it and reused for the rest of the pass, so the step is
  // not evaluated again for each pencil mark.
  if (!m_removals) m_removals = Removals(*step, m_board.m_nSize);
  if (((*m_removals)[col][row] & (1 << (digit - 1))) == 0) return;

  const BoardScreenSettings& s = m_board.m_screen;
  const int box = m_board.m_nBoxSize;
  // Boxes alternate like a chessboard: with boxes of 3, column 4 and row 1 give 1 + 0, which is
  // odd, so the alternate colour applies.
  const bool alt = s.bAlternateColour && ((col / box) + (row / box)) % 2 != 0;
  const QFontMetrics metrics = dc.fontMetrics();
  dc.save();
  dc.setPen(ToQColor(alt ? s.crMarkAltColour : s.crMarkColour));
  // drawText places the baseline, so the ascent is added to get there from the top of the
  // character.
  dc.drawText(at.x(), at.y() + metrics.ascent(),
              QString::fromStdString(m_board.GetSymbolText(m_board.m_nViewMode == 1, digit)));
  dc.setPen(SolidPen(s.crCrossOutColour, kCrossOutWidth));
  // The stroke rises from bottom left to top right over one average character width, whatever the
  // digit's own width.
  const int w = metrics.averageCharWidth(), h = metrics.height();
  dc.drawLine(at.x(), at.y() + h, at.x() + w, at.y());
  dc.restore();
}

void CHintPainter::DrawFrame(QPainter& dc, int col, int row, COLORREF colour) const {
  // The shape of the selection frame, kept inside cells too small for all of its squares.
  const int squares = std::min(2 * m_board.m_screen.nCellHighLightStyle + 2, m_board.m_geometry.nCellSize / 2 - 1);
  // Nested one-pixel outlines, the first one pixel inside the cell. Style 1 asks for 4 of them,
  // but a cell of 8 pixels has room for 8 / 2 - 1 = 3.
  const QColor c = ToQColor(colour);
  const QRect r = Cell(col, row);
  for (int i = 1; i <= squares; ++i) {
    const QRect s = r.adjusted(i, i, -i, -i);
    if (s.width() <= 0 || s.height() <= 0) break;
    dc.fillRect(QRect(s.left(), s.top(), s.width(), 1), c);
    dc.fillRect(QRect(s.left(), s.bottom(), s.width(), 1), c);
    dc.fillRect(QRect(s.left(), s.top(), 1, s.height()), c);
    dc.fillRect(QRect(s.right(), s.top(), 1, s.height()), c);
  }
}

// Runs down the middle of a column over the full height of the cells. Each box boundary to the
// left adds a separator: with boxes of 3, cells of 40 and separators of 2, column 4 has its middle
// at 2 + 160 + 20 = 182 from the inner edge of the frame. Must follow the same layout as the
// geometry's cell rectangles.
void CHintPainter::DrawColumnLine(QPainter& dc, int col) const {
  const CBoard& b = m_board;
  const int n = b.m_nSize, box = b.m_nBoxSize, cell = b.m_geometry.nCellSize, sep = b.m_geometry.nSeparatorWidth;
  const int x = (col / box) * sep + cell * col + cell / 2 + b.m_geometry.nBoardLeft + b.m_geometry.nHalfFrame;
  const int top = b.m_geometry.nBoardTop + b.m_geometry.nHalfFrame + 1;
  const int bottom = top + n * cell + (n / box - 1) * sep - 2;
  // Starting at x - 3 / 2 = x - 1 centres the three pixels on x.
  dc.fillRect(QRect(x - kHintLineWidth / 2, top, kHintLineWidth, bottom - top + 1),
              ToQColor(b.m_screen.crHintLineColour));
}

// DrawColumnLine with the axes exchanged; a change to the layout sums belongs in both.
void CHintPainter::DrawRowLine(QPainter& dc, int row) const {
  const CBoard& b = m_board;
  const int n = b.m_nSize, box = b.m_nBoxSize, cell = b.m_geometry.nCellSize, sep = b.m_geometry.nSeparatorWidth;
  const int y = (row / box) * sep + cell * row + cell / 2 + b.m_geometry.nBoardTop + b.m_geometry.nHalfFrame;
  const int left = b.m_geometry.nBoardLeft + b.m_geometry.nHalfFrame + 1;
  const int right = left + n * cell + (n / box - 1) * sep - 2;
  dc.fillRect(QRect(left, y - kHintLineWidth / 2, right - left + 1, kHintLineWidth),
              ToQColor(b.m_screen.crHintLineColour));
}

// Joins two cell centres. An end off the board draws nothing, which lets callers pass {-1, -1} for
// a cell that does not exist. Qt scales dot patterns by the pen width, so three one-pixel lines
// keep the dots fine where a single wide pen would stretch them.
void CHintPainter::DrawLink(QPainter& dc, HintCell from, HintCell to, Qt::PenStyle style) const {
  if (!InBoard(from.column, from.row) || !InBoard(to.column, to.row)) return;
  const QPoint a = Centre(from.column, from.row), b = Centre(to.column, to.row);
  // Three lines side by side, across the direction of the link.
  const QPoint step = from.row == to.row ? QPoint(0, 1) : QPoint(1, 0);
  dc.save();
  dc.setPen(QPen(ToQColor(m_board.m_screen.crHintLineColour), 1, style, Qt::FlatCap));
  for (int k = -1; k <= 1; ++k) dc.drawLine(a + k * step, b + k * step);
  dc.restore();
}

// The digits sit in a box by box grid inside the cell. With a cell of 45 and boxes of 3, q = 15, r
// = 1 and p = 42; digit 5 is in the middle, so x0 and y0 are 1 * 42 / 3 = 14 and the circle runs
// from 15 to 28 inside the cell. Below a cell size of 40 the inset r is 0.
QRect CHintPainter::CandidateCircle(int col, int row, int digit) const {
  const int box = m_board.m_nBoxSize, cell = m_board.m_geometry.nCellSize;
  const int q = cell / box, r = cell / 40, p = cell - box;
  const int x0 = ((digit - 1) % box) * p / box, y0 = ((digit - 1) / box) * p / box;
  const QRect c = Cell(col, row);
  return QRect(QPoint(c.left() + x0 + r, c.top() + y0 + r), QPoint(c.left() + x0 + q - r, c.top() + y0 + q - r));
}

// Uses the pen and brush that the caller has set. Its width is right - left, so the outline ends
// on the rectangle's last pixel instead of one beyond it.
void CHintPainter::DrawCandidateCircle(QPainter& dc, int col, int row, int digit) const {
  if (!InBoard(col, row) || digit < 1 || digit > m_board.m_nSize) return;
  const QRect r = CandidateCircle(col, row, digit);
  dc.drawEllipse(QRectF(r.left(), r.top(), r.right() - r.left(), r.bottom() - r.top()));
}

// Joins the centres of two candidate circles with the caller's pen. offset moves the line right
// and down, so that the two forced branches stay apart where they share a route.
void CHintPainter::DrawCandidateLine(QPainter& dc, HintCell from, int fromDigit, HintCell to, int toDigit,
                                     int offset) const {
  const int n = m_board.m_nSize;
  if (!InBoard(from.column, from.row) || !InBoard(to.column, to.row)) return;
  if (fromDigit < 1 || fromDigit > n || toDigit < 1 || toDigit > n) return;
  const QPoint shift(offset, offset);
  dc.drawLine(CandidateCircle(from.column, from.row, fromDigit).center() + shift,
              CandidateCircle(to.column, to.row, toDigit).center() + shift);
}

// Shows why the other cells of the unit cannot take the digit. For a box, lines run through its
// other columns and rows that already hold the digit. For a row or column, each other cell with a
// negative value gets a line across the unit, without looking the digit up.
void CHintPainter::DrawSingleLines(QPainter& dc, const CSolveStep& step) const {
  const CBoard& b = m_board;
  const int n = b.m_nSize, box = b.m_nBoxSize;
  const int col = step.single.column, row = step.single.row, digit = step.single.digit;
  if (!InBoard(col, row)) return;
  auto columnHolds = [&](int c) {
    for (int r = 0; r < n; ++r)
      if (b.m_grid[c][r].value == digit) return true;
    return false;
  };
  auto rowHolds = [&](int r) {
    for (int c = 0; c < n; ++c)
      if (b.m_grid[c][r].value == digit) return true;
    return false;
  };
  if (step.kind == kTechSingleInBox) {
    // Integer division finds the box's first column and row: with boxes of 3, column 4 gives 4 / 3
    // * 3 = 3, so columns 3 and 5 are tested and column 4 is skipped.
    const int boxColumn = col / box * box, boxRow = row / box * box;
    for (int c = boxColumn; c < boxColumn + box; ++c)
      if (c != col && columnHolds(c)) DrawColumnLine(dc, c);
    for (int r = boxRow; r < boxRow + box; ++r)
      if (r != row && rowHolds(r)) DrawRowLine(dc, r);
  } else if (step.kind == kTechSingleInRow) {
    for (int c = 0; c < n; ++c)
      if (c != col && b.m_grid[c][row].value < 0) DrawColumnLine(dc, c);
  } else if (step.kind == kTechSingleInColumn) {
    for (int r = 0; r < n; ++r)
      if (r != row && b.m_grid[col][r].value < 0) DrawRowLine(dc, r);
  }
}

// Only colours 1 and 2 get a frame; cells with any other value are left alone.
void CHintPainter::DrawColourGrid(QPainter& dc, const StepColours& colours) const {
  const int n = m_board.m_nSize;
  for (int col = 0; col < n; ++col) {
    for (int row = 0; row < n; ++row) {
      const int colour = colours.grid[col][row];
      if (colour == 1) DrawFrame(dc, col, row, m_board.m_screen.crChainColour1);
      if (colour == 2) DrawFrame(dc, col, row, m_board.m_screen.crChainColour2);
    }
  }
}

// Case 1 points both ends at the first removed cell, case 2 runs along the rows of the ends, and
// case 3 along their columns. Other values draw nothing. In case 2 with boxes of 3, a start in
// column 1 and an end box starting at column 6 give a link to column 8, and an end in column 7
// links back to column 0.
void CHintPainter::DrawEliminationLinks(QPainter& dc, int eliminationCase, HintCell start, HintCell end,
                                        HintCell firstRemoval, HintCell startBox, HintCell endBox) const {
  const int last = m_board.m_nBoxSize - 1;
  // Along a line to the far side of the other end's box, so that the link crosses its removals.
  auto farSide = [last](int from, int boxFirst) { return from >= boxFirst ? boxFirst : boxFirst + last; };
  switch (eliminationCase) {
    case 1:
      DrawLink(dc, start, firstRemoval, Qt::DotLine);
      DrawLink(dc, end, firstRemoval, Qt::DotLine);
      break;
    case 2:
      DrawLink(dc, start, {farSide(start.column, endBox.column), start.row}, Qt::DotLine);
      DrawLink(dc, end, {farSide(end.column, startBox.column), end.row}, Qt::DotLine);
      break;
    case 3:
      DrawLink(dc, start, {start.column, farSide(start.row, endBox.row)}, Qt::DotLine);
      DrawLink(dc, end, {end.column, farSide(end.row, startBox.row)}, Qt::DotLine);
      break;
    default:
      break;
  }
}

void CHintPainter::DrawRemotePairs(QPainter& dc, const StepRemotePairs& chain) const {
  const int length = std::clamp<int>(chain.chainLength, 0, kChainMax);
  if (length == 0) return;
  for (int i = 0; i < length; ++i)
    DrawFrame(dc, chain.chainColumns[i], chain.chainRows[i], m_board.m_screen.crHintCellColour);
  for (int i = 1; i < length; ++i)
    DrawLink(dc, {chain.chainColumns[i - 1], chain.chainRows[i - 1]}, {chain.chainColumns[i], chain.chainRows[i]},
             Qt::SolidLine);
  // Without a removal, case 1 has no cell to point at.
  const HintCell removal = chain.remCount > 0 ? HintCell{chain.remColumns[0], chain.remRows[0]} : HintCell{-1, -1};
  DrawEliminationLinks(dc, chain.eliminationCase, {chain.chainColumns[0], chain.chainRows[0]},
                       {chain.chainColumns[length - 1], chain.chainRows[length - 1]}, removal,
                       {chain.startBoxColumn, chain.startBoxRow}, {chain.endBoxColumn, chain.endBoxRow});
}

// Like DrawRemotePairs, but the solid links join candidates instead of cell centres, so the digit
// that carries each link is visible.
void CHintPainter::DrawXYChain(QPainter& dc, const StepXYChain& chain) const {
  const int length = std::clamp<int>(chain.chainLength, 0, kChainMax);
  if (length == 0) return;
  for (int i = 0; i < length; ++i)
    DrawFrame(dc, chain.chainColumns[i], chain.chainRows[i], m_board.m_screen.crHintCellColour);
  dc.save();
  dc.setPen(SolidPen(m_board.m_screen.crHintLineColour, kCirclePenWidth));
  dc.setBrush(Qt::NoBrush);
  auto cell = [&](int i) { return HintCell{chain.chainColumns[i], chain.chainRows[i]}; };
  // Entry i of the link bits links chain entry i to entry i+1; the last entry shows the end digit.
  auto digitOf = [&](int i) { return i == length - 1 ? chain.endDigit : BitDigit(chain.linkBits[i]); };
  // The loop below circles only the cell at the far end of each link, so the first cell needs its
  // circle here.
  DrawCandidateCircle(dc, cell(0).column, cell(0).row, length == 1 ? chain.endDigit : digitOf(0));
  for (int i = 0; i + 1 < length; ++i) {
    const int next = digitOf(i + 1);
    DrawCandidateCircle(dc, cell(i + 1).column, cell(i + 1).row, next);
    DrawCandidateLine(dc, cell(i), digitOf(i), cell(i + 1), next, 0);
  }
  dc.restore();
  const HintCell removal = chain.remCount > 0 ? HintCell{chain.remColumns[0], chain.remRows[0]} : HintCell{-1, -1};
  DrawEliminationLinks(dc, chain.eliminationCase, cell(0), cell(length - 1), removal,
                       {chain.startBoxColumn, chain.startBoxRow}, {chain.endBoxColumn, chain.endBoxRow});
}

// Draws the two branches that start from the pivot, each from its own table. An entry is circled
// and joined to the entry that forced it; forcedBy is an index into the same table, and a value
// outside it means a circle without a line.
void CHintPainter::DrawForcedChains(QPainter& dc, const StepForcedChains& forced) const {
  const int results = std::clamp<int>(forced.resCount, 0, kStepWide);
  auto isResult = [&](const ForcedLink& link) {
    for (int i = 0; i < results; ++i)
      if (forced.resColumns[i] == link.column && forced.resRows[i] == link.row) return true;
    return false;
  };
  constexpr COLORREF branchColour[2] = {kBranch1Colour, kBranch2Colour};
  constexpr int branchOffset[2] = {0, 2};
  dc.save();
  dc.setBrush(Qt::NoBrush);
  for (int branch = 0; branch < 2; ++branch) {
    const ForcedLink* links = forced.links[branch];
    for (int k = 0; k < kForcedLinks; ++k) {
      const ForcedLink& link = links[k];
      if (!InBoard(link.column, link.row)) break;  // -1 ends the table
      // A result cell's circle is yellow in both branches. The pen is set again for the line
      // below, which keeps the branch colour so that the route can still be followed.
      dc.setPen(SolidPen(isResult(link) ? kResultColour : branchColour[branch], kCirclePenWidth));
      DrawCandidateCircle(dc, link.column, link.row, link.digit);
      if (link.forcedBy < 0 || link.forcedBy >= kForcedLinks) continue;
      const ForcedLink& by = links[link.forcedBy];
      dc.setPen(SolidPen(branchColour[branch], kCirclePenWidth));
      DrawCandidateLine(dc, {link.column, link.row}, link.digit, {by.column, by.row}, by.digit, branchOffset[branch]);
    }
  }
  dc.restore();
}

// Drops the cached removals before any early return, so that the next paint works them out from
// its own step even when this one shows no hint. The colour and chain kinds draw everything
// themselves and leave; all others get their frames first, with lines or circles on top.
void CHintPainter::PaintHint(QPainter& dc) {
  m_removals.reset();
  const CSolveStep* step = Step();
  if (!step || m_board.m_geometry.nCellSize <= 0) return;
  const int kind = step->kind;
  const COLORREF hintColour = m_board.m_screen.crHintCellColour;
  if (kind == kTechSingleColours1 || kind == kTechSingleColours2) {
    DrawColourGrid(dc, step->colours);
    return;
  }
  if (kind == kTechRemotePairs) return DrawRemotePairs(dc, step->remotePairs);
  if (kind == kTechXYChains) return DrawXYChain(dc, step->xyChain);
  for (const HintCell& c : FramedCells(*step, m_board.m_nSize)) DrawFrame(dc, c.column, c.row, hintColour);
  // The range stops before the naked single, which gets only its frame.
  if (kind >= kTechSingleInBox && kind <= kTechSingleInColumn) DrawSingleLines(dc, *step);
  if (kind == kTechForcedChains) DrawForcedChains(dc, step->forced);
}
