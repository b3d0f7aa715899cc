// Remote pairs and XY chains: how chains link and grow, the three elimination cases, the choice
// of the crossing cell, the shared 0-based chain layout, and the length limit.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "CandidateGrid.h"
#include "SolverFixture.h"
#include "TechniqueFixture.h"
#include "engine/Technique.h"

namespace {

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

// "=" first: every cell open and without candidates, then the pattern's cells.
const TechniqueCase kRemotePairsCases[] = {
    // Even chains remove the pair from cells that see both ends. From r2c8 the end r8c2 lies down
    // and to the left: the crossing cell below the start has the larger angle, so the one left of
    // it is taken and r8c8 keeps its candidates.
    {"CrossingCellLeftOfTheStart", kTechRemotePairs, "= r2c8=12 r5c8=12 r5c2=12 r8c2=12 r8c8=123 r2c2=124",
     "12 at r2c8 r5c8 r5c2 r8c2 case 1 boxes r1c7 r7c1 | r2c2-12", 9, "", "r8c8=123 r2c2=4"},
    {"CrossingCellBelowTheStart", kTechRemotePairs, "= r2c2=12 r5c2=12 r5c8=12 r8c8=12 r8c2=123 r2c8=124",
     "12 at r2c2 r5c2 r5c8 r8c8 case 1 boxes r1c1 r7c7 | r8c2-12", 9, "", "r8c2=3 r2c8=124"},
    {"EndsInOneBand", kTechRemotePairs, "= r1c1=12 r7c1=12 r7c5=12 r3c5=12 r1c4=123 r1c6=129 r3c2=124",
     "12 at r1c1 r7c1 r7c5 r3c5 case 2 boxes r1c1 r1c4 | r1c4-12 r1c6-12 r3c2-12", 9, "", "r1c4=3 r1c6=9 r3c2=4"},
    {"EndsInOneStack", kTechRemotePairs, "= r1c1=12 r1c6=12 r5c6=12 r5c3=12 r4c1=123 r2c3=124",
     "12 at r1c1 r1c6 r5c6 r5c3 case 3 boxes r1c1 r4c1 | r4c1-12 r2c3-12", 9, "", "r4c1=3 r2c3=4"},
    // Only chains of an even length from four up remove anything; the crossing cell r8c1 holds a
    // value, so the one at the start's row is the one tried. The last cell sees both ends of the
    // longest chain.
    {"ThreeCells", kTechRemotePairs, "= r1c1=12 r5c1=12 r5c5=12 r1c5=123", "", 9, "", "r1c5=123"},
    {"FourCells", kTechRemotePairs, "= r1c1=12 r5c1=12 r5c5=12 r8c5=12 r8c1:5 r1c5=123",
     "12 at r1c1 r5c1 r5c5 r8c5 case 1 boxes r1c1 r7c4 | r1c5-12", 9, "", "r1c5=3"},
    {"FiveCells", kTechRemotePairs, "= r1c1=12 r5c1=12 r5c5=12 r8c5=12 r8c9=12 r8c1:5 r1c9=123", "", 9, "", "r1c9=123"},
    // A unit with a third pair cell links nothing.
    {"TwoPairCellsInRow1", kTechRemotePairs, "= r1c1=12 r1c4=12 r5c4=12 r5c8=12 r5c1=123",
     "12 at r1c1 r1c4 r5c4 r5c8 case 1 boxes r1c1 r4c7 | r5c1-12", 9, "", "r5c1=3"},
    {"AThirdPairCellInRow1", kTechRemotePairs, "= r1c1=12 r1c4=12 r5c4=12 r5c8=12 r5c1=123 r1c7=12", "", 9, "",
     "r5c1=123"},
    // The chain r1c1 r1c5 r3c5 r3c2 closes in box 1; r2c3 sees both its ends.
    {"EndsInOneBoxRemoveNothing", kTechRemotePairs, "= r1c1=12 r1c5=12 r3c5=12 r3c2=12 r2c3=123", "", 9, "",
     "r2c3=123"},
};

// The step as the table gives it; every removal loses the pair, and the record holds the two
// digits, the chain length, and each cell with the bits it lost.
void ExpectRemotePairsCase(const TechniqueCase& c) {
  ExpectCase(c);
  if (*c.expected == '\0') return;
  CTechniqueFixture fixture(c.size);
  fixture.Edit(c.edits);
  ASSERT_TRUE(fixture.Apply(c.techniqueId));
  const StepRemotePairs& g = fixture.m_step->remotePairs;
  EXPECT_EQ(fixture.m_step->kind, kTechRemotePairs);
  EXPECT_EQ(g.pairMask, MaskOf("12"));
  for (int i = 0; i < g.remCount; ++i) {
    EXPECT_EQ(g.remBits[i], MaskOf("12"));
    EXPECT_FALSE(fixture.cell(g.remColumns[i], g.remRows[i]).candidates & MaskOf("12"));
  }
  const CSolveStats& stats = *fixture.m_stats;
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

// A pattern and, where it matters, the cell left in the slot after the chain's last cell.
struct XYChainCase {
  TechniqueCase pattern;
  const char* slotAfterChain;  // "" when that is not looked at
};
struct XYChainCaseName {
  std::string operator()(const ::testing::TestParamInfo<XYChainCase>& info) const { return info.param.pattern.name; }
};
void PrintTo(const XYChainCase& c, std::ostream* os) { *os << c.pattern.name; }

const XYChainCase kXYChainCases[] = {
    // r1c1 {1 2} - row - r1c5 {2 3} - column - r5c5 {3 1}: the ends share 1, and r5c1 sees both.
    // The try with end digit 1 comes first, with link digit 2. Link i leaves chain cell i; the
    // last cell's link is the end digit.
    {{"AChainEndingInZRemovesZFromCellsThatSeeBothEnds", kTechXYChains, "= r1c1=12 r1c5=23 r5c5=13 r5c1=19 r9c5=18",
      "1 at r1c1/2 r1c5/3 r5c5/1 case 1 boxes r1c1 r4c4 | r5c1-1", 9, "", "r5c1=9 r9c5=18"},
     ""},
    // End digit 1: the row links the start r1c1 {1 2} through 2 to r1c5 {1 2}, which holds 1 too,
    // so the try ends before the column could reach r7c1 {2 4} r7c4 {4 1} and take 1 from r1c4.
    // End digit 2: r1c1 r4c1 {1 3} r4c6 {3 2} takes 2 from r1c6.
    {{"ASecondCellHoldingZEndsTheTryWithThatZ", kTechXYChains,
      "= r1c1=12 r1c5=12 r1c8=17 r1c4=159 r1c6=289 r4c1=13 r4c6=23 r7c1=24 r7c4=14",
      "2 at r1c1/1 r4c1/3 r4c6/2 case 1 boxes r1c1 r4c4 | r1c6-2", 9, "", "r1c6=89 r1c4=159"},
     ""},
    // The first chain r1c1 r1c4 r3c4 r1c6 ends in r1c6 {1 5} without a step and leaves it in slot
    // 4. The next chain r1c1 r6c1 {2 4} r6c6 {4 1} has three cells: its crossing cell r6c1 is its
    // own second cell, so the other one, r1c6, is taken, stale slot or not.
    {{"TheCrossingCellIsNoneOfTheChainsCellsButMayBeAStaleSlot", kTechXYChains,
      "= r1c1=12 r1c4=23 r3c4=35 r1c6=15 r6c1=24 r6c6=14", "1 at r1c1/2 r6c1/4 r6c6/1 case 1 boxes r1c1 r4c4 | r1c6-1",
      9, "", "r1c6=5 r6c1=24"},
     "r1c6"},
    // r1c1 {1 2} r5c1 {2 3} r5c7 {1 3}: the third cell holds z = 1 and no cell sees both ends, so
    // the chain is not grown past it to r8c7 {1 4} and r8c2 {4 1}, whose end r8c2 would give r1c2
    // away.
    {{"TheChainStopsAtTheFirstCellThatGivesZBack", kTechXYChains,
      "= r1c1=12 r5c1=23 r5c7=13 r8c7=14 r8c2=14 r1c2=19 r1c7:5", "", 9, "", "r1c2=19"},
     ""},
    // A path of 37 bivalue cells on a 16x16 board, each linked to the next through one unit and one
    // digit: from r1c1 {1 16} the end digit 16 comes back only in the 37th cell, r8c6, and r8c1
    // would see both ends. No chain may get that far, whatever else the path yields.
    {{"NoChainGrowsPastThirtyTwoCells", kTechXYChains,
      "= r1c1=1G r11c1=1E r12c1=9E r12c13=9E r10c16=8E r10c2=8B r15c2=BE r16c4=EF r16c3=4F r15c4=48 r13c1=78 r13c8=7C "
      "r8c8=1C r8c11=19 r15c11=39 r14c9=3C r1c9=7C r10c9=57 r10c13=45 r11c13=24 r2c13=27 r4c13=17 r4c14=1C r2c15=3C "
      "r1c15=34 r5c15=48 r6c15=8E r3c15=AE r1c13=AF r3c13=6F r3c4=6B r3c3=BD r4c3=DE r2c3=5E r2c8=5A r2c6=4A r8c6=4G "
      "r8c1=35G",
      "", 16, "", "r8c1=35G"},
     ""},
};

// The step as the table gives it, and the record: the end digit, the chain length and each cell
// with the bits it lost.
class XYChainsCase : public ::testing::TestWithParam<XYChainCase> {};
TEST_P(XYChainsCase, FindsItsStep) {
  const XYChainCase& c = GetParam();
  ExpectCase(c.pattern);
  if (*c.pattern.expected == '\0') return;
  CTechniqueFixture fixture(c.pattern.size);
  fixture.Edit(c.pattern.edits);
  ASSERT_TRUE(fixture.Apply(c.pattern.techniqueId));
  const StepXYChain& g = fixture.m_step->xyChain;
  EXPECT_EQ(fixture.m_step->kind, kTechXYChains);
  if (*c.slotAfterChain != '\0') {
    EXPECT_EQ(CellText(g.chainColumns[g.chainLength], g.chainRows[g.chainLength]), c.slotAfterChain);
  }
  const CStepRecord& record = fixture.m_stats->m_records[0];
  EXPECT_EQ(record.techniqueId, kTechXYChains);
  EXPECT_EQ(record.digits[0], g.endDigit);
  EXPECT_EQ(record.digits[1], 0);
  EXPECT_EQ(record.chainLength, g.chainLength);
  ASSERT_EQ(record.cellCount, g.remCount);
  for (int i = 0; i < g.remCount; ++i) EXPECT_EQ(record.values[i], g.remBits[i]);
}

class RemotePairsCase : public ::testing::TestWithParam<TechniqueCase> {};
TEST_P(RemotePairsCase, FindsItsStep) { ExpectRemotePairsCase(GetParam()); }
INSTANTIATE_TEST_SUITE_P(RemotePairs, RemotePairsCase, ::testing::ValuesIn(kRemotePairsCases), TechniqueCaseName());
INSTANTIATE_TEST_SUITE_P(XYChains, XYChainsCase, ::testing::ValuesIn(kXYChainCases), XYChainCaseName());

}  // namespace
