// The bit-board search against the general search: the same result, the same grids and the same
// counts in every mode for every 9x9 board of the fixtures and benchmark sets and for boards with
// none, one, two and many solutions and with contradictions.

#include <gtest/gtest.h>

#include <filesystem>

#include "FastSearchCheck.h"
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
    ExpectSameAsGeneralSearch(c.board, &CBoardSolver::m_bUniqueNineSearch);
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
      ExpectSameAsGeneralSearch(nine[i], &CBoardSolver::m_bUniqueNineSearch);
      ++boards;
    }
  }
  EXPECT_GT(boards, 1000u);
}

}  // namespace
