// Brute-force guess: when it may fire, which cell it takes, and how it places the digit.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CandidateGrid.h"
#include "SolverFixture.h"
#include "engine/Technique.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

// One cell of a hand-made position, column and row counted from 0. The token lists its candidates,
// as in "12", or gives a placed value, as in "=1".
struct Cell {
  int column, row;
  const char* token;
  int solution;  // the reference grid's value, 0 for none
};

// Cells that are not listed get reference value 0, which is no digit, so they can't be guessed.
// Both flags are set so that the choice depends on the cells alone.
void SetCells(SolverFixture& f, int n, const std::vector<Cell>& cells) {
  SetInertGrid(f, n);
  for (int c = 0; c < n; ++c)
    for (int r = 0; r < n; ++r) f.board->m_reference[c][r] = CBoardCell{0, kStatePlaced, 0, 0};
  for (const Cell& cell : cells) {
    SetToken(f, cell.column, cell.row, cell.token);
    f.board->m_reference[cell.column][cell.row].value = cell.solution;
  }
  f.solver->m_bSolutionKnown = 1;
  f.solver->m_bAllowBruteForceTech = 1;
}

const std::string kTop95First = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// Guessing must be allowed and the solution must be known, by either of two flags:
// m_bSolutionKnown or m_bSolutionCopied is enough.
TEST(BruteForceGuess, FiresOnlyWhileAllowedAndWhileTheSolutionIsKnown) {
  struct Case {
    const char* name;
    int allow, known, copied;
    bool fires;
  };
  const std::vector<Case> cases = {
      {"solution unknown", 1, 0, 0, false},
      {"guessing not allowed", 0, 1, 1, false},
      {"solution known", 1, 1, 0, true},
      {"solution copied by brute force", 1, 0, 1, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SolverFixture f;
    f.Load(kTop95First);
    // The uniqueness search leaves the one solution in the reference grid.
    ASSERT_EQ(f.solver->SolveByBruteForce(kBruteForceUnique), kSolveFound);
    ASSERT_EQ(f.solver->m_nSolutions, 1);
    f.solver->ResetSolvedCells();
    // Set after the search and the reset, so that neither can overwrite the combination under
    // test.
    f.solver->m_bAllowBruteForceTech = test.allow;
    f.solver->m_bSolutionKnown = test.known;
    f.solver->m_bSolutionCopied = test.copied;
    CSolveStep step;
    EXPECT_EQ(f.solver->FindBruteForceGuess(step), test.fires);
    // The finder itself places the digit: the 17 clues become 18 filled cells when it fires and
    // stay 17 when it does not.
    int filled = 0;
    for (int c = 0; c < 9; ++c)
      for (int r = 0; r < 9; ++r) filled += f.board->m_grid[c][r].value > 0 ? 1 : 0;
    EXPECT_EQ(filled, 17 + (test.fires ? 1 : 0));
    if (test.fires) {
      EXPECT_EQ(f.board->m_grid[step.guess.column][step.guess.row].value,
                f.board->m_reference[step.guess.column][step.guess.row].value);
    }
  }
}

// The expected weight is 1 plus the number of two-candidate peers that hold the cell's digit;
// peers counts those holding it with any number of candidates.
struct ChoiceCase {
  const char* name;
  std::vector<Cell> cells;
  std::pair<int, int> chosen;
  int weight, peers;
};

// In the first case (5, 5) has solution 3. Its peers "356", "39" and "37" hold 3 and two of them
// have two candidates, so the weight is 1 + 2 = 3. The rival (1, 1) has only "15" as a peer with
// its digit and reaches 2. Cells with solution 0 serve as peers and are never chosen themselves.
TEST(BruteForceGuess, TakesTheFewestCandidatesThenTheHeaviestCell) {
  const std::vector<ChoiceCase> cases = {
      {"more bivalue peers with the digit",
       {{1, 1, "12", 1}, {1, 7, "15", 0}, {5, 5, "34", 3}, {5, 0, "356", 0}, {0, 5, "39", 0}, {8, 5, "37", 0}},
       {5, 5},
       3,
       3},
      {"equal weights, more peers with the digit",
       {{1, 1, "12", 1}, {1, 7, "15", 0}, {5, 5, "34", 3}, {5, 0, "356", 0}, {0, 5, "39", 0}},
       {5, 5},
       2,
       2},
      {"a full tie goes to the first cell, columns left to right", {{5, 1, "12", 1}, {1, 5, "34", 3}}, {1, 5}, 1, 0},
      {"three candidates only when no cell has two",
       {{2, 2, "123", 2}, {6, 6, "1234", 4}, {6, 0, "245", 0}},
       {2, 2},
       1,
       0},
      // (1, 1) is then a box peer of (2, 2) that holds 2.
      {"a cell whose digit is no candidate is passed over", {{1, 1, "12", 5}, {2, 2, "123", 2}}, {2, 2}, 2, 1},
      {"a cell whose digit a peer holds is passed over",
       {{1, 1, "12", 1}, {7, 1, "=1", 0}, {2, 2, "123", 2}},
       {2, 2},
       2,
       1},
  };
  for (const ChoiceCase& test : cases) {
    SCOPED_TRACE(test.name);
    SolverFixture f;
    SetCells(f, 9, test.cells);
    CSolveStep step;
    ASSERT_TRUE(f.solver->FindBruteForceGuess(step));
    EXPECT_EQ(step.kind, kTechBruteForceGuess);
    EXPECT_EQ((std::pair{step.guess.column, step.guess.row}), test.chosen);
    EXPECT_EQ(step.guess.weight, test.weight);
    EXPECT_EQ(step.guess.peersWithDigit, test.peers);
  }
}

TEST(BruteForceGuess, ListsThePeersInOrderAndPlacesTheDigitAsAPlacementDoes) {
  // (4, 4) {1 2} with solution 1; its peers with 1: in its column (4, 0) and (4, 8), in its row
  // (0, 4) and (8, 4), in its box (3, 3) and (5, 5).
  SolverFixture f;
  // The cells are listed out of order on purpose, so the order of the removals must come from the
  // walk through column, row and box. (6, 6) also holds 1 but shares no unit with (4, 4), so it
  // must keep it.
  SetCells(f, 9,
           {{4, 4, "12", 1},
            {4, 8, "13", 0},
            {4, 0, "145", 0},
            {8, 4, "14", 0},
            {0, 4, "16", 0},
            {5, 5, "17", 0},
            {3, 3, "189", 0},
            {6, 6, "19", 0}});
  CSolveStep step;
  CSolveStats stats;
  ASSERT_TRUE(f.solver->TechBruteForceGuess(step, stats));
  const StepGuess& g = step.guess;
  EXPECT_EQ((std::pair{g.column, g.row}), (std::pair{4, 4}));
  EXPECT_EQ(g.digit, 1);
  EXPECT_EQ(g.peersWithDigit, 6);
  // Four of the six peers have two candidates, "13", "14", "16" and "17", which gives 1 + 4. "145"
  // and "189" count as peers only.
  EXPECT_EQ(g.weight, 5);
  EXPECT_EQ(Removals(g), (Cells{{4, 0}, {4, 8}, {0, 4}, {8, 4}, {3, 3}, {5, 5}}));
  for (int i = 0; i < g.remCount; ++i) {
    EXPECT_EQ(g.remBits[i], DigitBit(1));
    EXPECT_FALSE(CandidatesAt(f, g.remColumns[i], g.remRows[i]) & DigitBit(1));
  }
  const CBoardCell& cell = f.board->m_grid[4][4];
  EXPECT_EQ(cell.value, 1);
  EXPECT_EQ(cell.state, kStatePlaced);
  EXPECT_EQ(cell.candidates, DigitBit(1));
  EXPECT_EQ(cell.count, 1);
  EXPECT_EQ(CandidatesAt(f, 6, 6), MaskOf("19"));

  EXPECT_EQ(stats.m_nScore, 16);
  EXPECT_EQ(stats.CountOf(kTechBruteForceGuess), 1);
  const CStepRecord& record = stats.m_records[0];
  EXPECT_EQ(record.techniqueId, kTechBruteForceGuess);
  EXPECT_EQ(record.digits[0], 1);
  ASSERT_EQ(record.cellCount, 6);
  // Records count columns and rows from 1: the first removal, (4, 0), is stored as 5 and 1.
  EXPECT_EQ(record.columns[0], 5);
  EXPECT_EQ(record.rows[0], 1);
}

TEST(BruteForceGuess, SixteenBySixteenListsAllThirtyNinePeersAndRecordsThirtyTwo) {
  // The column and the row of (5, 5) give 15 peers each, and its 4x4 box adds the 9 cells outside
  // both: 39. Only the 30 in the lines have two candidates, hence weight 31.
  std::vector<Cell> cells = {{5, 5, "12", 1}};
  for (int i = 0; i < 16; ++i) {
    if (i != 5) cells.push_back({5, i, "13", 0});
    if (i != 5) cells.push_back({i, 5, "13", 0});
  }
  for (int c = 4; c < 8; ++c)
    for (int r = 4; r < 8; ++r)
      if (c != 5 && r != 5) cells.push_back({c, r, "134", 0});
  SolverFixture f;
  SetCells(f, 16, cells);
  CSolveStep step;
  CSolveStats stats;
  ASSERT_TRUE(f.solver->TechBruteForceGuess(step, stats));
  EXPECT_EQ(step.guess.peersWithDigit, 39);
  ASSERT_EQ(step.guess.remCount, 39);
  EXPECT_EQ(step.guess.weight, 31);
  EXPECT_EQ(Removals(step.guess).back(), (std::pair{7, 7}));
  // The step keeps all 39 removals, while the record stops at its fixed capacity without failing
  // the step.
  EXPECT_EQ(stats.m_records[0].cellCount, CStepRecord::kMaxCells);
}

}  // namespace
