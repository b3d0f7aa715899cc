/*
 * Checks a board generator for 9x9 and 16x16 grids against a reference solver, board files and
 * stored texts. Helpers carry clues in and out of the generator as vectors in which 0 is an empty
 * cell. The solution counter is tested on given boards first, then the target clue counts, the
 * generated boards and the seeding. Generated boards are read back and judged by the reference
 * solver, not by the generator's own counter. Seeded tests inject the seed before they build a
 * generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/BoardGenerator.h"
#include "engine/Random.h"
#include "support/BoardSymbols.h"
#include "support/ReferenceSolver.h"
#include "support/TestHost.h"

namespace {

// Cells are numbered from 1 in the generator and from 0 in the vector: cell 81 lands at index 80.
std::vector<int> CluesOf(const CBoardGenerator& generator) {
  std::vector<int> clues(generator.GetCellCount());
  for (int i = 0; i < generator.GetCellCount(); ++i) clues[i] = generator.GetClue(i + 1);
  return clues;
}

// Zeros are written too, which is what clears the clues of a board set earlier.
void SetClues(CBoardGenerator& generator, const std::vector<int>& clues) {
  for (std::size_t i = 0; i < clues.size(); ++i) generator.SetClue(static_cast<int>(i + 1), clues[i]);
}

int ClueCount(const std::vector<int>& clues) {
  int count = 0;
  for (int c : clues) count += c != 0;
  return count;
}

// Lines under 81 characters are passed over, so blank lines give no board.
std::vector<std::vector<int>> ReadBoards(const std::string& file) {
  std::ifstream in(std::string(TAVRUNE_TEST_DATA_DIR) + "/" + file);
  std::vector<std::vector<int>> boards;
  for (std::string line; std::getline(in, line);)
    if (line.size() >= 81) boards.push_back(ParseBoard(line));
  return boards;
}

// The range check comes first because the solver could fill in an empty cell and still count 1. A
// full grid can have no solution but itself, so a count of 1 means that no digit repeats in a row,
// column or box.
bool IsCompleteGrid(const std::vector<int>& cells, int n) {
  std::vector<int> copy = cells;
  for (int& c : copy)
    if (c < 1 || c > n) return false;
  return CReferenceSolver(copy, n).Count(2) == 1;
}

// On 81 cells index 0 meets 80, and 40 meets itself. Only filled against empty is compared, as the
// digits of a pair may differ.
bool IsHalfTurnSymmetric(const std::vector<int>& clues) {
  const std::size_t cells = clues.size();
  for (std::size_t i = 0; i < cells; ++i)
    if ((clues[i] != 0) != (clues[cells - 1 - i] != 0)) return false;
  return true;
}

// GoogleTest builds a new fixture for each test, so clues set in one test do not reach the next. A
// failed Init here is fatal and keeps the test body from running.
class BoardGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(m_gen9.Init(9), 1);
    ASSERT_EQ(m_gen16.Init(16), 1);
  }
  CBoardGenerator m_gen9;
  CBoardGenerator m_gen16;
};

TEST_F(BoardGeneratorTest, CountSolutionsAgreesWithAReferenceSearch) {
  const auto boards = ReadBoards("top95.txt");
  ASSERT_GE(boards.size(), 95u);
  for (const auto& board : boards) {
    SetClues(m_gen9, board);
    ASSERT_EQ(m_gen9.CountSolutions(kCoverUniqueness), kCoverOne) << m_gen9.GetClueText();
    // Taking away the first clue usually lets in more solutions; both counts must agree.
    std::vector<int> fewer = board;
    for (int& c : fewer)
      if (c != 0) {
        c = 0;
        break;
      }
    SetClues(m_gen9, fewer);
    // One clue less may leave one solution or several, so the expected number comes from the
    // reference solver, asked with a limit of 2.
    EXPECT_EQ(m_gen9.CountSolutions(kCoverUniqueness), CReferenceSolver(fewer, 9).Count(2)) << m_gen9.GetClueText();
  }
  for (const auto& board : ReadBoards("16x16-boards.txt")) {
    ASSERT_EQ(board.size(), 256u);
    SetClues(m_gen16, board);
    EXPECT_EQ(m_gen16.CountSolutions(kCoverUniqueness), kCoverOne) << m_gen16.GetClueText();
  }
}

// Index i is row i / 9 and column i % 9. Indexes 4 and 76 share column 4; 0 and 20 share the first
// box but neither row nor column. The last grid has its final two digits swapped, so the 9 at
// index 79 meets the 9 at index 43 in column 7.
TEST_F(BoardGeneratorTest, CountSolutionsEdgeCases) {
  struct Case {
    const char* name;
    std::string board;
    int expected;
  };
  const std::string empty(81, '.');
  auto with = [&empty](std::initializer_list<std::pair<int, char>> cells) {
    std::string b = empty;
    for (auto [index, symbol] : cells) b[index] = symbol;
    return b;
  };
  const std::vector<Case> cases = {
      {"empty board", empty, kCoverSeveral},
      {"equal clues in a row", with({{0, '5'}, {8, '5'}}), kCoverConflict},
      {"equal clues in a column", with({{4, '7'}, {76, '7'}}), kCoverConflict},
      {"equal clues in a box", with({{0, '3'}, {20, '3'}}), kCoverConflict},
      // Row 1 holds 1 to 8, and the 9 below its last cell leaves that cell without a digit.
      {"a cell without any digit",
       with({{0, '1'}, {1, '2'}, {2, '3'}, {3, '4'}, {4, '5'}, {5, '6'}, {6, '7'}, {7, '8'}, {35, '9'}}), kCoverNone},
      {"a full valid grid", "534678912672195348198342567859761423426853791713924856961537284287419635345286179",
       kCoverOne},
      {"a full grid with two equal digits in a row",
       "534678912672195348198342567859761423426853791713924856961537284287419635345286197", kCoverConflict},
  };
  for (const Case& c : cases) {
    SetClues(m_gen9, ParseBoard(c.board));
    EXPECT_EQ(m_gen9.CountSolutions(kCoverUniqueness), c.expected) << c.name;
  }
}

// In this mode the grid found replaces the clues, so CluesOf reads the completed grid. kCoverOne
// then means that a grid was found, not that it is the only one: the empty board gives it too.
TEST_F(BoardGeneratorTest, FirstGridModeCompletesTheClues) {
  m_gen9.ClearClues();
  ASSERT_EQ(m_gen9.CountSolutions(kCoverFirstGrid), kCoverOne);
  EXPECT_TRUE(IsCompleteGrid(CluesOf(m_gen9), 9)) << m_gen9.GetClueText();

  // On a board with one solution the grid found is that solution, clues kept.
  const auto board = ReadBoards("top95.txt").front();
  SetClues(m_gen9, board);
  ASSERT_EQ(m_gen9.CountSolutions(kCoverFirstGrid), kCoverOne);
  const auto grid = CluesOf(m_gen9);
  EXPECT_TRUE(IsCompleteGrid(grid, 9));
  for (std::size_t i = 0; i < board.size(); ++i) {
    if (board[i]) {
      EXPECT_EQ(grid[i], board[i]) << "cell " << i + 1;
    }
  }

  // A board without a solution is left as it was.
  SetClues(m_gen9, ParseBoard(std::string("12345678") + std::string(27, '.') + "9" + std::string(45, '.')));
  // Eight digits and 27 dots put the 9 at index 35, in the same column as index 8, which is left
  // without a digit. The text is taken before the search to show that a failed one writes nothing
  // back.
  const std::string before = m_gen9.GetClueText();
  EXPECT_EQ(m_gen9.CountSolutions(kCoverFirstGrid), kCoverNone);
  EXPECT_EQ(m_gen9.GetClueText(), before);
}

// The ranges follow 26 - level to 37 - 2 * level for 81 cells, and 122 - level to 131 - 2 * level
// for 256. Level 3 on 81 cells gives 23 to 31.
TEST(BoardGeneratorTargets, TargetClueCountRangesPerLevel) {
  struct Range {
    int cells, level, lo, hi;
  };
  const Range ranges[] = {
      {81, 0, 26, 37},    {81, 1, 25, 35},    {81, 3, 23, 31},    {81, 6, 20, 25},
      {256, 0, 122, 131}, {256, 1, 121, 129}, {256, 6, 116, 119},
  };
  for (const Range& r : ranges) {
    int lo = 1000, hi = -1;
    // Going through all 32768 draws shows that both ends of the range are reached and never
    // passed.
    for (int draw = 0; draw <= 0x7FFF; ++draw) {
      const int t = CBoardGenerator::TargetClueCount(r.cells, r.level, draw);
      lo = std::min(lo, t);
      hi = std::max(hi, t);
    }
    EXPECT_EQ(lo, r.lo) << r.cells << " cells, level " << r.level;
    EXPECT_EQ(hi, r.hi) << r.cells << " cells, level " << r.level;
  }
}

TEST_F(BoardGeneratorTest, PlainBoardsAreUniqueAndStopAtTheirTarget) {
  for (int level = 0; level <= kMaxLevel; ++level) {
    for (int i = 0; i < 5; ++i) {
      m_gen9.Generate(9, kStylePlain, level);
      const auto clues = CluesOf(m_gen9);
      const int count = ClueCount(clues);
      SCOPED_TRACE(m_gen9.GetClueText());
      ASSERT_EQ(CReferenceSolver(clues, 9).Count(2), 1);
      const int target = m_gen9.GetTargetClues();
      EXPECT_GE(target, 26 - level);
      EXPECT_LE(target, 37 - 2 * level);
      EXPECT_EQ(m_gen9.GetCountedClues(), count);
      EXPECT_GE(count, target);
      // At the target the generator stops even if another clue could go, so the check below would
      // not hold there.
      if (count == target) continue;
      // Stopped above the target: no clue can go without letting in a second solution.
      for (std::size_t k = 0; k < clues.size(); ++k) {
        if (!clues[k]) continue;
        auto fewer = clues;
        fewer[k] = 0;
        EXPECT_EQ(CReferenceSolver(fewer, 9).Count(2), 2) << "clue at " << k + 1 << " could go";
      }
    }
  }
}

TEST_F(BoardGeneratorTest, SymmetricBoardsAreUnchangedByAHalfTurn) {
  int centreRemoved = 0;
  for (int i = 0; i < 24; ++i) {
    const int level = i % (kMaxLevel + 1);
    m_gen9.Generate(9, kStyleSymmetric, level);
    const auto clues = CluesOf(m_gen9);
    SCOPED_TRACE(m_gen9.GetClueText());
    EXPECT_TRUE(IsHalfTurnSymmetric(clues));
    ASSERT_EQ(CReferenceSolver(clues, 9).Count(2), 1);
    // The centre cell is its own partner, yet its removal counts two like a pair.
    const bool centreGone = clues[40] == 0;
    centreRemoved += centreGone;
    // With the centre and 20 pairs gone, 81 - 41 = 40 clues remain, but the counter has dropped by
    // 21 * 2 to 39.
    EXPECT_EQ(m_gen9.GetCountedClues(), ClueCount(clues) - (centreGone ? 1 : 0));
  }
  EXPECT_GT(centreRemoved, 0);

  // An even 256 cells leave no cell as its own partner, so the counted clues equal the real ones.
  // The levels are 0 and 6.
  for (int i = 0; i < 2; ++i) {
    m_gen16.Generate(16, kStyleSymmetric, 6 * i);
    const auto clues = CluesOf(m_gen16);
    SCOPED_TRACE(m_gen16.GetClueText());
    EXPECT_TRUE(IsHalfTurnSymmetric(clues));
    EXPECT_EQ(m_gen16.GetCountedClues(), ClueCount(clues));
    ASSERT_EQ(CReferenceSolver(clues, 16).Count(2), 1);
  }
}

TEST_F(BoardGeneratorTest, SixteenBySixteenBoardsAreUniqueNearTheirTarget) {
  for (int level : {1, 6}) {
    m_gen16.Generate(16, kStylePlain, level);
    const auto clues = CluesOf(m_gen16);
    SCOPED_TRACE(m_gen16.GetClueText());
    ASSERT_EQ(CReferenceSolver(clues, 16).Count(2), 1);
    EXPECT_GE(ClueCount(clues), m_gen16.GetTargetClues());
    EXPECT_GE(m_gen16.GetTargetClues(), 122 - level);
    EXPECT_LE(m_gen16.GetTargetClues(), 131 - 2 * level);
  }
}

// Style 2 is neither plain nor symmetric, so no clue is taken away. The seeding test below uses it
// to compare whole grids.
TEST_F(BoardGeneratorTest, AnyOtherStyleKeepsTheFullGrid) {
  m_gen9.Generate(9, 2, 3);
  const auto grid = CluesOf(m_gen9);
  EXPECT_EQ(ClueCount(grid), 81);
  EXPECT_TRUE(IsCompleteGrid(grid, 9));
}

TEST(BoardGeneratorSeeding, AFixedSeedRepeatsAndGeneratorsStartedTogetherDiffer) {
  auto draw = [](CBoardGenerator& generator, int n) {
    generator.Init(n);
    std::string text;
    for (int i = 0; i < 3; ++i) {
      generator.Generate(n, kStylePlain, 2);
      text += generator.GetClueText();
    }
    return text;
  };
  Random::InjectSeed(777);
  CBoardGenerator first;
  const std::string firstBoards = draw(first, 9);
  // Injected again so that the second generator, built after this, starts where the first one did.
  Random::InjectSeed(777);
  CBoardGenerator again;
  EXPECT_EQ(draw(again, 9), firstBoards);

  // From the real clock, two generators made one right after the other (well within the same
  // second and usually the same millisecond) draw different grids.
  Random::ClearInjectedSeed();
  CBoardGenerator a, b;
  a.Init(9);
  b.Init(9);
  a.Generate(9, 2, 0);
  b.Generate(9, 2, 0);
  EXPECT_NE(a.GetClueText(), b.GetClueText());
}

TEST(BoardGeneratorSeeding, AFixedSeedGivesTheBoardsItAlwaysGave) {
  // The random streams of the target, the grid and the cell order make the boards; which clues go
  // is a fact of the grid and the order, whatever search tests it. A search that drew numbers of
  // the generator's own would change every board after the first.
  const std::vector<std::string> nine = {
      ".4....89........7167..5.....3..28.45..2....8.85...9....6.2.3.....59....3783..5...",
      "...2.68..1.....76.......3..........82...39....35.1..49.71.6.......4....6.94.8...7",
      ".3..15..75.7..2.......3.8....3....78.7.2.6..1..1...2.916..947..7...583..........5",
      ".2.59..4.6..2...35....4.1.916.....5.4.2.5.6.8.8.....132.6.7....87...5..1.9..14.8.",
      "..56......63....8472.4.3.....81....3.51.4.82.4....85.....5.9.4828....39......67..",
      "1.95..6......9.58.2538.4...6...5.9..8.......1..2.7...5...7.3246.64.1......8..51.7",
  };
  // Two adjacent literals join into one board: first the symmetric one of level 3, then the plain
  // one of level 6.
  const std::vector<std::string> sixteen = {
      ".6..8.B..E.1...ACDGA..9E.5.7.3..B.8F.5.7.C...9.E...E4..A689D.CFGG8...C54F.7A..E3..E....8..G2..9..BD2..A...E.G.8."
      "5...G..691.8F..."
      "...45.GBE..C...1.E.G.A...B..D53..2..E6..A....4..75..2D.3GF1...B6E36.7BCGD..FA...A.C...8.1.3.2E.D..2.A.6.5G.."
      "3FC9D...1.3..A.E..6.",
      "D.9.A1.4C....5...A.3B...9.5...DE.1.F.5.748E2..6..25.8..EA....C.G...4.9...E.BC.28E7..6..BF..C.G..A6F.4E8.D2.9.7.."
      "2...5G.F.A......"
      ".G..7.6.B.......CB....512...69E..3.29BE.GC45....958.24CD..A1G......GF3.5.....8C2.4.B.72.8...F....C.8..B..4F."
      "9635.....84...2.7EA.",
  };
  Random::InjectSeed(2026);
  CBoardGenerator generator;
  ASSERT_EQ(generator.Init(9), 1);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    generator.Generate(9, i < 3 ? kStylePlain : kStyleSymmetric, i < 3 ? 4 : 1);
    EXPECT_EQ(generator.GetClueText(), nine[i]);
  }
  CBoardGenerator large;
  ASSERT_EQ(large.Init(16), 1);
  large.Generate(16, kStyleSymmetric, 3);
  EXPECT_EQ(large.GetClueText(), sixteen[0]);
  large.Generate(16, kStylePlain, 6);
  EXPECT_EQ(large.GetClueText(), sixteen[1]);
}

// After a refused Init, later calls must give their empty results. The message count is asserted
// first because the next line reads entry 0.
TEST(BoardGeneratorInit, RefusesAnUnknownSizeAndStaysInert) {
  CBoardGenerator generator;
  EXPECT_EQ(generator.Init(10), 0);
  ASSERT_EQ(TestHost().messages.size(), 1u);
  EXPECT_EQ(TestHost().messages[0], "System Error: Unknown Board Size !!!");
  EXPECT_EQ(generator.Generate(10, kStylePlain, 0), 0);
  EXPECT_EQ(generator.CountSolutions(kCoverUniqueness), kCoverNone);
  EXPECT_EQ(generator.GetClueText(), "");
}

}  // namespace
