// Forced chains: the two branches of a pivot, what they must agree on, and the limits of the link
// tables and of the result lists.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "CandidateGrid.h"
#include "SolverFixture.h"
#include "TechniqueFixture.h"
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

// A pattern and, for one without a step, the branches the search was left with ("" when they are
// not looked at).
struct ForcedCase {
  TechniqueCase pattern;
  const char* branches;
};
struct ForcedCaseName {
  std::string operator()(const ::testing::TestParamInfo<ForcedCase>& info) const { return info.param.pattern.name; }
};
void PrintTo(const ForcedCase& c, std::ostream* os) { *os << c.pattern.name; }

// "=" first: every cell open and without candidates, then the pattern's cells.
const ForcedCase kForcedCases[] = {
    // The pivot r1c1 {1 2}: 1 forces r1c5 {1 3} to 3, 2 forces r5c1 {2 3} to 3, and both then
    // force r5c5 {3 7} to 7, which keeps that digit alone.
    {{"ACellForcedAlikeByBothChoicesKeepsThatDigitAlone", kTechForcedChains, "= r1c1=12 r1c5=13 r5c1=23 r5c5=37",
      "pivot r1c1 | r1c1=1/2 r1c5=3/1^0 r5c5=7/3^1 / r1c1=2/1 r5c1=3/2^0 r5c5=7/3^1 link 2 | r5c5=7 links 1 1 other 3",
      9, "", "r5c5=7"},
     ""},
    // 1 forces r5c5 {3 4} to 4 through r1c5, 2 forces it to 3 through r5c1.
    {{"ChainsThatForceACellToDifferentDigitsGiveNothing", kTechForcedChains, "= r1c1=12 r1c5=13 r5c1=24 r5c5=34", ""},
     ""},
    // r1c9 {2 3} is tried first and fails on its second choice; the last pivot r9c9 {1 2} forces
    // nothing with 1, so its second table is never written.
    {{"APivotWhoseFirstChoiceForcesNothingIsGivenUpAtOnce", kTechForcedChains, "= r1c9=23 r9c9=12", ""},
     "r9c9=1/2 / link 0"},
};

// The step as the table gives it. A cell with a result is left open with its one candidate, for
// a single to place; the record lists the results. Without a step the grid is as it was.
class ForcedChainsCase : public ::testing::TestWithParam<ForcedCase> {};
TEST_P(ForcedChainsCase, FindsItsStep) {
  const ForcedCase& c = GetParam();
  ExpectCase(c.pattern);
  CTechniqueFixture fixture(c.pattern.size);
  fixture.Edit(c.pattern.edits);
  if (*c.pattern.expected == '\0') {
    EXPECT_FALSE(fixture.Apply(c.pattern.techniqueId));
    EXPECT_TRUE(ChangedCells(fixture.m_before, fixture.board().m_grid, fixture.size()).empty());
    if (*c.branches != '\0') {
      EXPECT_EQ(ForcedBranchesText(fixture.m_step->forced), c.branches);
    }
    return;
  }
  ASSERT_TRUE(fixture.Apply(c.pattern.techniqueId));
  const StepForcedChains& g = fixture.m_step->forced;
  EXPECT_EQ(fixture.m_step->kind, kTechForcedChains);
  const CSolveStats& stats = *fixture.m_stats;
  EXPECT_EQ(stats.m_nScore, 16);
  EXPECT_EQ(stats.CountOf(kTechForcedChains), 1);
  const CStepRecord& record = stats.m_records[0];
  EXPECT_EQ(record.techniqueId, kTechForcedChains);
  EXPECT_EQ(record.digits[0], 0);
  ASSERT_EQ(record.cellCount, g.resCount);
  for (int i = 0; i < g.resCount; ++i) {
    const CBoardCell& cell = fixture.cell(g.resColumns[i], g.resRows[i]);
    EXPECT_EQ(cell.value, -1);
    EXPECT_EQ(cell.count, 1);
    EXPECT_EQ(record.columns[i], g.resColumns[i] + 1);
    EXPECT_EQ(record.rows[i], g.resRows[i] + 1);
  }
  CSolveStep next;
  CSolveStats more;
  ASSERT_TRUE(fixture.solver().TechNakedSingle(next, more));
  EXPECT_EQ(fixture.cell(g.resColumns[0], g.resRows[0]).value, g.resDigit[0]);
}
INSTANTIATE_TEST_SUITE_P(ForcedChains, ForcedChainsCase, ::testing::ValuesIn(kForcedCases), ForcedCaseName());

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
