/*
 * Turns a drawing area and a page layout code into the pixel geometry of a board, stored in its
 * m_geometry. SlotOf finds a board's place in the page grid, and Layout derives the cell size,
 * then the line widths, the board rectangle and the cell rectangles, each step using fields set by
 * the one before. LayoutOnPage repeats Layout on a shrinking area until the board and its bands
 * fit, and returns a shift instead of moving the stored coordinates. GetCellClientRect reads the
 * stored rectangles, so a Layout must come first.
 */
#include "app/logic/BoardLayout.h"

#include <algorithm>
#include <array>

namespace {

// One kind of page in portrait. Its codes run from nFirstCode to nFirstCode + nBoards - 1, and
// nBoards must equal nColumns * nRows.
struct PageGrid {
  int nFirstCode;
  int nBoards;
  int nColumns;
  int nRows;
};

// Codes run left to right, then top to bottom, from the first code of each page kind.
constexpr std::array<PageGrid, 4> kPageGrids{{
    {21, 2, 1, 2},
    {41, 4, 2, 2},
    {61, 6, 2, 3},
    {121, 12, 3, 4},
}};

// Line widths scale with the cell and stay even so that their halves split exactly.
int EvenWidth(int setting, int cell) {
  // The setting is the width at a cell of 40 pixels; a setting of 3 gives 1 at a cell of 20.
  const int x = setting * cell / 40;
  // Odd widths go up to the next even one, so 1 becomes 2, while 0 stays 0 and the line vanishes.
  return (x + 1) / 2 * 2;
}

}  // namespace

// Code 64 has index 3 among the six-board codes. In portrait (2 columns) that is column 1, row 1;
// in landscape (3 columns) it is column 0, row 1.
std::optional<PageSlot> CBoardLayout::SlotOf(int nPageLayout, bool bLandscape) {
  for (const PageGrid& g : kPageGrids) {
    const int index = nPageLayout - g.nFirstCode;
    if (index < 0 || index >= g.nBoards) continue;
    const int columns = bLandscape ? g.nRows : g.nColumns, rows = bLandscape ? g.nColumns : g.nRows;
    return PageSlot{columns, rows, index % columns, index / columns};
  }
  return std::nullopt;
}

// The inverse of SlotOf: board 2 of 4 gives code 43. A single board has code 0, which is not in
// the table, so it is handled first.
int CBoardLayout::CodeFor(int nBoardsPerPage, int nIndex) {
  if (nBoardsPerPage == 1) return nIndex == 0 ? kSingleBoard : -1;
  for (const PageGrid& g : kPageGrids)
    if (g.nBoards == nBoardsPerPage) return (nIndex >= 0 && nIndex < g.nBoards) ? g.nFirstCode + nIndex : -1;
  return -1;
}

// A code that is neither 0 nor in the table leaves the area already stored in the geometry in
// force, and cx and cy go unused. The early returns leave the fields after them with their former
// values.
void CBoardLayout::Layout(CBoard& board, int cx, int cy, int nPageLayout, bool bLandscape) {
  const std::optional<PageSlot> slot = SlotOf(nPageLayout, bLandscape);
  board.m_geometry.nPageLayout = nPageLayout;
  if (nPageLayout == kSingleBoard) {
    board.m_geometry.nAreaWidth = cx;
    board.m_geometry.nAreaHeight = cy;
  } else if (slot) {
    board.m_geometry.nAreaWidth = cx / slot->nColumns;
    board.m_geometry.nAreaHeight = cy / slot->nRows;
  }
  const int areaW = board.m_geometry.nAreaWidth, areaH = board.m_geometry.nAreaHeight;
  const int n = board.m_nSize, box = board.m_nBoxSize;
  if (n <= 0 || box <= 0) return;
  const bool print = board.m_printContext.bPrintRendering != 0;
  const bool multi = board.m_printContext.bMultiBoardPage != 0;

  // Adding the divisor before dividing keeps a margin of at least one pixel: a height of 500 gives
  // 6.
  int marginV = (areaH + 100) / 100;
  const int marginH = (areaW + 100) / 100;
  int extra = 10;
  if (print) {
    // Printing takes a larger share of the height, a twelfth or, with several boards on a page, an
    // eighteenth; extra then becomes a third of a rough cell.
    const int k = multi ? 18 : 12;
    marginV = (areaH + k) / k;
    if (multi) extra = (areaW / n) / 3;
  }

  // A negative size (an area smaller than its margins) is no size at all.
  int cell = std::max(0, std::min((areaW - 2 * marginH - extra) / n, (areaH - 2 * marginV - extra) / n));

  const bool showGrid = print ? board.m_print.bShowGrid != 0 : board.m_screen.bShowGrid != 0;
  if (showGrid) {
    // The widths come from the cell before zooming, so zooming changes the cells but not the
    // thickness of the lines.
    board.m_geometry.nFrameWidth = EvenWidth(print ? board.m_print.nBoxLineWidth : board.m_screen.nBoxLineWidth, cell);
    board.m_geometry.nSeparatorWidth =
        EvenWidth(print ? board.m_print.nGridLineWidth : board.m_screen.nGridLineWidth, cell);
  } else {
    board.m_geometry.nFrameWidth = board.m_geometry.nSeparatorWidth = 0;
  }
  board.m_geometry.nHalfFrame = board.m_geometry.nFrameWidth / 2;
  board.m_geometry.nHalfSeparator = board.m_geometry.nSeparatorWidth / 2;

  const int zoom = board.m_nZoomRatio;
  board.m_geometry.nZoomedWidth = zoom * areaW / 100;
  board.m_geometry.nZoomedHeight = zoom * areaH / 100;
  cell = zoom * cell / 100;
  board.m_geometry.nCellSize = cell;
  // The zero is stored first because LayoutOnPage tests nCellSize to learn that the rectangles
  // were not computed.
  if (cell <= 0) return;

  const int pencilDivisor = box == 4 ? 11 : 8;
  board.m_geometry.nPencilMarkSize = cell / pencilDivisor;
  board.m_geometry.nPencilBlockSize = box * board.m_geometry.nPencilMarkSize;

  // The single frame width counts half a frame on each side. With n 9, box 3, cell 40, frame 4 and
  // separator 2, the extent is 360 + 4 + 4 = 368.
  const int extent = n * cell + board.m_geometry.nFrameWidth + (box - 1) * board.m_geometry.nSeparatorWidth;
  if (nPageLayout == kSingleBoard) {
    board.m_geometry.nBoardLeft = (board.m_geometry.nZoomedWidth - extent) / 2;
    board.m_geometry.nBoardTop = (board.m_geometry.nZoomedHeight - extent) / 2;
  } else if (slot) {
    // Slots are measured in the unzoomed area, which agrees with the zoomed cells at zoom 100, the
    // zoom LayoutOnPage sets.
    board.m_geometry.nBoardLeft = (areaW - extent) / 2 + slot->nColumn * areaW;
    board.m_geometry.nBoardTop = (areaH - extent) / 2 + slot->nRow * areaH;
  } else {
    board.m_geometry.nBoardLeft = marginH;
    board.m_geometry.nBoardTop = marginV;
  }
  board.m_geometry.nBoardRight = board.m_geometry.nBoardLeft + extent;
  board.m_geometry.nBoardBottom = board.m_geometry.nBoardTop + extent;

  // Mind the argument order: GetCellRect takes column then row, while the table and
  // GetCellClientRect take row first.
  for (int row = 0; row < n; ++row)
    for (int col = 0; col < n; ++col) board.m_geometry.cellRect[row][col] = GetCellRect(board, col, row);
}

namespace {

// The place of a board on a page of cx x cy: the whole page, or its slot of the page grid.
CRect PlaceOnPage(int cx, int cy, int nPageLayout) {
  const std::optional<PageSlot> slot = CBoardLayout::SlotOf(nPageLayout, CBoardLayout::IsLandscape(cx, cy));
  if (!slot) return CRect{0, 0, cx, cy};
  const int w = cx / slot->nColumns, h = cy / slot->nRows;
  return CRect{slot->nColumn * w, slot->nRow * h, (slot->nColumn + 1) * w, (slot->nRow + 1) * h};
}

// Moves first..last inside low..high when it is no longer than the range; else centres it.
int ShiftInto(int first, int last, int low, int high) {
  // A range of 0..120 in 10..100 moves by -5 and sticks out 15 at both ends.
  if (last - first > high - low) return (low + high - first - last) / 2;
  if (first < low) return low - first;
  if (last > high) return high - last;
  return 0;
}

}  // namespace

PageOffset CBoardLayout::LayoutOnPage(CBoard& board, int cx, int cy, int nPageLayout,
                                      const std::function<PrintBands(int nCellSize)>& bandsOf) {
  const int keptZoom = board.m_nZoomRatio;
  board.m_nZoomRatio = 100;
  // The page's own shape decides the grid once: the shrinking below must not turn it.
  const bool landscape = IsLandscape(cx, cy);
  // The place comes from the full page and stays fixed while areaW and areaH shrink.
  const CRect place = PlaceOnPage(cx, cy, nPageLayout);
  const std::optional<PageSlot> slot = SlotOf(nPageLayout, landscape);
  const int columns = slot ? slot->nColumns : 1, rows = slot ? slot->nRows : 1;
  int areaW = cx, areaH = cy;
  PrintBands bands;
  // Each round shrinks the area by what stuck out, so a few rounds are enough; the bound only
  // guards against settings that never fit.
  for (int round = 0; round < 64; ++round) {
    Layout(board, areaW, areaH, nPageLayout, landscape);
    if (board.m_geometry.nCellSize <= 0) break;
    // The bands are asked for again each round because they depend on the new cell size. An empty
    // bandsOf means no bands.
    bands = bandsOf ? bandsOf(board.m_geometry.nCellSize) : PrintBands{};
    const int overW = (board.m_geometry.nBoardRight - board.m_geometry.nBoardLeft) - (place.right - place.left);
    const int overH = (board.m_geometry.nBoardBottom + bands.nBelow - board.m_geometry.nBoardTop + bands.nAbove) -
                      (place.bottom - place.top);
    if (overW <= 0 && overH <= 0) break;
    // Layout divides the area by the columns, so the excess is multiplied by them. The added
    // columns take one more pixel from each slot: an excess of 10 in 2 columns removes 22, or 11
    // per slot.
    if (overW > 0) areaW -= overW * columns + columns;
    if (overH > 0) areaH -= overH * rows + rows;
    if (areaW <= 0 || areaH <= 0) break;
  }
  // Restored before the return below, so that both exits leave the board's own zoom in place.
  board.m_nZoomRatio = keptZoom;
  PageOffset offset;
  if (board.m_geometry.nCellSize <= 0) return offset;
  // Slots of a shrunken area lie nearer the page's origin than the real ones, so even a board that
  // fits may need this shift.
  offset.dx = ShiftInto(board.m_geometry.nBoardLeft, board.m_geometry.nBoardRight, place.left, place.right);
  offset.dy = ShiftInto(board.m_geometry.nBoardTop - bands.nAbove, board.m_geometry.nBoardBottom + bands.nBelow,
                        place.top, place.bottom);
  return offset;
}

CRect CBoardLayout::GetCellRect(const CBoard& board, int col, int row) {
  const int box = board.m_nBoxSize, cell = board.m_geometry.nCellSize;
  CRect r;
  // col / box counts the separators to the left of the cell. Column 4 with box 3, separator 2,
  // frame 4 and cell 40 starts 2 + 2 + 160 = 164 pixels from the board's left edge.
  r.left = (col / box) * board.m_geometry.nSeparatorWidth + board.m_geometry.nBoardLeft + board.m_geometry.nHalfFrame +
           cell * col;
  r.top = (row / box) * board.m_geometry.nSeparatorWidth + board.m_geometry.nBoardTop + board.m_geometry.nHalfFrame +
          cell * row;
  r.right = r.left + cell;
  r.bottom = r.top + cell;
  return r;
}

CRect CBoardLayout::GetCellClientRect(const CBoard& board, int row, int col) {
  if (row < 0 || col < 0 || row >= board.m_nSize || col >= board.m_nSize) return CRect{0, 0, 1, 1};
  const CRect& stored = board.m_geometry.cellRect[row][col];
  CRect r;
  r.left = stored.left - board.m_nScrollX;
  r.top = stored.top - board.m_nScrollY;
  r.right = r.left + board.m_geometry.nCellSize;
  r.bottom = r.top + board.m_geometry.nCellSize;
  return r;
}
