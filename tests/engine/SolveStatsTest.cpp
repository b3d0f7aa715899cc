/*
 * Checks the bookkeeping of solving steps: BookStep raises one counter, adds the technique's score
 * and hands out a cleared record while the log has room. Counters, score, step count and records
 * share one CSolveStats object; Reset clears it for reuse, and Accumulate adds only the counters
 * of another. The record tests also fix the limits of a log entry and its numbering from one.
 */
#include <gtest/gtest.h>

#include "engine/SolveStats.h"
#include "engine/Technique.h"

namespace {

// Id and counter are kept apart because they differ for some techniques: id 10 uses counter 11 and
// id 31 uses counter 33.
struct Booking {
  int techniqueId;
  int counter;
  int score;
};

// Every technique id with the counter that holds it and the score of one step.
constexpr Booking kBookings[] = {
    {1, 1, 1},    {2, 2, 1},    {3, 3, 1},    {4, 4, 3},    {5, 5, 3},    {6, 6, 3},    {7, 7, 5},    {8, 8, 6},
    {9, 9, 6},    {10, 11, 6},  {11, 10, 6},  {12, 12, 4},  {13, 13, 4},  {14, 14, 4},  {15, 15, 5},  {16, 16, 5},
    {17, 17, 5},  {18, 18, 6},  {19, 19, 6},  {20, 20, 6},  {21, 21, 7},  {22, 22, 7},  {23, 23, 7},  {24, 24, 8},
    {25, 25, 8},  {26, 26, 8},  {27, 27, 16}, {28, 28, 16}, {31, 33, 24}, {32, 34, 24}, {33, 31, 12}, {34, 32, 12},
    {35, 37, 16}, {36, 38, 16}, {37, 35, 12}, {38, 36, 12},
};

TEST(SolveStatsTest, EachTechniqueBooksItsOwnCounterAndScore) {
  for (const Booking& b : kBookings) {
    SCOPED_TRACE(b.techniqueId);
    CSolveStats stats;
    CStepRecord* record = stats.BookStep(b.techniqueId);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->techniqueId, b.techniqueId);
    EXPECT_EQ(stats.m_nScore, b.score);
    EXPECT_EQ(stats.m_nSteps, 1);
    EXPECT_EQ(CSolveStats::CounterForTechnique(b.techniqueId), b.counter);
    EXPECT_EQ(stats.CountOf(b.techniqueId), 1);
    // Looks at every counter, so a step that also raised a wrong one would fail.
    for (int k = 1; k <= CSolveStats::kCounters; ++k) EXPECT_EQ(stats.m_nCounters[k], k == b.counter ? 1 : 0) << k;
  }
}

TEST(SolveStatsTest, TechniquesWithoutOperationHaveNoCounter) {
  // 29 and 30 are gaps in the table above; 0, -1 and 39 lie outside its range of 1 to 38.
  for (int id : {0, 29, 30, 39, -1}) {
    EXPECT_EQ(CSolveStats::CounterForTechnique(id), 0) << id;
    EXPECT_EQ(CSolveStats::ScoreForTechnique(id), 0) << id;
  }
  CSolveStats stats;
  stats.BookStep(kTechUniqueRectangle3);
  for (int k = 1; k <= CSolveStats::kCounters; ++k) EXPECT_EQ(stats.m_nCounters[k], 0);
}

TEST(SolveStatsTest, ResetClearsWhatAccumulateAdded) {
  CSolveStats run;
  run.BookStep(kTechLockedType2InRow);
  run.BookStep(kTechXWing);
  run.m_bValid = 1;

  CSolveStats total;
  // A score set beforehand shows that Accumulate neither adds to it nor overwrites it.
  total.m_nScore = 7;
  total.Accumulate(run);
  total.Accumulate(run);
  EXPECT_EQ(total.m_nCounters[11], 2);  // technique 10 is counted in counter 11
  EXPECT_EQ(total.m_nCounters[31], 2);
  EXPECT_EQ(total.m_nScore, 7);  // only the counters add up
  EXPECT_EQ(total.m_nSteps, 0);
  EXPECT_EQ(total.m_bValid, 0);

  total.m_bValid = 1;
  total.Reset();
  EXPECT_EQ(total.m_nScore, 0);
  EXPECT_EQ(total.m_nSteps, 0);
  EXPECT_EQ(total.m_bValid, 0);
  for (int k = 0; k <= CSolveStats::kCounters; ++k) EXPECT_EQ(total.m_nCounters[k], 0);
}

TEST(SolveStatsTest, FullLogStillCountsTheStep) {
  CSolveStats stats;
  for (int i = 0; i < CSolveStats::kMaxRecords; ++i) ASSERT_NE(stats.BookStep(kTechNakedSingle), nullptr);
  // Marks the last record, so that a booking into the full log would be noticed if it reused that
  // slot.
  stats.m_records[CSolveStats::kMaxRecords - 1].digits[0] = 9;

  EXPECT_EQ(stats.BookStep(kTechXYChains), nullptr);
  EXPECT_EQ(stats.m_nSteps, CSolveStats::kMaxRecords);
  // Each naked single scores 5 and the one XY chain adds 12, although it got no record and
  // m_nSteps stayed at the maximum.
  EXPECT_EQ(stats.m_nScore, CSolveStats::kMaxRecords * 5 + 12);
  EXPECT_EQ(stats.CountOf(kTechXYChains), 1);
  EXPECT_EQ(stats.m_records[CSolveStats::kMaxRecords - 1].digits[0], 9);
}

TEST(SolveStatsTest, BookedRecordStartsClean) {
  CSolveStats stats;
  CStepRecord* first = stats.BookStep(kTechXYChains);
  first->digits[0] = 4;
  first->AddCell(2, 3, 7);
  first->chainLength = 5;
  stats.Reset();
  CStepRecord* again = stats.BookStep(kTechSingleInBox);
  // After Reset the log hands out the same slot again, so anything left from the first booking
  // would show up here.
  ASSERT_EQ(again, first);
  EXPECT_EQ(again->digits[0], 0);
  EXPECT_EQ(again->cellCount, 0);
  EXPECT_EQ(again->chainLength, 0);
}

TEST(SolveStatsTest, RecordListsCellsFromOneAndStopsAt32) {
  CStepRecord record;
  record.AddCell(0, 15, 3);
  EXPECT_EQ(record.cellCount, 1);
  EXPECT_EQ(record.columns[0], 1);
  EXPECT_EQ(record.rows[0], 16);
  EXPECT_EQ(record.values[0], 3);
  // Offers 39 more cells. Entry 31 takes i = 31 and fills the list; 32 to 39 are dropped.
  for (int i = 1; i < 40; ++i) record.AddCell(i % 16, i / 16, i);
  EXPECT_EQ(record.cellCount, CStepRecord::kMaxCells);
  EXPECT_EQ(record.values[31], 31);
}

}  // namespace
