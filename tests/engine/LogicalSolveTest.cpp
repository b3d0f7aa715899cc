// The logical solve and the hint. The hierarchies here hold techniques 1 to 26 only, so that what
// is tested is the loop: its order, its restart after every success, its rating and its booking.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <numeric>
#include <vector>

#include "SoundnessSupport.h"
#include "TechniqueFixture.h"
#include "engine/Technique.h"

namespace {

// Line 15 of top95: techniques 1 to 26 finish it, up to a naked triple; its rating is not a whole
// number (169 * 100 / 64).
constexpr const char* kTop95Line15 =
    "1.....3.8.7.4..............2.3.1...........958.........5.6...7.....8.2...4.......";

std::vector<int> Ids(int first, int last) {
  std::vector<int> ids(last - first + 1);
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

// Fills the active hierarchy with the ids in order and TechNone after them.
void UseHierarchy(CBoardSolver& solver, const std::vector<int>& ids) {
  for (int i = 0; i < CTechHierarchy::kEntries; ++i)
    solver.m_activeHierarchy.m_techniques[i].SetTechnique(i < static_cast<int>(ids.size()) ? ids[i] : kTechUnknown);
}

struct Solve {
  explicit Solve(const std::string& clues, const std::vector<int>& ids = Ids(1, 26))
      : fixture(clues.size() == 81 ? 9 : 16), stats(std::make_unique<CSolveStats>()) {
    fixture.SetClues(clues);
    UseHierarchy(fixture.solver(), ids);
  }
  int Run() { return fixture.solver().SolveByTechniques(stats.get()); }
  std::string Grid() const {
    std::string text;
    const CBoard& b = *fixture.m_board;
    for (int y = 0; y < b.m_nSize; ++y)
      for (int x = 0; x < b.m_nSize; ++x) text += SymbolOf(b.m_grid[x][y].value);
    return text;
  }

  CTechniqueFixture fixture;
  std::unique_ptr<CSolveStats> stats;
};

int ExpectedScore(const CSolveStats& stats) {
  int score = 0;
  for (int id = 1; id <= kTechMaxId; ++id) score += stats.CountOf(id) * CSolveStats::ScoreForTechnique(id);
  return score;
}

TEST(LogicalSolve, FullBoardScoresNothing) {
  const std::string solution = SolveIndependently(kTop95Line15);
  ASSERT_FALSE(solution.empty());
  Solve solve(solution);
  EXPECT_EQ(solve.Run(), kSolveFound);
  EXPECT_EQ(solve.stats->m_nScore, 0);
  EXPECT_EQ(solve.stats->m_nSteps, 0);
  EXPECT_EQ(solve.fixture.board().m_nRating, 0);
  EXPECT_EQ(solve.stats->m_bValid, 1);

  CSolveStep step;
  int id = -7;
  EXPECT_EQ(solve.fixture.solver().FindNextStep(&step, &id), 0);
  EXPECT_EQ(id, -7);
}

TEST(LogicalSolve, SolvesAndRates) {
  Solve solve(kTop95Line15);
  solve.fixture.solver().m_nSolutions = 5;
  EXPECT_EQ(solve.Run(), kSolveFound);
  EXPECT_EQ(solve.Grid(), SolveIndependently(kTop95Line15));
  const CSolveStats& stats = *solve.stats;
  const CBoard& board = solve.fixture.board();
  EXPECT_EQ(stats.m_bValid, 1);
  EXPECT_EQ(solve.fixture.solver().m_nSolutions, 0);
  EXPECT_EQ(board.m_nSolved, 64);
  EXPECT_EQ(stats.m_nScore, 169);
  EXPECT_EQ(stats.m_nScore, ExpectedScore(stats));
  EXPECT_EQ(board.m_nRating, 264) << "169 * 100 / 64, rounded down";
  int counted = 0;
  for (int k = 1; k <= CSolveStats::kCounters; ++k) counted += stats.m_nCounters[k];
  EXPECT_EQ(counted, stats.m_nSteps);
}

// Replays a solve's log step by step: before each step, every entry ahead of the one that took it
// finds nothing, so the loop went back to the first entry after the previous success.
void ExpectRestartsAtFirstEntry(const std::string& clues, const std::vector<int>& ids) {
  Solve solve(clues, ids);
  solve.Run();
  const CSolveStats& log = *solve.stats;
  ASSERT_GT(log.m_nSteps, 0);
  ASSERT_LT(log.m_nSteps, CSolveStats::kMaxRecords);

  CTechniqueFixture replay(9);
  replay.SetClues(clues);
  for (int k = 0; k < log.m_nSteps; ++k) {
    const CStepRecord& logged = log.m_records[k];
    const auto position = std::find(ids.begin(), ids.end(), logged.techniqueId);
    ASSERT_NE(position, ids.end()) << "step " << k;
    CellGrid state;
    std::memcpy(&state, &replay.board().m_grid, sizeof state);
    for (auto earlier = ids.begin(); earlier != position; ++earlier) {
      ASSERT_FALSE(replay.Apply(*earlier))
          << "step " << k << ": technique " << *earlier << " applies before " << logged.techniqueId;
    }
    std::memcpy(&replay.board().m_grid, &state, sizeof state);
    ASSERT_TRUE(replay.Apply(logged.techniqueId)) << "step " << k;
    const CStepRecord& again = replay.m_stats->m_records[0];
    EXPECT_EQ(std::memcmp(&again, &logged, sizeof again), 0) << "step " << k << " differs";
  }
  EXPECT_EQ(std::memcmp(&replay.board().m_grid, &solve.fixture.board().m_grid, sizeof(CellGrid)), 0);
}

TEST(LogicalSolve, RestartsAtTheFirstEntryAfterEverySuccess) {
  ExpectRestartsAtFirstEntry(kTop95Line15, Ids(1, 26));
  // The other way round: the subsets first, the singles last.
  std::vector<int> reversed = Ids(1, 26);
  std::reverse(reversed.begin(), reversed.end());
  ExpectRestartsAtFirstEntry(kTop95Line15, reversed);
}

TEST(LogicalSolve, HierarchyOfNothingAppliesNothing) {
  Solve solve(kTop95Line15, {kTechUnknown, kTechUniqueRectangle3, kTechUniqueRectangle4});
  CBoard& board = solve.fixture.board();
  // A value the user placed (state 2) is taken back by the reset.
  board.m_grid[1][0].value = 2;
  board.m_grid[1][0].state = kStatePlaced;
  EXPECT_EQ(solve.Run(), kSolveNoSolution);
  EXPECT_EQ(board.m_grid[1][0].value, -1);
  EXPECT_EQ(board.m_nEmpty, 64);
  EXPECT_EQ(solve.stats->m_nScore, 0);
  EXPECT_EQ(solve.stats->m_nSteps, 0);
  EXPECT_EQ(solve.stats->m_bValid, 1);
  EXPECT_EQ(board.m_nRating, 0);
  CTechniqueFixture fresh(9);
  fresh.SetClues(kTop95Line15);
  EXPECT_EQ(std::memcmp(&board.m_grid, &fresh.board().m_grid, sizeof(CellGrid)), 0) << "the board as set up";
}

// A value marked as a mistake outlives the reset and misleads the solve.
TEST(LogicalSolve, MistakeSurvivesTheReset) {
  const std::string solution = SolveIndependently(kTop95Line15);
  Solve solve(kTop95Line15);
  CBoard& board = solve.fixture.board();
  const int wrong = solution[1] == '2' ? 4 : 2;  // r1c2, not its solution digit and not in its units
  board.m_grid[1][0].value = wrong;
  board.m_grid[1][0].state = kStateMistake;
  const int result = solve.Run();
  EXPECT_EQ(board.m_grid[1][0].value, wrong);
  EXPECT_EQ(board.m_grid[1][0].state, kStateMistake);
  EXPECT_TRUE(result == kSolveNoSolution || solve.Grid() != solution) << "result " << result;
}

TEST(FindNextStep, AppliesTheFirstStepAndReportsIt) {
  Solve solve(kTop95Line15);
  CBoardSolver& solver = solve.fixture.solver();
  solver.m_stats.m_nScore = 77;
  const int emptyBefore = solve.fixture.board().m_nEmpty;
  CSolveStep step;
  int id = 0;
  ASSERT_NE(solver.FindNextStep(&step, &id), 0);
  EXPECT_EQ(step.kind, id);
  EXPECT_GE(id, kTechSingleInBox);
  EXPECT_LE(id, kTechNakedSingle);
  EXPECT_EQ(solve.fixture.board().m_nEmpty, emptyBefore - 1) << "the step is applied and counted";
  EXPECT_EQ(solve.fixture.board().m_grid[step.single.column][step.single.row].value, step.single.digit);
  EXPECT_EQ(solver.m_stats.m_nScore, 77) << "the hint books into statistics of its own";
}

// Hint after hint takes the same road as the solve.
TEST(FindNextStep, HintsFollowTheSolve) {
  Solve solve(kTop95Line15);
  solve.Run();
  const CSolveStats& log = *solve.stats;

  Solve hints(kTop95Line15);
  CSolveStep step;
  int id = 0;
  int k = 0;
  while (hints.fixture.solver().FindNextStep(&step, &id) != 0) {
    ASSERT_LT(k, log.m_nSteps);
    EXPECT_EQ(id, log.m_records[k].techniqueId) << "step " << k;
    ++k;
  }
  EXPECT_EQ(k, log.m_nSteps);
  EXPECT_EQ(hints.Grid(), solve.Grid());
}

// Candidate techniques first make a 16x16 solve book more steps than the log holds: the log stops
// at 256 records, the score and the counters go on.
TEST(LogicalSolve, LongSixteenSolveKeepsCounting) {
  std::vector<std::string> problems;
  const auto lines = ReadBoardLines(std::string(TAVRUNE_TEST_DATA_DIR) + "/16x16-boards.txt", &problems);
  ASSERT_FALSE(lines.empty());
  std::vector<int> eliminationsFirst = Ids(8, 26);
  for (const int id : Ids(1, 7)) eliminationsFirst.push_back(id);
  Solve solve(lines[0], eliminationsFirst);
  EXPECT_EQ(solve.Run(), kSolveFound);
  EXPECT_EQ(solve.Grid(), SolveIndependently(lines[0]));
  const CSolveStats& stats = *solve.stats;
  int counted = 0;
  for (int k = 1; k <= CSolveStats::kCounters; ++k) counted += stats.m_nCounters[k];
  ASSERT_GT(counted, CSolveStats::kMaxRecords);
  EXPECT_EQ(stats.m_nSteps, CSolveStats::kMaxRecords);
  EXPECT_EQ(stats.m_nScore, ExpectedScore(stats));
  EXPECT_EQ(solve.fixture.board().m_nRating, stats.m_nScore * 100 / solve.fixture.board().m_nSolved);
}

}  // namespace
