#pragma once
// Where a board is drawn: cell size, line widths, the board's rectangle and every cell's rectangle,
// for a drawing area and a page layout code. The view, the options preview and printing (one board
// per page, or 2, 4, 6 or 12 per page) share it; the results live in the board's geometry fields.
// Plain maths, no widgets, so the page tables can be tested on their own.

#include <functional>
#include <optional>

#include "engine/Board.h"

// The place of one board on a page of several: its column and row in a grid of columns x rows.
struct PageSlot {
  int nColumns = 1;
  int nRows = 1;
  int nColumn = 0;
  int nRow = 0;
};

// The room that the texts printed with a board take above and below its rectangle, for a cell
// size (they scale with the cell).
struct PrintBands {
  int nAbove = 0;
  int nBelow = 0;
};

// Where a printed board ended up: the shift that keeps it and its texts inside its place on the
// page, to be added to every coordinate the layout stored.
struct PageOffset {
  int dx = 0;
  int dy = 0;
};

class CBoardLayout {
 public:
  // Page layout code 0 is one board centred in the (zoomed) area.
  static constexpr int kSingleBoard = 0;

  // cx and cy are the drawing area's size in device pixels. On a landscape page the grid of a
  // multi-board code is turned (see SlotOf).
  static void Layout(CBoard& board, int cx, int cy, int nPageLayout, bool bLandscape = false);

  // Lays the board out for printing in a page of cx x cy pixels: at zoom 100 whatever the screen
  // zoom, and made smaller until the board, its frame and the bands that bandsOf gives for the
  // cell size fit inside the board's place on the page (the whole page for code 0). The board's
  // zoom setting is left as it was.
  static PageOffset LayoutOnPage(CBoard& board, int cx, int cy, int nPageLayout,
                                 const std::function<PrintBands(int nCellSize)>& bandsOf);

  static CRect GetCellRect(const CBoard& board, int col, int row);
  // The stored rectangle moved by the scroll origin; {0, 0, 1, 1} for a cell outside the board.
  static CRect GetCellClientRect(const CBoard& board, int row, int col);

  // The slot of a multi-board page code (21, 22, 41..44, 61..66, 121..132); none for 0 and others.
  // The codes' grids are made for a portrait page (1 x 2, 2 x 2, 2 x 3, 3 x 4); a landscape page
  // takes the turned grid (2 x 1, 2 x 2, 3 x 2, 4 x 3), so that the boards keep their size
  // whichever way the paper lies. The places still run left to right, then top to bottom.
  static std::optional<PageSlot> SlotOf(int nPageLayout, bool bLandscape = false);
  // A page wider than tall is printed in landscape.
  static bool IsLandscape(int cx, int cy) { return cx > cy; }
  // The page layout code of board nIndex (from 0) on a page of nBoardsPerPage boards (1, 2, 4, 6
  // or 12); -1 when there is no such place.
  static int CodeFor(int nBoardsPerPage, int nIndex);
};
