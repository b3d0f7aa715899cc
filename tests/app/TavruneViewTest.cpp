// The board view in a window (offscreen): typed keys and clicks go through the view into the
// board and the undo history; the operations of the commands change the board as they must.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/TavruneView.h"
#include "engine/BoardSolver.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "engine/SolveStats.h"
#include "engine/SolveStep.h"
#include "engine/Technique.h"
#include "support/TestHost.h"

namespace {

// Solved by singles alone.
constexpr const char* kEasyBoard = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

// Replaces the audible signal by counters, so a test can tell a refused plain key or click from a
// refusal with the exclamation sound.
class CTestView : public CTavruneView {
 public:
  using CTavruneView::CTavruneView;
  int beeps = 0;
  int exclamations = 0;

 protected:
  // The conditional picks one of the two counters as an lvalue and increments just that one; a
  // call thus never counts twice.
  void Beep(bool exclamation) override { ++(exclamation ? exclamations : beeps); }
};

// Stands in for the main window: it owns the board, solver and step that the view works on, and
// records what the view reports back. The counters only ever go up, so a test compares them with
// the number of calls it expects.
class CTestOwner : public CTavruneViewOwner {
 public:
  // The default member initialisers below run before this body, so both objects exist when the
  // solver gets its raw pointer to the board.
  CTestOwner() { solver->m_pBoard = board.get(); }
  CBoard* GetViewBoard() override { return board.get(); }
  CBoardSolver* GetViewSolver() override { return solver.get(); }
  CSolveStep* GetViewSolveStep() override { return step.get(); }
  void UpdateTabPages() override { ++tabUpdates; }
  void CopyBoardToClipboard() override { ++copies; }
  void SetStatusText(const std::string& text, int life) override {
    status = text;
    statusLife = life;
  }
  // Counts the request and then passes it on to the view, which does the actual emptying. The
  // pointer is null until the fixture's SetUp stores the view.
  void NewBoard() override {
    ++newBoards;
    if (view) view->NewBoard();
  }
  // There is no separate flag: adding the first board to printBoards turns multi-board printing
  // on.
  bool IsMultiBoardPrint() const override { return !printBoards.empty(); }
  int GetBoardsPerPage() const override { return perPage; }
  int GetBoardsPerSolPage() const override { return perPage; }
  int GetBoardPages() const override { return boardPages; }
  // An index past the last board gives null, as for a last page that is not full.
  const CBoard* GetPrintBoard(int i) const override {
    return i < static_cast<int>(printBoards.size()) ? printBoards[i].get() : nullptr;
  }

  // Members are destroyed in reverse order, so the solver, which holds a raw pointer to this
  // board, goes before it. Keep the board declared first.
  std::unique_ptr<CBoard> board = std::make_unique<CBoard>();
  std::unique_ptr<CBoardSolver> solver = std::make_unique<CBoardSolver>();
  std::unique_ptr<CSolveStep> step = std::make_unique<CSolveStep>();
  CTavruneView* view = nullptr;
  std::string status;
  // Stays -1 until the view sets a status text, so a real life of 0 can be told from no call.
  int statusLife = -1;
  int tabUpdates = 0, copies = 0, newBoards = 0;
  std::vector<std::unique_ptr<CBoard>> printBoards;
  int perPage = 1, boardPages = 0;
};

// Each test gets a fresh owner and view. The helpers send Qt events synchronously, so their
// effects can be checked on the next line without running the event loop.
class TavruneViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before InitView, so that a NewBoard request reaching the owner finds the view.
    owner.view = &view;
    // The size matters to the tests: the default board must fit without scrolling, and the point
    // (499, 499) must lie beside it.
    view.resize(500, 500);
    view.InitView(&owner);
    view.show();
    view.activateWindow();
    view.setFocus();
    // Delivers the pending show and focus events now; otherwise they could arrive in the middle of
    // a test and change the cursor.
    QApplication::processEvents();
  }

  CBoard& board() { return *owner.board; }
  CBoardSolver& solver() { return *owner.solver; }
  CTavruneDoc& doc() { return *view.GetDocument(); }

  // Gives the position in the viewport. The rectangles are in board coordinates, so the scroll
  // offset is taken off: a cell from 100 to 140 with a scroll of 30 has its centre at 90. Note the
  // index order: cellRect is [row][col], while m_grid is [col][row].
  QPoint CellCentre(int col, int row) {
    const CRect& r = board().m_geometry.cellRect[row][col];
    return QPoint((r.left + r.right) / 2 - board().m_nScrollX, (r.top + r.bottom) / 2 - board().m_nScrollY);
  }
  // The event goes to the viewport, where a scroll area receives its mouse input. On a release the
  // set of held buttons is empty, as in Qt's own events. The modifiers are none even in the Ctrl
  // and Shift tests, which rely on the key events sent by Press instead.
  void Mouse(QEvent::Type type, Qt::MouseButton button, QPoint at) {
    QMouseEvent e(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &e);
  }
  // The centre is worked out anew for the release, so both events hit the same cell even if the
  // press scrolled the board.
  void Click(int col, int row) {
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, CellCentre(col, row));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, CellCentre(col, row));
  }
  void RightClick(int col, int row) { Mouse(QEvent::MouseButtonPress, Qt::RightButton, CellCentre(col, row)); }
  // Sends the press and the release. The release has an effect of its own: it ends a Ctrl held by
  // an earlier Press.
  void Key(int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(&view, &release);
  }
  // Sends no release, so the view regards the key as held until a later Key call delivers one.
  void Press(int key, Qt::KeyboardModifiers mods) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(&view, &press);
  }
  void Type(const std::string& chars) {
    // The key code is that of the capital letter while the text keeps its case: "g" is sent as
    // Key_G with the text "g", as a keyboard does it.
    for (char c : chars) Key(QChar(c).toUpper().unicode(), QString(QChar(c)));
  }
  // The board of the 81 symbols, set up as the view sets up a loaded board.
  void LoadBoard(const std::string& cells) {
    // The source board lives only until this method returns; the tests then work on the owner's
    // board.
    auto source = std::make_unique<CBoard>();
    source->m_nSize = 9;
    source->m_nBoxSize = 3;
    source->m_strName = "Loaded";
    for (int i = 0; i < 81; ++i) {
      // The text runs row by row: index 29 is column 29 % 9 = 2 and row 29 / 9 = 3. It must hold
      // at least 81 characters.
      CBoardCell& cell = source->m_grid[i % 9][i / 9];
      const int d = cells[i] - '0';
      // An empty cell is -1, not 0, and carries the state of a placed value, so that it does not
      // count as a given.
      cell.value = d > 0 ? d : -1;
      cell.state = d > 0 ? kStateClue : kStatePlaced;
    }
    view.PrepareBoardFrom(source.get(), true, 0);
    // Leaves one snapshot, the loaded board itself, in the history. Tests that load a board
    // therefore count from 1, and those that start from the default board count from 0.
    view.ResetHistory(true);
  }
  int Value(int col, int row) { return board().m_grid[col][row].value; }
  std::pair<int, int> Cursor() { return {board().m_cursor.nX, board().m_cursor.nY}; }

  // Declared before the view, so the view is destroyed first and its owner, with the board, is
  // still there meanwhile.
  CTestOwner owner;
  CTestView view;
};

TEST_F(TavruneViewTest, StartsWithAnEmptyDefaultBoardWithoutCursor) {
  EXPECT_EQ(board().m_nSize, 9);
  EXPECT_EQ(board().m_strName, "Default");
  EXPECT_EQ(board().m_nEntryMode, 1);
  EXPECT_EQ(Cursor(), std::make_pair(-1, -1));
  EXPECT_GT(board().m_geometry.nCellSize, 0);
  EXPECT_EQ(doc().GetUndoCount(), 0u);
}

TEST_F(TavruneViewTest, TypedValuesBecomeCluesAndUndoRedoThroughTheDocument) {
  Click(2, 3);
  EXPECT_EQ(Cursor(), std::make_pair(2, 3));
  Type("5");
  EXPECT_EQ(Value(2, 3), 5);
  EXPECT_EQ(board().m_grid[2][3].state, kStateClue);
  EXPECT_EQ(owner.status, "Clue 5 Added in Active Cell .  ...");
  EXPECT_EQ(owner.statusLife, 10);
  // Tab steps to the next cell in the row and takes no snapshot; the two counted below come from
  // the two typed values.
  Key(Qt::Key_Tab, "\t");
  EXPECT_EQ(Cursor(), std::make_pair(3, 3));
  Type("g");  // letters count from A = 1
  EXPECT_EQ(Value(3, 3), 7);
  ASSERT_EQ(doc().GetUndoCount(), 2u);

  EXPECT_EQ(view.Undo(), 1);
  EXPECT_EQ(Value(3, 3), -1);
  EXPECT_EQ(Value(2, 3), 5);
  EXPECT_EQ(view.Redo(), 1);
  EXPECT_EQ(Value(3, 3), 7);

  // A value the solver refuses (the row holds 5 already) leaves the cell and names the error.
  Key(Qt::Key_Right);
  Type("5");
  EXPECT_EQ(Value(4, 3), -1);
  EXPECT_EQ(owner.status, "Error !!! Invalid Key Entered");
  // The refused value takes no snapshot, so undo does not stop at an entry that changed nothing.
  EXPECT_EQ(doc().GetUndoCount(), 2u);
}

TEST_F(TavruneViewTest, CursorKeysWrapAndScrollNothingOnAFittingBoard) {
  Click(8, 8);
  // Tab runs on from the last cell to the first, changing both column and row. The arrows wrap
  // within their own row or column, as the next steps show: Left from (0, 0) gives (8, 0), and Up
  // from there gives (8, 8).
  Key(Qt::Key_Tab, "\t");
  EXPECT_EQ(Cursor(), std::make_pair(0, 0));
  Key(Qt::Key_Left);
  EXPECT_EQ(Cursor(), std::make_pair(8, 0));
  Key(Qt::Key_Up);
  EXPECT_EQ(Cursor(), std::make_pair(8, 8));
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  EXPECT_EQ(Cursor(), std::make_pair(0, 0));
  EXPECT_EQ(board().m_nScrollX, 0);
  EXPECT_EQ(board().m_nScrollY, 0);
}

TEST_F(TavruneViewTest, CursorFollowsIntoViewWhenZoomed) {
  view.SetZoom(300);
  Click(0, 0);
  for (int i = 0; i < 8; ++i) Key(Qt::Key_Right);
  // The rectangle is in board coordinates, so its right edge is compared with the scroll offset
  // plus the visible width. With an edge at 1400 and a width of 500, the scroll must be at least
  // 900.
  const CRect& r = board().m_geometry.cellRect[0][8];
  EXPECT_GT(board().m_nScrollX, 0);
  EXPECT_LE(r.right, board().m_nScrollX + view.viewport()->width());
}

TEST_F(TavruneViewTest, KeysWithoutACursorOnlyBeep) {
  Type("5");
  EXPECT_EQ(view.beeps, 1);
  Key(Qt::Key_Left);
  EXPECT_EQ(view.beeps, 2);
  // All 81 cells still empty shows that the typed 5 went nowhere, not even into a default cell.
  EXPECT_EQ(board().m_nEmpty, 81);
  EXPECT_TRUE(TestHost().messages.empty());
}

TEST_F(TavruneViewTest, InvalidCharacterShowsTheValidKeys) {
  Click(0, 0);
  Key(Qt::Key_NumberSign, "#");
  // An assertion that ends the test here, because the next line reads the first message and must
  // not index an empty list.
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], "Invalid Entry !!! Valid Keys: 1 to 9 and A to Z");
  EXPECT_EQ(owner.status, "Error !!! Invalid Key Entered");
  // Tab and "." type nothing; Enter and Escape are swallowed.
  Key(Qt::Key_Period, ".");
  Key(Qt::Key_Escape);
  Key(Qt::Key_Return, "\r");
  EXPECT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(Value(0, 0), -1);
}

TEST_F(TavruneViewTest, SixteenBoardTakesLettersAsValues) {
  view.SetBoardSize16();
  EXPECT_EQ(board().m_nSize, 16);
  // The second argument is the fallback for a missing entry, so reading 16 proves that the setting
  // was written.
  EXPECT_EQ(Settings::GetDword("DefaultBoardSize", 0), 16u);
  EXPECT_GT(board().m_geometry.cellRect[15][15].right, board().m_geometry.cellRect[15][14].right);
  Click(15, 15);
  Type("J");
  // J is the tenth letter, hence the value 10; the status names the symbol and not the number.
  EXPECT_EQ(Value(15, 15), 10);
  EXPECT_EQ(owner.status, "Clue J Added in Active Cell .  ...");
}

TEST_F(TavruneViewTest, DeleteEmptiesAGivenOnlyWhileEnteringGivens) {
  Click(4, 4);
  Type("3");
  Key(Qt::Key_Delete, QString(QChar(0x7F)));
  EXPECT_EQ(Value(4, 4), -1);
  // One snapshot for the typed 3 and one for its deletion.
  EXPECT_EQ(doc().GetUndoCount(), 2u);
  EXPECT_TRUE(TestHost().messages.empty());

  LoadBoard(kEasyBoard);
  Click(2, 0);  // a given 3
  Key(Qt::Key_Delete);
  EXPECT_EQ(Value(2, 0), 3);
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], "A Given can not be deleted in Solve Mode !!!!");
  // An empty cell still records a snapshot.
  Click(0, 0);
  Key(Qt::Key_Delete);
  // The base snapshot of the load plus this deletion; the refused deletion of the given added
  // none.
  EXPECT_EQ(doc().GetUndoCount(), 2u);
}

TEST_F(TavruneViewTest, CtrlClicksBuildAndTrimTheSelection) {
  Click(0, 0);
  // Only pressed, so Ctrl stays held for the clicks that follow.
  Press(Qt::Key_Control, Qt::ControlModifier);
  EXPECT_TRUE(view.IsCtrlHeld());
  Click(3, 0);
  ASSERT_EQ(board().m_nSelCount, 2);
  // The cell of the cursor, clicked before Ctrl went down, joins the selection first; the Ctrl
  // click adds the second one.
  EXPECT_EQ(board().m_nSelX[0], 0);
  EXPECT_EQ(board().m_nSelX[1], 3);
  // Adds 13 cells to the two already selected: c runs from 4 to 16, that is from (4, 0) to (7, 1).
  // It passes over column 3, since a second click there would take that cell out again.
  for (int c = 4; board().m_nSelCount < 15; ++c) Click(c % 9, c / 9);
  EXPECT_EQ(view.beeps, 0);
  // The selection is full at 15 cells, so one more is refused with a beep and the count stays.
  Click(8, 8);
  EXPECT_EQ(view.beeps, 1);
  EXPECT_EQ(board().m_nSelCount, 15);
  Click(3, 0);
  EXPECT_EQ(board().m_nSelCount, 14);

  // Releasing any key, a letter too, ends the held Ctrl: a plain click empties the selection.
  Key(Qt::Key_A, "a");
  EXPECT_FALSE(view.IsCtrlHeld());
  Click(5, 5);
  EXPECT_EQ(board().m_nSelCount, 0);
}

TEST_F(TavruneViewTest, ShiftClickSelectsDownAndRightOnly) {
  Click(4, 4);
  Press(Qt::Key_Shift, Qt::ShiftModifier);
  // The target lies up and to the left of the cursor at (4, 4), so nothing is selected, yet the
  // cursor still moves there.
  Click(2, 2);
  EXPECT_EQ(board().m_nSelCount, 0);
  Click(3, 3);  // the cursor is at (2, 2) now
  // The block from (2, 2) to (3, 3) is two columns by two rows, so 4 cells.
  EXPECT_EQ(board().m_nSelCount, 4);
}

TEST_F(TavruneViewTest, ClickBesideTheBoardBeepsAndKeepsTheCursor) {
  Click(1, 1);
  // A release without a press is enough: the view judges the position when the button comes up.
  Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(499, 499));
  EXPECT_EQ(view.beeps, 1);
  EXPECT_EQ(Cursor(), std::make_pair(1, 1));
}

TEST_F(TavruneViewTest, RightClickOpensThePadOnOpenCellsOnly) {
  std::vector<std::pair<int, int>> pads;
  // The hook stands in for the pad window and records the cell it was opened for, so the test can
  // check that the given opened none.
  view.GetDialogHooks().openCellPad = [&](int N, int c, int r, const QRect&) {
    EXPECT_EQ(N, 9);
    pads.emplace_back(c, r);
  };
  LoadBoard(kEasyBoard);
  RightClick(2, 0);  // a given
  EXPECT_EQ(view.exclamations, 1);
  RightClick(0, 0);
  EXPECT_EQ(pads, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(Cursor(), std::make_pair(0, 0));
}

TEST_F(TavruneViewTest, FocusLossHidesTheCursorAndValueButtonsUseTheRememberedCell) {
  Click(6, 2);
  // Sent by hand, so the test does not depend on how the offscreen platform moves the focus.
  QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(&view, &out);
  EXPECT_EQ(Cursor(), std::make_pair(-1, -1));
  EXPECT_EQ(view.GetRememberedColumn(), 6);
  EXPECT_EQ(view.GetRememberedRow(), 2);
  // The view has no cursor now; the value goes to the remembered cell, and the cursor returns to
  // it.
  EXPECT_EQ(view.OnValueCommand(4), 1);
  EXPECT_EQ(Value(6, 2), 4);
  EXPECT_EQ(doc().GetUndoCount(), 1u);
  EXPECT_EQ(Cursor(), std::make_pair(6, 2));

  // While a cell pad is open the cursor stays drawn.
  view.SetPadOpen(true);
  QApplication::sendEvent(&view, &out);
  EXPECT_EQ(Cursor(), std::make_pair(6, 2));
  view.SetPadOpen(false);
}

TEST_F(TavruneViewTest, ValueButtonWithoutACellEntersNothing) {
  EXPECT_EQ(view.OnValueCommand(4), 0);
  EXPECT_EQ(board().m_nEmpty, 81);
}

TEST_F(TavruneViewTest, PaintingDrawsTheBoardAndRefreshesThePanes) {
  // Grabbing renders the viewport at once, without waiting for the event loop. The count below is
  // checked as above 0 rather than as an exact number, since showing the window may have painted
  // already.
  const QImage image = view.viewport()->grab().toImage();
  EXPECT_FALSE(image.isNull());
  EXPECT_GT(owner.tabUpdates, 0);
}

TEST_F(TavruneViewTest, CtrlCCopiesTheBoard) {
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(owner.copies, 1);
}

TEST_F(TavruneViewTest, HintAppliesOneStepAndAClickClearsIt) {
  LoadBoard(kEasyBoard);
  const int empty = board().m_nEmpty;
  const int technique = view.Hint();
  EXPECT_GT(technique, 0);
  EXPECT_EQ(board().m_bHint, 1);
  // The base snapshot plus one for the hint.
  EXPECT_EQ(doc().GetUndoCount(), 2u);
  // Less or equal, because a step may merely remove candidates and fill no cell.
  EXPECT_LE(board().m_nEmpty, empty);
  Click(0, 0);
  EXPECT_EQ(board().m_bHint, 0);
  EXPECT_EQ(owner.status, " ...");
}

TEST_F(TavruneViewTest, SolveLogicallyThenResetAndUndo) {
  LoadBoard(kEasyBoard);
  const int clues = board().m_nClues;
  EXPECT_GE(view.SolveLogically(), 0);
  EXPECT_EQ(board().m_nEmpty, 0);
  EXPECT_TRUE(TestHost().messages.empty());
  view.ResetBoard();
  EXPECT_EQ(board().m_nEmpty, 81 - clues);
  view.Undo();
  EXPECT_EQ(board().m_nEmpty, 0);
  // The whole solve is a single undo step: the first undo takes back the reset, the second takes
  // back the solve and leaves the givens alone.
  view.Undo();
  EXPECT_EQ(board().m_nEmpty, 81 - clues);
}

TEST_F(TavruneViewTest, AFailedLogicalSolveTimesTheSolveNotTheMessage) {
  LoadBoard(kEasyBoard);
  // 5 is a candidate of the first cell, but the solution holds 4 there: the techniques stall.
  Click(0, 0);
  Type("5");
  // Must hold before the solve starts: without the wrong 5 the board would be solved and no
  // message would appear.
  ASSERT_EQ(Value(0, 0), 5);
  // The user reads the box for a while; the status names the solving time only.
  TestHost().onMessage = [](const std::string&) { std::this_thread::sleep_for(std::chrono::milliseconds(1500)); };
  const int elapsed = view.SolveLogically();
  TestHost().onMessage = nullptr;
  EXPECT_EQ(TestHost().messages, (std::vector<std::string>{"No Solution Found !!!"}));
  // The message callback sleeps 1500 ms, so a result below that shows that the clock stopped
  // before the box was shown.
  EXPECT_LT(elapsed, 1500);
}

TEST_F(TavruneViewTest, BruteForceSolvesAndShowsManySolutions) {
  LoadBoard(kEasyBoard);
  view.SolveBruteForce("", "/tmp/");
  EXPECT_EQ(board().m_nEmpty, 0);
  EXPECT_EQ(board().m_nEntryMode, 0);
  EXPECT_EQ(doc().GetUndoCount(), 2u);
  EXPECT_EQ(TestHost().multiSolutionDialogs, 0);

  view.NewBoard();
  Click(0, 0);
  // A single given leaves a great many solutions, so this time the dialog must come up, whereas
  // the loaded board had just one and showed none.
  Type("1");
  view.SolveBruteForce("", "/tmp/");
  EXPECT_EQ(TestHost().multiSolutionDialogs, 1);
}

TEST_F(TavruneViewTest, NewBoardEmptiesBoardAndHistory) {
  LoadBoard(kEasyBoard);
  Click(0, 0);
  view.NewBoard();
  EXPECT_EQ(board().m_nEmpty, 81);
  EXPECT_EQ(board().m_nEntryMode, 1);
  EXPECT_EQ(doc().GetUndoCount(), 0u);
  EXPECT_EQ(Cursor(), std::make_pair(-1, -1));
  // The cursor kept for the focus is gone with the old board.
  view.clearFocus();
  view.setFocus();
  QApplication::processEvents();
  EXPECT_EQ(Cursor(), std::make_pair(-1, -1));
}

TEST_F(TavruneViewTest, GenerateBoardStartsAHistoryWithItsBase) {
  const int ms = view.GenerateBoard(1, 0);
  EXPECT_GT(ms, 0);
  EXPECT_GT(board().m_nClues, 0);
  EXPECT_EQ(board().m_nLevel, 1);
  EXPECT_EQ(board().m_nEntryMode, 0);
  EXPECT_EQ(doc().GetUndoCount(), 1u);
  // The one snapshot is the generated board itself, so there is no earlier state to go back to.
  EXPECT_FALSE(doc().CanUndo());
}

TEST_F(TavruneViewTest, FailedGenerationFallsBackToFileNew) {
  LoadBoard(kEasyBoard);
  // A level of 99 cannot be generated. The view returns 0 and asks its owner for a new board,
  // which comes back to the view through CTestOwner::NewBoard.
  EXPECT_EQ(view.GenerateBoard(99, 0), 0);
  EXPECT_EQ(owner.newBoards, 1);
  EXPECT_EQ(board().m_nEmpty, 81);
  EXPECT_EQ(board().m_strName, "Default");
}

TEST_F(TavruneViewTest, SolveBoardEndsInSolvingMode) {
  LoadBoard(kEasyBoard);
  view.EnterNewBoard();
  EXPECT_EQ(board().m_nEntryMode, 1);
  view.SolveBoard();
  EXPECT_EQ(board().m_nEntryMode, 0);
  EXPECT_EQ(solver().m_bRunning, 0);
}

TEST_F(TavruneViewTest, JumpToTechniqueStepsUntilTheChosenOne) {
  LoadBoard(kEasyBoard);
  const int clues = board().m_nClues;
  // No technique dialog: cancelled, the board as it was.
  EXPECT_EQ(view.JumpToTechnique(), -1);
  EXPECT_EQ(board().m_nEmpty, 81 - clues);

  // A technique the solution does not use: the steps run out and the id still comes back.
  view.GetDialogHooks().getTechnique = [](const CSolveStats&, int& t) {
    t = 38;
    return true;
  };
  EXPECT_EQ(view.JumpToTechnique(), 38);
  EXPECT_EQ(board().m_nEmpty, 0);
  EXPECT_EQ(board().m_bHint, 0);
  // The base plus one snapshot for each filled cell: with 32 givens, 1 + 81 - 32 = 50. This works
  // out because the board is solved by singles, where each step fills one cell.
  EXPECT_EQ(doc().GetUndoCount(), static_cast<std::size_t>(1 + 81 - clues));
}

TEST_F(TavruneViewTest, JumpToTechniqueKeepsTheUsersValues) {
  LoadBoard(kEasyBoard);
  Click(0, 0);
  Type("4");
  ASSERT_EQ(Value(0, 0), 4);
  int chosen = 0;
  view.GetDialogHooks().getTechnique = [&](const CSolveStats&, int& t) {
    t = chosen;
    // Returning false cancels the choice, so the jump must give back the board with the user's 4
    // still in it.
    return false;
  };
  EXPECT_EQ(view.JumpToTechnique(), -1);
  EXPECT_EQ(Value(0, 0), 4);
  // 32 givens and the one placed value leave 48 cells empty.
  EXPECT_EQ(board().m_nEmpty, 81 - 32 - 1);
}

// The choice offers what the solve from the givens used, so the jump walks that same solve: a
// technique that the hints have already passed is found again, not stepped past to the end.
TEST_F(TavruneViewTest, JumpToTechniqueFindsATechniqueTheHintsHavePassed) {
  // Its one Hidden Pair in a Box is the tenth step.
  LoadBoard("000014000030000200070000000000900030601000000000000080200000104000050600000708000");
  bool passed = false;
  // Takes hints until the wanted step has just been applied; the limit of 20 keeps the loop finite
  // if it never comes.
  for (int i = 0; i < 20 && !passed; ++i) {
    ASSERT_NE(view.Hint(), 0);
    passed = owner.step->kind == kTechHiddenPairInBox;
  }
  ASSERT_TRUE(passed);
  // One more hint, so the solver's last step is no longer the Hidden Pair and the jump has to go
  // back for it.
  ASSERT_NE(view.Hint(), 0);
  bool offered = false;
  view.GetDialogHooks().getTechnique = [&](const CSolveStats& stats, int& t) {
    offered = stats.CountOf(kTechHiddenPairInBox) > 0;
    t = kTechHiddenPairInBox;
    return true;
  };
  EXPECT_EQ(view.JumpToTechnique(), kTechHiddenPairInBox);
  EXPECT_TRUE(offered);
  EXPECT_EQ(board().m_bHint, 1);
  EXPECT_EQ(owner.step->kind, kTechHiddenPairInBox);
  // Cells still empty show that the jump stopped at the step instead of running to the end of the
  // solve.
  EXPECT_GT(board().m_nEmpty, 0);
}

TEST_F(TavruneViewTest, OpenWithCluesOnlyKeepsTheGivens) {
  view.GetDialogHooks().loadBoard = [](CBoard& b, const std::string&, const std::string&, std::string& name,
                                       bool& cluesOnly) {
    b.m_grid[0][1].value = 9;  // a value the user placed when it was saved
    b.m_grid[0][1].state = kStatePlaced;
    b.m_grid[1][0].value = 1;
    b.m_grid[1][0].state = kStateClue;
    // The cells were written directly, so the counts of givens and empty cells have to be brought
    // up to date.
    b.CountCells();
    name = "Stored";
    // Asks the view to drop the placed 9 and keep the given 1.
    cluesOnly = true;
    return true;
  };
  Click(4, 4);
  Type("5");
  view.OpenBoard("", "/tmp/");
  EXPECT_EQ(board().m_strName, "Stored");
  EXPECT_EQ(Value(1, 0), 1);
  EXPECT_EQ(Value(0, 1), -1);
  EXPECT_EQ(board().m_nEntryMode, 0);
  // The 5 typed before and its snapshot are gone: opening starts a new history with the opened
  // board as its base.
  EXPECT_EQ(doc().GetUndoCount(), 1u);
  EXPECT_FALSE(doc().CanUndo());
}

TEST_F(TavruneViewTest, UnsetDialogHooksChangeNothing) {
  LoadBoard(kEasyBoard);
  const int clues = board().m_nClues;
  EXPECT_EQ(view.OpenBoard("", ""), 0);
  EXPECT_EQ(view.ImportBoards("", "", 0), 0);
  EXPECT_EQ(view.SaveBoard("", "", false), 0);
  EXPECT_EQ(view.DeleteBoard("", ""), 0);
  EXPECT_EQ(view.ExportToFile("", ""), 0);
  EXPECT_EQ(view.ExportToClipboard(), 0);
  EXPECT_EQ(view.SpecialGeneration("", ""), 0);
  view.AssignWordokuLetters();
  EXPECT_EQ(board().m_nClues, clues);
  EXPECT_EQ(board().m_strName, "Loaded");
  // Still just the base of the load: a command that did nothing must not leave a snapshot behind.
  EXPECT_EQ(doc().GetUndoCount(), 1u);
}

TEST_F(TavruneViewTest, ImportOfASixteenBoardLaysItOutWithoutWritingTheSetting) {
  view.GetDialogHooks().importBoards = [](CBoard& b, CBoardSolver& s, const std::string&, const std::string&, int,
                                          int) {
    s.SetupBoard(16, 0, "Big", "None", nullptr, true, false);
    b.m_grid[3][3].value = 7;
    b.m_grid[3][3].state = kStateClue;
    b.CountCells();
    return true;
  };
  view.ImportBoards("", "", 1);
  EXPECT_EQ(board().m_nSize, 16);
  EXPECT_EQ(board().m_nDefaultBoardSize, 16);
  // The fallback 0 comes back, so no entry was written, unlike after SetBoardSize16, although the
  // board's own default size did change.
  EXPECT_EQ(Settings::GetDword("DefaultBoardSize", 0), 0u);
  EXPECT_GT(board().m_geometry.cellRect[15][15].right, board().m_geometry.cellRect[15][14].right);
  EXPECT_EQ(board().m_strWordokuLetters.size(), 16u);
  EXPECT_EQ(doc().GetUndoCount(), 1u);
}

TEST_F(TavruneViewTest, SpecialGenerationCancelPutsTheBoardBack) {
  LoadBoard(kEasyBoard);
  view.GetDialogHooks().specialGeneration = [](CBoard& b, const std::string&, const std::string&, CTechHierarchy&) {
    // Writes into the board and then cancels, so the view must restore both the name and the empty
    // first cell.
    b.m_strName = "scribbled";
    b.m_grid[0][0].value = 8;
    return false;
  };
  EXPECT_EQ(view.SpecialGeneration("", ""), 0);
  EXPECT_EQ(board().m_strName, "Loaded");
  EXPECT_EQ(Value(0, 0), -1);
}

TEST_F(TavruneViewTest, ToggleAndHighlight) {
  const int toggle = board().m_bShowMistakesToggle;
  view.ToggleShowMistakes();
  EXPECT_NE(board().m_bShowMistakesToggle, toggle);
  view.HighlightCandidate(4);
  EXPECT_EQ(board().m_nHighlightDigit, 4);
  // The same digit a second time switches the highlight off, and 0 stands for no digit.
  view.HighlightCandidate(4);
  EXPECT_EQ(board().m_nHighlightDigit, 0);
}

TEST_F(TavruneViewTest, WordokuModeAndItsMessage) {
  view.ShowWordokuAssignment();
  EXPECT_TRUE(TestHost().messages.empty());  // digit view: no message
  view.SetViewMode(1);
  EXPECT_EQ(board().m_bWordoku, 1);
  EXPECT_EQ(Settings::GetDword("ViewMode", 0), 1u);
  EXPECT_GT(owner.tabUpdates, 0);
  view.ShowWordokuAssignment();
  ASSERT_EQ(TestHost().messages.size(), 1u);
  // A search backwards from position 0 can only match at the start, so this tests the prefix and
  // leaves the rest of the text open.
  EXPECT_EQ(TestHost().messages[0].rfind("Wordoku View Mode \n", 0), 0u);

  view.GetDialogHooks().assignWordoku = [](CBoard&, WordokuAssignment& a) {
    // Nine different letters, one for each value of the board; the next line holds the same
    // letters in alphabetical order.
    a.strWord = "CRATEWING";
    a.strLetters = "ACEGINRTW";
    a.nLocationType = 1;
    a.nLocationNbr = 3;
    return true;
  };
  view.AssignWordokuLetters();
  EXPECT_EQ(board().m_nWordokuAssignmentType, 2);
  EXPECT_EQ(board().m_strWordokuWord, "CRATEWING");
  EXPECT_EQ(CBoard::s_wordokuDefaults.nLocAssignmentType, 1);
  EXPECT_EQ(CBoard::s_wordokuDefaults.nLocationNbr, 3);
  // The defaults are static and outlive the fixture, so they are put back for the tests that run
  // later in this process.
  CBoard::s_wordokuDefaults = WordokuDefaults{};
}

TEST_F(TavruneViewTest, SingleBoardPrintLeavesTheScreenLayout) {
  const int cell = board().m_geometry.nCellSize;
  QImage page(1200, 1600, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter dc(&page);
  ViewPrintInfo info;
  // The calls follow the order of a print job: prepare sets the number of pages, begin and print
  // work on the page, and end puts the screen state back.
  view.OnPreparePrinting(info);
  EXPECT_EQ(info.nMaxPage, 1);
  info.rectDraw = QRect(0, 0, 1200, 1600);
  view.CallOnBeginPrinting(dc, info);
  view.CallOnPrint(dc, info);
  view.CallOnEndPrinting(dc, info);
  dc.end();
  // The page is far larger than the window, so a layout left over from printing would show as
  // another cell size.
  EXPECT_EQ(board().m_geometry.nCellSize, cell);
  EXPECT_EQ(board().m_printContext.bPrintRendering, 0);
}

TEST_F(TavruneViewTest, MultiBoardSolutionPageDrawsItsBoards) {
  owner.perPage = 2;
  owner.boardPages = 2;
  for (int i = 0; i < 4; ++i) {
    auto b = std::make_unique<CBoard>();
    b->m_nSize = 9;
    b->m_nBoxSize = 3;
    b->m_strName = "board " + std::to_string(i);
    // The solution value tells the boards apart: board 3 gets a 4 in its first cell, which is
    // looked for after printing.
    b->m_reference[0][0].value = i + 1;
    owner.printBoards.push_back(std::move(b));
  }
  QImage page(800, 1000, QImage::Format_RGB32);
  QPainter dc(&page);
  ViewPrintInfo info;
  info.rectDraw = QRect(0, 0, 800, 1000);
  // Two pages of puzzles come first, so page 4 is solution page 2. With two boards a page it
  // starts at index (4 - 2 - 1) * 2 = 2.
  info.nCurPage = 4;  // the second solution page: boards 2 and 3
  info.nPageKind = 0;
  view.CallOnPrint(dc, info);
  dc.end();
  EXPECT_EQ(board().m_strName, "board 3");
  // The view's own board carries each printed board in turn, so after the page it holds the last
  // one, with the solution in its cells.
  EXPECT_EQ(Value(0, 0), 4);
  EXPECT_EQ(board().m_geometry.nPageLayout, 22);
  EXPECT_EQ(board().m_printContext.bMultiBoardPage, 0);
}

TEST_F(TavruneViewTest, EachOpenedOrImportedBoardIsCheckedAsIfAlone) {
  // Hard boards whose rating needs a brute-force guess, each brought in over the board before:
  // the dialogs write the new board's cells and leave the rest of the window's board as it was.
  const std::vector<std::string> texts = {
      "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
      "3..8.1....5....6.9......4..5..7...8..4..6...........2.2..3.........9.1....7......",
      "4.1.6....3.....2........8..15.2.....6......1....9......2.7.8..........43.7.......",
      "52...6.........7.13...........4..8..6......5...........418.........3..2...87....."};
  // The hooks capture this index by reference and are installed once; the loop below must advance
  // this very variable, or each round would read the first text again.
  std::size_t next = 0;
  const auto writeCells = [&](CBoard& b) {
    const std::string& text = texts[next];
    for (int i = 0; i < 81; ++i) {
      // A dot becomes 0 and then -1, the mark of an empty cell; a digit becomes a given.
      const int d = text[static_cast<std::size_t>(i)] == '.' ? 0 : text[static_cast<std::size_t>(i)] - '0';
      b.m_grid[i % 9][i / 9].value = d > 0 ? d : -1;
      b.m_grid[i % 9][i / 9].state = d > 0 ? kStateClue : kStatePlaced;
    }
    b.CountCells();
  };
  view.GetDialogHooks().loadBoard = [&](CBoard& b, const std::string&, const std::string&, std::string& name,
                                        bool& cluesOnly) {
    writeCells(b);
    name = "Opened";
    cluesOnly = true;
    return true;
  };
  view.GetDialogHooks().importBoards = [&](CBoard& b, CBoardSolver&, const std::string&, const std::string&, int, int) {
    writeCells(b);
    return true;
  };
  for (next = 0; next < texts.size(); ++next) {
    SCOPED_TRACE(texts[next]);
    // Even rounds import and odd rounds open, so both ways are tried, and from the second round on
    // each board comes in over the one brought in by the other way.
    if (next % 2 == 0)
      view.ImportBoards("", "", 0);
    else
      view.OpenBoard("", "/tmp/");
    // The same board checked by a solver of its own.
    auto alone = std::make_unique<CBoard>();
    CBoardSolver checker;
    // The checker works on its own board and shares nothing with the window's solver, so anything
    // left over from the previous round shows up as a difference.
    checker.m_pBoard = alone.get();
    checker.SetupBoard(9, 0, "Alone", "None", nullptr, false, false);
    writeCells(*alone);
    // The cells were written with value and state only, so the candidates must be derived from
    // them before the solve.
    checker.RecomputeCandidates();
    checker.SolveBoard();
    EXPECT_EQ(board().m_nLevel, alone->m_nLevel);
    EXPECT_EQ(board().m_nRating, alone->m_nRating);
    EXPECT_EQ(solver().m_bSolutionKnown, checker.m_bSolutionKnown);
    // Compares the full solution, not just the rating, since leftover reference values could
    // differ while the level agrees.
    for (int x = 0; x < 9; ++x)
      for (int y = 0; y < 9; ++y) EXPECT_EQ(board().m_reference[x][y].value, alone->m_reference[x][y].value);
  }
}

}  // namespace
