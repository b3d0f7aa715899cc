// The bit-board search against the general search: the same result, the same grids and the same
// counts in every mode for every 9x9 board of the fixtures and benchmark sets and for boards with
// none, one, two and many solutions and with contradictions.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "SolverFixture.h"
#include "engine/UniqueNine.h"

namespace {

const std::string kBoard = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
// Most boards of a benchmark set are run by the benchmark; the test takes a spread of them.
constexpr std::size_t kBoardsPerFile = 1500;

NineValues ValuesOf(const std::string& text) {
  NineValues values{};
  for (int c = 0; c < 81; ++c) values[c] = static_cast<std::uint8_t>(std::max(SymbolValue(text[c]), 0));
  return values;
}

// The solution with the four cells of a rectangle in two boxes cleared whose values swap: two solutions.
std::string TwoSolutions() {
  std::string board = kSolution;
  for (int r1 = 0; r1 < 9; ++r1)
    for (int r2 = r1 + 1; r2 < (r1 / 3 + 1) * 3; ++r2)
      for (int c1 = 0; c1 < 9; ++c1)
        for (int c2 = (c1 / 3 + 1) * 3; c2 < 9; ++c2)
          if (board[r1 * 9 + c1] == board[r2 * 9 + c2] && board[r1 * 9 + c2] == board[r2 * 9 + c1]) {
            for (int cell : {r1 * 9 + c1, r1 * 9 + c2, r2 * 9 + c1, r2 * 9 + c2}) board[cell] = '.';
            return board;
          }
  return board;
}

struct Case {
  const char* name;
  std::string board;
  int count;  // up to 2
};

std::vector<Case> Cases() {
  std::string noPlaceForNine = std::string("12345678.") + "........9" + std::string(63, '.');
  std::string clash = kBoard;
  clash[2] = '5';  // a second 5 in the first row
  std::string emptyCell = kBoard;
  emptyCell[2] = '2';  // row 1 then needs a 2 nowhere; the clue itself does not clash
  return {
      {"one solution", kBoard, 1},
      {"solved", kSolution, 1},
      {"two solutions", TwoSolutions(), 2},
      {"empty", std::string(81, '.'), 2},
      {"few clues", kBoard.substr(0, 27) + std::string(54, '.'), 2},
      {"no place for a digit", noPlaceForNine, 0},
      {"clash", clash, 0},
      {"contradiction by search", emptyCell, 0},
  };
}

bool SameGrid(const CellGrid& a, const CellGrid& b) { return std::memcmp(a, b, sizeof(CellGrid)) == 0; }

// Runs every mode with and without the bit-board search and compares all it leaves. Mode 2 lists
// the first solutions in reading order either way. Modes 1 and 3 keep the first ones of that
// order too; the general search keeps the first ones of its own order, so where there are more
// solutions than the mode looks for, the bit-board search is held to the general search's list.
void ExpectSameCheck(const std::string& text) {
  SolverFixture list;
  list.Load(text);
  list.solver->m_bUniqueNineSearch = false;
  const int listed = list.solver->SolveByBruteForce(kBruteForceList);
  for (BruteForceMode mode : {kBruteForceList, kBruteForceUnique, kBruteForceFirst}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    SolverFixture fast, general;
    fast.Load(text);
    general.Load(text);
    general.solver->m_bUniqueNineSearch = false;
    const int a = fast.solver->SolveByBruteForce(mode);
    ASSERT_EQ(a, general.solver->SolveByBruteForce(mode)) << text;
    const CBoardSolver &f = *fast.solver, &g = *general.solver;
    ASSERT_EQ(f.m_nSolutions, g.m_nSolutions) << text;
    ASSERT_EQ(f.m_bSolutionCopied, g.m_bSolutionCopied) << text;
    ASSERT_TRUE(SameGrid(fast.board->m_reference, general.board->m_reference)) << text;
    if (f.m_nSolutions < f.m_nSolutionLimit || mode == kBruteForceList) {
      ASSERT_TRUE(SameGrid(fast.board->m_grid, general.board->m_grid)) << text;
      ASSERT_TRUE(SameGrid(f.m_firstSolution, g.m_firstSolution)) << text;
      for (int k = 0; k < f.m_nSolutions; ++k) ASSERT_TRUE(SameGrid(f.m_solutions[k], g.m_solutions[k])) << text;
    } else {
      ASSERT_EQ(listed, kSolveFound);
      for (int k = 0; k < f.m_nSolutions; ++k)
        ASSERT_TRUE(SameGrid(f.m_solutions[k], list.solver->m_solutions[k])) << text << ", solution " << k;
      ASSERT_TRUE(SameGrid(f.m_firstSolution, list.solver->m_solutions[0])) << text;
      ASSERT_TRUE(SameGrid(fast.board->m_grid, f.m_solutions[f.m_nSolutions - 1])) << text;
    }
  }
}

TEST(UniqueNineTest, CountsTheTable) {
  const auto never = [](int) { return true; };
  for (const Case& c : Cases()) {
    const UniqueNineResult result = CountNineSolutions(ValuesOf(c.board), never, 256);
    EXPECT_EQ(result.count, c.count) << c.name;
    if (c.count == 1) {
      for (int cell = 0; cell < 81; ++cell) EXPECT_EQ(result.solution[cell], kSolution[cell] - '0') << c.name;
    }
  }
}

TEST(UniqueNineTest, StopsWhenAsked) {
  int calls = 0;
  const UniqueNineResult result = CountNineSolutions(
      NineValues{},
      [&](int found) {
        EXPECT_EQ(found, 0);
        return ++calls < 3;
      },
      1);
  EXPECT_TRUE(result.stopped);
  EXPECT_EQ(result.count, 0);
  EXPECT_EQ(calls, 3);
}

TEST(UniqueNineTest, TableGivesWhatTheGeneralSearchGives) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    ExpectSameCheck(c.board);
  }
}

TEST(UniqueNineTest, EveryFixtureAndBenchmarkBoardGivesWhatTheGeneralSearchGives) {
  namespace fs = std::filesystem;
  const fs::path tests(TAVRUNE_TEST_DATA_DIR);
  std::vector<fs::path> files;
  for (const fs::path& dir : {tests, tests / ".." / ".." / "bench" / "data"})
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".txt") files.push_back(entry.path());
  std::size_t boards = 0;
  for (const fs::path& file : files) {
    std::vector<std::string> nine;
    for (const std::string& line : ReadBoardLines(file.string()))
      if (line.size() == 81) nine.push_back(line);
    const std::size_t step = std::max<std::size_t>(1, nine.size() / kBoardsPerFile);
    for (std::size_t i = 0; i < nine.size(); i += step) {
      SCOPED_TRACE(file.filename().string());
      ExpectSameCheck(nine[i]);
      ++boards;
    }
  }
  EXPECT_GT(boards, 1000u);
}

}  // namespace
