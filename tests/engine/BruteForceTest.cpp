/*
 * Checks SolveByBruteForce in two ways: against SolveLiterally, the plain step-by-step search, and
 * against fixed counts, grids and result codes. A test loads a board text into a SolverFixture,
 * runs one mode, then reads the outcome from the solver's fields and from the board's working and
 * reference grids. ExpectSameAsStepByStep gives each search its own fixture, since a search
 * overwrites the grids it works on. The tests for stopping steer the search through the hook and
 * the pump counter in TestHost, which are shared state outside the fixture, so the hook must be
 * set before the solve call.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SolverFixture.h"
#include "support/TestHost.h"

namespace {

const std::string kEmpty9(81, '.');
// One solution.
const std::string kBoard = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// The std::string around the directory is needed for the + to join it with a literal.
std::vector<std::string> Top95() { return ReadBoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/top95.txt"); }

// kBoard with its first k clues removed: from one solution to many more than 50.
std::string WithoutClues(int k) {
  // The order of the two tests matters: k is lowered at clues only, so open cells use up nothing.
  // With k = 2 the leading "53" becomes "..", with k = 0 the board is unchanged, and with k = 30
  // all its clues are gone and it equals kEmpty9.
  std::string board = kBoard;
  for (char& c : board)
    if (c != '.' && k-- > 0) c = '.';
  return board;
}

// Compares only the n by n part in use, and all four fields of a cell, so two grids with equal
// digits still differ if a clue became a placed digit or the candidates were left in another
// state. The first index is the column.
bool SameGrid(const CellGrid& a, const CellGrid& b, int n) {
  for (int x = 0; x < n; ++x)
    for (int y = 0; y < n; ++y) {
      const CBoardCell &p = a[x][y], &q = b[x][y];
      if (p.value != q.value || p.state != q.state || p.candidates != q.candidates || p.count != q.count) return false;
    }
  return true;
}

// Solves the board both ways and expects the same result, solutions, grids and flags.
void ExpectSameAsStepByStep(const std::string& text, BruteForceMode mode) {
  SolverFixture fast, slow;
  fast.Load(text);
  slow.Load(text);
  // The literal search gives the expected values, so a difference below counts against the fast
  // one.
  const int expected = SolveLiterally(*slow.solver, mode);
  EXPECT_EQ(fast.solver->SolveByBruteForce(mode), expected);
  const CBoardSolver &f = *fast.solver, &s = *slow.solver;
  // Leaves the helper when the counts differ, as the lists could not be compared entry by entry.
  // The calling test goes on.
  ASSERT_EQ(f.m_nSolutions, s.m_nSolutions);
  const int n = fast.board->m_nSize;
  // The minimum keeps k inside the stored solutions even if the count were larger than the array.
  for (int k = 0; k < std::min(s.m_nSolutions, kMaxSolutions); ++k)
    EXPECT_TRUE(SameGrid(f.m_solutions[k], s.m_solutions[k], n)) << "solution " << k;
  // Without a solution nothing is asked of the first-solution grid.
  if (s.m_nSolutions > 0) {
    EXPECT_TRUE(SameGrid(f.m_firstSolution, s.m_firstSolution, n));
  }
  EXPECT_TRUE(SameGrid(fast.board->m_grid, slow.board->m_grid, n));
  EXPECT_TRUE(SameGrid(fast.board->m_reference, slow.board->m_reference, n));
  EXPECT_EQ(f.m_bSolutionCopied, s.m_bSolutionCopied);
  EXPECT_EQ(f.m_bRunning, 0);
}

// Fifty different solutions of the board, lowest grid first.
void ExpectFiftyInReadingOrder(const SolverFixture& f, const std::string& board) {
  // Stops here on another count, because the loop reads entries 0 to 49.
  ASSERT_EQ(f.solver->m_nSolutions, 50);
  for (int k = 0; k < 50; ++k) {
    EXPECT_TRUE(IsSolutionOf(f.Text(f.solver->m_solutions[k]), board)) << k;
    if (k > 0) {
      // The texts have equal length and start at the top left cell, so comparing them as strings
      // compares the grids in reading order. Strictly less also proves that no solution is listed
      // twice.
      EXPECT_LT(f.Text(f.solver->m_solutions[k - 1]), f.Text(f.solver->m_solutions[k])) << k;
    }
  }
}

struct CountCase {
  std::string board;
  int solutions;  // found, up to the limit of 50
};

TEST(BruteForceTest, ListsTheSameSolutionsAsTheStepByStepSearch) {
  // Around the limit the fast count has to tell 50 from 51 and then list them in reading order.
  const CountCase cases[] = {
      {WithoutClues(0), 1},
      {WithoutClues(2), 2},
      {WithoutClues(5), 17},
      {"5...7....6..195....98......8...6...34..8....17...2...6.6....2.....419..5....8..79", 35},
      {"53..........195....98....6.8...6...34....3...7...2...6.6.....8....4.9..5....8..79", 50},
      {"53..7....6..19.....9.....6.8...6...34..8.3..17.......6.6....28....419..5....8..7.", 50},  // has 51
      {WithoutClues(30), 50},
  };
  for (const CountCase& c : cases) {
    // Mode 0 is held to the same results as kBruteForceList.
    for (BruteForceMode mode : {kBruteForceList, static_cast<BruteForceMode>(0)}) {
      SCOPED_TRACE(testing::Message() << c.board << ", mode " << mode);
      ExpectSameAsStepByStep(c.board, mode);
      // The comparison alone would pass if both searches were wrong in the same way, so a new
      // fixture checks the count itself.
      SolverFixture f;
      f.Load(c.board);
      EXPECT_EQ(f.solver->SolveByBruteForce(mode), kSolveFound);
      EXPECT_EQ(f.solver->m_nSolutions, c.solutions);
    }
  }
}

TEST(BruteForceTest, EmptyBoardStopsAtFiftySolutionsInReadingOrder) {
  SolverFixture f;
  f.Load(kEmpty9);
  // A marker: the first solution has 1 in this cell, so a 7 that survives shows that the reference
  // grid was not filled from it. With more than one solution found it has to stay as it was.
  f.board->m_reference[0][0].value = 7;
  EXPECT_EQ(f.solver->SolveByBruteForce(kBruteForceList), kSolveFound);
  EXPECT_EQ(f.solver->m_nSolutions, 50);
  EXPECT_EQ(f.solver->m_nSolutionLimit, 50);
  EXPECT_EQ(f.solver->m_bSolutionCopied, 0);
  EXPECT_EQ(f.board->m_reference[0][0].value, 7);
  // The working grid holds the 50th solution, the first-solution grid the first.
  EXPECT_TRUE(SameGrid(f.board->m_grid, f.solver->m_solutions[49], 9));
  EXPECT_EQ(f.Text(f.solver->m_firstSolution),
            "123456789456789123789123456214365897365897214897214365531642978642978531978531642");
  ExpectFiftyInReadingOrder(f, kEmpty9);
  EXPECT_EQ(f.board->m_nEmpty, 0);
  ExpectSameAsStepByStep(kEmpty9, kBruteForceList);
}

TEST(BruteForceTest, EmptySixteenBoardListsFiftyInOrder) {
  SolverFixture f;
  // 16 x 16 = 256 cells.
  const std::string empty(256, '.');
  f.Load(empty);
  EXPECT_EQ(f.solver->SolveByBruteForce(kBruteForceList), kSolveFound);
  EXPECT_EQ(f.solver->m_nSolutions, 50);
  ExpectFiftyInReadingOrder(f, empty);
}

// A single solution found below the limit is copied to the reference grid and flagged in
// m_bSolutionCopied, in the uniqueness mode as well as in the listing mode.
TEST(BruteForceTest, UniqueBoardFillsTheReferenceGrid) {
  for (BruteForceMode mode : {kBruteForceUnique, kBruteForceList}) {
    SolverFixture f;
    f.Load(kBoard);
    EXPECT_EQ(f.solver->SolveByBruteForce(mode), kSolveFound);
    EXPECT_EQ(f.solver->m_nSolutions, 1);
    EXPECT_EQ(f.solver->m_bSolutionCopied, 1);
    EXPECT_EQ(f.Text(f.board->m_reference), kSolution);
    EXPECT_EQ(f.Text(f.board->m_grid), kSolution);
    EXPECT_EQ(f.Text(f.solver->m_firstSolution), kSolution);
    // Clues stay clues; every cell is left with its value as the one candidate.
    EXPECT_EQ(f.board->m_grid[0][0].state, kStateClue);
    EXPECT_EQ(f.board->m_grid[2][0].state, kStatePlaced);
    // Column 2 of row 0 is open in kBoard, and its solution row starts 534, hence the 4.
    EXPECT_EQ(f.board->m_grid[2][0].candidates, DigitBit(4));
    EXPECT_EQ(f.board->m_grid[2][0].count, 1);
    EXPECT_EQ(f.board->m_nClues, 30);
    // The 81 cells less the 30 clues.
    EXPECT_EQ(f.board->m_nSolved, 51);
  }
}

TEST(BruteForceTest, EveryHardBoardHasItsOneSolution) {
  const auto boards = Top95();
  // Without this check a missing or short data file would let the loop pass while testing little
  // or nothing.
  ASSERT_EQ(boards.size(), 95u);
  for (const std::string& text : boards) {
    SolverFixture f;
    f.Load(text);
    ASSERT_EQ(f.solver->SolveByBruteForce(kBruteForceUnique), kSolveFound) << text;
    EXPECT_EQ(f.solver->m_nSolutions, 1) << text;
    EXPECT_EQ(f.solver->m_bSolutionCopied, 1);
    EXPECT_TRUE(IsSolutionOf(f.Text(f.board->m_reference), text)) << text;
  }
}

TEST(BruteForceTest, HardSixteenBoardsHaveOneSolution) {
  for (const std::string& text : ReadBoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/16x16-boards.txt")) {
    SolverFixture f;
    f.Load(text);
    ASSERT_EQ(f.solver->SolveByBruteForce(kBruteForceUnique), kSolveFound) << text;
    EXPECT_EQ(f.solver->m_nSolutions, 1);
    EXPECT_TRUE(IsSolutionOf(f.Text(f.board->m_reference), text)) << text;
  }
}

// Two solutions are enough to disprove uniqueness, so the search ends with exactly 2 although the
// board, with 8 of its 30 clues left, has more.
TEST(BruteForceTest, UniquenessTestStopsAtTheSecondSolution) {
  SolverFixture f;
  f.Load(WithoutClues(22));
  // A marker again: it must outlast a search that found a second solution.
  f.board->m_reference[0][0].value = 9;
  EXPECT_EQ(f.solver->SolveByBruteForce(kBruteForceUnique), kSolveFound);
  EXPECT_EQ(f.solver->m_nSolutions, 2);
  EXPECT_EQ(f.solver->m_bSolutionCopied, 0);
  EXPECT_EQ(f.board->m_reference[0][0].value, 9);
  // The working grid is left with the last solution found, here the second, while the first is
  // kept apart in m_firstSolution.
  EXPECT_TRUE(SameGrid(f.board->m_grid, f.solver->m_solutions[1], 9));
  EXPECT_TRUE(SameGrid(f.solver->m_firstSolution, f.solver->m_solutions[0], 9));
  EXPECT_NE(f.Text(f.solver->m_solutions[0]), f.Text(f.solver->m_solutions[1]));
  for (int k = 0; k < 2; ++k) EXPECT_TRUE(IsSolutionOf(f.Text(f.solver->m_solutions[k]), WithoutClues(22)));
}

TEST(BruteForceTest, FirstSolutionModeLeavesItInTheWorkingGridOnly) {
  SolverFixture f;
  f.Load(WithoutClues(30));
  EXPECT_EQ(f.solver->SolveByBruteForce(kBruteForceFirst), kSolveFound);
  EXPECT_EQ(f.solver->m_nSolutionLimit, 1);
  EXPECT_EQ(f.solver->m_nSolutions, 1);
  // Stopping at one solution says nothing about others, so the flag stays 0, unlike in the modes
  // that go on looking for a second.
  EXPECT_EQ(f.solver->m_bSolutionCopied, 0);
  EXPECT_TRUE(IsSolutionOf(f.Text(f.board->m_grid), WithoutClues(30)));
  EXPECT_TRUE(SameGrid(f.board->m_grid, f.solver->m_firstSolution, 9));
}

TEST(BruteForceTest, SeveralSolutionsComeInReadingOrderInEveryMode) {
  // However the search finds them, the solutions it keeps are the first ones of the search that
  // fills the first open cell with its digits ascending: the first, and in mode 3 the second that
  // the working grid is left with. With five clues removed the search by fewest candidates meets
  // a later solution first.
  for (int removed : {2, 5, 22, 30}) {
    // With 2 and 5 clues removed the list ends by itself at 2 and 17 solutions; with 30 removed it
    // runs into the limit of 50.
    for (BruteForceMode mode : {kBruteForceFirst, kBruteForceUnique, kBruteForceList}) {
      SCOPED_TRACE(testing::Message() << removed << " clues removed, mode " << mode);
      ExpectSameAsStepByStep(WithoutClues(removed), mode);
    }
  }
}

struct NoSolutionCase {
  const char* name;
  std::string board;
};

TEST(BruteForceTest, BoardsWithoutSolution) {
  std::string twoInARow = kBoard;
  twoInARow[2] = '5';  // row 1 now holds 5 twice
  std::string fullClash = kSolution;
  // Row 0 now starts 354 and still holds each digit once, as does its box, but column 0 has a
  // second 3 and column 1 a second 5.
  std::swap(fullClash[0], fullClash[1]);  // a full grid, but its columns repeat
  std::string zeroCell = kEmpty9;
  for (int i = 1; i < 9; ++i) zeroCell[i] = static_cast<char>('0' + i);
  zeroCell[9 * 4] = '9';  // (0,0) sees 1 to 8 in its row and 9 in its column
  std::string deadEnd = kBoard;
  deadEnd[2] = '1';  // 1 is a candidate there, but the board has no solution with it
  const NoSolutionCase cases[] = {
      {"two equal digits in a row", twoInARow},
      {"a full grid with clashes", fullClash},
      {"a cell without candidates", zeroCell},
      {"a clue that leads nowhere", deadEnd},
  };
  for (const NoSolutionCase& c : cases) {
    for (BruteForceMode mode : {kBruteForceFirst, kBruteForceList, kBruteForceUnique}) {
      SCOPED_TRACE(testing::Message() << c.name << ", mode " << mode);
      SolverFixture f;
      f.Load(c.board);
      const int r = f.solver->SolveByBruteForce(mode);
      // Either code will do here, since a contradiction may show up before the search or during
      // it. The checks after the loop pin down the code for two of the boards.
      EXPECT_TRUE(r == kSolveZeroCell || r == kSolveNoSolution) << r;
      EXPECT_EQ(f.solver->m_nSolutions, 0);
      EXPECT_EQ(f.solver->m_bSolutionCopied, 0);
      EXPECT_EQ(f.solver->m_bRunning, 0);
    }
  }
  SolverFixture f;
  f.Load(zeroCell);
  EXPECT_EQ(f.solver->SolveByBruteForce(kBruteForceList), kSolveZeroCell);
  f.Load(deadEnd);
  EXPECT_EQ(f.solver->SolveByBruteForce(kBruteForceList), SolveLiterally(*f.solver, kBruteForceList));
}

TEST(BruteForceTest, StopBeforeTheFirstSolutionAborts) {
  // A board that the propagation of the search cannot finish: it has to guess at once.
  SolverFixture f;
  f.Load(kEmpty9);
  // Makes the search call the pump at each level, so that the hook gets its turn before a solution
  // is complete.
  f.solver->m_bPumpAtEveryLevel = true;
  // The hook outlives this scope in TestHost, but the pointer is good only as long as f exists.
  CBoardSolver* solver = f.solver.get();
  TestHost().onPump = [solver] {
    EXPECT_EQ(solver->m_bRunning, 1);
    solver->m_bRunning = 0;
    // True lets the program go on, so the abort comes from the cleared m_bRunning alone.
    return true;
  };
  EXPECT_EQ(f.solver->SolveByBruteForce(kBruteForceUnique), kSolveAborted);
  EXPECT_EQ(TestHost().pumps, 1);
  EXPECT_EQ(f.solver->m_nSolutions, 0);
  EXPECT_EQ(f.solver->m_bSolutionCopied, 0);
}

TEST(BruteForceTest, StopAfterAFirstSolutionKeepsWhatWasFound) {
  for (BruteForceMode mode : {kBruteForceList, kBruteForceUnique}) {
    SCOPED_TRACE(mode);
    SolverFixture f;
    f.Load(kEmpty9);
    f.solver->m_bPumpAtEveryLevel = true;
    CBoardSolver* solver = f.solver.get();
    TestHost().onPump = [solver] {
      // Pumps before the first solution change nothing; the stop comes at the first pump after one
      // was counted.
      if (solver->m_nSolutions >= 1) solver->m_bRunning = 0;
      return true;
    };
    EXPECT_EQ(f.solver->SolveByBruteForce(mode), kSolveFound);
    EXPECT_EQ(f.solver->m_nSolutions, 1);
    // The flag is therefore no proof of uniqueness: an empty board has many solutions, yet a
    // search stopped after one copies it and sets the flag.
    EXPECT_EQ(f.solver->m_bSolutionCopied, 1);
    EXPECT_TRUE(IsSolutionOf(f.Text(f.board->m_reference), kEmpty9));
    EXPECT_TRUE(SameGrid(f.board->m_grid, f.board->m_reference, 9));
    EXPECT_EQ(f.solver->m_bRunning, 0);
  }
}

TEST(BruteForceTest, EndOfTheProgramStopsBothSearches) {
  for (bool stepByStep : {false, true}) {
    SCOPED_TRACE(stepByStep);
    SolverFixture f;
    f.Load(kEmpty9);
    f.solver->m_bPumpAtEveryLevel = true;
    // Both passes share the one counter, so it is reset to let each expect exactly 1.
    TestHost().pumps = 0;
    // False reports the end of the program, which must stop the search although m_bRunning was not
    // touched by the hook.
    TestHost().onPump = [] { return false; };
    const int r =
        stepByStep ? SolveLiterally(*f.solver, kBruteForceList) : f.solver->SolveByBruteForce(kBruteForceList);
    EXPECT_EQ(r, kSolveAborted);
    EXPECT_EQ(TestHost().pumps, 1);
    EXPECT_EQ(f.solver->m_nSolutions, 0);
  }
}

TEST(BruteForceTest, BoardSolvedBySinglesAloneNeedsNoSearch) {
  SolverFixture f;
  std::string nearlyFull = kSolution;
  // Cells 0, 40 and 80 are two corners and the centre. No two share a row, column or box, so each
  // has just one candidate left.
  nearlyFull[0] = nearlyFull[40] = nearlyFull[80] = '.';
  f.Load(nearlyFull);
  f.solver->m_bPumpAtEveryLevel = true;
  EXPECT_EQ(f.solver->SolveByBruteForce(kBruteForceList), kSolveFound);
  // Pumping is on for every level, so a count of 0 shows that no level of the search was entered.
  EXPECT_EQ(TestHost().pumps, 0);
  EXPECT_EQ(f.solver->m_nSolutions, 1);
  EXPECT_EQ(f.Text(f.board->m_reference), kSolution);
}

TEST(BruteForceTest, RepeatedSearchesStartAfresh) {
  SolverFixture f;
  f.Load(kEmpty9);
  ASSERT_EQ(f.solver->SolveByBruteForce(kBruteForceList), kSolveFound);
  // The same solver goes from 50 solutions to a board with one, so a count or flag left over from
  // the first run would show.
  f.Load(kBoard);
  EXPECT_EQ(f.solver->SolveByBruteForce(kBruteForceList), kSolveFound);
  EXPECT_EQ(f.solver->m_nSolutions, 1);
  EXPECT_EQ(f.Text(f.board->m_reference), kSolution);
}

}  // namespace
