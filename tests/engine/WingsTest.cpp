// X-Wing (four searches in a fixed order) and Y-Wing (the pivot walk and where the wings are
// looked for).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CandidateGrid.h"
#include "SolverFixture.h"
#include "engine/Technique.h"

namespace {

Cells Corners(const StepXWing& g) {
  Cells cells;
  for (int i = 0; i < 4; ++i) cells.emplace_back(g.columns[i], g.rows[i]);
  return cells;
}

struct XWingCase {
  const char* name;
  std::vector<Cell> cells;
  Cells corners;
  Cells removals;  // in the order the step lists them
};

TEST(XWing, EachSearchFindsItsPatternAndListsItsRemovalsInOrder) {
  const std::vector<XWingCase> cases = {
      {"rows",
       {{2, 1, "19"}, {6, 1, "19"}, {2, 5, "19"}, {6, 5, "19"}, {2, 0, "19"}, {6, 3, "19"}, {2, 7, "19"}},
       {{2, 1}, {6, 1}, {2, 5}, {6, 5}},
       {{2, 0}, {6, 3}, {2, 7}}},
      {"rows that remove nothing are passed over",
       {{2, 1, "19"},
        {6, 1, "19"},
        {2, 5, "19"},
        {6, 5, "19"},
        {3, 2, "19"},
        {8, 2, "19"},
        {3, 7, "19"},
        {8, 7, "19"},
        {3, 4, "19"}},
       {{3, 2}, {8, 2}, {3, 7}, {8, 7}},
       {{3, 4}}},
      {"two rows of one band in the same two boxes",
       {{0, 0, "19"}, {4, 0, "19"}, {1, 2, "19"}, {5, 2, "19"}, {2, 1, "19"}, {3, 1, "19"}, {7, 1, "19"}},
       {{0, 0}, {4, 0}, {1, 2}, {5, 2}},
       {{2, 1}, {3, 1}}},
      {"columns, walked column by column",
       {{1, 2, "19"}, {1, 6, "19"}, {7, 2, "19"}, {7, 6, "19"}, {4, 2, "19"}, {0, 6, "19"}},
       {{1, 2}, {1, 6}, {7, 2}, {7, 6}},
       {{0, 6}, {4, 2}}},
      {"two columns of one stack in the same two boxes",
       {{0, 0, "19"}, {0, 4, "19"}, {2, 1, "19"}, {2, 5, "19"}, {1, 2, "19"}, {1, 3, "19"}, {1, 7, "19"}},
       {{0, 0}, {0, 4}, {2, 1}, {2, 5}},
       {{1, 2}, {1, 3}}},
  };
  for (const XWingCase& test : cases) {
    SCOPED_TRACE(test.name);
    SolverFixture f;
    SetCells(f, 9, test.cells);
    CSolveStep step;
    ASSERT_TRUE(f.solver->FindXWing(step));
    EXPECT_EQ(step.kind, kTechXWing);
    EXPECT_EQ(step.xWing.digit, 1);
    EXPECT_EQ(Corners(step.xWing), test.corners);
    EXPECT_EQ(Removals(step.xWing), test.removals);
    for (auto [c, r] : test.removals) EXPECT_EQ(CandidatesAt(f, c, r), MaskOf("9"));
  }
}

TEST(XWing, ARowHoldingTheDigitAsAValueIsNoXWingRow) {
  // Row 1 still lists 1 in columns 2 and 6, as row 5 does; the value in (8, 1) rules it out.
  for (const bool withValue : {false, true}) {
    SCOPED_TRACE(withValue ? "with the value" : "without it");
    SolverFixture f;
    SetCells(f, 9, {{2, 1, "1"}, {6, 1, "1"}, {8, 1, withValue ? "=1" : "."}, {2, 5, "1"}, {6, 5, "1"}, {2, 0, "1"}});
    CSolveStep step;
    EXPECT_EQ(f.solver->FindXWing(step), !withValue);
    EXPECT_EQ(CandidatesAt(f, 2, 0), withValue ? MaskOf("1") : 0);
  }
}

TEST(XWing, SixteenBySixteenListsAllTwentyEightRemovals) {
  std::vector<Cell> cells;
  for (int r = 0; r < 16; ++r) {
    cells.push_back({0, r, "12"});
    cells.push_back({8, r, "12"});
  }
  SolverFixture f;
  SetCells(f, 16, cells);
  for (int c : {0, 8})
    for (int r : {0, 1}) SetToken(f, c, r, "1");
  CSolveStep step;
  CSolveStats stats;
  ASSERT_TRUE(f.solver->TechXWing(step, stats));
  ASSERT_EQ(step.xWing.remCount, 28);
  EXPECT_EQ(Removals(step.xWing).back(), (std::pair{8, 15}));
  EXPECT_EQ(stats.m_nScore, 12);
  EXPECT_EQ(stats.CountOf(kTechXWing), 1);
  const CStepRecord& record = stats.m_records[0];
  EXPECT_EQ(record.techniqueId, kTechXWing);
  EXPECT_EQ(record.digits[0], 1);
  ASSERT_EQ(record.cellCount, 28);
  EXPECT_EQ(record.columns[27], 9);
  EXPECT_EQ(record.rows[27], 16);
}

struct YWingCase {
  const char* name;
  std::vector<Cell> cells;
  Cells pivotAndWings;
  std::pair<int, int> target;
  int z;
};

TEST(YWing, WingsAreLookedForInTheirOrderAndTheTargetLosesZ) {
  const std::vector<YWingCase> cases = {
      // The box walk meets (0, 2) first, which points at (1, 2); the walk down the column alone
      // would have taken (1, 0).
      {"second wing through the pivot's box",
       {{1, 1, "12"}, {5, 1, "13"}, {0, 2, "45"}, {1, 2, "23"}, {1, 0, "23"}, {5, 2, "39"}, {5, 0, "39"}},
       {{1, 1}, {5, 1}, {1, 2}},
       {5, 2},
       3},
      {"second wing down the pivot's column",
       {{1, 1, "12"}, {5, 1, "13"}, {1, 6, "23"}, {5, 6, "34"}},
       {{1, 1}, {5, 1}, {1, 6}},
       {5, 6},
       3},
      // A wing in the column and one in the row: the one in the row is met first as the first
      // wing, and the target is the cell at its column and the column wing's row.
      {"one wing in the row, one in the column",
       {{1, 1, "12"}, {1, 4, "13"}, {2, 1, "23"}, {2, 0, "56"}, {2, 4, "39"}},
       {{1, 1}, {2, 1}, {1, 4}},
       {2, 4},
       3},
  };
  for (const YWingCase& test : cases) {
    SCOPED_TRACE(test.name);
    SolverFixture f;
    SetCells(f, 9, test.cells);
    CSolveStep step;
    ASSERT_TRUE(f.solver->FindYWing(step));
    const StepYWing& g = step.yWing;
    EXPECT_EQ(step.kind, kTechYWing);
    Cells cells;
    for (int i = 0; i < 3; ++i) cells.emplace_back(g.columns[i], g.rows[i]);
    EXPECT_EQ(cells, test.pivotAndWings);
    EXPECT_EQ(g.pivotDigits[0], 1);
    EXPECT_EQ(g.pivotDigits[1], 2);
    EXPECT_EQ(g.removedDigit, test.z);
    EXPECT_EQ(Removals(g), (Cells{test.target}));
    EXPECT_EQ(g.remBits[0], DigitBit(test.z));
    EXPECT_FALSE(CandidatesAt(f, test.target.first, test.target.second) & DigitBit(test.z));
  }
}

TEST(YWing, APivotWhoseRowHoldsAFirstWingIsNotTriedThroughItsColumn) {
  // Through its column, (1, 1) would pair (1, 4) with (7, 1) and take 4 from (7, 4); its row's
  // first wing (5, 1) has no partner, so the pivot is given up.
  SolverFixture f;
  SetCells(f, 9, {{1, 1, "12"}, {5, 1, "13"}, {7, 1, "24"}, {1, 4, "14"}, {7, 4, "459"}});
  CellGrid before;
  CopyCells(f.board->m_grid, before);
  CSolveStep step;
  EXPECT_FALSE(f.solver->FindYWing(step));
  EXPECT_TRUE(ChangedCells(before, f.board->m_grid, 9).empty());
}

TEST(YWing, ATargetWithoutZSendsTheWalkToTheNextPivot) {
  SolverFixture f;
  SetCells(
      f, 9,
      {{1, 1, "12"}, {5, 1, "13"}, {1, 6, "23"}, {5, 6, "45"}, {1, 7, "56"}, {6, 7, "57"}, {1, 8, "67"}, {6, 8, "79"}});
  CSolveStep step;
  CSolveStats stats;
  ASSERT_TRUE(f.solver->TechYWing(step, stats));
  EXPECT_EQ(step.yWing.columns[0], 1);
  EXPECT_EQ(step.yWing.rows[0], 7);
  EXPECT_EQ(Removals(step.yWing), (Cells{{6, 8}}));
  EXPECT_EQ(CandidatesAt(f, 6, 8), MaskOf("9"));
  EXPECT_EQ(CandidatesAt(f, 5, 6), MaskOf("45"));
  EXPECT_EQ(stats.m_nScore, 12);
  const CStepRecord& record = stats.m_records[0];
  EXPECT_EQ(record.techniqueId, kTechYWing);
  EXPECT_EQ(record.digits[0], 7);
  ASSERT_EQ(record.cellCount, 1);
  EXPECT_EQ(record.columns[0], 7);
  EXPECT_EQ(record.rows[0], 9);
}

}  // namespace
