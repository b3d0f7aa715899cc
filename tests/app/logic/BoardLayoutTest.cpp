/*
 * Checks how CBoardLayout turns an area in pixels into the geometry stored in a CBoard. The
 * smaller side, less margins and a spare strip, is divided by the number of cells; the zoom then
 * scales the cell, and frame and separators are added before the board is centred. A page code
 * first cuts the area into slots and shifts the board into its own. Layout reads size, zoom, line
 * widths and print flags from the board, so a test sets them before the call. The expected values
 * are worked out by hand with integer division.
 */
#include <gtest/gtest.h>

#include "app/logic/BoardLayout.h"

namespace {

// Size and box size have to change together: 16 cells go with boxes of 4, any other size here with
// boxes of 3.
void SetSize(CBoard& board, int n) {
  board.m_nSize = n;
  board.m_nBoxSize = n == 16 ? 4 : 3;
}

// The margin is (500 + 100) / 100 = 6 on each side, so the cell is (500 - 12 - 10) / 9 = 53. Nine
// cells, a frame of 4 and two separators of 4 make 489, and (500 - 489) / 2 = 5 is the left edge.
TEST(BoardLayout, OneBoardInAWindow) {
  CBoard board;
  board.m_screen.bShowGrid = 1;
  board.m_screen.nBoxLineWidth = board.m_screen.nGridLineWidth = 3;
  CBoardLayout::Layout(board, 500, 500, CBoardLayout::kSingleBoard);
  EXPECT_EQ(board.m_geometry.nCellSize, 53);
  EXPECT_EQ(board.m_geometry.nFrameWidth, 4);
  EXPECT_EQ(board.m_geometry.nSeparatorWidth, 4);
  EXPECT_EQ(board.m_geometry.nHalfFrame, 2);
  EXPECT_EQ(board.m_geometry.nBoardLeft, 5);
  EXPECT_EQ(board.m_geometry.nBoardTop, 5);
  EXPECT_EQ(board.m_geometry.nBoardRight - board.m_geometry.nBoardLeft, 489);
  EXPECT_EQ(board.m_geometry.nBoardBottom, 5 + 489);
  EXPECT_EQ(board.m_geometry.nPencilMarkSize, 6);
  EXPECT_EQ(board.m_geometry.nPencilBlockSize, 18);
  // Frame half 2 after the edge at 5 gives 7; three cells of 53 lead to 166, and the separator of
  // 4 to 170.
  EXPECT_EQ(board.m_geometry.cellRect[0][3].left, 170);
  EXPECT_EQ(board.m_geometry.cellRect[0][2].right, 166);  // the separator lies between boxes
  EXPECT_EQ(board.m_geometry.cellRect[0][1].right, board.m_geometry.cellRect[0][2].left);
  EXPECT_EQ(board.m_geometry.cellRect[0][0].left, 7);  // inside the frame's inner half
  EXPECT_EQ(board.m_geometry.cellRect[8][8].bottom, board.m_geometry.nBoardBottom - board.m_geometry.nHalfFrame);
}

// With no grid both line widths are 0, so cells touch across box borders too and the first one
// starts right at the board's edge.
TEST(BoardLayout, WithoutGridTheCellsOfTheWholeBoardTouch) {
  CBoard board;
  board.m_screen.bShowGrid = 0;
  CBoardLayout::Layout(board, 500, 500, CBoardLayout::kSingleBoard);
  EXPECT_EQ(board.m_geometry.nFrameWidth, 0);
  EXPECT_EQ(board.m_geometry.nSeparatorWidth, 0);
  for (int col = 1; col < 9; ++col)
    EXPECT_EQ(board.m_geometry.cellRect[4][col].left, board.m_geometry.cellRect[4][col - 1].right);
  EXPECT_EQ(board.m_geometry.cellRect[0][0].left, board.m_geometry.nBoardLeft);
}

// Zoom of 150 percent makes the cell 36 * 3 / 2 = 54 and the area 1200 x 900. The extent is 864 +
// 2 + 6 = 872, with three separators between four boxes, so the board starts at 164 and 14.
TEST(BoardLayout, SixteenCellsZoomAndPencilSizes) {
  CBoard board;
  SetSize(board, 16);
  board.m_nZoomRatio = 150;
  CBoardLayout::Layout(board, 800, 600, CBoardLayout::kSingleBoard);
  // (600 - 2 * 7 - 10) / 16 = 36 before the zoom; lines from the unzoomed cell.
  EXPECT_EQ(board.m_geometry.nCellSize, 54);
  EXPECT_EQ(board.m_geometry.nFrameWidth, 2);
  EXPECT_EQ(board.m_geometry.nZoomedWidth, 1200);
  EXPECT_EQ(board.m_geometry.nZoomedHeight, 900);
  EXPECT_EQ(board.m_geometry.nPencilMarkSize, 4);
  EXPECT_EQ(board.m_geometry.nPencilBlockSize, 16);
  const int extent = 16 * 54 + 2 + 3 * 2;
  EXPECT_EQ(board.m_geometry.nBoardLeft, (1200 - extent) / 2);
  EXPECT_EQ(board.m_geometry.nBoardTop, (900 - extent) / 2);
}

// At side 20 the margins of 1 and the spare 10 leave 8 pixels for nine cells, which gives a cell
// size of 0. The rectangles then still describe the last good layout, so nCellSize is what tells
// that they are out of date.
TEST(BoardLayout, AnAreaTooSmallKeepsThePreviousRectangles) {
  CBoard board;
  CBoardLayout::Layout(board, 500, 500, CBoardLayout::kSingleBoard);
  const CRect before = board.m_geometry.cellRect[2][5];
  for (int side : {20, 5, 0}) {
    CBoardLayout::Layout(board, side, side, CBoardLayout::kSingleBoard);
    EXPECT_EQ(board.m_geometry.nCellSize, 0) << side;
    EXPECT_EQ(board.m_geometry.cellRect[2][5].left, before.left) << side;
    EXPECT_EQ(board.m_geometry.cellRect[2][5].bottom, before.bottom) << side;
  }
}

// A code is boards per page times 10 plus the board's number from 1, and slots fill row by row.
// Code 128 is the eighth of twelve: index 7 in three columns is column 1, row 2, so its 400 x 450
// slot starts at 400 and 900.
TEST(BoardLayout, PageCodesPlaceEachBoardInItsSlot) {
  struct Case {
    int code, columns, rows, column, row;
  };
  const Case cases[] = {{21, 1, 2, 0, 0},  {22, 1, 2, 0, 1},  {41, 2, 2, 0, 0},  {42, 2, 2, 1, 0}, {44, 2, 2, 1, 1},
                        {61, 2, 3, 0, 0},  {64, 2, 3, 1, 1},  {65, 2, 3, 0, 2},  {66, 2, 3, 1, 2}, {121, 3, 4, 0, 0},
                        {123, 3, 4, 2, 0}, {124, 3, 4, 0, 1}, {128, 3, 4, 1, 2}, {132, 3, 4, 2, 3}};
  for (const Case& c : cases) {
    CBoard board;
    board.m_printContext.bPrintRendering = 1;
    board.m_printContext.bMultiBoardPage = 1;
    CBoardLayout::Layout(board, 1200, 1800, c.code);
    const int areaW = 1200 / c.columns, areaH = 1800 / c.rows;
    EXPECT_EQ(board.m_geometry.nAreaWidth, areaW) << c.code;
    EXPECT_EQ(board.m_geometry.nAreaHeight, areaH) << c.code;
    const int extent = board.m_geometry.nBoardRight - board.m_geometry.nBoardLeft;
    EXPECT_EQ(board.m_geometry.nBoardLeft, (areaW - extent) / 2 + c.column * areaW) << c.code;
    EXPECT_EQ(board.m_geometry.nBoardTop, (areaH - extent) / 2 + c.row * areaH) << c.code;
    // The board stays inside its slot.
    EXPECT_GE(board.m_geometry.nBoardLeft, c.column * areaW) << c.code;
    EXPECT_LE(board.m_geometry.nBoardBottom, (c.row + 1) * areaH) << c.code;
  }
}

// The four cells come out as (600 - 14 - 10) / 9 = 64, (600 - 102 - 10) / 9 = 54, (300 - 34 - 11)
// / 9 = 28 and, with screen margins of 4 in the slot, (300 - 8 - 10) / 9 = 31.
TEST(BoardLayout, PrintMarginsFollowThePageKind) {
  struct Case {
    int printRendering, multiBoard, code, cell;
  };
  // 9x9 in 600 x 600: margins 7 and extra 10 on screen; top and bottom (600 + 12) / 12 = 51 when
  // printing one board; a 4-board slot of 300 x 300: (300 + 18) / 18 = 17 and extra (300 / 9) / 3.
  for (const Case& c : {Case{0, 0, 0, 64}, Case{1, 0, 0, 54}, Case{1, 1, 41, 28}, Case{0, 0, 41, 31}}) {
    CBoard board;
    board.m_printContext.bPrintRendering = c.printRendering;
    board.m_printContext.bMultiBoardPage = c.multiBoard;
    CBoardLayout::Layout(board, 600, 600, c.code);
    EXPECT_EQ(board.m_geometry.nCellSize, c.cell) << c.printRendering << c.multiBoard << " " << c.code;
  }
}

// The frame takes the box line width and the separators the grid line width, both scaled by cell /
// 40. Adding 1 and halving rounds an odd width up to an even one, 3 to 4, so that half a frame is
// a whole number of pixels.
TEST(BoardLayout, PrintRenderingTakesThePrintLineWidths) {
  CBoard board;
  board.m_screen.nBoxLineWidth = 3;
  board.m_print.nBoxLineWidth = 12;
  board.m_print.nGridLineWidth = 1;
  board.m_printContext.bPrintRendering = 1;
  CBoardLayout::Layout(board, 1000, 1000, CBoardLayout::kSingleBoard);
  const int cell = board.m_geometry.nCellSize;
  EXPECT_EQ(board.m_geometry.nFrameWidth, (12 * cell / 40 + 1) / 2 * 2);
  EXPECT_EQ(board.m_geometry.nSeparatorWidth, (cell / 40 + 1) / 2 * 2);
}

// Code 41 leaves an area of 200 x 150. Code 45 names no slot, so the 999 x 999 of the second call
// is not taken over and the board is not centred: it starts at the margins of the old area.
TEST(BoardLayout, UnknownCodesKeepTheAreaAndStartAtTheMargins) {
  CBoard board;
  CBoardLayout::Layout(board, 400, 300, 41);
  CBoardLayout::Layout(board, 999, 999, 45);
  EXPECT_EQ(board.m_geometry.nAreaWidth, 200);
  EXPECT_EQ(board.m_geometry.nAreaHeight, 150);
  EXPECT_EQ(board.m_geometry.nBoardLeft, 3);  // (200 + 100) / 100
  EXPECT_EQ(board.m_geometry.nBoardTop, 2);
}

// A page of one board has code 0, which is valid for Layout but has no slot. Unsupported counts
// such as 3, and an index below 0 or not below the count, give -1.
TEST(BoardLayout, CodesForEveryBoardOfAPage) {
  EXPECT_EQ(CBoardLayout::CodeFor(1, 0), 0);
  EXPECT_EQ(CBoardLayout::CodeFor(2, 1), 22);
  EXPECT_EQ(CBoardLayout::CodeFor(4, 3), 44);
  EXPECT_EQ(CBoardLayout::CodeFor(6, 0), 61);
  EXPECT_EQ(CBoardLayout::CodeFor(12, 11), 132);
  for (auto [perPage, index] : {std::pair{1, 1}, {4, 4}, {3, 0}, {12, -1}, {12, 12}})
    EXPECT_EQ(CBoardLayout::CodeFor(perPage, index), -1) << perPage << "/" << index;
  for (int code : {0, 20, 23, 45, 67, 120, 133}) EXPECT_FALSE(CBoardLayout::SlotOf(code)) << code;
}

// Scrolling is subtracted when a rectangle is asked for; the stored geometry stays unscrolled. A
// row or column outside the board gives a rectangle that ends at 1, 1 and does not index the
// array.
TEST(BoardLayout, ClientRectanglesFollowTheScroll) {
  CBoard board;
  CBoardLayout::Layout(board, 500, 500, CBoardLayout::kSingleBoard);
  board.m_nScrollX = 30;
  board.m_nScrollY = 7;
  const CRect r = CBoardLayout::GetCellClientRect(board, 1, 3);
  EXPECT_EQ(r.left, 170 - 30);
  EXPECT_EQ(r.top, board.m_geometry.cellRect[1][3].top - 7);
  EXPECT_EQ(r.right - r.left, 53);
  for (auto [row, col] : {std::pair{-1, 0}, {0, -1}, {9, 0}, {0, 16}}) {
    const CRect none = CBoardLayout::GetCellClientRect(board, row, col);
    EXPECT_EQ(none.left, 0);
    EXPECT_EQ(none.right, 1);
    EXPECT_EQ(none.bottom, 1);
  }
}

}  // namespace
