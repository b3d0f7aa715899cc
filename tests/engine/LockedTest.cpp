// Locked candidates: the pattern of each type, the order of lines and digits, and the line test of
// type 2, which must weigh every candidate cell of the line.

#include <gtest/gtest.h>

#include "TechniqueFixture.h"
#include "engine/Technique.h"

namespace {

const TechniqueCase kLockedCases[] = {
    {"PointingInRow", kTechLockedType1InRow, "b1-1 r1c1+1 r1c2+1",
     "1 at r1c1 r1c2 | r1c4-1 r1c5-1 r1c6-1 r1c7-1 r1c8-1 r1c9-1"},
    // Row 2 comes before row 3 whatever the digits: 7 on row 2 is found before 2 on row 3.
    {"PointingLinesBeforeDigits", kTechLockedType1InRow, "b2-7 r2c4+7 r2c5+7 b1-2 r3c1+2 r3c3+2",
     "7 at r2c4 r2c5 | r2c1-7 r2c2-7 r2c3-7 r2c7-7 r2c8-7 r2c9-7"},
    {"PointingNeedsTwoCells", kTechLockedType1InRow, "b1-1 r1c1+1", ""},
    {"PointingInBottomBand", kTechLockedType1InRow, "b9-4 r8c7+4 r8c9+4",
     "4 at r8c7 r8c9 | r8c1-4 r8c2-4 r8c3-4 r8c4-4 r8c5-4 r8c6-4"},
    {"PointingInColumn", kTechLockedType1InColumn, "b1-3 r1c2+3 r3c2+3",
     "3 at r1c2 r3c2 | r4c2-3 r5c2-3 r6c2-3 r7c2-3 r8c2-3 r9c2-3"},
    {"PointingInRowIgnoresColumns", kTechLockedType1InRow, "b1-3 r1c2+3 r3c2+3", ""},
    {"PointingWithNothingToRemove", kTechLockedType1InRow, "r1-1 r1c1+1 r1c2+1 b1-1 r1c1+1 r1c2+1", ""},
    {"PointingFourCellsOnSixteen", kTechLockedType1InRow, "b1-G r1c1+G r1c2+G r1c3+G r1c4+G",
     "G at r1c1 r1c2 | r1c5-G r1c6-G r1c7-G r1c8-G r1c9-G r1c10-G r1c11-G r1c12-G r1c13-G r1c14-G r1c15-G r1c16-G", 16},

    {"ClaimingInRow", kTechLockedType2InRow, "r1-5 r1c1+5 r1c3+5",
     "5 at r1c1 r1c3 | r2c1-5 r3c1-5 r2c2-5 r3c2-5 r2c3-5 r3c3-5"},
    // The first three candidate cells lie in box 1, the fourth does not: the line is not locked.
    {"ClaimingCountsEveryCellOfTheLine", kTechLockedType2InRow, "r1-5 r1c1+5 r1c2+5 r1c3+5 r1c7+5", ""},
    {"ClaimingNeedsTwoCells", kTechLockedType2InRow, "r1-5 r1c2+5", ""},
    {"ClaimingWithNothingToRemoveGoesOn", kTechLockedType2InRow, "b1-5 r1-56 r1c1+5 r1c2+5 r1c4+6 r1c6+6",
     "6 at r1c4 r1c6 | r2c4-6 r3c4-6 r2c5-6 r3c5-6 r2c6-6 r3c6-6"},
    {"ClaimingInColumn", kTechLockedType2InColumn, "c1-5 r1c1+5 r3c1+5",
     "5 at r1c1 r3c1 | r1c2-5 r2c2-5 r3c2-5 r1c3-5 r2c3-5 r3c3-5"},
    {"ClaimingWeighsFourBoxesOnSixteen", kTechLockedType2InRow, "r1-1 r1c1+1 r1c2+1 r1c3+1 r1c4+1 r1c13+1", "", 16},
    {"ClaimingOnSixteen", kTechLockedType2InRow, "r1-1 r1c1+1 r1c4+1",
     "1 at r1c1 r1c4 | r2c1-1 r3c1-1 r4c1-1 r2c2-1 r3c2-1 r4c2-1 r2c3-1 r3c3-1 r4c3-1 r2c4-1 r3c4-1 r4c4-1", 16},
    {"ClaimingFourLineCellsOnSixteen", kTechLockedType2InColumn, "c3-9 r1c3+9 r2c3+9 r3c3+9 r4c3+9",
     "9 at r1c3 r2c3 r3c3 r4c3 | r1c1-9 r2c1-9 r3c1-9 r4c1-9 r1c2-9 r2c2-9 r3c2-9 r4c2-9 r1c4-9 r2c4-9 r3c4-9 "
     "r4c4-9",
     16},
};

class LockedCase : public ::testing::TestWithParam<TechniqueCase> {};

TEST_P(LockedCase, FindsItsStep) { ExpectCase(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Locked, LockedCase, ::testing::ValuesIn(kLockedCases), TechniqueCaseName());

// On a 16x16 board the box's line holds four pattern cells, and all four are kept.
TEST(Locked, PointingKeepsFourPatternCellsOnSixteen) {
  CTechniqueFixture fixture(16);
  fixture.Edit("b1-G r1c1+G r1c2+G r1c3+G r1c4+G");
  ASSERT_TRUE(fixture.Apply(kTechLockedType1InRow));
  const StepPointing& pointing = fixture.m_step->pointing;
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pointing.columns[i], i);
    EXPECT_EQ(pointing.rows[i], 0);
  }
  EXPECT_EQ(pointing.remCount, 12);
  EXPECT_EQ(fixture.m_stats->m_records[0].cellCount, 12);
}

// Both types score 6; the type 2 counters are kept swapped: a row raises counter 11, a column 10.
TEST(Locked, ScoresAndCounters) {
  const struct {
    int id;
    const char* edits;
    int counter;
  } cases[] = {
      {kTechLockedType1InRow, "b1-1 r1c1+1 r1c2+1", 8},
      {kTechLockedType1InColumn, "b1-3 r1c2+3 r3c2+3", 9},
      {kTechLockedType2InRow, "r1-5 r1c1+5 r1c3+5", 11},
      {kTechLockedType2InColumn, "c1-5 r1c1+5 r3c1+5", 10},
  };
  for (const auto& c : cases) {
    CTechniqueFixture fixture(9);
    fixture.Edit(c.edits);
    ASSERT_TRUE(fixture.Apply(c.id)) << c.id;
    EXPECT_EQ(fixture.m_stats->m_nScore, 6) << c.id;
    for (int k = 1; k <= CSolveStats::kCounters; ++k)
      EXPECT_EQ(fixture.m_stats->m_nCounters[k], k == c.counter ? 1 : 0) << "technique " << c.id << ", counter " << k;
  }
}

}  // namespace
