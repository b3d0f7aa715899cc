// The unit and candidate queries that the techniques share, and the parts of the technique frame
// that every technique relies on: booking a step and the entry that applies nothing.

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "TechniqueFixture.h"
#include "engine/Technique.h"

namespace {

TEST(Helpers, BoxOriginsAndIndices) {
  const struct {
    int size;
    int box;
    int column;
    int row;
    int cellColumn;
    int cellRow;
  } cases[] = {
      {9, 0, 0, 0, 2, 2},   {9, 5, 6, 3, 7, 4},       {9, 8, 6, 6, 8, 8},
      {16, 6, 8, 4, 11, 7}, {16, 15, 12, 12, 15, 15}, {16, 3, 12, 0, 12, 3},
  };
  for (const auto& c : cases) {
    CTechniqueFixture fixture(c.size);
    int column = -1;
    int row = -1;
    EXPECT_TRUE(fixture.solver().GetBoxOrigin(c.box, &column, &row));
    EXPECT_EQ(column, c.column) << c.size << " box " << c.box;
    EXPECT_EQ(row, c.row) << c.size << " box " << c.box;
    EXPECT_EQ(fixture.solver().GetBoxIndex(c.cellColumn, c.cellRow), c.box) << c.size;
  }
}

TEST(Helpers, DigitsOfCellsAndMasks) {
  CTechniqueFixture fixture(9);
  fixture.Edit("r1c1=259");
  std::array<int, 16> digits{};
  EXPECT_EQ(fixture.solver().GetCellDigits(0, 0, digits.data(), 2), 2);
  EXPECT_EQ(digits[0], 2);
  EXPECT_EQ(digits[1], 5);
  EXPECT_EQ(digits[2], 0) << "nothing past the limit";
  EXPECT_EQ(fixture.solver().GetCellDigits(0, 0, digits.data(), 16), 3);
  EXPECT_EQ(digits[2], 9);
  EXPECT_EQ(fixture.solver().GetMaskDigits(0, digits.data(), 16), 0);

  CTechniqueFixture sixteen(16);
  EXPECT_EQ(sixteen.solver().GetMaskDigits(DigitBit(1) | DigitBit(10) | DigitBit(16), digits.data(), 16), 3);
  EXPECT_EQ(digits[0], 1);
  EXPECT_EQ(digits[1], 10);
  EXPECT_EQ(digits[2], 16);
}

// The placed-value tests read values only: a candidate is not a value, and a value left in a
// cell's candidates elsewhere does not count.
TEST(Helpers, PlacedValueQueries) {
  CTechniqueFixture fixture(9);
  fixture.Edit("r5c6:7 r1c1=7");
  const CBoardSolver& s = fixture.solver();
  EXPECT_TRUE(s.IsDigitInBox(3, 3, 7));
  EXPECT_FALSE(s.IsDigitInBox(0, 0, 7));
  EXPECT_TRUE(s.IsDigitInColumn(5, 7));
  EXPECT_FALSE(s.IsDigitInColumn(0, 7));
  EXPECT_TRUE(s.IsDigitInRow(4, 7));
  EXPECT_FALSE(s.IsDigitInRow(0, 7));
  EXPECT_FALSE(s.IsDigitInRow(4, 6));
}

TEST(Helpers, CountingCellsOfALine) {
  CTechniqueFixture fixture(9);
  // Row 1: 5 only in r1c2 and r1c7. Row 4: r4c4 holds 5 and 8 alone. Column 3: 5 only in r2c3 and
  // r8c3, which holds 5 and 9 alone.
  fixture.Edit("r1-5 r1c2+5 r1c7+5 r4c4=58 r4c8=568 c3-5 r2c3+5 r8c3=59");
  const CBoardSolver& s = fixture.solver();
  const int five = DigitBit(5);
  int column = -1;
  int row = -1;
  // The excluded cell and one other hold the mask: with n = 1 the other one comes back.
  EXPECT_TRUE(s.CountRowCellsWith(1, 0, five, 1, &column, &row));
  EXPECT_EQ(column, 6);
  EXPECT_EQ(row, 0);
  EXPECT_FALSE(s.CountRowCellsWith(8, 0, five, 1, &column, &row));
  column = -1;
  EXPECT_TRUE(s.CountRowCellsWith(8, 0, five, 2, &column, &row));
  EXPECT_EQ(column, 6) << "the last one from the left";
  EXPECT_TRUE(s.CountRowPairCellsWith(8, 3, five, 1, &column, &row));
  EXPECT_EQ(column, 3);
  EXPECT_EQ(row, 3);

  EXPECT_TRUE(s.CountColumnCellsWith(2, 1, five, 1, &column, &row));
  EXPECT_EQ(column, 2);
  EXPECT_EQ(row, 7);
  row = -1;
  EXPECT_TRUE(s.CountColumnPairCellsWith(2, 0, five, 1, &column, &row));
  EXPECT_EQ(row, 7);
  EXPECT_FALSE(s.CountColumnPairCellsWith(2, 7, five, 1, &column, &row));
}

TEST(Helpers, CountingCellsOfABox) {
  CTechniqueFixture fixture(9);
  fixture.Edit("b1-12 r2c2+1 r3c3=23 r1c3=13");
  const CBoardSolver& s = fixture.solver();
  int column = -1;
  int row = -1;
  // Cells sharing a bit with {1, 2}, r1c1 itself left out: r2c2, r1c3 and r3c3; the last one
  // walked column by column is r3c3.
  EXPECT_TRUE(s.CountBoxCellsWithAny(0, 0, DigitBit(1) | DigitBit(2), 3, &column, &row));
  EXPECT_EQ(column, 2);
  EXPECT_EQ(row, 2);
  EXPECT_FALSE(s.CountBoxCellsWithAny(2, 2, DigitBit(1) | DigitBit(2), 3, &column, &row)) << "r3c3 left out";
  // Two-candidate cells holding 3: r1c3 and r3c3.
  EXPECT_TRUE(s.CountBoxPairCellsWith(0, 0, DigitBit(3), 2, &column, &row));
  EXPECT_TRUE(s.CountBoxPairCellsWith(2, 0, DigitBit(3), 1, &column, &row));
  EXPECT_EQ(column, 2);
  EXPECT_EQ(row, 2);
}

TEST(Helpers, CellsForADigit) {
  CTechniqueFixture fixture(9);
  fixture.Edit("r2-4 r2c1+4 r2c5+4 r2c6+4 r2c9+4 c7-2 r3c7+2 r9c7+2 r1c3:5 r1+5");
  const CBoardSolver& s = fixture.solver();
  std::array<int, 3> at{-1, -1, -1};
  EXPECT_TRUE(s.FindRowCellsForDigit(1, 4, 4, &at[0], &at[1], &at[2]));
  EXPECT_EQ(at, (std::array<int, 3>{0, 4, 5})) << "the first three";
  EXPECT_FALSE(s.FindRowCellsForDigit(1, 4, 3, &at[0], &at[1], &at[2]));
  at = {-1, -1, -1};
  EXPECT_TRUE(s.FindColumnCellsForDigit(6, 2, 2, &at[0], &at[1], &at[2]));
  EXPECT_EQ(at, (std::array<int, 3>{2, 8, -1}));
  // Row 1 holds 5 as a value while its open cells still list 5.
  EXPECT_FALSE(s.FindRowCellsForDigit(0, 5, 8, &at[0], &at[1], &at[2]));
}

// Ids 0, 29 and 30 apply nothing, even on a board where every technique would find a step.
TEST(TechniqueFrame, NoneAppliesNothing) {
  for (const int id : {kTechUnknown, kTechUniqueRectangle3, kTechUniqueRectangle4}) {
    CTechniqueFixture fixture(9);
    fixture.Edit("r1c1=1");
    EXPECT_FALSE(fixture.Apply(id)) << id;
    EXPECT_EQ(fixture.m_step->kind, 0) << id;
    EXPECT_EQ(fixture.Check(), "") << id;
  }
}

// Past the 256th record a step still scores and counts, and the log is not written past its end.
TEST(TechniqueFrame, FullLogStillCounts) {
  CTechniqueFixture fixture(9);
  fixture.Edit("r1c1=1");
  CSolveStats& stats = *fixture.m_stats;
  const CStepRecord last = stats.m_records[CSolveStats::kMaxRecords - 1];
  stats.m_nSteps = CSolveStats::kMaxRecords;
  stats.m_nScore = 100;
  CSolveStep step;
  ASSERT_TRUE(fixture.solver().TechNakedSingle(step, stats));
  EXPECT_EQ(stats.m_nScore, 105);
  EXPECT_EQ(stats.CountOf(kTechNakedSingle), 1);
  EXPECT_EQ(stats.m_nSteps, CSolveStats::kMaxRecords);
  EXPECT_EQ(std::memcmp(&stats.m_records.back(), &last, sizeof last), 0);
}

// A reset keeps the old records; a new step must not inherit cells or digits from them.
TEST(TechniqueFrame, RecordStartsClean) {
  CTechniqueFixture fixture(9);
  CSolveStats& stats = *fixture.m_stats;
  CStepRecord& record = stats.m_records[0];
  record.digits = {7, 7, 7, 7};
  for (int i = 0; i < CStepRecord::kMaxCells; ++i) record.AddCell(i % 9, i / 9, 3);
  record.chainLength = 9;
  stats.Reset();
  fixture.Edit("b1-12 r1c2+12 r3c3+12");
  CSolveStep step;
  ASSERT_TRUE(fixture.solver().TechHiddenPairInBox(step, stats));
  EXPECT_EQ(record.digits, (std::array<std::int32_t, 4>{1, 2, 0, 0}));
  EXPECT_EQ(record.cellCount, 2);
  EXPECT_EQ(record.values[0], 0);
  EXPECT_EQ(record.columns[2], 0);
  EXPECT_EQ(record.chainLength, 0);
}

// A record lists at most 32 cells; more are dropped, not written past the lists.
TEST(TechniqueFrame, RecordStopsAtThirtyTwoCells) {
  CTechniqueFixture fixture(16);
  std::array<i32, 40> columns{};
  std::array<i32, 40> rows{};
  for (int i = 0; i < 40; ++i) {
    columns[i] = i % 16;
    rows[i] = i / 16;
  }
  CSolveStats& stats = *fixture.m_stats;
  EXPECT_TRUE(fixture.solver().BookCells(stats, kTechXWing, {4}, columns.data(), rows.data(), 40));
  const CStepRecord& record = stats.m_records[0];
  EXPECT_EQ(record.cellCount, CStepRecord::kMaxCells);
  EXPECT_EQ(record.columns[31], 16);
  EXPECT_EQ(record.rows[31], 2);
  EXPECT_EQ(record.digits[0], 4);
  EXPECT_EQ(stats.m_nScore, CSolveStats::ScoreForTechnique(kTechXWing));
}

}  // namespace
