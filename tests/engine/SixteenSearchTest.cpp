// The 16x16 bit-board search against the general search: the same result, the same grids and the
// same counts in every mode, for boards with none, one, a few, some dozens and very many solutions,
// and for the 16x16 boards of the fixtures and benchmark sets.

#include <gtest/gtest.h>

#include <vector>

#include "FastSearchCheck.h"
#include "SolverFixture.h"
#include "engine/SixteenSearch.h"
#include "support/TestHost.h"

namespace {

std::vector<std::string> Boards(const std::string& path) { return ReadBoardLines(path); }

std::string UniqueBoard(std::size_t k) {
  return Boards(std::string(TAVRUNE_TEST_DATA_DIR) + "/16x16-unique-boards.txt").at(k);
}

// The solution of a board with one, as the general search finds it.
std::string SolutionOf(const std::string& board) {
  SolverFixture f;
  f.Load(board);
  f.solver->m_bSixteenSearch = false;
  EXPECT_EQ(f.solver->SolveByBruteForce(kBruteForceUnique), kSolveFound);
  EXPECT_EQ(f.solver->m_nSolutions, 1);
  return f.Text(f.board->m_reference);
}

// The solution with the four cells of `count` rectangles cleared, each in two boxes of one band,
// whose values swap; the rectangles share no row or column, so the board has 2^count solutions.
std::string SwappableRectangles(const std::string& solution, int count) {
  std::string board = solution;
  std::vector<bool> rowUsed(16), columnUsed(16);
  const auto at = [&](int r, int c) { return solution[r * 16 + c]; };
  for (int r1 = 0; r1 < 16 && count > 0; ++r1) {
    for (int r2 = r1 + 1; r2 < (r1 / 4 + 1) * 4 && count > 0; ++r2) {
      for (int c1 = 0; c1 < 16 && count > 0; ++c1) {
        for (int c2 = (c1 / 4 + 1) * 4; c2 < 16 && count > 0; ++c2) {
          if (rowUsed[r1] || rowUsed[r2] || columnUsed[c1] || columnUsed[c2]) continue;
          if (at(r1, c1) != at(r2, c2) || at(r1, c2) != at(r2, c1)) continue;
          for (int cell : {r1 * 16 + c1, r1 * 16 + c2, r2 * 16 + c1, r2 * 16 + c2}) board[cell] = '.';
          rowUsed[r1] = rowUsed[r2] = columnUsed[c1] = columnUsed[c2] = true;
          --count;
        }
      }
    }
  }
  EXPECT_EQ(count, 0) << "not enough rectangles in " << solution;
  return board;
}

struct Case {
  const char* name;
  std::string board;
  int count;  // in mode 2, up to 50
};

std::vector<Case> Cases() {
  const std::string unique = UniqueBoard(4);
  const std::string solution = SolutionOf(unique);
  std::string noPlace(256, '.');
  for (int c = 0; c < 15; ++c) noPlace[c] = SymbolOf(c + 1);
  noPlace[16 + 15] = SymbolOf(16);  // the last cell of row 1 sees every digit
  std::string clash = unique;
  const std::size_t clue = clash.find_first_not_of('.');
  clash[clue == 0 ? 1 : 0] = clash[clue];  // the first clue twice in the first row
  // Any other digit in an open cell of a board with one solution leaves it none, though only a
  // search finds that out.
  std::string wrongDigit = unique;
  for (std::size_t c = 0; c < 256 && wrongDigit == unique; ++c) {
    if (unique[c] != '.') continue;
    for (int d = 1; d <= 16; ++d) {
      std::string tried = unique;
      tried[c] = SymbolOf(d);
      if (tried[c] == solution[c]) continue;
      bool seen = false;
      for (int p = 0; p < 256; ++p) {
        const bool peer = p / 16 == static_cast<int>(c) / 16 || p % 16 == static_cast<int>(c) % 16 ||
                          (p / 64 == static_cast<int>(c) / 64 && (p % 16) / 4 == (static_cast<int>(c) % 16) / 4);
        seen |= p != static_cast<int>(c) && peer && unique[p] == tried[c];
      }
      if (!seen) {
        wrongDigit = tried;
        break;
      }
    }
  }
  return {
      {"one solution", unique, 1},
      {"solved", solution, 1},
      {"two solutions", SwappableRectangles(solution, 1), 2},
      {"32 solutions", SwappableRectangles(solution, 5), 32},
      {"64 solutions", SwappableRectangles(solution, 6), 50},
      {"empty", std::string(256, '.'), 50},
      {"no place for a digit", noPlace, 0},
      {"clash", clash, 0},
      {"a digit that leads nowhere", wrongDigit, 0},
  };
}

TEST(SixteenSearchTest, TableGivesWhatTheGeneralSearchGives) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    SolverFixture f;
    f.Load(c.board);
    const int result = f.solver->SolveByBruteForce(kBruteForceList);
    EXPECT_EQ(result == kSolveFound, c.count > 0);
    EXPECT_EQ(f.solver->m_nSolutions, c.count);
    ExpectSameAsGeneralSearch(c.board, &CBoardSolver::m_bSixteenSearch);
  }
}

TEST(SixteenSearchTest, FixtureAndPublishedBoardsGiveWhatTheGeneralSearchGives) {
  std::vector<std::string> boards;
  for (const char* file : {"16x16-boards.txt", "16x16-published-sample.txt", "16x16-unique-boards.txt"})
    for (const std::string& b : Boards(std::string(TAVRUNE_TEST_DATA_DIR) + "/" + file)) boards.push_back(b);
  // The general search takes a while on the hardest published boards; a spread of them will do.
  const auto published = Boards(std::string(TAVRUNE_TEST_DATA_DIR) + "/../../bench/data/16x16-published.txt");
  ASSERT_FALSE(published.empty());
  for (std::size_t i = 0; i < published.size(); i += 20) boards.push_back(published[i]);
  for (const std::string& board : boards) ExpectSameAsGeneralSearch(board, &CBoardSolver::m_bSixteenSearch);
}

TEST(SixteenSearchTest, StopsWhenAskedAndKeepsWhatItFound) {
  SixteenValues empty{};
  std::vector<SixteenValues> out(50);
  int calls = 0;
  const SixteenSolutions stoppedAtOnce = FindFirstSixteenSolutions(
      empty, 50, out,
      [&](int found) {
        EXPECT_EQ(found, 0);
        return ++calls < 3;
      },
      1);
  EXPECT_TRUE(stoppedAtOnce.stopped);
  EXPECT_EQ(stoppedAtOnce.count, 0);
  EXPECT_EQ(calls, 3);

  // Stopped after some solutions: those found, lowest first.
  const SixteenSolutions stoppedLater = FindFirstSixteenSolutions(
      empty, 50, out, [](int found) { return found < 3; }, 1);
  EXPECT_TRUE(stoppedLater.stopped);
  ASSERT_GE(stoppedLater.count, 3);
  for (int k = 1; k < stoppedLater.count; ++k) EXPECT_LT(out[k - 1], out[k]);
}

TEST(SixteenSearchTest, AStopBeforeTheFirstSolutionAbortsAndOneAfterKeepsIt) {
  struct StopCase {
    int stopAfter;  // solutions found when the pump clears the running flag
    int result;
    int solutions;
  };
  for (const StopCase& c : {StopCase{0, kSolveAborted, 0}, StopCase{1, kSolveFound, 1}}) {
    for (BruteForceMode mode : {kBruteForceList, kBruteForceUnique}) {
      SCOPED_TRACE(testing::Message() << "stop after " << c.stopAfter << ", mode " << mode);
      SolverFixture f;
      f.Load(std::string(256, '.'));
      f.solver->m_bPumpAtEveryLevel = true;
      CBoardSolver* solver = f.solver.get();
      TestHost().onPump = [solver, c] {
        if (solver->m_nSolutions >= c.stopAfter) solver->m_bRunning = 0;
        return true;
      };
      EXPECT_EQ(f.solver->SolveByBruteForce(mode), c.result);
      TestHost().onPump = nullptr;
      EXPECT_EQ(f.solver->m_nSolutions, c.solutions);
      EXPECT_TRUE(f.solver->m_bSearchStopped);
      EXPECT_EQ(f.solver->m_bSolutionCopied, c.solutions);
      if (c.solutions > 0) {
        EXPECT_TRUE(IsSolutionOf(f.Text(f.board->m_reference), std::string(256, '.')));
      }
    }
  }
}

}  // namespace
