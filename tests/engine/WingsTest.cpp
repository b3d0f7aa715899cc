// X-Wing (four searches in a fixed order) and Y-Wing (the pivot walk and where the wings are
// looked for).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CandidateGrid.h"
#include "SolverFixture.h"
#include "TechniqueFixture.h"
#include "engine/Technique.h"

namespace {

// "=" first: every cell open and without candidates, then the pattern's cells.
const TechniqueCase kXWingCases[] = {
    {"Rows", kTechXWing, "= r2c3=19 r2c7=19 r6c3=19 r6c7=19 r1c3=19 r4c7=19 r8c3=19",
     "1 at r2c3 r2c7 r6c3 r6c7 | r1c3-1 r4c7-1 r8c3-1"},
    {"RowsThatRemoveNothingArePassedOver", kTechXWing,
     "= r2c3=19 r2c7=19 r6c3=19 r6c7=19 r3c4=19 r3c9=19 r8c4=19 r8c9=19 r5c4=19", "1 at r3c4 r3c9 r8c4 r8c9 | r5c4-1"},
    {"TwoRowsOfOneBandInTheSameTwoBoxes", kTechXWing, "= r1c1=19 r1c5=19 r3c2=19 r3c6=19 r2c3=19 r2c4=19 r2c8=19",
     "1 at r1c1 r1c5 r3c2 r3c6 | r2c3-1 r2c4-1"},
    {"ColumnsWalkedColumnByColumn", kTechXWing, "= r3c2=19 r7c2=19 r3c8=19 r7c8=19 r3c5=19 r7c1=19",
     "1 at r3c2 r7c2 r3c8 r7c8 | r7c1-1 r3c5-1"},
    {"TwoColumnsOfOneStackInTheSameTwoBoxes", kTechXWing, "= r1c1=19 r5c1=19 r2c3=19 r6c3=19 r3c2=19 r4c2=19 r8c2=19",
     "1 at r1c1 r5c1 r2c3 r6c3 | r3c2-1 r4c2-1"},
};

// The wings are looked for in their order and the target loses z.
const TechniqueCase kYWingCases[] = {
    // The box walk meets r3c1 first, which points at r3c2; the walk down the column alone would
    // have taken r1c2.
    {"SecondWingThroughThePivotsBox", kTechYWing, "= r2c2=12 r2c6=13 r3c1=45 r3c2=23 r1c2=23 r3c6=39 r1c6=39",
     "12 at r2c2 r2c6 r3c2 | r3c6-3"},
    {"SecondWingDownThePivotsColumn", kTechYWing, "= r2c2=12 r2c6=13 r7c2=23 r7c6=34", "12 at r2c2 r2c6 r7c2 | r7c6-3"},
    // A wing in the column and one in the row: the one in the row is met first as the first wing,
    // and the target is the cell at its column and the column wing's row.
    {"OneWingInTheRowOneInTheColumn", kTechYWing, "= r2c2=12 r5c2=13 r2c3=23 r1c3=56 r5c3=39",
     "12 at r2c2 r2c3 r5c2 | r5c3-3"},
};

// The step as the table gives it, and every cell it lists has lost the digits it names.
void ExpectWingCase(const TechniqueCase& c) {
  ExpectCase(c);
  CTechniqueFixture fixture(c.size);
  fixture.Edit(c.edits);
  ASSERT_TRUE(fixture.Apply(c.techniqueId));
  const CSolveStep& step = *fixture.m_step;
  const bool xWing = c.techniqueId == kTechXWing;
  const int count = xWing ? step.xWing.remCount : step.yWing.remCount;
  for (int i = 0; i < count; ++i) {
    const int column = xWing ? step.xWing.remColumns[i] : step.yWing.remColumns[i];
    const int row = xWing ? step.xWing.remRows[i] : step.yWing.remRows[i];
    const int bits = xWing ? step.xWing.remBits[i] : step.yWing.remBits[i];
    EXPECT_EQ(fixture.cell(column, row).candidates & bits, 0) << CellText(column, row);
  }
}

class XWingCase : public ::testing::TestWithParam<TechniqueCase> {};
class YWingCase : public ::testing::TestWithParam<TechniqueCase> {};
TEST_P(XWingCase, FindsItsStep) { ExpectWingCase(GetParam()); }
TEST_P(YWingCase, FindsItsStep) { ExpectWingCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(XWing, XWingCase, ::testing::ValuesIn(kXWingCases), TechniqueCaseName());
INSTANTIATE_TEST_SUITE_P(YWing, YWingCase, ::testing::ValuesIn(kYWingCases), TechniqueCaseName());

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
