// The cell pads: the values and candidates they offer, what a choice does to the board, where the
// pad goes beside the cell, and a right click in the main window that places a value with one
// undo snapshot.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "app/CellPadDlg.h"
#include "app/TavruneDlg.h"
#include "app/TavruneView.h"
#include "app/logic/CellPad.h"
#include "controls/PageTabCtrl.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"
#include "engine/Registry.h"
#include "support/MainWindowTest.h"

namespace {

using namespace CellPad;

// Builds a candidate mask with digit d at bit d-1: {2, 5, 7} gives 2 + 16 + 64 = 82.
int Bits(std::initializer_list<int> digits) {
  int mask = 0;
  for (int d : digits) mask |= 1 << (d - 1);
  return mask;
}

// Makes an empty cell (value -1) whose count agrees with its mask. A digit listed twice would set
// one bit but count twice, so the lists must hold distinct digits.
void SetCell(CBoard& board, int col, int row, std::initializer_list<int> candidates) {
  board.m_grid[col][row] = CBoardCell{-1, kStatePlaced, Bits(candidates), static_cast<int>(candidates.size())};
}

// Replaces the selection: the count restarts at 0 and the two parallel arrays are refilled, X with
// columns and Y with rows.
void Select(CBoard& board, std::initializer_list<std::pair<int, int>> cells) {
  board.m_nSelCount = 0;
  for (const auto& [c, r] : cells) {
    board.m_nSelX[board.m_nSelCount] = c;
    board.m_nSelY[board.m_nSelCount] = r;
    ++board.m_nSelCount;
  }
}

// Asks the predicate about each value from 1 to n, so the result is in increasing order and can be
// compared with a plain list.
std::vector<int> Offered(const std::function<bool(int)>& available, int n = 9) {
  std::vector<int> values;
  for (int v = 1; v <= n; ++v)
    if (available(v)) values.push_back(v);
  return values;
}

TEST(CellPadTest, OneCellOffersItsCandidatesAndLosesTheChosenOne) {
  CBoard board;
  SetCell(board, 4, 4, {2, 5, 7});
  EXPECT_EQ(Offered([&](int v) { return IsSelectionAvailable(board, 4, 4, v); }), (std::vector<int>{2, 5, 7}));
  EXPECT_EQ(InitialTab(board), kTabSelection);
  EXPECT_TRUE(IsSelectionTabEnabled(board));
  EXPECT_TRUE(IsRemovalTabEnabled(board, 4, 4));
  // No selection is set, so the removal acts on the cell passed in: mask 82 loses bit 4 (16) and
  // becomes 66, the digits 2 and 7.
  const RemovalResult result = ApplyRemoval(board, 4, 4, 5);
  EXPECT_EQ(result.changed, 1);
  EXPECT_EQ(board.m_grid[4][4].candidates, Bits({2, 7}));
  EXPECT_EQ(board.m_grid[4][4].count, 2);

  // A filled cell offers nothing; a cell with one candidate keeps it.
  board.m_grid[0][0] = CBoardCell{3, kStatePlaced, 0, 0};
  EXPECT_TRUE(Offered([&](int v) { return IsSelectionAvailable(board, 0, 0, v); }).empty());
  SetCell(board, 1, 1, {6});
  EXPECT_FALSE(IsRemovalTabEnabled(board, 1, 1));
  EXPECT_FALSE(IsRemovalAllowed(board, 1, 1, 6));
  // The refusal is reported as a skipped cell, and the mask check after it shows that nothing was
  // written.
  EXPECT_EQ(ApplyRemoval(board, 1, 1, 6).skipped, 1);
  EXPECT_EQ(board.m_grid[1][1].candidates, Bits({6}));
}

TEST(CellPadTest, SelectionUnionIntersectionAndNoCellEmptied) {
  CBoard board;
  SetCell(board, 0, 0, {1, 2});
  SetCell(board, 1, 0, {2, 3});
  SetCell(board, 2, 0, {2});
  Select(board, {{0, 0}, {1, 0}, {2, 0}});
  EXPECT_EQ(InitialTab(board), kTabRemoval);
  EXPECT_FALSE(IsSelectionTabEnabled(board));
  // The three masks are 3, 6 and 2. Their union is 7, which offers 1, 2 and 3; their intersection
  // is 2, which offers digit 2 alone.
  EXPECT_EQ(Offered([&](int v) { return IsRemovalAvailable(board, 0, 0, v, kUnion); }), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Offered([&](int v) { return IsRemovalAvailable(board, 0, 0, v, kIntersection); }), (std::vector<int>{2}));
  // One selected cell that can spare the digit is enough to allow the removal, even though the
  // third cell holds nothing but 2.
  EXPECT_TRUE(IsRemovalAllowed(board, 0, 0, 2));

  const RemovalResult result = ApplyRemoval(board, 0, 0, 2);
  EXPECT_EQ(result.changed, 2);
  EXPECT_EQ(result.skipped, 1) << "the cell whose last candidate is 2 keeps it";
  EXPECT_EQ(board.m_grid[0][0].candidates, Bits({1}));
  EXPECT_EQ(board.m_grid[1][0].candidates, Bits({3}));
  EXPECT_EQ(board.m_grid[2][0].candidates, Bits({2}));
  // Now every cell that holds 1 or 3 holds nothing else: neither can go.
  EXPECT_FALSE(IsRemovalAllowed(board, 0, 0, 1));
  EXPECT_FALSE(IsRemovalAllowed(board, 0, 0, 3));
}

TEST(CellPadTest, WordokuButtonsShowLettersAndEnterTheirAlphabetPlace) {
  CBoard board;
  board.m_strWordokuLetters = "FLAMINGOS";
  EXPECT_EQ(SelectedKeyCode(board, 3), 3) << "digit mode enters the digit";
  EXPECT_EQ(ButtonSymbolCode(board, 3), 3);
  // Both the Wordoku flag and the view mode are set; the digit results above were taken before
  // either was changed here.
  board.m_bWordoku = board.m_nViewMode = 1;
  EXPECT_EQ(SelectedKeyCode(board, 3), 1);   // A
  EXPECT_EQ(SelectedKeyCode(board, 4), 13);  // M
  // Two codes exist for the same letter: as a key M is 13, its place in the alphabet, while as a
  // symbol it is 77 - 55 = 22, because letters follow the digits and A is 10.
  EXPECT_EQ(ButtonSymbolCode(board, 4), 'M' - 55);
}

TEST(CellPadTest, PlacementTriesTheCornersAndStaysOnScreen) {
  CBoard board;
  board.m_geometry.cellRect[8][8] = {800, 800, 850, 850};
  board.m_geometry.cellRect[0][0] = {0, 0, 50, 50};
  const CRect view{100, 100, 1000, 1000};
  const CRect screen{0, 0, 1200, 1200};
  // Corner 0 puts the pad at the cell's lower right. The cell ends at 50 inside a view that starts
  // at 100, so the pad runs from 150 to 350 and fits the screen.
  EXPECT_EQ(FitPlacement(board, view, screen, 0, 0, 200, 200, 3), 0);
  const CRect lowerRight = PlacementRect(board, view, 0, 0, 200, 200, 0);
  EXPECT_EQ(lowerRight.left, 150);
  EXPECT_EQ(lowerRight.top, 150);
  // Near the lower right corner of the screen only the upper left of the cell has room.
  EXPECT_EQ(FitPlacement(board, view, screen, 8, 8, 300, 300, 3), 3);
  // Corner 3 ends the pad at the cell's upper left: 100 + 800 - 300 = 600. Corner 0 would have run
  // to 950 + 300 = 1250, past the screen's 1200.
  EXPECT_EQ(PlacementRect(board, view, 8, 8, 300, 300, 3).left, 600);
  // Scrolling moves the cell, and the pad with it.
  board.m_nScrollY = 40;
  // The earlier top of 150 less the scroll of 40.
  EXPECT_EQ(PlacementRect(board, view, 0, 0, 200, 200, 0).top, 110);
  // Too large for any corner.
  EXPECT_EQ(FitPlacement(board, view, screen, 8, 8, 1000, 1000, 3), -1);
  // The rectangle is moved, not shrunk: 100 to the left and 150 up, which keeps its size of 200 by
  // 200.
  const CRect kept = KeepOnScreen({1100, 1150, 1300, 1350}, screen);
  EXPECT_EQ(kept.left, 1000);
  EXPECT_EQ(kept.top, 1000);
  EXPECT_EQ(kept.right, 1200);
}

class CellPadWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // A fatal failure in the base SetUp leaves just that function, so without this wrapper the
    // lines below would run on a window that was not set up.
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    m_dialog.show();
    QApplication::processEvents();
    m_dialog.GenerateBoard(1, 0);
    QApplication::processEvents();
  }

  // An open cell with at least two candidates.
  std::pair<int, int> OpenCell() {
    // Searches row by row. More than one candidate is required because a cell's last candidate
    // cannot be removed; callers must check for the -1 pair before indexing the grid.
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < 9; ++c)
        if (Board().m_grid[c][r].value < 1 && Board().m_grid[c][r].count > 1) return {c, r};
    return {-1, -1};
  }

  // Right-clicks the cell; act runs on the pad once it is open.
  void RightClickWithPad(int col, int row, const std::function<void(CCellPadDlg&)>& act) {
    // Cleared for each click, so that a pad seen earlier cannot count for this one.
    m_bPadSeen = false;
    // The timer has to be queued before the click, since sendEvent returns after the press has
    // been handled. It fires from the event loop that runs while the pad is open, so the variables
    // captured by reference are still alive.
    QTimer::singleShot(0, [&] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* pad = qobject_cast<CCellPadDlg*>(widget); pad && pad->isVisible()) {
          m_bPadSeen = true;
          act(*pad);
          // Leave at once: act may close the pad, and the widget list was taken before that.
          return;
        }
      }
    });
    // Cell rectangles are indexed row first, the grid column first.
    const CRect& r = Board().m_geometry.cellRect[row][col];
    // The rectangles ignore scrolling, so the offset is subtracted to get the cell's centre in
    // viewport coordinates.
    const QPoint at((r.left + r.right) / 2 - Board().m_nScrollX, (r.top + r.bottom) / 2 - Board().m_nScrollY);
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(at), View().viewport()->mapToGlobal(QPointF(at)), Qt::RightButton,
                  Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(View().viewport(), &e);
  }

  bool m_bPadSeen = false;
};

TEST_F(CellPadWindowTest, AValueGoesIntoTheClickedCellWithOneUndo) {
  const auto [col, row] = OpenCell();
  ASSERT_GE(col, 0);
  const int candidates = Board().m_grid[col][row].candidates;
  // Finds the lowest candidate; a mask of 10 gives 2. OpenCell chose a cell with candidates, so a
  // set bit exists and the loop ends.
  int value = 1;
  while (!(candidates & (1 << (value - 1)))) ++value;
  // Taken before the pad opens, so the later comparison covers the opening as well as the choice.
  const std::size_t undo = View().GetDocument()->GetUndoCount();
  RightClickWithPad(col, row, [&](CCellPadDlg& pad) {
    EXPECT_EQ(pad.GetTabs()->GetCurrentTab(), kTabSelection);
    QToolButton* button = pad.GetPage(kTabSelection)->GetButton(value);
    EXPECT_FALSE(button->isHidden());
    // The focus wanders off the view; the value still goes into the pad's cell.
    Board().m_cursor.nX = Board().m_cursor.nY = -1;
    button->click();
  });
  EXPECT_TRUE(m_bPadSeen);
  EXPECT_EQ(Board().m_grid[col][row].value, value);
  EXPECT_EQ(View().GetDocument()->GetUndoCount(), undo + 1);
  EXPECT_FALSE(View().IsPadOpen());
  EXPECT_TRUE(m_dialog.GetButton(kIdButtonUndo)->isEnabled());
}

TEST_F(CellPadWindowTest, RemovalTakesTheCandidateAndCloseChangesNothing) {
  const auto [col, row] = OpenCell();
  ASSERT_GE(col, 0);
  // A copy, because the cell itself changes below and the checks need its former mask and count.
  const CBoardCell before = Board().m_grid[col][row];
  const std::size_t undo = View().GetDocument()->GetUndoCount();
  RightClickWithPad(col, row, [&](CCellPadDlg& pad) { pad.reject(); });
  EXPECT_EQ(Board().m_grid[col][row].candidates, before.candidates);
  EXPECT_EQ(View().GetDocument()->GetUndoCount(), undo);

  int digit = 1;
  while (!(before.candidates & (1 << (digit - 1)))) ++digit;
  RightClickWithPad(col, row, [&](CCellPadDlg& pad) {
    // The pad opens on the selection tab for a single cell, where the same button would place the
    // digit instead of removing it.
    pad.GetTabs()->SelectTab(kTabRemoval);
    pad.GetPage(kTabRemoval)->GetButton(digit)->click();
  });
  EXPECT_EQ(Board().m_grid[col][row].candidates, before.candidates & ~(1 << (digit - 1)));
  EXPECT_EQ(Board().m_grid[col][row].count, before.count - 1);
  // One more than before the first click, so the rejected pad added no snapshot either.
  EXPECT_EQ(View().GetDocument()->GetUndoCount(), undo + 1);
}

TEST(CellPadDlgTest, SixteenPadHasNoCombineButtonsAndStaysOnScreen) {
  CBoard board;
  board.m_nSize = 16;
  board.m_nBoxSize = 4;
  SetCell(board, 15, 15, {1, 10, 16});
  board.m_geometry.cellRect[15][15] = {1500, 900, 1550, 950};
  // Size, candidates and rectangle are set on the board before the pad is built from it.
  CCellPad16Dlg pad(board, 15, 15, QRect(0, 0, 1600, 1000), nullptr);
  EXPECT_EQ(pad.GetUnionButton(), nullptr);
  EXPECT_EQ(pad.GetPage(kTabSelection)->GetButton(10)->text(), "A");
  // The pad is not shown in this test, so isVisible would be false for every button; isHidden
  // still tells which ones were hidden explicitly.
  EXPECT_FALSE(pad.GetPage(kTabSelection)->GetButton(10)->isHidden());
  EXPECT_TRUE(pad.GetPage(kTabSelection)->GetButton(2)->isHidden());
  const QRect screen(0, 0, 1600, 1000);
  const QRect at = pad.ComputePosition(screen);
  EXPECT_TRUE(screen.contains(at)) << at.x() << "," << at.y();
  EXPECT_EQ(pad.GetPlacement(), 0);

  board.m_nSize = 9;
  board.m_nBoxSize = 3;
  board.m_geometry.cellRect[8][8] = {1500, 900, 1550, 950};
  SetCell(board, 8, 8, {1, 2});
  CCellPad9Dlg pad9(board, 8, 8, QRect(0, 0, 1600, 1000), nullptr);
  // Fatal, because the next line dereferences the button. The 9x9 pad owns one and hides it,
  // whereas the 16x16 pad has none.
  ASSERT_NE(pad9.GetUnionButton(), nullptr);
  EXPECT_TRUE(pad9.GetUnionButton()->isHidden()) << "no selection, no combining";
  EXPECT_TRUE(screen.contains(pad9.ComputePosition(screen)));
  // The cell leaves 50 pixels to its right (1600 - 1550) and 50 below (1000 - 950), so the pad
  // goes to its upper left.
  EXPECT_EQ(pad9.GetPlacement(), 3);
}

}  // namespace
