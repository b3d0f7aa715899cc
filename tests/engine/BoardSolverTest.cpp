/*
 * Tests the board solver through its public state: construction and settings, board setup,
 * candidate upkeep, and entering or erasing values. A solver works on the board its fixture holds,
 * with grids indexed column first as [x][y]; each cell has a value, a state, a mask of candidates
 * and a count that must match the mask. Placing a value narrows its own cell to that one
 * candidate, so several tests call RecomputeCandidates before they enter another value there.
 * Messages and message pumping go to a shared test host, which tests clear before they count what
 * a call reported.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "SolverFixture.h"
#include "engine/Language.h"
#include "engine/Registry.h"
#include "support/TestHost.h"

namespace {

// A valid 9x9 board with one solution, and that solution.
const std::string kBoard = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
// Character i belongs to column i % 9 and row i / 9, so the 4 at index 2 is the value of cell
// (2,0).
const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

TEST(BoardSolverTest, ConstructionPreparesTablesHierarchiesAndNames) {
  CBoardSolver solver;
  // The table turns a candidate mask into its digit: one bit gives bit number plus 1, an empty
  // mask gives -1 and several bits give 0. Mask 3 holds digits 1 and 2, and 0x180 holds 8 and 9.
  EXPECT_EQ(g_nMaskToDigit[0], -1);
  for (int k = 0; k < 16; ++k) EXPECT_EQ(g_nMaskToDigit[1 << k], k + 1);
  EXPECT_EQ(g_nMaskToDigit[3], 0);
  EXPECT_EQ(g_nMaskToDigit[0x180], 0);

  EXPECT_EQ(solver.m_nHierarchies, 1);
  EXPECT_EQ(solver.m_hierarchies[0].m_strName, "Standard Hierarchy");
  EXPECT_EQ(solver.m_hierarchies[0].m_bDefault, 1);
  EXPECT_EQ(solver.m_activeHierarchy.m_strName, "Standard Hierarchy");
  EXPECT_EQ(solver.m_activeHierarchy.m_techniques[26].m_nId, kTechRemotePairs);
  EXPECT_EQ(solver.m_nSolutionLimit, 1);
  EXPECT_EQ(solver.m_strTechNames[0], "Unknown");
  EXPECT_EQ(solver.m_strTechNames[7], "Naked Single in a Row, a Box or a Column");
  EXPECT_EQ(solver.m_strTechNames[38], "XY Chains");
  EXPECT_EQ(solver.m_bAllowBruteForceTech, 1);
  EXPECT_EQ(solver.m_pProgress, nullptr);
}

// The constructor reads the setting and the destructor stores it, so the inner block has to end
// before the value is read back. The default 7 is neither 0 nor 1 and would give away a missing
// entry.
TEST(BoardSolverTest, AllowBruteForceIsReadAndWrittenBack) {
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  Settings::SetDword("AllowBruteForceTech", 0);
  {
    CBoardSolver solver;
    EXPECT_EQ(solver.m_bAllowBruteForceTech, 0);
    solver.m_bAllowBruteForceTech = 1;
  }
  EXPECT_EQ(Settings::GetDword("AllowBruteForceTech", 7), 1u);
}

TEST(BoardSolverTest, OnlyASolverWhoseBruteForceFlagChangedStoresIt) {
  // A run's solver, made before the user changed the option in the window, ends after the change:
  // its old value must not come back.
  RegCreateBranch(HKEY_CURRENT_USER, kSettingsKey);
  Settings::SetDword("AllowBruteForceTech", 1);
  // Held by pointer so that it reads the 1 now and is destroyed only after the other solver has
  // stored its 0.
  auto run = std::make_unique<CBoardSolver>();
  {
    CBoardSolver window;
    window.m_bAllowBruteForceTech = 0;
  }
  EXPECT_EQ(Settings::GetDword("AllowBruteForceTech", 7), 0u);
  run.reset();
  EXPECT_EQ(Settings::GetDword("AllowBruteForceTech", 7), 0u);

  // A flag changed and changed back is no change either.
  {
    CBoardSolver solver;
    solver.m_bAllowBruteForceTech = 1;
    solver.m_bAllowBruteForceTech = 0;
    // Written behind the solver's back: it read 0 and ends with 0, so its destructor must leave
    // this 1 alone.
    Settings::SetDword("AllowBruteForceTech", 1);
  }
  EXPECT_EQ(Settings::GetDword("AllowBruteForceTech", 7), 1u);
}

TEST(BoardSolverTest, TechniqueNamesFollowTheLanguage) {
  CBoardSolver solver;
  CLanguage::GetLanguage()->SetLanguage("Dutch");
  // Loads the names again after the switch; entry 38 must then be the text with id
  // kStrTechniqueNameBase + 38.
  solver.LoadTechniqueNames();
  EXPECT_EQ(solver.m_strTechNames[38], LoadText(kStrTechniqueNameBase + 38));
  EXPECT_NE(solver.m_strTechNames[38], "XY Chains");
}

TEST(BoardSolverTest, EmptySetupClearsBothGridsAndTheState) {
  SolverFixture f;
  // Flags, score and counts are made dirty first, so the zeros below can only come from the setup
  // itself.
  f.solver->m_bRunning = f.solver->m_bSolutionCopied = f.solver->m_bSolutionKnown = 1;
  f.solver->m_stats.BookStep(kTechXWing);
  f.board->m_nRating = 140;
  f.board->m_nClues = 30;  // the counts of a board loaded before
  f.board->m_nSolved = 20;
  EXPECT_EQ(f.solver->SetupBoard(16, 4, "Big", "None", nullptr, false, true), 1);

  const CBoard& b = *f.board;
  EXPECT_EQ(b.m_nSize, 16);
  EXPECT_EQ(b.m_nBoxSize, 4);
  EXPECT_EQ(b.m_strName, "Big");
  EXPECT_EQ(b.m_strDescription, "");
  EXPECT_EQ(b.m_nLevel, 4);
  EXPECT_EQ(b.m_bWordoku, 1);
  EXPECT_EQ(b.m_nRating, 0);
  EXPECT_EQ(b.m_nEmpty, 256);
  EXPECT_EQ(b.m_nClues, 0);
  EXPECT_EQ(b.m_nSolved, 0);
  EXPECT_EQ(b.m_strWordokuLetters.size(), 16u);
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) {
      for (const CellGrid* g : {&b.m_grid, &b.m_reference}) {
        const CBoardCell& c = (*g)[x][y];
        EXPECT_EQ(c.value, -1);
        EXPECT_EQ(c.state, kStateOpenSetup);
        // Sixteen set bits, one for each digit of a 16x16 board, in step with the count of 16.
        EXPECT_EQ(c.candidates, 0xFFFF);
        EXPECT_EQ(c.count, 16);
      }
    }
  // Boxes are numbered from 0, left to right and then down. On a 16x16 board box 6 is the third
  // box of the second row, so its origin is x = 2 * 4 and y = 1 * 4.
  EXPECT_EQ(f.solver->m_nBoxOriginX[6], 8);
  EXPECT_EQ(f.solver->m_nBoxOriginY[6], 4);
  EXPECT_EQ(f.solver->m_nBoxOriginX[15], 12);
  EXPECT_EQ(f.solver->m_nBoxOriginY[15], 12);
  EXPECT_EQ(f.solver->m_bRunning, 0);
  EXPECT_EQ(f.solver->m_bSolutionCopied, 0);
  EXPECT_EQ(f.solver->m_bSolutionKnown, 0);
  EXPECT_EQ(f.solver->m_stats.m_nScore, 0);
  EXPECT_EQ(f.solver->m_stats.m_nSteps, 0);
}

TEST(BoardSolverTest, OnlyTheExactNoneMeansNoDescription) {
  SolverFixture f;
  // The comparison neither ignores case nor trims: the trailing blank in the fourth pair is enough
  // to keep the text.
  for (const auto& [given, kept] : std::vector<std::pair<std::string, std::string>>{
           {"None", ""}, {"none", "none"}, {"NONE", "NONE"}, {"None ", "None "}, {"A hard one", "A hard one"}}) {
    f.solver->SetupBoard(9, 0, "n", given, nullptr, false, false);
    EXPECT_EQ(f.board->m_strDescription, kept) << given;
  }
}

// A new board gets the "None" of the language in use, which is no description either.
TEST(BoardSolverTest, TheNoneOfTheCurrentLanguageMeansNoDescription) {
  SolverFixture f;
  ASSERT_TRUE(CLanguage::GetLanguage()->SetLanguage("French"));
  const std::string none = LoadText(str::kNone_20443);
  f.solver->SetupBoard(9, 0, "n", none, nullptr, false, false);
  const std::string french = f.board->m_strDescription;
  f.solver->SetupBoard(9, 0, "n", "None", nullptr, false, false);
  const std::string english = f.board->m_strDescription;
  // Both results are already copied, so the shared language can go back to English before the
  // checks.
  CLanguage::GetLanguage()->SetLanguage("English");
  // If the French text were the same word, the first setup would prove nothing about the language.
  EXPECT_NE(none, "None");
  EXPECT_EQ(french, "");
  EXPECT_EQ(english, "");
}

TEST(BoardSolverTest, SetupFromCluesKeepsCluesAndMistakesAndEmptiesUserValues) {
  SolverFixture source;
  source.Load(kBoard);
  CBoard& s = *source.board;
  // The third field is the candidate mask and the fourth its count: 0x8 is bit 3, the digit 4, and
  // 0x10 is the digit 5.
  s.m_grid[2][0] = CBoardCell{4, kStatePlaced, 0x8, 1};    // a user value
  s.m_grid[3][0] = CBoardCell{5, kStateMistake, 0x10, 1};  // a mistake
  s.m_bWordoku = 1;
  s.m_nRating = 117;

  SolverFixture f;
  f.board->m_reference[0][0].value = 8;
  // With the flag before the last set, placed values are dropped while clues and mistakes stay.
  // The last argument asks for no Wordoku, yet the flag and the rating follow the source board.
  f.solver->SetupBoard(9, 2, "Copy", "", &s, true, false);
  const CBoard& b = *f.board;
  EXPECT_EQ(b.m_bWordoku, 1);
  EXPECT_EQ(b.m_nRating, 117);
  EXPECT_EQ(b.m_grid[0][0].value, 5);
  EXPECT_EQ(b.m_grid[0][0].state, kStateClue);
  EXPECT_EQ(b.m_grid[2][0].value, -1);
  EXPECT_EQ(b.m_grid[2][0].state, kStateOpenSetup);
  EXPECT_EQ(b.m_grid[2][0].candidates, 0x1FF);
  EXPECT_EQ(b.m_grid[2][0].count, 9);
  EXPECT_EQ(b.m_grid[3][0].value, 5);
  EXPECT_EQ(b.m_grid[3][0].state, kStateMistake);
  EXPECT_EQ(b.m_reference[0][0].value, 8);  // the reference grid is not touched
  // The mistake that was kept does not count as a clue.
  EXPECT_EQ(b.m_nClues, 30);

  // The same source without the flag: the placed 4 comes along, and so do the candidates as they
  // stand in the source.
  f.solver->SetupBoard(9, 2, "Copy", "", &s, false, false);
  EXPECT_EQ(b.m_grid[2][0].value, 4);
  EXPECT_EQ(b.m_grid[2][0].state, kStatePlaced);
  EXPECT_EQ(b.m_grid[4][4].candidates, s.m_grid[4][4].candidates);
}

// Candidates of a filled cell are not narrowed to its value here, which is what lets a later entry
// replace it.
TEST(BoardSolverTest, RecomputeLeavesAPlacedCellAllDigitsItsPeersLack) {
  SolverFixture f;
  f.Load(kBoard);
  const CellGrid& g = f.board->m_grid;
  // (0,0) holds 5; its peers hold 3, 6, 7, 8, 9 and 4: 1 and 2 are still open to it.
  EXPECT_EQ(g[0][0].candidates, DigitBit(5) | DigitBit(1) | DigitBit(2));
  EXPECT_EQ(g[0][0].count, 3);
  // (2,0) is empty; its peers hold 3, 5, 6, 7, 8, 9: 1, 2 and 4 remain.
  EXPECT_EQ(g[2][0].candidates, DigitBit(1) | DigitBit(2) | DigitBit(4));
  EXPECT_EQ(g[2][0].count, 3);
}

// The sweep of RecomputeCandidates cell by cell, row by row: each placed value leaves its row,
// column and box and the cell itself, then comes back to its own cell.
void SweepCandidates(const CBoard& board, CellGrid& g) {
  const int n = board.m_nSize, b = board.m_nBoxSize;
  std::memcpy(g, board.m_grid, sizeof(CellGrid));
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) g[x][y].candidates = FullMask(n), g[x][y].count = n;
  const auto remove = [&](int x, int y, int bit) {
    // The count drops only when the bit was really set, so it stays equal to the number of
    // candidates.
    if (g[x][y].candidates & bit) g[x][y].candidates &= ~bit, --g[x][y].count;
  };
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      const int v = g[x][y].value;
      if (v <= 0) continue;
      for (int px = 0; px < n; ++px)
        for (int py = 0; py < n; ++py)
          if (px == x || py == y || (px / b == x / b && py / b == y / b)) remove(px, py, DigitBit(v));
      // The loop above also cleared this bit in the cell itself, so setting it again always adds
      // exactly one to the count.
      g[x][y].candidates |= DigitBit(v);
      ++g[x][y].count;
    }
  }
}

TEST(BoardSolverTest, RecomputeGivesTheSweepsCandidatesAlsoWhenValuesClash) {
  // With two equal values in a unit the later one takes the value from the earlier one's cell.
  std::string rowClash = kBoard, boxClash = kBoard;
  // Index 2 is cell (2,0), in the row of the 5 at (0,0). The sweep gives the 5 back to (0,0)
  // first, then takes it away when it reaches (2,0), so (0,0) ends without it. Index 10 is (1,1),
  // which shares only the box with (0,0).
  rowClash[2] = '5';
  boxClash[10] = '5';
  const std::string cases[] = {kBoard, rowClash, boxClash,
                               ReadBoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/16x16-boards.txt")[0]};
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    SolverFixture f;
    f.Load(text);
    CellGrid swept;
    SweepCandidates(*f.board, swept);
    f.solver->RecomputeCandidates();
    for (int x = 0; x < f.board->m_nSize; ++x)
      for (int y = 0; y < f.board->m_nSize; ++y) {
        EXPECT_EQ(f.board->m_grid[x][y].candidates, swept[x][y].candidates) << x << "," << y;
        EXPECT_EQ(f.board->m_grid[x][y].count, swept[x][y].count) << x << "," << y;
      }
  }
}

TEST(BoardSolverTest, PlaceDigitLeavesTheValueAsOnlyCandidate) {
  SolverFixture f;
  f.SetUpEmpty(9);
  // An empty cell has nothing to place, so the result is 0.
  EXPECT_EQ(f.solver->PlaceDigit(4, 4), 0);
  f.board->m_grid[4][4].value = 7;
  EXPECT_EQ(f.solver->PlaceDigit(4, 4), 1);
  const CellGrid& g = f.board->m_grid;
  EXPECT_EQ(g[4][4].candidates, DigitBit(7));
  EXPECT_EQ(g[4][4].count, 1);
  int touched = 0;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      if (x == 4 && y == 4) continue;
      const bool peer = x == 4 || y == 4 || (x / 3 == 1 && y / 3 == 1);
      EXPECT_EQ((g[x][y].candidates & DigitBit(7)) == 0, peer) << x << "," << y;
      EXPECT_EQ(g[x][y].count, peer ? 8 : 9);
      touched += peer;
    }
  // Eight cells in the column, eight in the row and the four of the box that lie in neither.
  EXPECT_EQ(touched, 20);
}

TEST(BoardSolverTest, AddCandidateBackSkipsPeersWhoseOtherUnitsHoldTheDigit) {
  SolverFixture f;
  f.SetUpEmpty(9);
  CellGrid& g = f.board->m_grid;
  g[0][0].value = 3;
  g[4][1].value = 3;  // row 1 and the middle top box hold a 3
  f.solver->RecomputeCandidates();
  // The value goes before the call, so that the cell's own row, column and box no longer hold the
  // 3. Only the 3 at (4,1) can then keep it from a peer.
  g[0][0].value = -1;
  f.solver->AddCandidateBack(0, 0, 3);
  EXPECT_TRUE(g[0][5].candidates & DigitBit(3));   // column 0: row 5 is free of 3
  EXPECT_FALSE(g[0][1].candidates & DigitBit(3));  // column 0: row 1 holds a 3
  EXPECT_TRUE(g[8][0].candidates & DigitBit(3));   // row 0, box 2 is free
  EXPECT_FALSE(g[5][0].candidates & DigitBit(3));  // row 0 but in the box of (4,1)
  EXPECT_FALSE(g[2][1].candidates & DigitBit(3));  // box 0 but row 1
  EXPECT_TRUE(g[2][2].candidates & DigitBit(3));
  EXPECT_EQ(g[2][2].count, 9);
  EXPECT_EQ(g[0][5].count, 9);
}

TEST(BoardSolverTest, ResetSolvedCellsEmptiesOnlyPlacedValues) {
  SolverFixture f;
  f.Load(kBoard);
  CellGrid& g = f.board->m_grid;
  // Both cells get an empty mask and a count of 0, so the candidates checked below must have been
  // worked out anew. The mistake 2 stays in row 0 and therefore closes the 2 for (2,0).
  g[2][0] = CBoardCell{4, kStatePlaced, 0, 0};
  g[3][0] = CBoardCell{2, kStateMistake, 0, 0};
  EXPECT_EQ(f.solver->ResetSolvedCells(), 1);
  EXPECT_EQ(g[2][0].value, -1);
  EXPECT_EQ(g[3][0].value, 2);
  EXPECT_EQ(g[0][0].value, 5);
  EXPECT_TRUE(g[2][0].candidates & DigitBit(4));
  EXPECT_FALSE(g[2][0].candidates & DigitBit(2));
  EXPECT_EQ(f.board->m_nClues, 30);
  // The mistake that stayed counts as solved, which leaves 81 - 30 - 1 = 50 empty cells.
  EXPECT_EQ(f.board->m_nSolved, 1);
  EXPECT_EQ(f.board->m_nEmpty, 50);
}

// Both grids start as zeros, so a cell beyond the 9x9 area that was not copied still reads 0.
TEST(BoardSolverTest, CopyGridCopiesTheBoardSizeOnly) {
  SolverFixture f;
  f.SetUpEmpty(9);
  CellGrid from{};
  CellGrid to{};
  from[8][8] = CBoardCell{4, 1, 8, 1};
  from[9][0] = CBoardCell{5, 1, 16, 1};
  f.solver->CopyGrid(from, to);
  EXPECT_EQ(to[8][8].value, 4);
  EXPECT_EQ(to[8][8].candidates, 8);
  EXPECT_EQ(to[9][0].value, 0);
}

TEST(BoardSolverTest, PumpReportsTheEndOfTheProgram) {
  CBoardSolver solver;
  // With this flag set both calls reach the host, hence two pumps at the end.
  solver.m_bPumpAtEveryLevel = true;
  TestHost().onPump = [] { return false; };
  EXPECT_FALSE(solver.PumpMessages());
  TestHost().onPump = [] { return true; };
  EXPECT_TRUE(solver.PumpMessages());
  EXPECT_EQ(TestHost().pumps, 2);
}

// One call of EnterValue with its expected outcome. Mode 1 sets up clues, mode 0 solves, and a
// refused key gives result 0 and a message.
struct EntryCase {
  const char* name;
  int mode;
  int x, y, key;
  int result;
  const char* message;  // null when none is shown
};

// Cells of kBoard: (0,0) is the clue 5, (2,0) is empty with candidates 1, 2 and 4.
const EntryCase kEntryCases[] = {
    {"setup enters a candidate", 1, 2, 0, 4, 1, nullptr},
    {"setup refuses a non-candidate", 1, 2, 0, 9, 0, "Setting Board Error: Invalid Entry !!!"},
    {"setup refuses zero", 1, 2, 0, 0, 0, "Setting Board Error: Invalid Entry !!!"},
    {"setup refuses ten", 1, 2, 0, 10, 0, "Setting Board Error: Invalid Entry !!!"},
    {"solving enters a candidate", 0, 2, 0, 1, 1, nullptr},
    {"solving refuses ten", 0, 2, 0, 10, 0, "Error !!! Invalid Key Entered"},
    {"solving refuses zero", 0, 2, 0, 0, 0, "Error !!! Invalid Key Entered"},
    {"solving refuses a clue", 0, 0, 0, 5, 0,
     "Solving Board Error: Unauthorized Entry .  Current Square Contains a Clue !!!"},
    {"solving refuses a non-candidate", 0, 2, 0, 9, 0,
     "Solving Board Error: Invalid Entry The Given 9 is not known as a Valid Candidate !!!"},
    {"other modes change nothing", 2, 2, 0, 4, 1, nullptr},
};

TEST(BoardSolverTest, EnterValueChecksAndMessages) {
  for (const EntryCase& c : kEntryCases) {
    SCOPED_TRACE(c.name);
    SolverFixture f;
    f.Load(kBoard);
    TestHost().messages.clear();
    // A copy, not a reference, so it still shows the cell as it was before the entry.
    const CBoardCell before = f.board->m_grid[c.x][c.y];
    EXPECT_EQ(f.solver->EnterValue(c.mode, c.x, c.y, c.key), c.result);
    if (c.message) {
      ASSERT_EQ(TestHost().messages.size(), 1u);
      EXPECT_EQ(TestHost().messages[0], c.message);
    } else {
      EXPECT_TRUE(TestHost().messages.empty());
    }
    const CBoardCell& after = f.board->m_grid[c.x][c.y];
    // Mode 2 reports success without touching the cell, so the result alone cannot tell whether
    // the value was written.
    if (c.result == 1 && c.mode <= 1) {
      EXPECT_EQ(after.value, c.key);
      EXPECT_EQ(after.state, c.mode == 1 ? kStateClue : kStatePlaced);
      EXPECT_EQ(after.candidates, DigitBit(c.key));
    } else {
      EXPECT_EQ(after.value, before.value);
      EXPECT_EQ(after.state, before.state);
    }
  }
}

TEST(BoardSolverTest, EnterValueCountsTheCells) {
  SolverFixture f;
  f.Load(kBoard);
  f.solver->EnterValue(1, 2, 0, 4);
  EXPECT_EQ(f.board->m_nClues, 31);
  f.solver->EnterValue(0, 3, 0, 6);
  EXPECT_EQ(f.board->m_nSolved, 1);
  // 31 clues and one solved cell leave 81 - 32 = 49.
  EXPECT_EQ(f.board->m_nEmpty, 49);
}

TEST(BoardSolverTest, EraseValueKeepsCluesWhileSolving) {
  struct EraseCase {
    const char* name;
    int mode, x, y;
    int result;
  };
  const EraseCase cases[] = {
      {"solving keeps a clue", kEntrySolving, 0, 0, 0},
      {"setup erases a clue", kEntrySetup, 0, 0, 1},
      {"solving erases a placed value", kEntrySolving, 2, 0, 1},
  };
  for (const EraseCase& c : cases) {
    SCOPED_TRACE(c.name);
    SolverFixture f;
    f.Load(kBoard);
    // Placed in each case, so that the solving case has a value of its own to erase at (2,0).
    ASSERT_EQ(f.solver->EnterValue(kEntrySolving, 2, 0, 1), 1);
    const int clues = f.board->m_nClues;
    TestHost().messages.clear();
    EXPECT_EQ(f.solver->EraseValue(c.mode, c.x, c.y), c.result);
    const CBoardCell& cell = f.board->m_grid[c.x][c.y];
    if (c.result == 0) {
      EXPECT_EQ(TestHost().messages, std::vector<std::string>{"A Given can not be deleted in Solve Mode !!!!"});
      EXPECT_EQ(cell.state, kStateClue);
      continue;
    }
    EXPECT_TRUE(TestHost().messages.empty());
    EXPECT_EQ(cell.value, -1);
    EXPECT_EQ(cell.state, kStateOpenSetup);
    EXPECT_NE(cell.candidates, 0) << "the candidates are worked out again";
    // In this table x is 0 only for the clue cases, so erasing a clue takes the count from 30 to
    // 29 and erasing the placed value leaves it.
    EXPECT_EQ(f.board->m_nClues, clues - (c.x == 0 ? 1 : 0));
  }
}

TEST(BoardSolverTest, PlacedCellAcceptsOnlyItsValueUntilCandidatesAreRecomputed) {
  SolverFixture f;
  f.Load(kBoard);
  ASSERT_EQ(f.solver->EnterValue(0, 2, 0, 1), 1);
  // Placing the 1 left it as the cell's only candidate, so the 2 is refused although no peer holds
  // it. After recomputing, 1, 2 and 4 are open again.
  EXPECT_EQ(f.solver->EnterValue(0, 2, 0, 2), 0);
  EXPECT_EQ(f.board->m_grid[2][0].value, 1);
  EXPECT_EQ(f.solver->EnterValue(0, 2, 0, 1), 1);

  f.solver->RecomputeCandidates();
  EXPECT_EQ(f.solver->EnterValue(0, 2, 0, 2), 1);
  EXPECT_EQ(f.board->m_grid[2][0].value, 2);
  // The 1 it held went back to the peers that can take it.
  EXPECT_TRUE(f.board->m_grid[2][3].candidates & DigitBit(1));
  EXPECT_FALSE(f.board->m_grid[2][1].candidates & DigitBit(1));  // row 1 holds a 1
  EXPECT_EQ(f.solver->EnterValue(0, 2, 0, 5), 0);                // a peer holds 5
}

TEST(BoardSolverTest, ReplacingASetupValueGivesTheOldOneBack) {
  SolverFixture f;
  f.SetUpEmpty(9);
  ASSERT_EQ(f.solver->EnterValue(1, 0, 0, 6), 1);
  EXPECT_FALSE(f.board->m_grid[8][0].candidates & DigitBit(6));
  // Without this the cell would still have only the 6 as candidate and refuse the 2.
  f.solver->RecomputeCandidates();
  ASSERT_EQ(f.solver->EnterValue(1, 0, 0, 2), 1);
  EXPECT_TRUE(f.board->m_grid[8][0].candidates & DigitBit(6));
  EXPECT_FALSE(f.board->m_grid[8][0].candidates & DigitBit(2));
  EXPECT_EQ(f.board->m_grid[0][0].state, kStateClue);
}

TEST(BoardSolverTest, ValuesAgainstAKnownSolutionAreMarkedAsMistakes) {
  // Case 0 sets neither flag, 1 only m_bSolutionKnown and 2 only m_bSolutionCopied: either flag is
  // enough to have values compared with the reference grid. A wrong value is still entered and
  // returns 1; only its state differs.
  for (int known : {0, 1, 2}) {
    SolverFixture f;
    f.Load(kBoard);
    for (int i = 0; i < 81; ++i) f.board->m_reference[i % 9][i / 9].value = kSolution[i] - '0';
    f.solver->m_bSolutionKnown = known == 1;
    f.solver->m_bSolutionCopied = known == 2;
    ASSERT_EQ(f.solver->EnterValue(0, 2, 0, 2), 1);  // the solution has 4 there
    EXPECT_EQ(f.board->m_grid[2][0].state, known ? kStateMistake : kStatePlaced) << known;
    // Opens the cell again, so that the right value 4 can replace the 2 even where that was marked
    // as a mistake.
    f.solver->RecomputeCandidates();
    ASSERT_EQ(f.solver->EnterValue(0, 2, 0, 4), 1);
    EXPECT_EQ(f.board->m_grid[2][0].state, kStatePlaced) << known;
  }
}

TEST(BoardSolverTest, WordokuKeysAreLettersOfTheBoard) {
  SolverFixture f;
  f.SetUpEmpty(9);
  f.board->m_bWordoku = 1;
  f.board->m_strWordokuLetters = "FLAMINGOS";
  // The key is the letter's place in the alphabet, and the value its place in the board's letters:
  // M is key 13 and the fourth letter of FLAMINGOS, so the cell gets 4.
  EXPECT_EQ(f.solver->EnterValue(0, 0, 0, 'M' - 'A' + 1), 1);
  EXPECT_EQ(f.board->m_grid[0][0].value, 4);
  EXPECT_EQ(f.solver->EnterValue(1, 1, 1, 'S' - 'A' + 1), 1);
  EXPECT_EQ(f.board->m_grid[1][1].value, 9);

  TestHost().messages.clear();
  // B is key 2, which a board with digits would take as a 2. Here it is refused because the letter
  // is not among the nine, with a message that depends on the mode.
  EXPECT_EQ(f.solver->EnterValue(0, 5, 5, 'B' - 'A' + 1), 0);
  EXPECT_EQ(f.solver->EnterValue(1, 5, 5, 'B' - 'A' + 1), 0);
  ASSERT_EQ(TestHost().messages.size(), 2u);
  EXPECT_EQ(TestHost().messages[0], "Error !!! Invalid Key Entered");
  EXPECT_EQ(TestHost().messages[1], "Setting Board Error: Invalid Entry !!!");
}

}  // namespace
