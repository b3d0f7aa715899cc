// The page plan of a print job and the fit of a printed board to its page.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/logic/BoardLayout.h"
#include "app/logic/PrintPlan.h"
#include "engine/Board.h"

namespace {

using PrintPlan::Job;

std::vector<int> Kinds(const Job& job) {
  std::vector<int> kinds;
  for (const PrintPlan::Page& page : PrintPlan::Plan(job)) kinds.push_back(page.nKind);
  return kinds;
}

TEST(PrintPlan, ASingleBoardIsOnePageWhateverAnEarlierRunLeft) {
  const Job stale{false, 12, 6, 100, 200};
  EXPECT_EQ(PrintPlan::PageCount(stale), 1);
  const auto pages = PrintPlan::Plan(stale);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].nKind, PrintPlan::kBoardPage);
  EXPECT_TRUE(pages[0].places.empty());
}

TEST(PrintPlan, TenBoardPagesAndTwoSolutionPagesInOrder) {
  const Job job{true, 2, 12, 10, 2};
  EXPECT_EQ(PrintPlan::PageCount(job), 12);
  std::vector<int> expected(10, PrintPlan::kBoardPage);
  expected.insert(expected.end(), 2, PrintPlan::kSolutionPage);
  EXPECT_EQ(Kinds(job), expected);

  const auto pages = PrintPlan::Plan(job);
  // Board page 3 holds boards 4 and 5 in the two halves of the sheet.
  ASSERT_EQ(pages[2].places.size(), 2u);
  EXPECT_EQ(pages[2].places[0].nBoardIndex, 4);
  EXPECT_EQ(pages[2].places[0].nLayoutCode, 21);
  EXPECT_EQ(pages[2].places[1].nLayoutCode, 22);
  // The first solution page shows boards 0 to 11 at 121..132, the second the 8 that are left.
  ASSERT_EQ(pages[10].places.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(pages[10].places[i].nBoardIndex, i);
    EXPECT_EQ(pages[10].places[i].nLayoutCode, 121 + i);
  }
  ASSERT_EQ(pages[11].places.size(), 8u);
  EXPECT_EQ(pages[11].places.front().nBoardIndex, 12);
  EXPECT_EQ(pages[11].places.back().nBoardIndex, 19);
}

TEST(PrintPlan, NegativeCountsGiveNoPages) {
  EXPECT_EQ(PrintPlan::PageCount(Job{true, 2, 12, -3, -1}), 0);
  EXPECT_TRUE(PrintPlan::Plan(Job{true, 2, 12, 0, 0}).empty());
}

// ---- Fitting a printed board to its page ----

struct PageCase {
  const char* name;
  int cx, cy;  // printable area in device pixels (A4 and Letter at 600 dpi)
};
constexpr PageCase kPages[] = {
    {"A4 portrait", 4724, 6778},
    {"A4 landscape", 6778, 4724},
    {"Letter portrait", 4800, 6300},
    {"Letter landscape", 6300, 4800},
};

// Texts of a size the fonts would give them: a two-line name band above, one line below.
PrintBands TextBands(int cell) { return PrintBands{2 * (6 * cell / 10) * 5 / 4, cell * 5 / 10}; }

struct Placed {
  int left, top, right, bottom, cell;
};

Placed LayOut(CBoard& board, int cx, int cy, int code) {
  const PageOffset offset = CBoardLayout::LayoutOnPage(board, cx, cy, code, TextBands);
  const PrintBands bands = TextBands(board.m_geometry.nCellSize);
  return Placed{board.m_geometry.nBoardLeft + offset.dx, board.m_geometry.nBoardTop + offset.dy - bands.nAbove,
                board.m_geometry.nBoardRight + offset.dx, board.m_geometry.nBoardBottom + offset.dy + bands.nBelow,
                board.m_geometry.nCellSize};
}

TEST(PrintPlan, ABoardAndItsTextsStayOnThePageAtAnyZoom) {
  for (const PageCase& page : kPages) {
    for (int size : {9, 16}) {
      int cellAt100 = -1;
      for (int zoom : {50, 100, 200, 400}) {
        CBoard board;
        board.m_nSize = size;
        board.m_nBoxSize = size == 16 ? 4 : 3;
        board.m_printContext.bPrintRendering = 1;
        board.m_nZoomRatio = zoom;
        const Placed p = LayOut(board, page.cx, page.cy, CBoardLayout::kSingleBoard);
        const std::string what =
            std::string(page.name) + " N=" + std::to_string(size) + " zoom " + std::to_string(zoom);
        EXPECT_GE(p.left, 0) << what;
        EXPECT_GE(p.top, 0) << what;
        EXPECT_LE(p.right, page.cx) << what;
        EXPECT_LE(p.bottom, page.cy) << what;
        EXPECT_EQ(board.m_nZoomRatio, zoom) << "the screen zoom is kept";
        // The paper does not zoom: every zoom prints the same board.
        if (cellAt100 < 0) cellAt100 = p.cell;
        EXPECT_EQ(p.cell, cellAt100) << what;
        // And it is not shrunk more than the texts need.
        EXPECT_GT(p.cell * size, std::min(page.cx, page.cy) * 6 / 10) << what;
      }
    }
  }
}

TEST(PrintPlan, AWideFrameIsCountedIntoTheWidth) {
  CBoard board;
  board.m_printContext.bPrintRendering = 1;
  board.m_print.nBoxLineWidth = 20;
  board.m_print.nGridLineWidth = 20;
  const Placed p = LayOut(board, 4724, 6778, CBoardLayout::kSingleBoard);
  EXPECT_GT(board.m_geometry.nFrameWidth, 0);
  EXPECT_GE(p.left, 0);
  EXPECT_LE(p.right, 4724);
}

TEST(PrintPlan, EachBoardOfAPageStaysInItsPlace) {
  for (const PageCase& page : kPages) {
    for (int perPage : {2, 4, 6, 12}) {
      for (int i = 0; i < perPage; ++i) {
        CBoard board;
        board.m_printContext.bPrintRendering = 1;
        board.m_printContext.bMultiBoardPage = 1;
        board.m_nZoomRatio = 200;
        const int code = CBoardLayout::CodeFor(perPage, i);
        const std::optional<PageSlot> slot = CBoardLayout::SlotOf(code, page.cx > page.cy);
        ASSERT_TRUE(slot);
        const int w = page.cx / slot->nColumns, h = page.cy / slot->nRows;
        const Placed p = LayOut(board, page.cx, page.cy, code);
        const std::string what = std::string(page.name) + " code " + std::to_string(code);
        EXPECT_GE(p.left, slot->nColumn * w) << what;
        EXPECT_LE(p.right, (slot->nColumn + 1) * w) << what;
        EXPECT_GE(p.top, slot->nRow * h) << what;
        EXPECT_LE(p.bottom, (slot->nRow + 1) * h) << what;
      }
    }
  }
}

// A page of several boards is laid out for the way it is printed: on landscape paper the grid is
// turned, so the boards are as large as on the same paper upright and still read left to right.
TEST(PrintPlan, ALandscapePageTurnsItsGridOfBoards) {
  for (const PageCase& upright : {kPages[0], kPages[2]}) {
    for (int perPage : {2, 4, 6, 12}) {
      const std::string what = std::string(upright.name) + ", " + std::to_string(perPage) + " a page";
      std::vector<Placed> lying;
      int uprightCell = 0;
      for (int i = 0; i < perPage; ++i) {
        CBoard board;
        board.m_printContext.bPrintRendering = 1;
        board.m_printContext.bMultiBoardPage = 1;
        const int code = CBoardLayout::CodeFor(perPage, i);
        if (i == 0) uprightCell = LayOut(board, upright.cx, upright.cy, code).cell;
        lying.push_back(LayOut(board, upright.cy, upright.cx, code));
      }
      // The texts above and below a board cost a lying page a little more height; never a third.
      EXPECT_GE(lying[0].cell * 5, uprightCell * 4) << what << ": " << lying[0].cell << " against " << uprightCell;
      const std::optional<PageSlot> slot = CBoardLayout::SlotOf(CBoardLayout::CodeFor(perPage, 0), true);
      ASSERT_TRUE(slot);
      EXPECT_EQ(slot->nColumns * slot->nRows, perPage) << what;
      EXPECT_GE(slot->nColumns, slot->nRows) << what;
      // Board 1 stands right of board 0, on the same line.
      EXPECT_GE(lying[1].left, lying[0].right) << what;
      EXPECT_LT(lying[1].top, lying[0].bottom) << what;
    }
  }
}

}  // namespace
