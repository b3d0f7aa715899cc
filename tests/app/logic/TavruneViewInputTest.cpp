// The view's input rules without a window: key codes, cursor moves, scrolling into view, the
// selection of up to 15 cells, the status and message texts, and the multi-board page plan.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/logic/ViewInput.h"
#include "engine/Board.h"

using namespace ViewInput;

namespace {

TEST(ViewInputTest, CharactersMapToKeyCodes) {
  const struct {
    char32_t ch;
    int code;
  } cases[] = {{U'0', 0},
               {U'9', 9},
               {U'A', 1},
               {U'J', 10},
               {U'P', 16},
               {U'Z', 26},
               {U'a', 1},
               {U'z', 26},
               {U'\t', kCharIgnored},
               {U'.', kCharIgnored},
               {U'#', kCharInvalid},
               {U' ', kCharInvalid},
               {U'\u00e9', kCharInvalid}};
  for (const auto& c : cases) EXPECT_EQ(KeyCodeForChar(c.ch), c.code) << static_cast<unsigned>(c.ch);
}

TEST(ViewInputTest, CursorMovesWrap) {
  const struct {
    int N;
    CursorMove move;
    int col, row, toCol, toRow;
  } cases[] = {
      {9, kMoveTab, 8, 8, 0, 0},  {9, kMoveTab, 8, 3, 0, 4},    {9, kMoveTab, 2, 3, 3, 3},
      {9, kMoveLeft, 0, 4, 8, 4}, {9, kMoveRight, 8, 4, 0, 4},  {9, kMoveUp, 5, 0, 5, 8},
      {9, kMoveDown, 5, 8, 5, 0}, {16, kMoveTab, 15, 15, 0, 0}, {16, kMoveLeft, 0, 15, 15, 15},
  };
  for (const auto& c : cases) {
    int col = c.col, row = c.row;
    MoveCursor(c.N, c.move, col, row);
    EXPECT_EQ(col, c.toCol) << c.N << " move " << c.move << " from " << c.col << "," << c.row;
    EXPECT_EQ(row, c.toRow) << c.N << " move " << c.move << " from " << c.col << "," << c.row;
  }
}

TEST(ViewInputTest, ScrollBringsTheCellIntoView) {
  // Visible cell: no move. Left of the view: back by a cell or to the cell. Right of it: on by a
  // cell, never past the end.
  EXPECT_EQ(ScrollToShow(100, 200, 600, 40, 150, 190), 100);
  EXPECT_EQ(ScrollToShow(100, 200, 600, 40, 70, 110), 60);
  EXPECT_EQ(ScrollToShow(100, 200, 600, 40, 0, 40), 0);
  EXPECT_EQ(ScrollToShow(100, 200, 600, 40, 290, 330), 140);
  EXPECT_EQ(ScrollToShow(390, 200, 600, 40, 560, 600), 400);
}

TEST(ViewInputTest, ScrollRangeCoversTheBoardAndItsMarginOnly) {
  const struct {
    int start, end, margin, client, first, last;
  } cases[] = {
      // A 200 % board of 1104 pixels centred 94 pixels into a zoomed width of 1292: the view scrolls
      // from its margin before the board to its margin after it, not over the 94-pixel bands.
      {94, 1198, 18, 646, 76, 570},
      {18, 1122, 18, 570, 0, 570},
      // A board that fits is centred, also when the zoomed area is wider than the client.
      {283, 967, 18, 1000, 125, 125},
      // Below 100 % the zoomed area is smaller than the client: the board stays where it is drawn.
      {40, 240, 6, 560, 0, 0},
      // No board laid out yet.
      {0, 0, 0, 500, 0, 0},
  };
  for (const auto& c : cases) {
    const ScrollSpan span = ScrollRange(c.start, c.end, c.margin, c.client);
    EXPECT_EQ(span.nFirst, c.first) << c.start << ".." << c.end << " in " << c.client;
    EXPECT_EQ(span.nLast, c.last) << c.start << ".." << c.end << " in " << c.client;
  }
}

struct SelectionBoard {
  SelectionBoard() { board->m_nSize = 9; }
  std::vector<std::pair<int, int>> Cells() const {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < board->m_nSelCount; ++i) out.emplace_back(board->m_nSelX[i], board->m_nSelY[i]);
    return out;
  }
  std::unique_ptr<CBoard> board = std::make_unique<CBoard>();
};

TEST(ViewInputTest, CtrlClickStartsWithThePreviousCursorAndStopsAtFifteen) {
  SelectionBoard s;
  CBoard& b = *s.board;
  EXPECT_EQ(CtrlClick(b, 1, 1, 4, 2), kClickChanged);
  EXPECT_EQ(s.Cells(), (std::vector<std::pair<int, int>>{{1, 1}, {4, 2}}));
  // Clicking a selected cell takes it out; the cells after it move up.
  EXPECT_EQ(CtrlClick(b, 4, 2, 1, 1), kClickChanged);
  EXPECT_EQ(s.Cells(), (std::vector<std::pair<int, int>>{{4, 2}}));

  ClearSelection(b);
  for (int i = 0; i < kMaxSelection; ++i) CtrlClick(b, i % 9, i / 9, i % 9, i / 9);
  ASSERT_EQ(b.m_nSelCount, kMaxSelection);
  EXPECT_EQ(CtrlClick(b, 0, 0, 8, 8), kClickRefused);
  EXPECT_EQ(b.m_nSelCount, kMaxSelection);
  EXPECT_EQ(CtrlClick(b, 0, 0, 3, 0), kClickChanged);
  EXPECT_EQ(b.m_nSelCount, kMaxSelection - 1);
  EXPECT_EQ(FindInSelection(b, 3, 0), -1);
  EXPECT_EQ(FindInSelection(b, 4, 0), 3);
}

TEST(ViewInputTest, CtrlClickNeverSelectsACellOffTheBoardOrTwice) {
  SelectionBoard s;
  EXPECT_EQ(CtrlClick(*s.board, -1, -1, 2, 2), kClickChanged);
  EXPECT_EQ(s.Cells(), (std::vector<std::pair<int, int>>{{2, 2}}));
  ClearSelection(*s.board);
  CtrlClick(*s.board, 5, 5, 5, 5);
  EXPECT_EQ(s.Cells(), (std::vector<std::pair<int, int>>{{5, 5}}));
}

TEST(ViewInputTest, ShiftClickSelectsARectangleWithoutGivens) {
  SelectionBoard s;
  CBoard& b = *s.board;
  b.m_grid[3][2].state = kStateClue;
  EXPECT_EQ(ShiftClick(b, 2, 1, 3, 2), kClickChanged);
  EXPECT_EQ(s.Cells(), (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {3, 1}}));
  // Up and to the left of the cursor: nothing, and the old selection is gone.
  EXPECT_EQ(ShiftClick(b, 4, 4, 2, 2), kClickChanged);
  EXPECT_EQ(b.m_nSelCount, 0);
  EXPECT_EQ(ShiftClick(b, 4, 4, 2, 2), kClickUnchanged);
  // A 4 x 4 rectangle has 16 cells: the 16th is refused, the 15 stay.
  EXPECT_EQ(ShiftClick(b, 5, 5, 8, 8), kClickCutShort);
  EXPECT_EQ(b.m_nSelCount, kMaxSelection);
  EXPECT_EQ(FindInSelection(b, 8, 8), -1);
}

TEST(ViewInputTest, StatusTextNamesTheValueTyped) {
  EXPECT_EQ(ValueEnteredText(false, 5), "Clue 5 Added in Active Cell .  ...");
  EXPECT_EQ(ValueEnteredText(false, 10), "Clue J Added in Active Cell .  ...");
  EXPECT_EQ(ValueEnteredText(true, 3), "Clue C Added in Active Cell .  ...");
}

// A value button names its symbol without "Clue": 10 to 16 are A to G on a digit board (the typed
// key 10 above is J), a Wordoku key is its letter.
TEST(ViewInputTest, ValueButtonTextNamesTheSymbolPlaced) {
  const struct {
    bool wordoku;
    int key;
    bool placed;
    const char* text;
  } cases[] = {
      {false, 5, true, "5 Added in Active Cell .  ..."},  {false, 9, true, "9 Added in Active Cell .  ..."},
      {false, 10, true, "A Added in Active Cell .  ..."}, {false, 16, true, "G Added in Active Cell .  ..."},
      {true, 3, true, "C Added in Active Cell .  ..."},   {true, 26, true, "Z Added in Active Cell .  ..."},
      {false, 5, false, "Error !!! Invalid Key Entered"}, {true, 3, false, "Error !!! Invalid Key Entered"},
  };
  for (const auto& c : cases) EXPECT_EQ(ValueButtonText(c.wordoku, c.key, c.placed), c.text) << c.key;
}

TEST(ViewInputTest, WordokuAssignmentText) {
  SelectionBoard s;
  CBoard& b = *s.board;
  b.m_nWordokuAssignmentType = 1;
  b.m_nWordokuLocAssignmentType = 2;
  b.m_strWordokuWord = "FLAMINGOS";
  EXPECT_EQ(WordokuAssignmentText(b),
            "Wordoku View Mode \nAssignment Type: Random Word from Words List \nAssignment Location: Column \n"
            "Wordoku String: FLAMINGOS \n");
  b.m_nWordokuAssignmentType = 2;
  b.m_nWordokuLocAssignmentType = 0;
  EXPECT_EQ(WordokuAssignmentText(b),
            "Wordoku View Mode \nAssignment Type: User-Defined Assignment \nAssignment Location: Randow \n");
  b.m_nWordokuAssignmentType = 7;
  b.m_nWordokuLocAssignmentType = 9;
  EXPECT_EQ(WordokuAssignmentText(b),
            "Wordoku View Mode \nSystem Error: Unknown Assignment Type \nSystem Error: Unkown Assignment Location \n");
  // A 16 x 16 board always has random letters.
  b.m_nSize = 16;
  b.m_nWordokuLocAssignmentType = 3;
  EXPECT_NE(WordokuAssignmentText(b).find("Assignment Type: Random Letters \n"), std::string::npos);
}

TEST(ViewInputTest, MultiBoardPagePlan) {
  auto indices = [](const std::vector<PrintPlacement>& plan) {
    std::vector<int> out;
    for (const auto& p : plan) out.push_back(p.nBoardIndex);
    return out;
  };
  // 12 boards a page on 2 board pages: page 3 is the first solution page.
  const auto page3 = PlanMultiBoardPage(3, true, 12, 12, 2);
  ASSERT_EQ(page3.size(), 12u);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(page3[i].nBoardIndex, i);
    EXPECT_EQ(page3[i].nLayoutCode, 121 + i);
  }
  const auto page4 = PlanMultiBoardPage(4, true, 12, 12, 2);
  ASSERT_EQ(page4.size(), 12u);
  EXPECT_EQ(page4.front().nBoardIndex, 12);
  EXPECT_EQ(page4.back().nBoardIndex, 23);
  EXPECT_EQ(indices(PlanMultiBoardPage(2, false, 4, 4, 2)), (std::vector<int>{4, 5, 6, 7}));
  // Six solutions a page over eight boards: the second solution page holds the last two.
  EXPECT_EQ(indices(PlanMultiBoardPage(4, true, 4, 6, 2)), (std::vector<int>{6, 7}));
  EXPECT_EQ(PlanMultiBoardPage(4, true, 4, 6, 2)[0].nLayoutCode, 61);
  EXPECT_TRUE(PlanMultiBoardPage(1, false, 0, 0, 2).empty());
  EXPECT_EQ(PlanMultiBoardPage(1, false, 1, 1, 1)[0].nLayoutCode, 0);
}

}  // namespace
