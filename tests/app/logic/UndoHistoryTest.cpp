/*
 * Drives the undo history the way the main window does: a fixture changes the board, the document
 * records a snapshot after the change, and undo or redo writes a snapshot back into the same
 * board. The newest snapshot on the undo side is the board as it stands, so one snapshot alone
 * leaves nothing to undo. Undo moves the head to the redo side, redo moves it back, and a new
 * record empties the redo side. The last tests call the snapshot store and load directly on a
 * memory file, including damaged ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/logic/TavruneDoc.h"
#include "app/logic/UndoHistory.h"
#include "engine/Board.h"
#include "engine/BoardSolver.h"

namespace {

// The main window's pair: one board, one solver bound to it, and the document of the view.
struct UndoFixture {
  // The solver works through a raw pointer to the board, so the pointer must be set before
  // SetupBoard runs. The board is declared before the solver and so outlives it. The name
  // "Default" given here is what later tests expect to see when undo reaches the base.
  UndoFixture() {
    solver->m_pBoard = board.get();
    solver->SetupBoard(9, 0, "Default", "None", nullptr, true, false);
  }
  // A change the user may take back: a value typed into the next free cell, then recorded.
  void EnterNextValue() {
    // Entries run along x first: on a 9 x 9 board entry 0 puts 1 at (0,0), entry 8 puts 9 at (8,0)
    // and entry 9 puts 1 at (0,1). After 81 entries the same cells get the same values again, so
    // only the name still tells such snapshots apart.
    const int n = board->m_nSize;
    const int x = entries % n;
    const int y = (entries / n) % n;
    board->m_grid[x][y].value = entries % n + 1;
    board->m_grid[x][y].state = kStatePlaced;
    // The counter goes up inside the name, so names start at "change 1" and match the number of
    // changes made.
    board->m_strName = "change " + std::to_string(++entries);
    board->CountCells();
    doc.RecordChange(*board);
  }
  std::unique_ptr<CBoard> board = std::make_unique<CBoard>();
  std::unique_ptr<CBoardSolver> solver = std::make_unique<CBoardSolver>();
  CTavruneDoc doc;
  int entries = 0;
};

// Compares the whole array up to kMaxGrid, not just the cells of the current size, so a difference
// outside a 9 x 9 board counts too.
bool SameCells(const CellGrid& a, const CellGrid& b) {
  for (int x = 0; x < kMaxGrid; ++x)
    for (int y = 0; y < kMaxGrid; ++y) {
      const CBoardCell& p = a[x][y];
      const CBoardCell& q = b[x][y];
      if (p.value != q.value || p.state != q.state || p.candidates != q.candidates || p.count != q.count) return false;
    }
  return true;
}

// Undoes until the history refuses and returns how many steps succeeded. The board is left at the
// oldest snapshot, with the others waiting on the redo side.
int UndoAll(CUndoHistory& history, CBoard& board) {
  int undos = 0;
  while (history.Undo(board)) ++undos;
  return undos;
}

TEST(UndoHistory, KeepsAtMostLevelsPlusOneSnapshotsAndDropsTheOldest) {
  struct Case {
    int changes;
    std::size_t kept;
  };
  // The trim runs before the new head is added, so 257 snapshots can stand, not 256.
  const Case cases[] = {{1, 1}, {2, 2}, {256, 256}, {257, 257}, {258, 257}, {300, 257}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.changes);
    UndoFixture f;
    for (int i = 0; i < c.changes; ++i) f.EnterNextValue();
    EXPECT_EQ(f.doc.GetUndoCount(), c.kept);
    // One undo fewer than the snapshots kept, because the head is the present board. With 300
    // changes 257 are kept, 256 undos succeed, and the board ends at change 300 - 257 + 1 = 44.
    EXPECT_EQ(UndoAll(f.doc, *f.board), static_cast<int>(c.kept) - 1);
    // The oldest snapshot that survived is the board after change changes - kept + 1.
    EXPECT_EQ(f.board->m_strName, "change " + std::to_string(c.changes - static_cast<int>(c.kept) + 1));
    EXPECT_EQ(f.doc.GetUndoCount(), 1u);
    EXPECT_EQ(f.doc.GetRedoCount(), c.kept - 1);
    EXPECT_FALSE(f.doc.CanUndo());
  }
}

TEST(UndoHistory, TheFirstChangeAfterFileNewIsTheBaseThatUndoCannotPass) {
  UndoFixture f;
  // With false as the last argument no base snapshot is taken, so the count is 0 and the first
  // recorded change becomes the base.
  f.doc.ResetHistory(*f.board, *f.solver, false);
  EXPECT_EQ(f.doc.GetUndoCount(), 0u);
  f.EnterNextValue();
  EXPECT_FALSE(f.doc.CanUndo());
  f.board->m_bHint = 1;
  EXPECT_FALSE(f.doc.Undo(*f.board));
  EXPECT_EQ(f.board->m_strName, "change 1");
  EXPECT_EQ(f.board->m_bHint, 0) << "even a refused undo clears the hint";
  EXPECT_FALSE(f.doc.CanRedo());

  f.EnterNextValue();
  ASSERT_TRUE(f.doc.CanUndo());
  EXPECT_TRUE(f.doc.Undo(*f.board));
  EXPECT_EQ(f.board->m_strName, "change 1");
  // An unfilled cell holds -1, not 0. The second entry went to (1,0), while the first at (0,0)
  // belongs to the base and stays.
  EXPECT_EQ(f.board->m_grid[1][0].value, -1) << "the second entry is taken back";
  EXPECT_EQ(f.board->m_grid[0][0].value, 1);
}

TEST(UndoHistory, UndoAndRedoWalkTheChangesInOrder) {
  UndoFixture f;
  f.doc.ResetHistory(*f.board, *f.solver, true);
  for (int i = 0; i < 4; ++i) f.EnterNextValue();
  ASSERT_EQ(f.doc.GetUndoCount(), 5u);

  // In each pair true means redo and false undo, and the name is the one expected after the step.
  // The walk turns round halfway, then goes down to the base and up to the newest change.
  const std::vector<std::pair<bool, std::string>> steps = {
      {false, "change 3"}, {false, "change 2"}, {true, "change 3"}, {false, "change 2"}, {false, "change 1"},
      {false, "Default"},  {true, "change 1"},  {true, "change 2"}, {true, "change 3"},  {true, "change 4"}};
  for (const auto& [redo, name] : steps) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(redo ? f.doc.Redo(*f.board) : f.doc.Undo(*f.board));
    EXPECT_EQ(f.board->m_strName, name);
    // "change " has 7 characters, so substr(7) leaves the number. Every change fills one more
    // cell, so that number is also the solved count, and the base has 0.
    EXPECT_EQ(f.board->m_nSolved, f.board->m_strName == "Default" ? 0 : std::stoi(name.substr(7)));
  }
  EXPECT_FALSE(f.doc.CanRedo());
  EXPECT_FALSE(f.doc.Redo(*f.board));
  EXPECT_EQ(f.board->m_strName, "change 4");
  EXPECT_EQ(f.doc.GetUndoCount(), 5u);
}

TEST(UndoHistory, ANewChangeAfterUndoEmptiesTheRedoSide) {
  UndoFixture f;
  f.doc.ResetHistory(*f.board, *f.solver, true);
  for (int i = 0; i < 3; ++i) f.EnterNextValue();
  f.doc.Undo(*f.board);
  f.doc.Undo(*f.board);
  ASSERT_EQ(f.doc.GetRedoCount(), 2u);
  // A redo moves one snapshot back but leaves the rest waiting.
  f.doc.Redo(*f.board);
  EXPECT_EQ(f.doc.GetRedoCount(), 1u);
  EXPECT_EQ(f.board->m_strName, "change 2");

  // At this point change 3 still waits for redo. Recording a different change must drop it, while
  // change 2 stays just below the new head.
  f.board->m_strName = "another way";
  f.doc.RecordChange(*f.board);
  EXPECT_FALSE(f.doc.CanRedo());
  EXPECT_FALSE(f.doc.Redo(*f.board));
  EXPECT_EQ(f.board->m_strName, "another way");
  f.doc.Undo(*f.board);
  EXPECT_EQ(f.board->m_strName, "change 2");
}

TEST(UndoHistory, StartingANewHistoryLeavesOnlyTheBaseAndPutsTheBoardInSolvingMode) {
  UndoFixture f;
  for (int i = 0; i < 3; ++i) f.EnterNextValue();
  f.doc.Undo(*f.board);
  // These four fields get values other than 0 so that the reset can be seen to clear them.
  f.board->m_bHint = 1;
  f.board->m_nEntryMode = 1;
  f.solver->m_bRunning = 1;
  f.solver->m_stats.m_nScore = 42;

  f.doc.ResetHistory(*f.board, *f.solver, true);
  EXPECT_EQ(f.doc.GetUndoCount(), 1u);
  EXPECT_FALSE(f.doc.CanUndo());
  EXPECT_FALSE(f.doc.CanRedo());
  EXPECT_EQ(f.board->m_bHint, 0);
  EXPECT_EQ(f.board->m_nEntryMode, 0);
  EXPECT_EQ(f.solver->m_bRunning, 0);
  EXPECT_EQ(f.solver->m_stats.m_nScore, 0);

  // One change later the base is what undo returns to.
  const std::string base = f.board->m_strName;
  f.EnterNextValue();
  f.doc.Undo(*f.board);
  EXPECT_EQ(f.board->m_strName, base);

  // A checkpoint with true also starts over: the undo just before left one snapshot on the redo
  // side, and both that and the older history are gone.
  f.doc.CheckPoint(*f.board, true);
  EXPECT_EQ(f.doc.GetUndoCount(), 1u);
  EXPECT_EQ(f.doc.GetRedoCount(), 0u);
}

TEST(UndoHistory, UndoAcrossASizeSwitchRestoresSizeAndCellsAndKeepsThePointersInside) {
  UndoFixture f;
  f.doc.ResetHistory(*f.board, *f.solver, true);
  f.EnterNextValue();
  CellGrid small;
  std::memcpy(small, f.board->m_grid, sizeof(CellGrid));
  // The rectangle is a marker: if undo laid the board out again, this value would be replaced.
  const CRect rectangle = f.board->m_geometry.cellRect[3][3] = CRect{10, 20, 30, 40};

  f.solver->SetupBoard(16, 0, "Big", "None", nullptr, true, false);
  f.board->m_grid[12][14].value = 13;
  // The cursor (12,14), the highlighted digit 14 and two of the three selected cells, (10,2) and
  // (4,15), do not exist on a 9 x 9 board. After the undo the cursor must be -1, the highlight 0,
  // and only (1,1) still selected.
  f.board->m_cursor.nX = 12;
  f.board->m_cursor.nY = 14;
  f.board->m_nSelCount = 3;
  f.board->m_nSelX = {1, 10, 4};
  f.board->m_nSelY = {1, 2, 15};
  f.board->m_nHighlightDigit = 14;
  f.doc.RecordChange(*f.board);

  ASSERT_TRUE(f.doc.Undo(*f.board));
  EXPECT_EQ(f.board->m_nSize, 9);
  EXPECT_EQ(f.board->m_nBoxSize, 3);
  EXPECT_TRUE(SameCells(f.board->m_grid, small));
  EXPECT_EQ(f.board->m_cursor.nX, -1);
  EXPECT_EQ(f.board->m_cursor.nY, -1);
  ASSERT_EQ(f.board->m_nSelCount, 1);
  EXPECT_EQ(f.board->m_nSelX[0], 1);
  EXPECT_EQ(f.board->m_nSelY[0], 1);
  EXPECT_EQ(f.board->m_nHighlightDigit, 0);
  // The undo itself does not lay the board out again.
  EXPECT_EQ(f.board->m_geometry.cellRect[3][3].right, rectangle.right);

  ASSERT_TRUE(f.doc.Redo(*f.board));
  EXPECT_EQ(f.board->m_nSize, 16);
  EXPECT_EQ(f.board->m_nBoxSize, 4);
  EXPECT_EQ(f.board->m_grid[12][14].value, 13);
  EXPECT_EQ(f.board->m_strName, "Big");
}

TEST(UndoHistory, ASnapshotCarriesAllCellsAndTextsButNoneOfTheBoardsOtherData) {
  UndoFixture f;
  // Both cells lie outside the 9 x 9 board, which shows that a snapshot holds the full 16 x 16
  // array whatever the board size.
  f.board->m_grid[12][3] = CBoardCell{7, kStateClue, 0x41, 2};
  f.board->m_grid[15][15] = CBoardCell{-1, kStateOpenSetup, 0xFFFF, 16};
  // Texts that the board data file could not store must still come back whole.
  f.board->m_strName = "数独 — " + std::string(300, 'x');
  f.board->m_strDescription = "Ünïcode ✓";
  f.board->m_nLevel = 5;
  f.doc.CheckPoint(*f.board, true);

  CellGrid stored;
  std::memcpy(stored, f.board->m_grid, sizeof(CellGrid));
  f.board->m_grid[12][3] = CBoardCell{};
  f.board->m_grid[15][15] = CBoardCell{};
  f.board->m_strName = "changed";
  f.board->m_strDescription.clear();
  f.board->m_nLevel = 1;
  f.doc.RecordChange(*f.board);

  // Data that is not part of a snapshot stays as the board has it now.
  f.board->m_nRating = 321;
  f.board->m_reference[0][0].value = 9;
  f.board->m_strWordokuLetters = "QWERTYUIO";
  f.board->m_screen.crBoxColour = 0x123456;
  f.board->m_nZoomRatio = 150;

  ASSERT_TRUE(f.doc.Undo(*f.board));
  EXPECT_TRUE(SameCells(f.board->m_grid, stored));
  EXPECT_EQ(f.board->m_strName, "数独 — " + std::string(300, 'x'));
  EXPECT_EQ(f.board->m_strDescription, "Ünïcode ✓");
  EXPECT_EQ(f.board->m_nLevel, 5);
  EXPECT_EQ(f.board->m_nRating, 321);
  EXPECT_EQ(f.board->m_reference[0][0].value, 9);
  EXPECT_EQ(f.board->m_strWordokuLetters, "QWERTYUIO");
  EXPECT_EQ(f.board->m_screen.crBoxColour, 0x123456u);
  EXPECT_EQ(f.board->m_nZoomRatio, 150);
}

TEST(UndoHistory, ASnapshotTakesOneGrowthStepAndIsRewrittenFromItsStart) {
  UndoFixture f;
  CMemFile file(CUndoHistory::kGrowSize);
  f.board->m_strName = std::string(1000, 'n');
  CUndoHistory::StoreSnapshot(file, *f.board);
  const std::size_t longLength = file.GetLength();
  EXPECT_EQ(file.GetCapacity(), CUndoHistory::kGrowSize);
  // The 256 cells alone take 4096 bytes at 16 bytes each; the texts and other fields come on top.
  EXPECT_GT(longLength, 256u * 16u);

  // Storing a shorter snapshot into the same file leaves no tail of the longer one behind.
  f.board->m_strName = "short";
  CUndoHistory::StoreSnapshot(file, *f.board);
  // The name shrinks from 1000 characters to 5, and nothing else in the snapshot changes length.
  EXPECT_EQ(file.GetLength(), longLength - 995);
  f.board->m_strName = "other";
  ASSERT_TRUE(CUndoHistory::LoadSnapshot(file, *f.board));
  EXPECT_EQ(f.board->m_strName, "short");
  // Loading twice from the same file reads the same snapshot again.
  f.board->m_strName = "other";
  ASSERT_TRUE(CUndoHistory::LoadSnapshot(file, *f.board));
  EXPECT_EQ(f.board->m_strName, "short");
}

TEST(UndoHistory, ADamagedSnapshotChangesNothing) {
  UndoFixture f;
  f.board->m_strName = "stored";
  CMemFile good;
  CUndoHistory::StoreSnapshot(good, *f.board);
  const std::vector<unsigned char> bytes = good.Bytes();

  struct Case {
    const char* what;
    std::size_t keep;     // bytes of the good snapshot kept
    std::size_t patchAt;  // byte to overwrite (beyond keep: none)
    unsigned char patch;
  };
  // "stored" takes a 4-byte length and 6 characters, and another 8 bytes follow before the size,
  // which puts it at offset 18. The sum depends on this name, so a different one needs a different
  // offset.
  const std::size_t sizeField = 4 + 6 + 4 + 4;  // the grid size, after two texts and the level
  const Case cases[] = {
      {"empty file", 0, SIZE_MAX, 0},
      {"cut inside the name", 7, SIZE_MAX, 0},
      {"cut inside the cells", bytes.size() - 3, SIZE_MAX, 0},
      {"name longer than the file", bytes.size(), 1, 0x7F},
      {"negative name length", bytes.size(), 3, 0x80},
      {"grid size 12", bytes.size(), sizeField, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<unsigned char> damaged(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.keep));
    // SIZE_MAX is never below the file size, so the cut files get no patch.
    if (c.patchAt < damaged.size()) damaged[c.patchAt] = c.patch;
    CMemFile file;
    file.Write(damaged.data(), damaged.size());
    // Set anew for each case. In some cases the name is intact and the damage comes later, so a
    // loader that wrote to the board while reading would leave "stored" here.
    f.board->m_strName = "current";
    f.board->m_grid[0][0].value = 4;
    EXPECT_FALSE(CUndoHistory::LoadSnapshot(file, *f.board));
    EXPECT_EQ(f.board->m_strName, "current");
    EXPECT_EQ(f.board->m_grid[0][0].value, 4);
    EXPECT_EQ(f.board->m_nSize, 9);
  }
}

}  // namespace
