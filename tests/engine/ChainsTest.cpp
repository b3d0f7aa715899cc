// Remote pairs and XY chains: how chains link and grow, the three elimination cases, the choice
// of the crossing cell, the shared 0-based chain layout, and the length limit.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CandidateGrid.h"
#include "SolverFixture.h"
#include "engine/Technique.h"

namespace {

std::vector<Cell> WithPair(const Cells& cells, const char* pair, std::vector<Cell> more = {}) {
  for (auto [c, r] : cells) more.push_back({c, r, pair});
  return more;
}

template <class Group>
Cells Chain(const Group& g) {
  Cells cells;
  for (int i = 0; i < g.chainLength; ++i) cells.emplace_back(g.chainColumns[i], g.chainRows[i]);
  return cells;
}

TEST(DirectionAngle, MeasuresFromTheFirstCellToTheSecond) {
  struct Case {
    int c0, r0, c1, r1, angle;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, 2, 270}, {0, 0, 2, 0, 0},   {0, 0, 2, 2, 315}, {0, 0, 0, 0, 0},   {0, 2, 0, 0, 180}, {7, 1, 1, 7, 225},
      {7, 1, 1, 1, 90},  {4, 7, 0, 0, 147}, {0, 0, 4, 7, 327}, {5, 5, 1, 4, 108}, {3, 3, 9, 1, 22},  {0, 0, 15, 1, 275},
  };
  for (const Case& test : cases)
    EXPECT_EQ(CBoardSolver::DirectionAngle(test.c0, test.r0, test.c1, test.r1), test.angle)
        << "(" << test.c0 << ", " << test.r0 << ") to (" << test.c1 << ", " << test.r1 << ")";
}

struct RemotePairsCase {
  const char* name;
  std::vector<Cell> cells;
  Cells chain;  // empty when the search finds nothing
  int eliminationCase;
  Cells removals;
  std::pair<int, int> startBox, endBox;
};

TEST(RemotePairs, EvenChainsRemoveThePairFromCellsThatSeeBothEnds) {
  const std::vector<RemotePairsCase> cases = {
      // From (7, 1) the end (1, 7) lies down and to the left: the crossing cell below the start has
      // the larger angle, so the one left of it is taken and (7, 7) keeps its candidates.
      {"crossing cell left of the start",
       WithPair({{7, 1}, {7, 4}, {1, 4}, {1, 7}}, "12", {{7, 7, "123"}, {1, 1, "124"}}),
       {{7, 1}, {7, 4}, {1, 4}, {1, 7}},
       1,
       {{1, 1}},
       {6, 0},
       {0, 6}},
      {"crossing cell below the start",
       WithPair({{1, 1}, {1, 4}, {7, 4}, {7, 7}}, "12", {{1, 7, "123"}, {7, 1, "124"}}),
       {{1, 1}, {1, 4}, {7, 4}, {7, 7}},
       1,
       {{1, 7}},
       {0, 0},
       {6, 6}},
      {"ends in one band",
       WithPair({{0, 0}, {0, 6}, {4, 6}, {4, 2}}, "12", {{3, 0, "123"}, {5, 0, "129"}, {1, 2, "124"}}),
       {{0, 0}, {0, 6}, {4, 6}, {4, 2}},
       2,
       {{3, 0}, {5, 0}, {1, 2}},
       {0, 0},
       {3, 0}},
      {"ends in one stack",
       WithPair({{0, 0}, {5, 0}, {5, 4}, {2, 4}}, "12", {{0, 3, "123"}, {2, 1, "124"}}),
       {{0, 0}, {5, 0}, {5, 4}, {2, 4}},
       3,
       {{0, 3}, {2, 1}},
       {0, 0},
       {0, 3}},
  };
  for (const RemotePairsCase& test : cases) {
    SCOPED_TRACE(test.name);
    SolverFixture f;
    SetCells(f, 9, test.cells);
    CSolveStep step;
    CSolveStats stats;
    ASSERT_TRUE(f.solver->TechRemotePairs(step, stats));
    const StepRemotePairs& g = step.remotePairs;
    EXPECT_EQ(step.kind, kTechRemotePairs);
    EXPECT_EQ(g.pairMask, MaskOf("12"));
    EXPECT_EQ(g.digits[0], 1);
    EXPECT_EQ(g.digits[1], 2);
    EXPECT_EQ(g.chainLength, static_cast<int>(test.chain.size()));
    EXPECT_EQ(Chain(g), test.chain);
    EXPECT_EQ(g.eliminationCase, test.eliminationCase);
    EXPECT_EQ(Removals(g), test.removals);
    EXPECT_EQ((std::pair{g.startBoxColumn, g.startBoxRow}), test.startBox);
    EXPECT_EQ((std::pair{g.endBoxColumn, g.endBoxRow}), test.endBox);
    for (int i = 0; i < g.remCount; ++i) {
      EXPECT_EQ(g.remBits[i], MaskOf("12"));
      EXPECT_FALSE(CandidatesAt(f, g.remColumns[i], g.remRows[i]) & MaskOf("12"));
    }
    // The record: the two digits, the chain length, and each cell with the bits it lost.
    const CStepRecord& record = stats.m_records[0];
    EXPECT_EQ(stats.m_nScore, 12);
    EXPECT_EQ(stats.CountOf(kTechRemotePairs), 1);
    EXPECT_EQ(record.techniqueId, kTechRemotePairs);
    EXPECT_EQ(record.digits[0], 1);
    EXPECT_EQ(record.digits[1], 2);
    EXPECT_EQ(record.chainLength, g.chainLength);
    ASSERT_EQ(record.cellCount, g.remCount);
    for (int i = 0; i < g.remCount; ++i) {
      EXPECT_EQ(record.columns[i], g.remColumns[i] + 1);
      EXPECT_EQ(record.rows[i], g.remRows[i] + 1);
      EXPECT_EQ(record.values[i], MaskOf("12"));
    }
  }
}

TEST(RemotePairs, OnlyChainsOfAnEvenLengthFromFourUpRemoveAnything) {
  struct Case {
    const char* name;
    std::vector<Cell> cells;
    bool found;
    std::pair<int, int> watched;  // a cell that sees both ends of the longest chain
  };
  // The crossing cell (0, 7) holds a value, so the one at the start's row is the one tried.
  const std::vector<Case> cases = {
      {"three cells", WithPair({{0, 0}, {0, 4}, {4, 4}}, "12", {{4, 0, "123"}}), false, {4, 0}},
      {"four cells", WithPair({{0, 0}, {0, 4}, {4, 4}, {4, 7}}, "12", {{0, 7, "=5"}, {4, 0, "123"}}), true, {4, 0}},
      {"five cells",
       WithPair({{0, 0}, {0, 4}, {4, 4}, {4, 7}, {8, 7}}, "12", {{0, 7, "=5"}, {8, 0, "123"}}),
       false,
       {8, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    SolverFixture f;
    SetCells(f, 9, test.cells);
    CSolveStep step;
    EXPECT_EQ(f.solver->FindRemotePairs(step), test.found);
    EXPECT_EQ(CandidatesAt(f, test.watched.first, test.watched.second), test.found ? MaskOf("3") : MaskOf("123"));
  }
}

TEST(RemotePairs, AUnitWithAThirdPairCellLinksNothing) {
  for (const bool third : {false, true}) {
    SCOPED_TRACE(third ? "with a third cell in row 0" : "two cells in row 0");
    std::vector<Cell> cells = WithPair({{0, 0}, {3, 0}, {3, 4}, {7, 4}}, "12", {{0, 4, "123"}});
    if (third) cells.push_back({6, 0, "12"});
    SolverFixture f;
    SetCells(f, 9, cells);
    CSolveStep step;
    EXPECT_EQ(f.solver->FindRemotePairs(step), !third);
    EXPECT_EQ(CandidatesAt(f, 0, 4), third ? MaskOf("123") : MaskOf("3"));
  }
}

TEST(RemotePairs, EndsInOneBoxRemoveNothing) {
  // The chain (0, 0) (4, 0) (4, 2) (1, 2) closes in box 0; (2, 1) sees both its ends.
  SolverFixture f;
  SetCells(f, 9, WithPair({{0, 0}, {4, 0}, {4, 2}, {1, 2}}, "12", {{2, 1, "123"}}));
  CSolveStep step;
  EXPECT_FALSE(f.solver->FindRemotePairs(step));
  EXPECT_EQ(CandidatesAt(f, 2, 1), MaskOf("123"));
}

TEST(XYChains, AChainEndingInZRemovesZFromCellsThatSeeBothEnds) {
  // (0, 0) {1 2} - row - (4, 0) {2 3} - column - (4, 4) {3 1}: the ends share 1, and (0, 4) sees
  // both. The try with end digit 1 comes first, with link digit 2.
  SolverFixture f;
  SetCells(f, 9, {{0, 0, "12"}, {4, 0, "23"}, {4, 4, "13"}, {0, 4, "19"}, {4, 8, "18"}});
  CSolveStep step;
  CSolveStats stats;
  ASSERT_TRUE(f.solver->TechXYChains(step, stats));
  const StepXYChain& g = step.xyChain;
  EXPECT_EQ(step.kind, kTechXYChains);
  EXPECT_EQ(g.endDigit, 1);
  EXPECT_EQ(g.endDigitBit, DigitBit(1));
  EXPECT_EQ(Chain(g), (Cells{{0, 0}, {4, 0}, {4, 4}}));
  // Link i leaves chain cell i; the last cell's link is the end digit.
  EXPECT_EQ((std::vector<int>{g.linkBits[0], g.linkBits[1], g.linkBits[2]}),
            (std::vector<int>{DigitBit(2), DigitBit(3), DigitBit(1)}));
  EXPECT_EQ(g.eliminationCase, 1);
  EXPECT_EQ(Removals(g), (Cells{{0, 4}}));
  EXPECT_EQ(g.remBits[0], DigitBit(1));
  EXPECT_EQ(CandidatesAt(f, 0, 4), MaskOf("9"));
  EXPECT_EQ(CandidatesAt(f, 4, 8), MaskOf("18"));
  const CStepRecord& record = stats.m_records[0];
  EXPECT_EQ(record.techniqueId, kTechXYChains);
  EXPECT_EQ(record.digits[0], 1);
  EXPECT_EQ(record.digits[1], 0);
  EXPECT_EQ(record.chainLength, 3);
  ASSERT_EQ(record.cellCount, 1);
  EXPECT_EQ(record.values[0], DigitBit(1));
}

TEST(XYChains, ASecondCellHoldingZEndsTheTryWithThatZ) {
  // End digit 1: the row links the start (0, 0) {1 2} through 2 to (4, 0) {1 2}, which holds 1
  // too, so the try ends before the column could reach (0, 6) {2 4} (3, 6) {4 1} and take 1 from
  // (3, 0). End digit 2: (0, 0) (0, 3) {1 3} (5, 3) {3 2} takes 2 from (5, 0).
  SolverFixture f;
  SetCells(f, 9,
           {{0, 0, "12"},
            {4, 0, "12"},
            {7, 0, "17"},
            {3, 0, "159"},
            {5, 0, "289"},
            {0, 3, "13"},
            {5, 3, "23"},
            {0, 6, "24"},
            {3, 6, "14"}});
  CSolveStep step;
  ASSERT_TRUE(f.solver->FindXYChain(step));
  EXPECT_EQ(step.xyChain.endDigit, 2);
  EXPECT_EQ(Chain(step.xyChain), (Cells{{0, 0}, {0, 3}, {5, 3}}));
  EXPECT_EQ(Removals(step.xyChain), (Cells{{5, 0}}));
  EXPECT_EQ(CandidatesAt(f, 5, 0), MaskOf("89"));
  EXPECT_EQ(CandidatesAt(f, 3, 0), MaskOf("159"));
}

TEST(XYChains, TheCrossingCellIsNoneOfTheChainsCellsButMayBeAStaleSlot) {
  // The first chain (0, 0) (3, 0) (3, 2) (5, 0) ends in (5, 0) {1 5} without a step and leaves it
  // in slot 4. The next chain (0, 0) (0, 5) {2 4} (5, 5) {4 1} has three cells: its crossing cell
  // (0, 5) is its own second cell, so the other one, (5, 0), is taken, stale slot or not.
  SolverFixture f;
  SetCells(f, 9, {{0, 0, "12"}, {3, 0, "23"}, {3, 2, "35"}, {5, 0, "15"}, {0, 5, "24"}, {5, 5, "14"}});
  CSolveStep step;
  ASSERT_TRUE(f.solver->FindXYChain(step));
  const StepXYChain& g = step.xyChain;
  EXPECT_EQ(g.endDigit, 1);
  EXPECT_EQ(Chain(g), (Cells{{0, 0}, {0, 5}, {5, 5}}));
  EXPECT_EQ(g.chainColumns[3], 5);
  EXPECT_EQ(g.chainRows[3], 0);
  EXPECT_EQ(g.eliminationCase, 1);
  EXPECT_EQ(Removals(g), (Cells{{5, 0}}));
  EXPECT_EQ(CandidatesAt(f, 5, 0), MaskOf("5"));
  EXPECT_EQ(CandidatesAt(f, 0, 5), MaskOf("24"));
  EXPECT_EQ((std::pair{g.startBoxColumn, g.startBoxRow}), (std::pair{0, 0}));
  EXPECT_EQ((std::pair{g.endBoxColumn, g.endBoxRow}), (std::pair{3, 3}));
}

TEST(XYChains, TheChainStopsAtTheFirstCellThatGivesZBack) {
  // (0, 0) {1 2} (0, 4) {2 3} (6, 4) {1 3}: the third cell holds z = 1 and no cell sees both ends,
  // so the chain is not grown past it to (6, 7) {1 4} and (1, 7) {4 1}, whose end (1, 7) would
  // give (1, 0) away.
  SolverFixture f;
  SetCells(f, 9, {{0, 0, "12"}, {0, 4, "23"}, {6, 4, "13"}, {6, 7, "14"}, {1, 7, "14"}, {1, 0, "19"}, {6, 0, "=5"}});
  CSolveStep step;
  EXPECT_FALSE(f.solver->FindXYChain(step));
  EXPECT_EQ(CandidatesAt(f, 1, 0), MaskOf("19"));
}

TEST(XYChains, NoChainGrowsPastThirtyTwoCells) {
  // A path of 37 bivalue cells on a 16x16 board, each linked to the next through one unit and one
  // digit: from (0, 0) {1 16} the end digit 16 comes back only in the 37th cell, (5, 7), and
  // (0, 7) would see both ends. No chain may get that far, whatever else the path yields.
  SolverFixture f;
  SetCells(f, 16,
           {{0, 0, "1G"},   {0, 10, "1E"}, {0, 11, "9E"}, {12, 11, "9E"}, {15, 9, "8E"}, {1, 9, "8B"},   {1, 14, "BE"},
            {3, 15, "EF"},  {2, 15, "4F"}, {3, 14, "48"}, {0, 12, "78"},  {7, 12, "7C"}, {7, 7, "1C"},   {10, 7, "19"},
            {10, 14, "39"}, {8, 13, "3C"}, {8, 0, "7C"},  {8, 9, "57"},   {12, 9, "45"}, {12, 10, "24"}, {12, 1, "27"},
            {12, 3, "17"},  {13, 3, "1C"}, {14, 1, "3C"}, {14, 0, "34"},  {14, 4, "48"}, {14, 5, "8E"},  {14, 2, "AE"},
            {12, 0, "AF"},  {12, 2, "6F"}, {3, 2, "6B"},  {2, 2, "BD"},   {2, 3, "DE"},  {2, 1, "5E"},   {7, 1, "5A"},
            {5, 1, "4A"},   {5, 7, "4G"},  {0, 7, "35G"}});
  CSolveStep step;
  ASSERT_FALSE(f.solver->FindXYChain(step));
  EXPECT_TRUE(CandidatesAt(f, 0, 7) & DigitBit(16));
}

}  // namespace
