// Forced chains: the two branches of a pivot, what they must agree on, and the limits of the link
// tables and of the result lists.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "CandidateGrid.h"
#include "SolverFixture.h"
#include "engine/Technique.h"

namespace {

// The links of a branch up to its terminator, as (column, row, digit, other digit, forced by).
std::vector<std::vector<int>> Links(const StepForcedChains& g, int branch) {
  std::vector<std::vector<int>> links;
  for (int i = 0; i < kForcedLinks && g.links[branch][i].column != -1; ++i) {
    const ForcedLink& l = g.links[branch][i];
    links.push_back({l.column, l.row, l.digit, l.otherDigit, l.forcedBy});
  }
  return links;
}

// The pivot (0, 0) {1 2}: 1 forces (4, 0) {1 3} to 3, 2 forces (0, 4) {2 3} to 3, and both
// then force (4, 4) {3 7} to 7.
const std::vector<Cell> kAgreeing = {{0, 0, "12"}, {4, 0, "13"}, {0, 4, "23"}, {4, 4, "37"}};

TEST(ForcedChains, ACellForcedAlikeByBothChoicesKeepsThatDigitAlone) {
  SolverFixture f;
  SetCells(f, 9, kAgreeing);
  CSolveStep step;
  CSolveStats stats;
  ASSERT_TRUE(f.solver->TechForcedChains(step, stats));
  const StepForcedChains& g = step.forced;
  EXPECT_EQ(step.kind, kTechForcedChains);
  EXPECT_EQ(g.pivotColumn, 0);
  EXPECT_EQ(g.pivotRow, 0);
  EXPECT_EQ(Links(g, 0), (std::vector<std::vector<int>>{{0, 0, 1, 2, -1}, {4, 0, 3, 1, 0}, {4, 4, 7, 3, 1}}));
  EXPECT_EQ(Links(g, 1), (std::vector<std::vector<int>>{{0, 0, 2, 1, -1}, {0, 4, 3, 2, 0}, {4, 4, 7, 3, 1}}));
  ASSERT_EQ(g.resCount, 1);
  EXPECT_EQ(g.resColumns[0], 4);
  EXPECT_EQ(g.resRows[0], 4);
  EXPECT_EQ(g.resDigit[0], 7);
  EXPECT_EQ(g.resLink1[0], 1);
  EXPECT_EQ(g.resLink2[0], 1);
  EXPECT_EQ(g.resOtherBit[0], DigitBit(3));
  // The cell is left open with its one candidate, for a single to place.
  EXPECT_EQ(f.board->m_grid[4][4].value, -1);
  EXPECT_EQ(CandidatesAt(f, 4, 4), MaskOf("7"));
  EXPECT_EQ(CountAt(f, 4, 4), 1);
  EXPECT_EQ(stats.m_nScore, 16);
  EXPECT_EQ(stats.CountOf(kTechForcedChains), 1);
  const CStepRecord& record = stats.m_records[0];
  EXPECT_EQ(record.techniqueId, kTechForcedChains);
  EXPECT_EQ(record.digits[0], 0);
  ASSERT_EQ(record.cellCount, 1);
  EXPECT_EQ(record.columns[0], 5);
  EXPECT_EQ(record.rows[0], 5);

  CSolveStep next;
  CSolveStats more;
  ASSERT_TRUE(f.solver->TechNakedSingle(next, more));
  EXPECT_EQ(f.board->m_grid[4][4].value, 7);
}

TEST(ForcedChains, ChainsThatForceACellToDifferentDigitsGiveNothing) {
  // 1 forces (4, 4) {3 4} to 4 through (4, 0), 2 forces it to 3 through (0, 4).
  SolverFixture f;
  SetCells(f, 9, {{0, 0, "12"}, {4, 0, "13"}, {0, 4, "24"}, {4, 4, "34"}});
  CellGrid before;
  CopyCells(f.board->m_grid, before);
  CSolveStep step;
  EXPECT_FALSE(f.solver->FindForcedChain(step));
  EXPECT_TRUE(ChangedCells(before, f.board->m_grid, 9).empty());
}

TEST(ForcedChains, APivotWhoseFirstChoiceForcesNothingIsGivenUpAtOnce) {
  // (8, 0) {2 3} is tried first and fails on its second choice; the last pivot (8, 8) {1 2}
  // forces nothing with 1, so its second table is never written.
  SolverFixture f;
  SetCells(f, 9, {{8, 0, "23"}, {8, 8, "12"}});
  CSolveStep step;
  EXPECT_FALSE(f.solver->FindForcedChain(step));
  const StepForcedChains& g = step.forced;
  EXPECT_EQ(Links(g, 0), (std::vector<std::vector<int>>{{8, 8, 1, 2, -1}}));
  EXPECT_TRUE(Links(g, 1).empty());
  EXPECT_EQ(g.currentLink, 0);
}

std::vector<std::string> ReadGridRows(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) rows.push_back(line);
  }
  return rows;
}

TEST(ForcedChains, FullTablesEndTheBranchesAndOnlyThirtyTwoResultsAreApplied) {
  // A 16x16 field of bivalue cells in which each choice of the pivot (0, 0) forces more than a
  // hundred cells, 96 of them alike among the first hundred links of each branch.
  const std::vector<std::string> rows =
      ReadGridRows(std::string(TAVRUNE_TEST_DATA_DIR) + "/16x16-forced-chain-field.txt");
  ASSERT_EQ(rows.size(), 16u);
  SolverFixture f;
  SetCandidateGrid(f, rows);
  CSolveStep step;
  CSolveStats stats;
  ASSERT_TRUE(f.solver->TechForcedChains(step, stats));
  const StepForcedChains& g = step.forced;
  EXPECT_EQ(g.pivotColumn, 0);
  EXPECT_EQ(g.pivotRow, 0);
  for (int branch = 0; branch < 2; ++branch) {
    SCOPED_TRACE(branch);
    const auto links = Links(g, branch);
    ASSERT_EQ(links.size(), static_cast<std::size_t>(kForcedLinks));
    EXPECT_EQ(links.back(), (std::vector<int>{3, 15, 9, 11, 98}));
  }
  EXPECT_EQ(g.currentLink, kForcedLinks - 1);
  ASSERT_EQ(g.resCount, kStepWide);
  EXPECT_EQ((std::vector<int>{g.resColumns[0], g.resRows[0], g.resDigit[0]}), (std::vector<int>{4, 4, 7}));
  EXPECT_EQ((std::vector<int>{g.resColumns[31], g.resRows[31], g.resDigit[31]}), (std::vector<int>{8, 11, 7}));
  for (int i = 0; i < g.resCount; ++i) {
    EXPECT_EQ(CountAt(f, g.resColumns[i], g.resRows[i]), 1);
    EXPECT_EQ(CandidatesAt(f, g.resColumns[i], g.resRows[i]), DigitBit(g.resDigit[i]));
  }
  // The 33rd cell that both branches force to 9 is neither listed nor changed.
  EXPECT_EQ(CandidatesAt(f, 8, 2), MaskOf("79"));
  EXPECT_EQ(stats.m_records[0].cellCount, kStepWide);
}

}  // namespace
