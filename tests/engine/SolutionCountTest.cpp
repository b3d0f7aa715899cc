// Every search of the program against one table of boards and their numbers of solutions: the
// reference counter of the tests, the brute force in each of its modes, the literal search of the
// board's own steps and the generator's exact-cover counter.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/BoardGenerator.h"
#include "support/BoardSymbols.h"
#include "support/CountedBoards.h"
#include "support/ReferenceSolver.h"
#include "tests/engine/SolverFixture.h"

namespace {

// A search that stops at its limit reports no more than that: 5 solutions under limit 2 give 2,
// while 0 stays 0.
int Expected(const CountedBoard& board, int limit) { return std::min(board.solutions, limit); }

TEST(SolutionCount, TheReferenceCounterAgreesWithTheTable) {
  for (const CountedBoard& board : kCountedBoards) {
    SCOPED_TRACE(board.name);
    // The reference counter answers -1 when clues contradict each other, which keeps such a board
    // apart from a legal one with 0 solutions.
    EXPECT_EQ(CReferenceSolver(board.text).Count(kManySolutions), board.clash ? -1 : board.solutions);
  }
}

TEST(SolutionCount, BruteForceFindsAsManyAsEachModeAllows) {
  struct ModeLimit {
    BruteForceMode mode;
    int limit;
  };
  // Pairs each mode with the count at which it stops, so a board with several solutions is
  // expected to give 1, 2 or up to kMaxSolutions.
  constexpr ModeLimit kModes[] = {{kBruteForceFirst, 1}, {kBruteForceUnique, 2}, {kBruteForceList, kMaxSolutions}};
  for (const CountedBoard& board : kCountedBoards) {
    for (const ModeLimit& m : kModes) {
      SCOPED_TRACE(std::string(board.name) + ", mode " + std::to_string(m.mode));
      SolverFixture f;
      f.Load(board.text);
      const int result = f.solver->SolveByBruteForce(m.mode);
      EXPECT_EQ(f.solver->m_nSolutions, Expected(board, m.limit));
      // The result tells only whether a solution exists; how many there are is in m_nSolutions.
      EXPECT_EQ(result == kSolveFound, board.solutions > 0) << "result " << result;
      // With several solutions the final grid could be any of them, so the cells are compared only
      // when the answer is unique.
      if (board.solutions == 1) {
        CReferenceSolver reference(board.text);
        ASSERT_EQ(reference.Count(1), 1);
        std::string solution;
        for (int v : reference.FirstSolution()) solution += SymbolOf(v);
        EXPECT_EQ(f.Text(f.board->m_grid), solution);
      }
    }
  }
}

TEST(SolutionCount, TheLiteralSearchFindsTheSameNumbers) {
  for (const CountedBoard& board : kCountedBoards) {
    if (!board.literalSearch) continue;
    for (int mode : {kBruteForceUnique, kBruteForceList}) {
      SCOPED_TRACE(std::string(board.name) + ", mode " + std::to_string(mode));
      SolverFixture f;
      f.Load(board.text);
      SolveLiterally(*f.solver, mode);
      // SolveLiterally leaves its count in the solver, so its return value is not needed here.
      EXPECT_EQ(f.solver->m_nSolutions, Expected(board, mode == kBruteForceUnique ? 2 : kMaxSolutions));
    }
  }
}

TEST(SolutionCount, TheGeneratorsCounterTellsNoneOneOrSeveral) {
  for (const CountedBoard& board : kCountedBoards) {
    SCOPED_TRACE(board.name);
    const std::vector<int> values = ParseBoard(board.text);
    const int n = BoardSizeOf(board.text);
    CBoardGenerator generator;
    ASSERT_EQ(generator.Init(n), 1);
    // SetClue numbers cells from 1 while the parsed values start at 0, so values[0] goes to cell
    // 1. Empty cells are passed too.
    for (std::size_t i = 0; i < values.size(); ++i) generator.SetClue(static_cast<int>(i + 1), values[i]);
    // The clash is tested first, because otherwise such a board would be classed by its solution
    // count.
    const int expected = board.clash            ? kCoverConflict
                         : board.solutions == 0 ? kCoverNone
                         : board.solutions == 1 ? kCoverOne
                                                : kCoverSeveral;
    EXPECT_EQ(generator.CountSolutions(kCoverUniqueness), expected);
  }
}

}  // namespace
